// What the tests of the back end's Schwab functions share: the functions
// behind the gateway, under Node.js and under Deno (each test runs on both), the fake back end for the callers'
// sign-ins, the fake broker's OAuth endpoints with a registered app, and a
// private PostgreSQL with the hosted back end's roles and the schema loaded
// (one cluster per test process; each test signs up users of its own).
//
// After every test the fixture checks that no answer carried a refresh token,
// an authorization code or the client secret, and that the functions' log
// lines hold none of those, nor an access token or a caller's sign-in token.
#pragma once

#include "FunctionsGateway.h"

#include "testing/BackendPolicies/PolicySession.h"
#include "testing/BackendPolicies/PostgresCluster.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Coding/Json.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/FakeSchwab/FakeSchwab.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace SchwabFunctionsTesting {

inline const QString clientId = QStringLiteral("corvak-test-app-key");
inline const QString clientSecret = QStringLiteral("corvak-test-client-secret-3f9a");
inline const QString registeredCallback = QStringLiteral("https://corvak.example/functions/v1/schwab-auth-callback");

struct Caller {
    QUuid id;
    // The back end's access token of the signed-in user.
    QString token;
    QByteArray bearer() const { return "Bearer " + token.toUtf8(); }
    // The id as the database and the functions write it.
    std::string idText() const { return id.toString(QUuid::WithoutBraces).toLower().toStdString(); }
};

struct StoredRow {
    std::optional<std::string> sealedToken;
    // Seconds since the epoch.
    double issuedAt = 0;
};

class SchwabFunctionTest : public ::testing::TestWithParam<Runtime> {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The functions' environment: the fake back end, the database, the
    // registered app's key and secret and the fake broker's origin.
    QMap<QString, QString> environment() const;
    // (Re)starts the gateway with `environment` on the test's runtime.
    void startGateway(const QMap<QString, QString>& environment);

    // A user signed up at the fake back end (and in auth.users) and signed in.
    Caller signUp(const QString& email);
    // The code of a finished sign-in at the fake broker for the registered app.
    QString authorizationCode();
    // POSTs to a function as the caller (no Authorization without a bearer);
    // every answer is kept for the leak check.
    Reply call(const QString& function, const QByteArray& authorization, const QByteArray& body = {});
    Reply exchange(const Caller& caller, const QString& code, const QString& redirect = registeredCallback);
    // A caller connected through the exchange; its session answer's JSON.
    Coding::Json connect(const Caller& caller);

    std::optional<StoredRow> row(const Caller& caller);
    // Moves the row's issue time back, as days passing would.
    void rewindIssue(const Caller& caller, std::chrono::seconds by);
    static BackendPolicies::Answer database(const std::string& sql);
    static std::string databaseUrl();

    static std::unique_ptr<BackendPolicies::PostgresCluster>& cluster();
    static std::unique_ptr<BackendPolicies::PolicySession>& session();
    static std::string& setupError();

    Testing::FakeBackend backend{Clock::SystemClock::shared()};
    Testing::FakeSchwab schwab;
    std::unique_ptr<FunctionsGateway> gateway;
    QList<Caller> callers;
    QList<Reply> replies;
};

// The body of a reply as JSON (null when it is not).
Coding::Json json(const Reply& reply);
// "Node" and "Deno", for the tests' names.
std::string runtimeLabel(const ::testing::TestParamInfo<Runtime>& info);
// The reply's "message" text, empty without one.
std::string message(const Reply& reply);
// A date of a session answer, in seconds since the epoch; none when unreadable.
std::optional<double> seconds(const Coding::Json& session, const char* key);
double nowSeconds();

} // namespace SchwabFunctionsTesting
