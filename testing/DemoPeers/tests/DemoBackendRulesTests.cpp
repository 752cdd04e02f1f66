// The demonstration's back end holds its rows to the hosted back end's row
// policies, as the app meets them: signed in as the demo user, a super
// administrator, the app reads what its screens show (the company's
// profiles, the page catalogue, the research nights, its own beta-test runs
// and their messages); signed in as the plain role user it reads its own
// profile and overrides and none of the rest.
#include "testing/DemoPeers/DemoPeers.h"

#include "testing/tests/HttpFetch.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Coding/JsonParser.h"

#include <QNetworkAccessManager>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;
using Json = Coding::Json;

class DemoBackendRules : public ::testing::Test {
protected:
    // The access token of a password sign-in, as the app makes it.
    QString signIn(const QString& email) {
        QUrl url = peers.backend().url();
        url.setPath(QStringLiteral("/auth/v1/token"));
        url.setQuery(QStringLiteral("grant_type=password"));
        const Json body{{"email", email.toStdString()}, {"password", "demo-password"}};
        const auto answer = TestingTests::fetch(network, "POST", url, QByteArray::fromStdString(body.dump()),
                                                {{"apikey", peers.backend().anonKey().toUtf8()},
                                                 {"Content-Type", "application/json"}});
        const auto session = Coding::parseJson(answer.body.toStdString());
        EXPECT_TRUE(session && session->contains("access_token")) << answer.body.toStdString();
        return session && session->contains("access_token") ? QString::fromStdString((*session)["access_token"].get<std::string>())
                                                            : QString();
    }

    // How many rows of the table the bearer reads, or -1 for a refusal.
    int rowsRead(const QString& token, const QString& table) {
        QUrl url = peers.backend().url();
        url.setPath(QStringLiteral("/rest/v1/") + table);
        url.setQuery(QStringLiteral("select=*"));
        const auto answer = TestingTests::fetch(network, "GET", url, {},
                                                {{"apikey", peers.backend().anonKey().toUtf8()},
                                                 {"Authorization", "Bearer " + token.toUtf8()}});
        const auto rows = Coding::parseJson(answer.body.toStdString());
        return answer.status == 200 && rows && rows->is_array() ? static_cast<int>(rows->size()) : -1;
    }

    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'749'830'400'000)};
    Testing::DemoPeers peers{Testing::DemoPeers::Options{.clock = &clock, .password = QStringLiteral("demo-password"),
                                                          .tickInterval = 0ms}};
    QNetworkAccessManager network;
};

TEST_F(DemoBackendRules, TheDemoUserReadsWhatItsScreensShowAndThePlainUserOnlyWhatItsRoleMay) {
    const auto owner = signIn(peers.email());
    const auto profiles = rowsRead(owner, QStringLiteral("profiles"));
    EXPECT_EQ(profiles, static_cast<int>(peers.backend().rows(QStringLiteral("profiles")).size()))
        << "a super administrator reads them all";
    EXPECT_GT(rowsRead(owner, QStringLiteral("permissions")), 0);
    EXPECT_GT(rowsRead(owner, QStringLiteral("autoresearch_nights")), 0);
    EXPECT_GT(rowsRead(owner, QStringLiteral("autoresearch_attempts")), 0);
    EXPECT_EQ(rowsRead(owner, QStringLiteral("qa_test_results")), 2) << "the demo user's own runs";
    EXPECT_EQ(rowsRead(owner, QStringLiteral("qa_messages")), 3);
    EXPECT_EQ(rowsRead(owner, QStringLiteral("google_credentials")), 0);

    const auto plain = signIn(peers.roleUserEmail(QStringLiteral("user")));
    EXPECT_EQ(rowsRead(plain, QStringLiteral("profiles")), 1) << "its own row";
    EXPECT_EQ(rowsRead(plain, QStringLiteral("user_permission_overrides")), 2) << "its own two overrides";
    EXPECT_GT(rowsRead(plain, QStringLiteral("permissions")), 0) << "every signed-in user reads the catalogue";
    EXPECT_EQ(rowsRead(plain, QStringLiteral("autoresearch_nights")), 0);
    EXPECT_EQ(rowsRead(plain, QStringLiteral("qa_test_results")), 0);
    EXPECT_EQ(rowsRead(plain, QStringLiteral("qa_messages")), 0);
    EXPECT_EQ(rowsRead(peers.backend().anonKey(), QStringLiteral("google_credentials")), -1) << "not the anonymous key's";
}

} // namespace
