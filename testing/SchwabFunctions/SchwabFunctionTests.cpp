// The back end's Schwab functions under Node.js and Deno against the fake broker's
// token endpoint, the fake back end's auth and a real PostgreSQL: the code
// exchange, renewals with the kept (and rotated) refresh token, the seventh
// day, disconnect, one user against another, bad sign-ins, missing or wrong
// secrets, the broker's failures, and the https callback that hands the
// sign-in on to the app.
#include "SchwabFunctionFixture.h"

#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace SchwabFunctionsTesting {
namespace {

using namespace std::chrono_literals;

constexpr double sevenDays = 7 * 24 * 3600;

const QString exchangeFunction = QStringLiteral("schwab-auth-exchange");
const QString sessionFunction = QStringLiteral("schwab-auth-session");
const QString disconnectFunction = QStringLiteral("schwab-auth-disconnect");

TEST_P(SchwabFunctionTest, TheExchangeKeepsTheRefreshTokenSealedAndAnswersTheSession) {
    const auto ada = signUp(QStringLiteral("ada@example.com"));
    const double before = nowSeconds();
    const auto reply = exchange(ada, authorizationCode());
    ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    const auto session = json(reply);

    EXPECT_EQ(session["connected"], true);
    ASSERT_TRUE(session["accessToken"].is_string());
    EXPECT_TRUE(schwab.isAccessTokenValid(QString::fromStdString(session["accessToken"].get<std::string>())));
    // The broker's 30 minutes, and its seven days from the exchange.
    EXPECT_NEAR(seconds(session, "expiresAt").value_or(0), before + 1800, 30);
    EXPECT_NEAR(seconds(session, "refreshExpiresAt").value_or(0), before + sevenDays, 30);
    EXPECT_EQ(session.size(), 4u) << session.dump();

    // The broker saw the code with the registered address, the app's Basic key and secret.
    const auto grants = schwab.requestsTo(QStringLiteral("/v1/oauth/token"));
    ASSERT_EQ(grants.size(), 1);
    EXPECT_TRUE(grants[0].body.contains("grant_type=authorization_code"));
    EXPECT_TRUE(grants[0].body.contains("redirect_uri=" + QUrl::toPercentEncoding(registeredCallback)));

    const auto kept = row(ada);
    ASSERT_TRUE(kept.has_value());
    ASSERT_TRUE(kept->sealedToken.has_value());
    ASSERT_EQ(schwab.issuedRefreshTokens().size(), 1);
    EXPECT_EQ(kept->sealedToken->find(schwab.issuedRefreshTokens()[0].toStdString()), std::string::npos)
        << "the table holds the refresh token in clear text";
    EXPECT_NEAR(kept->issuedAt, before, 30);
}

TEST_P(SchwabFunctionTest, ACodeIsExchangedOnceAndOnlyWithItsAddress) {
    const auto ada = signUp(QStringLiteral("ada@example.com"));
    const auto code = authorizationCode();

    const auto wrongAddress = exchange(ada, code, QStringLiteral("https://elsewhere.example/callback"));
    EXPECT_EQ(wrongAddress.status, 400) << wrongAddress.body.toStdString();
    EXPECT_EQ(message(wrongAddress),
              "Schwab didn't accept this sign-in: it was already used or has expired. Please sign in again.");

    const auto fresh = authorizationCode();
    EXPECT_EQ(exchange(ada, fresh).status, 200);
    const auto again = exchange(ada, fresh);
    EXPECT_EQ(again.status, 400);
    EXPECT_EQ(json(again)["error"], "invalid_grant");

    for (const auto& body : {QByteArray("not json"), QByteArray(R"({"code":""})"),
                             QByteArray(R"({"code":"x","redirectURI":"not an address"})")}) {
        const auto refused = call(exchangeFunction, ada.bearer(), body);
        EXPECT_EQ(refused.status, 400) << body.toStdString();
        EXPECT_EQ(message(refused), "The Schwab sign-in reached Corvak's server incomplete. Please sign in again.");
    }
}

TEST_P(SchwabFunctionTest, TheSessionRenewsWithTheKeptRefreshToken) {
    const auto ada = signUp(QStringLiteral("ada@example.com"));
    const auto connected = connect(ada);

    const auto renewed = call(sessionFunction, ada.bearer());
    ASSERT_EQ(renewed.status, 200) << renewed.body.toStdString();
    const auto session = json(renewed);
    EXPECT_NE(session["accessToken"], connected["accessToken"]);
    EXPECT_TRUE(schwab.isAccessTokenValid(QString::fromStdString(session["accessToken"].get<std::string>())));
    EXPECT_NEAR(seconds(session, "expiresAt").value_or(0), nowSeconds() + 1800, 30);
    // The broker kept its refresh token, so the seven days still count from the exchange.
    EXPECT_EQ(session["refreshExpiresAt"], connected["refreshExpiresAt"]);
    EXPECT_EQ(schwab.tokenGrants(QStringLiteral("refresh_token")), 1);
    const auto grant = schwab.requestsTo(QStringLiteral("/v1/oauth/token")).last();
    EXPECT_TRUE(grant.body.contains("refresh_token=" + schwab.issuedRefreshTokens()[0].toUtf8()));
}

TEST_P(SchwabFunctionTest, ARotatedRefreshTokenIsKeptWithTheSignInsSevenDays) {
    const auto ada = signUp(QStringLiteral("ada@example.com"));
    connect(ada);
    rewindIssue(ada, 24h);
    schwab.ageOAuthTokens(24h);
    const auto first = row(ada);
    schwab.rotateRefreshTokens = true;

    const auto rotated = call(sessionFunction, ada.bearer());
    ASSERT_EQ(rotated.status, 200) << rotated.body.toStdString();
    // The seven days still count from the sign-in a day ago.
    EXPECT_NEAR(seconds(json(rotated), "refreshExpiresAt").value_or(0), nowSeconds() + sevenDays - 24 * 3600, 30);
    const auto kept = row(ada);
    ASSERT_TRUE(kept && first);
    EXPECT_NE(kept->sealedToken, first->sealedToken);
    EXPECT_NEAR(kept->issuedAt, first->issuedAt, 0.001);

    // The broker refuses the replaced token now: only the kept one renews.
    const auto again = call(sessionFunction, ada.bearer());
    EXPECT_EQ(again.status, 200) << again.body.toStdString();
    EXPECT_EQ(schwab.tokenGrants(QStringLiteral("refresh_token")), 2);
    EXPECT_EQ(json(again)["refreshExpiresAt"], json(rotated)["refreshExpiresAt"]);
}

TEST_P(SchwabFunctionTest, ARefusedRefreshTokenAsksForASignInAndARefusedClientSaysSo) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        int answered;
        bool reconnect;
    };
    const Case cases[] = {
        {"an ended refresh token", 400, R"({"error":"invalid_client","error_description":"refresh token invalid"})", 401,
         true},
        {"an unsupported token type", 400,
         R"({"error":"unsupported_token_type","error_description":"400 Bad Request: refresh_token_authentication_error"})",
         401, true},
        {"the standard's refused grant", 400, R"({"error":"invalid_grant"})", 401, true},
        {"a 400 without a body", 400, "", 401, true},
        {"the Basic authorization refused", 401, R"({"error":"invalid_client","error_description":"Unauthorized"})", 502,
         false},
    };
    int user = 0;
    for (const auto& c : cases) {
        const auto caller = signUp(QStringLiteral("refused%1@example.com").arg(++user));
        connect(caller);
        const auto before = row(caller);
        schwab.failNext(QStringLiteral("/v1/oauth/token"), c.status, 1, c.body);

        const auto reply = call(sessionFunction, caller.bearer());
        EXPECT_EQ(reply.status, c.answered) << c.name << ": " << reply.body.toStdString();
        const auto kept = row(caller);
        ASSERT_TRUE(kept && before) << c.name;
        if (c.reconnect) {
            EXPECT_EQ(json(reply)["reauthenticationRequired"], true) << c.name;
            EXPECT_EQ(message(reply), "Schwab ended this connection. Sign in to Schwab again to reconnect.") << c.name;
            EXPECT_FALSE(kept->sealedToken.has_value()) << c.name << ": the dead token was kept";
        } else {
            EXPECT_FALSE(json(reply).contains("reauthenticationRequired")) << c.name;
            EXPECT_EQ(message(reply), "Schwab refused Corvak's server: the app key or secret set as SCHWAB_CLIENT_ID "
                                      "and SCHWAB_CLIENT_SECRET is wrong.")
                << c.name;
            EXPECT_EQ(kept->sealedToken, before->sealedToken) << c.name;
        }
    }

    // A wrong secret on the renewal is the Basic authorization refused: the
    // connection stays for when the secret is right again.
    const auto ada = signUp(QStringLiteral("ada@example.com"));
    connect(ada);
    auto env = environment();
    env[QStringLiteral("SCHWAB_CLIENT_ID")] = QStringLiteral("another-app-key");
    startGateway(env);
    const auto wrongKey = call(sessionFunction, ada.bearer());
    EXPECT_EQ(wrongKey.status, 502) << wrongKey.body.toStdString();
    EXPECT_TRUE(row(ada)->sealedToken.has_value());
    startGateway(environment());
    EXPECT_EQ(call(sessionFunction, ada.bearer()).status, 200);
}

TEST_P(SchwabFunctionTest, ASignedOutCallerIsRefused) {
    const auto ada = signUp(QStringLiteral("ada@example.com"));
    connect(ada);
    ASSERT_EQ(call(sessionFunction, ada.bearer()).status, 200);

    // Ada signs out of Corvak; the same token asks again.
    QUrl logout = backend.url();
    logout.setPath(QStringLiteral("/auth/v1/logout"));
    logout.setQuery(QStringLiteral("scope=local"));
    QNetworkAccessManager network;
    QNetworkRequest signOut(logout);
    signOut.setRawHeader("Authorization", ada.bearer());
    signOut.setRawHeader("apikey", backend.anonKey().toUtf8());
    std::unique_ptr<QNetworkReply> answer(network.post(signOut, QByteArray()));
    ASSERT_TRUE(Testing::waitUntil([&] { return answer->isFinished(); }, 30s));
    ASSERT_EQ(answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 204);

    const int grants = schwab.tokenGrants(QStringLiteral("refresh_token"));
    for (const auto& function : {sessionFunction, exchangeFunction, disconnectFunction}) {
        const auto reply = call(function, ada.bearer(), R"({"code":"c","redirectURI":"https://a.example/"})");
        EXPECT_EQ(reply.status, 401) << function.toStdString() << ": " << reply.body.toStdString();
        EXPECT_EQ(message(reply), "Your Corvak sign-in has ended. Sign in to Corvak again.") << function.toStdString();
    }
    EXPECT_EQ(schwab.tokenGrants(QStringLiteral("refresh_token")), grants);
    EXPECT_TRUE(row(ada).has_value()) << "a signed-out caller disconnected";
}

TEST_P(SchwabFunctionTest, TheSeventhDayEndsTheConnection) {
    struct Case {
        const char* name;
        std::chrono::seconds keptAge;   // how old the table says the token is
        std::chrono::seconds brokerAge; // how old the broker says it is
        int status;
        const char* message;
        int grantsSent;
    };
    const Case cases[] = {
        {"six days and 23 hours", 6 * 24h + 23h, 6 * 24h + 23h, 200, "", 1},
        {"seven days by the table", 7 * 24h, 0s, 401,
         "Schwab ends a connection after seven days. Sign in to Schwab again to reconnect.", 0},
        {"refused by the broker", 0s, 7 * 24h, 401,
         "Schwab ended this connection. Sign in to Schwab again to reconnect.", 1},
    };
    int user = 0;
    for (const auto& c : cases) {
        const auto caller = signUp(QStringLiteral("user%1@example.com").arg(++user));
        connect(caller);
        rewindIssue(caller, c.keptAge);
        schwab.ageOAuthTokens(c.brokerAge);
        const int grantsBefore = schwab.tokenGrants(QStringLiteral("refresh_token"));

        const auto reply = call(sessionFunction, caller.bearer());
        EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body.toStdString();
        EXPECT_EQ(schwab.tokenGrants(QStringLiteral("refresh_token")) - grantsBefore, c.grantsSent) << c.name;
        if (c.status == 401) {
            EXPECT_EQ(json(reply)["reauthenticationRequired"], true) << c.name;
            EXPECT_EQ(message(reply), c.message) << c.name;
            // The row stays without its token, so the next call says the same
            // rather than that nothing is connected.
            const auto kept = row(caller);
            ASSERT_TRUE(kept.has_value()) << c.name;
            EXPECT_FALSE(kept->sealedToken.has_value()) << c.name;
            const auto later = call(sessionFunction, caller.bearer());
            EXPECT_EQ(later.status, 401) << c.name;
            EXPECT_EQ(json(later)["reauthenticationRequired"], true) << c.name;
        }
        // Every connection gets its own clock at the broker again.
        schwab.ageOAuthTokens(-c.brokerAge);
    }

    // A new sign-in starts new seven days.
    const auto caller = callers.last();
    EXPECT_EQ(exchange(caller, authorizationCode()).status, 200);
    EXPECT_EQ(call(sessionFunction, caller.bearer()).status, 200);
}

TEST_P(SchwabFunctionTest, DisconnectForgetsTheConnection) {
    const auto ada = signUp(QStringLiteral("ada@example.com"));
    connect(ada);

    const auto disconnected = call(disconnectFunction, ada.bearer());
    EXPECT_EQ(disconnected.status, 200) << disconnected.body.toStdString();
    EXPECT_FALSE(row(ada).has_value());
    const auto session = call(sessionFunction, ada.bearer());
    EXPECT_EQ(session.status, 404);
    EXPECT_EQ(message(session), "No Schwab account is connected.");
    // Disconnecting again is no failure.
    EXPECT_EQ(call(disconnectFunction, ada.bearer()).status, 200);
}

TEST_P(SchwabFunctionTest, ASecondUserNeitherReadsNorEndsTheFirstOnesConnection) {
    const auto ada = signUp(QStringLiteral("ada@example.com"));
    const auto bob = signUp(QStringLiteral("bob@example.com"));
    connect(ada);
    const auto adas = row(ada);

    EXPECT_EQ(call(sessionFunction, bob.bearer()).status, 404);
    // A body naming Ada changes nothing: the caller is who the sign-in says.
    const Coding::Json naming{{"user_id", ada.idText()}, {"userId", ada.idText()}};
    EXPECT_EQ(call(sessionFunction, bob.bearer(), QByteArray::fromStdString(naming.dump())).status, 404);
    EXPECT_EQ(call(disconnectFunction, bob.bearer(), QByteArray::fromStdString(naming.dump())).status, 200);
    EXPECT_EQ(row(ada)->sealedToken, adas->sealedToken);

    // Bob's own connection is his alone, and Ada's still renews.
    connect(bob);
    EXPECT_EQ(row(ada)->sealedToken, adas->sealedToken);
    EXPECT_EQ(call(sessionFunction, ada.bearer()).status, 200);
    // A sealed token moved to another user's row does not open there.
    database("update public.schwab_refresh_tokens set sealed_token = '" + *adas->sealedToken + "' where user_id = '" +
             bob.idText() + "'");
    const auto moved = call(sessionFunction, bob.bearer());
    EXPECT_EQ(moved.status, 401);
    EXPECT_EQ(json(moved)["reauthenticationRequired"], true);
}

TEST_P(SchwabFunctionTest, ADeactivatedAccountGetsNoTokenAndLosesItsConnection) {
    struct Case {
        const char* name;
        const char* deactivate; // run as the database owner; {id} is the caller's id
    };
    const Case cases[] = {
        {"deactivated", "update public.profiles set is_active = false where id = '{id}'"},
        {"deleted after deactivation",
         "update public.profiles set is_active = false where id = '{id}'; delete from public.profiles where id = '{id}'"},
        {"deleted", "delete from public.profiles where id = '{id}'"},
    };
    const std::string deactivated = "An administrator has deactivated this Corvak account, so it can't connect Schwab.";
    int user = 0;
    for (const auto& c : cases) {
        const auto caller = signUp(QStringLiteral("gone%1@example.com").arg(++user));
        const auto withId = [&](std::string sql) {
            for (auto at = sql.find("{id}"); at != std::string::npos; at = sql.find("{id}")) {
                sql.replace(at, 4, caller.idText());
            }
            return sql;
        };
        ASSERT_TRUE(database(withId("insert into public.profiles (id, email) values ('{id}', 'x@example.com')")).ok);
        connect(caller);
        ASSERT_TRUE(row(caller).has_value()) << c.name;
        const auto done = database(withId(c.deactivate));
        ASSERT_TRUE(done.ok) << c.name << ": " << done.error;
        const auto grants = schwab.requestsTo(QStringLiteral("/v1/oauth/token")).size();

        const auto session = call(sessionFunction, caller.bearer());
        EXPECT_EQ(session.status, 403) << c.name << ": " << session.body.toStdString();
        EXPECT_EQ(message(session), deactivated) << c.name;
        EXPECT_FALSE(json(session).contains("accessToken")) << c.name;
        EXPECT_FALSE(row(caller).has_value()) << c.name << ": the connection was kept";

        const auto code = authorizationCode();
        const auto exchanged = exchange(caller, code);
        EXPECT_EQ(exchanged.status, 403) << c.name << ": " << exchanged.body.toStdString();
        EXPECT_EQ(message(exchanged), deactivated) << c.name;
        EXPECT_FALSE(row(caller).has_value()) << c.name;
        // The code never reached the broker.
        EXPECT_EQ(schwab.requestsTo(QStringLiteral("/v1/oauth/token")).size(), grants) << c.name;

        EXPECT_EQ(call(disconnectFunction, caller.bearer()).status, 200) << c.name;
    }

    // Switched on again by an administrator, the account connects anew.
    const auto back = callers.first();
    ASSERT_TRUE(database("insert into public.profiles (id, email, is_active) values ('" + back.idText() +
                         "', 'x@example.com', false) on conflict (id) do nothing; update public.profiles set is_active "
                         "= true where id = '" + back.idText() + "'")
                    .ok);
    EXPECT_EQ(call(sessionFunction, back.bearer()).status, 404);
    EXPECT_EQ(exchange(back, authorizationCode()).status, 200);
}

TEST_P(SchwabFunctionTest, ABadOrMissingSignInIsRefusedInWords) {
    const auto ada = signUp(QStringLiteral("ada@example.com"));
    connect(ada);
    const QByteArray anon = "Bearer " + backend.anonKey().toUtf8();
    const QList<std::pair<const char*, QByteArray>> cases = {
        {"no Authorization", QByteArray()},
        {"the anon key", anon},
        {"a token the back end did not issue", "Bearer not-a-token"},
        {"no bearer", "Basic abc"},
    };
    for (const auto& function : {exchangeFunction, sessionFunction, disconnectFunction}) {
        for (const auto& [name, authorization] : cases) {
            const auto reply = call(function, authorization, R"({"code":"c","redirectURI":"https://a.example/"})");
            EXPECT_EQ(reply.status, 401) << function.toStdString() << ", " << name;
            EXPECT_EQ(message(reply), "Your Corvak sign-in has ended. Sign in to Corvak again.") << name;
            EXPECT_FALSE(json(reply).contains("reauthenticationRequired")) << name;
        }
        const auto get = request("GET", gateway->functionUrl(function), ada.bearer());
        EXPECT_EQ(get.status, 405) << function.toStdString();
    }
    EXPECT_TRUE(row(ada).has_value());
    EXPECT_EQ(schwab.tokenGrants(QStringLiteral("refresh_token")), 0);
}

TEST_P(SchwabFunctionTest, TheCallerIsCheckedWithEitherKindOfProjectKey) {
    const QString publishable = QStringLiteral(R"({"default":"%1"})").arg(backend.publishableKey());
    struct Case {
        const char* name;
        bool legacyKeys;      // whether the project still takes its legacy keys
        QString anonKey;      // SUPABASE_ANON_KEY as the back end gives it
        QString publishable;  // SUPABASE_PUBLISHABLE_KEYS as the back end gives it
    };
    const Case cases[] = {
        {"legacy keys only", true, backend.anonKey(), QString()},
        {"both kinds, legacy keys switched off", false, backend.anonKey(), publishable},
        {"publishable keys only", false, QString(), publishable},
        {"a publishable key in a plain value", false, QString(), backend.publishableKey()},
    };
    int user = 0;
    for (const auto& c : cases) {
        backend.legacyKeysEnabled = c.legacyKeys;
        auto env = environment();
        env[QStringLiteral("SUPABASE_ANON_KEY")] = c.anonKey;
        env[QStringLiteral("SUPABASE_PUBLISHABLE_KEYS")] = c.publishable;
        startGateway(env);
        const auto caller = signUp(QStringLiteral("keys%1@example.com").arg(++user));
        const auto connected = exchange(caller, authorizationCode());
        EXPECT_EQ(connected.status, 200) << c.name << ": " << connected.body.toStdString();
        EXPECT_EQ(call(sessionFunction, caller.bearer()).status, 200) << c.name;
        // A project key is no one's sign-in.
        for (const auto& key : {backend.anonKey(), backend.publishableKey()}) {
            const auto reply = call(sessionFunction, "Bearer " + key.toUtf8());
            EXPECT_EQ(reply.status, 401) << c.name << ", " << key.toStdString();
            EXPECT_EQ(message(reply), "Your Corvak sign-in has ended. Sign in to Corvak again.") << c.name;
        }
    }
    backend.legacyKeysEnabled = true;
    auto env = environment();
    env[QStringLiteral("SUPABASE_ANON_KEY")] = QString();
    env[QStringLiteral("SUPABASE_PUBLISHABLE_KEYS")] = QStringLiteral("{}");
    startGateway(env);
    const auto none = call(sessionFunction, callers.first().bearer());
    EXPECT_EQ(none.status, 500) << none.body.toStdString();
    EXPECT_EQ(message(none), "Corvak's server is missing its own settings: SUPABASE_URL, SUPABASE_DB_URL, and "
                             "SUPABASE_PUBLISHABLE_KEYS or SUPABASE_ANON_KEY.");
}

TEST_P(SchwabFunctionTest, AMissingOrWrongSettingIsNamed) {
    const auto ada = signUp(QStringLiteral("ada@example.com"));
    const auto code = authorizationCode();
    struct Case {
        const char* name;
        QString key;
        QString value;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"no client secret", QStringLiteral("SCHWAB_CLIENT_SECRET"), QString(), 500,
         "Corvak's server isn't set up for Schwab yet: its functions need the secrets SCHWAB_CLIENT_ID and "
         "SCHWAB_CLIENT_SECRET."},
        {"no client id", QStringLiteral("SCHWAB_CLIENT_ID"), QString(), 500,
         "Corvak's server isn't set up for Schwab yet: its functions need the secrets SCHWAB_CLIENT_ID and "
         "SCHWAB_CLIENT_SECRET."},
        {"a wrong client secret", QStringLiteral("SCHWAB_CLIENT_SECRET"), QStringLiteral("wrong-secret"), 502,
         "Schwab refused Corvak's server: the app key or secret set as SCHWAB_CLIENT_ID and SCHWAB_CLIENT_SECRET is "
         "wrong."},
        {"a broker origin in clear text", QStringLiteral("SCHWAB_API_ORIGIN"), QStringLiteral("http://schwab.example"),
         500, "Corvak's server refuses its setting SCHWAB_API_ORIGIN: Schwab's address must begin with https://."},
        {"no database address", QStringLiteral("SUPABASE_DB_URL"), QString(), 500,
         "Corvak's server is missing its own settings: SUPABASE_URL, SUPABASE_DB_URL, and SUPABASE_PUBLISHABLE_KEYS or "
         "SUPABASE_ANON_KEY."},
        {"no database", QStringLiteral("SUPABASE_DB_URL"),
         QStringLiteral("postgresql://postgres@localhost/none?host=/nonexistent-socket-folder"), 503,
         "Corvak's server couldn't reach its database. Please try again in a moment."},
    };
    for (const auto& c : cases) {
        auto env = environment();
        env[c.key] = c.value;
        startGateway(env);
        const auto reply = exchange(ada, code);
        EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body.toStdString();
        EXPECT_EQ(message(reply), c.message) << c.name;
    }
    EXPECT_FALSE(row(ada).has_value());
}

TEST_P(SchwabFunctionTest, TheBrokersFailuresLeaveTheConnectionAsItWas) {
    const auto ada = signUp(QStringLiteral("ada@example.com"));
    connect(ada);
    const auto kept = row(ada);
    const std::string unavailable = "Schwab is temporarily unavailable. Please try again in a moment.";

    schwab.failNext(QStringLiteral("/v1/oauth/token"), 503, 1, R"({"error":"server_error"})");
    auto reply = call(sessionFunction, ada.bearer());
    EXPECT_EQ(reply.status, 503) << reply.body.toStdString();
    EXPECT_EQ(message(reply), unavailable);
    EXPECT_EQ(json(reply)["retryable"], true);

    schwab.failNext(QStringLiteral("/v1/oauth/token"), 500, 1, "<html>Service Unavailable</html>");
    EXPECT_EQ(call(sessionFunction, ada.bearer()).status, 503);

    auto& dropped = schwab.http().route("POST", QStringLiteral("/v1/oauth/token")).respond(
        Testing::HttpResponse::droppedConnection());
    reply = call(sessionFunction, ada.bearer());
    EXPECT_EQ(reply.status, 503);
    EXPECT_EQ(message(reply), unavailable);
    EXPECT_GE(dropped.hitCount(), 1);
    dropped.respondWith([](const Testing::RecordedRequest&) {
        return Testing::HttpResponse::json(R"({"access_token":"only-this"})");
    });
    reply = call(sessionFunction, ada.bearer());
    EXPECT_EQ(reply.status, 502);
    EXPECT_EQ(message(reply), "Schwab sent Corvak's server an answer it couldn't read. Please try again.");

    // None of it touched the kept token.
    EXPECT_EQ(row(ada)->sealedToken, kept->sealedToken);
}

TEST_P(SchwabFunctionTest, TheCallbackHandsTheSignInToTheAppAlone) {
    const QString callback = QStringLiteral("schwab-auth-callback");
    const auto relay = [&](const QString& query) {
        QUrl url = gateway->functionUrl(callback);
        url.setQuery(query);
        auto reply = request("GET", url);
        replies << reply;
        return reply;
    };

    const auto signedIn = relay(QStringLiteral("code=C0.abc%40&session=f0e1&state=3b1f"));
    EXPECT_EQ(signedIn.status, 303);
    EXPECT_EQ(signedIn.location, "corvak://schwab/callback?state=3b1f&code=C0.abc%40");
    EXPECT_FALSE(signedIn.body.contains("C0.abc"));
    EXPECT_TRUE(signedIn.contentType.startsWith("text/plain"));

    const auto refused = relay(QStringLiteral("error=access_denied&error_description=User%20said%20no&state=3b1f"));
    EXPECT_EQ(refused.status, 303);
    EXPECT_EQ(refused.location,
              "corvak://schwab/callback?state=3b1f&error=access_denied&error_description=User%20said%20no");

    // Only the four items travel, each encoded, to the app's address alone.
    const auto crafted = relay(QStringLiteral("state=a%26code%3Devil&code=%3Cscript%3E&redirect_uri=https%3A%2F%2Fevil."
                                              "example&next=https%3A%2F%2Fevil.example"));
    EXPECT_EQ(crafted.status, 303);
    EXPECT_EQ(crafted.location, "corvak://schwab/callback?state=a%26code%3Devil&code=%3Cscript%3E");
    EXPECT_FALSE(crafted.body.contains("script"));

    for (const auto& query : {QStringLiteral("code=abc"), QStringLiteral("state=&code=abc"), QStringLiteral("state=s"),
                              QString()}) {
        const auto without = relay(query);
        EXPECT_EQ(without.status, 400) << query.toStdString();
        EXPECT_TRUE(without.location.isEmpty()) << query.toStdString();
    }
    const auto posted = request("POST", gateway->functionUrl(callback), {}, "code=abc&state=s",
                                "application/x-www-form-urlencoded");
    EXPECT_EQ(posted.status, 405);
}

INSTANTIATE_TEST_SUITE_P(Runtimes, SchwabFunctionTest, ::testing::Values(Runtime::node, Runtime::deno), runtimeLabel);

// The hosted runtime type-checks each function with its own deno.json, as
// the back end's command-line tool bundles it.
TEST(SchwabFunctionSources, EveryFunctionPassesDenosCheckWithItsOwnConfiguration) {
    const auto problem = runtimeProblem(Runtime::deno);
    ASSERT_FALSE(problem.has_value()) << problem->toStdString();
    const QDir functions(backendFolder() + QStringLiteral("/supabase/functions"));
    const auto folders = functions.entryList({QStringLiteral("schwab-auth-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(folders.isEmpty());
    for (const auto& name : folders) {
        const QDir folder(functions.filePath(name));
        ASSERT_TRUE(folder.exists(QStringLiteral("deno.json"))) << name.toStdString() << " has no deno.json";
        Testing::TemporaryFolder cache;
        QProcess deno;
        auto variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("DENO_DIR"), cache.path());
        variables.insert(QStringLiteral("DENO_NO_UPDATE_CHECK"), QStringLiteral("1"));
        variables.insert(QStringLiteral("NO_COLOR"), QStringLiteral("1"));
        deno.setProcessEnvironment(variables);
        deno.setWorkingDirectory(folder.path());
        deno.setProcessChannelMode(QProcess::MergedChannels);
        deno.start(denoProgram(), QStringList{QStringLiteral("check")}
                                      << denoOfflineOptions()
                                      << QStringList{QStringLiteral("--config"), QStringLiteral("deno.json"),
                                                     QStringLiteral("index.ts")});
        ASSERT_TRUE(deno.waitForFinished(120000)) << name.toStdString();
        EXPECT_EQ(deno.exitStatus(), QProcess::NormalExit) << name.toStdString();
        EXPECT_EQ(deno.exitCode(), 0) << name.toStdString() << ":\n" << deno.readAll().toStdString();
    }
}

// The gateway's own token check knows only the legacy JWT secret; every
// function checks its caller itself, so none may be deployed with it.
TEST(SchwabFunctionSources, NoFunctionIsDeployedWithTheGatewaysTokenCheck) {
    QFile config(backendFolder() + QStringLiteral("/supabase/config.toml"));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    const auto text = QString::fromUtf8(config.readAll());
    const QDir functions(backendFolder() + QStringLiteral("/supabase/functions"));
    for (const auto& name : functions.entryList({QStringLiteral("schwab-auth-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpression section(QStringLiteral(R"(\[functions\.%1\]\s*\nverify_jwt\s*=\s*(\w+))")
                                             .arg(QRegularExpression::escape(name)));
        const auto match = section.match(text);
        ASSERT_TRUE(match.hasMatch()) << name.toStdString() << " has no section with verify_jwt";
        EXPECT_EQ(match.captured(1), QStringLiteral("false")) << name.toStdString();
    }
}

} // namespace
} // namespace SchwabFunctionsTesting
