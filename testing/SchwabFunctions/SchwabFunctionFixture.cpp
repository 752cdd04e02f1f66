#include "SchwabFunctionFixture.h"

#include "platform/Coding/Iso8601.h"
#include "platform/Coding/JsonParser.h"
#include "testing/BackendPolicies/SourceFiles.h"

#include <QUrl>
#include <QUrlQuery>

namespace SchwabFunctionsTesting {

using BackendPolicies::PolicySession;
using BackendPolicies::PostgresCluster;

std::unique_ptr<PostgresCluster>& SchwabFunctionTest::cluster() {
    static std::unique_ptr<PostgresCluster> value;
    return value;
}

std::unique_ptr<PolicySession>& SchwabFunctionTest::session() {
    static std::unique_ptr<PolicySession> value;
    return value;
}

std::string& SchwabFunctionTest::setupError() {
    static std::string value;
    return value;
}

void SchwabFunctionTest::SetUpTestSuite() {
    setupError().clear();
    cluster() = PostgresCluster::start(setupError());
    if (!cluster()) {
        return;
    }
    {
        PolicySession server(cluster()->connectionString("postgres"));
        if (const auto created = server.exec("create database schwab_functions"); !created.ok) {
            setupError() = "could not create the database: " + created.error + server.connectionError();
            return;
        }
    }
    session() = std::make_unique<PolicySession>(cluster()->connectionString("schwab_functions"));
    for (const char* file : {"testing/BackendPolicies/supabase-prelude.sql", "docs/backend/schema.sql"}) {
        if (const auto loaded = session()->exec(BackendPolicies::readSourceFile(file)); !loaded.ok) {
            setupError() = std::string(file) + " did not load: " + loaded.error;
            return;
        }
    }
}

void SchwabFunctionTest::TearDownTestSuite() {
    session().reset();
    cluster().reset();
}

void SchwabFunctionTest::SetUp() {
    ASSERT_TRUE(setupError().empty()) << setupError();
    const auto problem = runtimeProblem(GetParam());
    ASSERT_FALSE(problem.has_value()) << problem->toStdString();
    schwab.registerClient(clientId, clientSecret, registeredCallback);
    startGateway(environment());
}

void SchwabFunctionTest::TearDown() {
    QStringList neverAnswered = schwab.issuedRefreshTokens() + schwab.issuedCodes();
    neverAnswered << clientSecret;
    for (const auto& code : schwab.issuedCodes()) {
        neverAnswered << QString::fromLatin1(QUrl::toPercentEncoding(code));
    }
    for (const auto& reply : replies) {
        for (const auto& secret : neverAnswered) {
            EXPECT_FALSE(reply.body.contains(secret.toUtf8())) << "an answer carries " << secret.toStdString() << ":\n"
                                                               << reply.body.toStdString();
        }
    }
    if (gateway) {
        QStringList neverLogged = neverAnswered + schwab.issuedAccessTokens();
        for (const auto& caller : callers) {
            neverLogged << caller.token;
        }
        const auto log = gateway->output();
        for (const auto& secret : neverLogged) {
            EXPECT_FALSE(log.contains(secret.toUtf8())) << "a log line carries " << secret.toStdString() << ":\n"
                                                        << log.toStdString();
        }
    }
}

std::string SchwabFunctionTest::databaseUrl() {
    return "postgresql://postgres@localhost/schwab_functions?host=" +
           QUrl::toPercentEncoding(QString::fromStdString(cluster()->folder().string())).toStdString();
}

QMap<QString, QString> SchwabFunctionTest::environment() const {
    return {{QStringLiteral("SUPABASE_URL"), backend.url().toString()},
            {QStringLiteral("SUPABASE_ANON_KEY"), backend.anonKey()},
            {QStringLiteral("SUPABASE_DB_URL"), QString::fromStdString(databaseUrl())},
            {QStringLiteral("SCHWAB_CLIENT_ID"), clientId},
            {QStringLiteral("SCHWAB_CLIENT_SECRET"), clientSecret},
            {QStringLiteral("SCHWAB_API_ORIGIN"), schwab.apiOrigin()},
            {QStringLiteral("CORVAK_GATEWAY_UPSTREAM"), backend.url().toString()}};
}

void SchwabFunctionTest::startGateway(const QMap<QString, QString>& environment) {
    gateway.reset();
    QString error;
    gateway = FunctionsGateway::start(GetParam(), environment, error);
    ASSERT_TRUE(gateway) << error.toStdString();
}

Caller SchwabFunctionTest::signUp(const QString& email) {
    Caller caller;
    caller.id = backend.addUser(email, QStringLiteral("password-1"));
    // The fake back end's users are new in every test, its addresses are not:
    // the database, shared by the tests of one process, keeps only the id.
    const auto answer = database("insert into auth.users (id) values ('" + caller.idText() + "')");
    EXPECT_TRUE(answer.ok) << answer.error;
    const auto signedIn = Coding::parseJson(backend.issueSession(caller.id).toStdString());
    caller.token = QString::fromStdString((*signedIn)["access_token"].get<std::string>());
    callers << caller;
    return caller;
}

QString SchwabFunctionTest::authorizationCode() {
    QUrl authorize(schwab.apiOrigin() + QStringLiteral("/v1/oauth/authorize"));
    authorize.setQuery(QUrlQuery{{QStringLiteral("response_type"), QStringLiteral("code")},
                                 {QStringLiteral("client_id"), clientId},
                                 {QStringLiteral("redirect_uri"), registeredCallback},
                                 {QStringLiteral("state"), QStringLiteral("s")}});
    const auto reply = request("GET", authorize);
    EXPECT_EQ(reply.status, 302) << reply.body.toStdString();
    return QUrlQuery(QUrl::fromEncoded(reply.location)).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
}

Reply SchwabFunctionTest::call(const QString& function, const QByteArray& authorization, const QByteArray& body) {
    auto reply = request("POST", gateway->functionUrl(function), authorization, body);
    replies << reply;
    return reply;
}

Reply SchwabFunctionTest::exchange(const Caller& caller, const QString& code, const QString& redirect) {
    const Coding::Json body{{"code", code.toStdString()}, {"redirectURI", redirect.toStdString()}};
    return call(QStringLiteral("schwab-auth-exchange"), caller.bearer(), QByteArray::fromStdString(body.dump()));
}

Coding::Json SchwabFunctionTest::connect(const Caller& caller) {
    const auto reply = exchange(caller, authorizationCode());
    EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
    return json(reply);
}

std::optional<StoredRow> SchwabFunctionTest::row(const Caller& caller) {
    const auto found = database("select count(*) from public.schwab_refresh_tokens where user_id = '" +
                                caller.idText() + "'");
    if (!found.ok || found.first != "1") {
        EXPECT_TRUE(found.ok) << found.error;
        return std::nullopt;
    }
    StoredRow row;
    row.sealedToken = database("select sealed_token from public.schwab_refresh_tokens where user_id = '" +
                               caller.idText() + "'")
                          .first;
    row.issuedAt = std::stod(database("select extract(epoch from issued_at) from public.schwab_refresh_tokens "
                                      "where user_id = '" + caller.idText() + "'")
                                 .first.value_or("0"));
    return row;
}

void SchwabFunctionTest::rewindIssue(const Caller& caller, std::chrono::seconds by) {
    const auto answer = database("update public.schwab_refresh_tokens set issued_at = issued_at - interval '" +
                                 std::to_string(by.count()) + " seconds' where user_id = '" + caller.idText() + "'");
    EXPECT_TRUE(answer.ok && answer.rows == 1) << answer.error;
}

BackendPolicies::Answer SchwabFunctionTest::database(const std::string& sql) {
    return session()->exec(sql);
}

std::string runtimeLabel(const ::testing::TestParamInfo<Runtime>& info) {
    return runtimeName(info.param);
}

Coding::Json json(const Reply& reply) {
    auto parsed = Coding::parseJson(reply.body.toStdString());
    return parsed ? std::move(*parsed) : Coding::Json();
}

std::string message(const Reply& reply) {
    const auto body = json(reply);
    return body.is_object() && body.contains("message") && body["message"].is_string()
               ? body["message"].get<std::string>()
               : std::string();
}

std::optional<double> seconds(const Coding::Json& session, const char* key) {
    if (!session.is_object() || !session.contains(key) || !session[key].is_string()) {
        return std::nullopt;
    }
    const auto instant = Coding::parseIso8601(session[key].get<std::string>(), Coding::FractionalSeconds::allowed);
    if (!instant) {
        return std::nullopt;
    }
    return std::chrono::duration<double>(instant->time_since_epoch()).count();
}

double nowSeconds() {
    return std::chrono::duration<double>(Clock::SystemClock::shared().now().time_since_epoch()).count();
}

} // namespace SchwabFunctionsTesting
