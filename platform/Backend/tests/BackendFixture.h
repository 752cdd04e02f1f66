// A back-end client pointed at a FakeBackend on loopback, with a manual clock,
// an in-memory secret store and a collector of auth-state events.
#pragma once

#include "platform/Backend/BackendClient.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/WaitUntil.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

#include <memory>

namespace BackendTesting {

using namespace std::chrono_literals;

inline const Clock::Instant testStart = Clock::fromEpochMilliseconds(1'767'225'600'000); // 2026-01-01

// Runs a task to its end and returns its value. The limit is far above what
// any step takes, so a loaded machine slows a test down but does not fail it.
template<typename T>
T run(QCoro::Task<T> task) {
    auto result = Concurrency::waitFor(std::move(task), 30s);
    if (!result) {
        ADD_FAILURE() << "the task did not finish in time";
        throw std::runtime_error("task timed out");
    }
    return std::move(*result);
}

inline Backend::ClientOptions optionsFor(Testing::FakeBackend& fake, Clock::ManualClock& clock,
                                         std::shared_ptr<OAuth::MemorySecretStore> store) {
    Backend::ClientOptions options;
    options.url = fake.url();
    options.anonKey = fake.anonKey();
    options.schema = QStringLiteral("public");
    options.clock = &clock;
    options.auth.sessionStore = std::move(store);
    options.auth.storageService = QStringLiteral("com.corvak.tests");
    options.auth.redirectUrl = QUrl(QStringLiteral("corvak://auth-callback"));
    // No realtime address: the client derives it from the back end's, and the
    // fake serves its socket there. Heartbeats keep the app's interval: the
    // client drops a connection whose heartbeat is still unanswered at the
    // next one, and with a short interval a loaded machine, which runs the
    // fake and the client on one thread, drops connections no test dropped
    // (and the changes published meanwhile). The heartbeat test sets its own.
    options.realtime.reconnectDelay = 50ms;
    // No test here waits for a request to time out; a short limit would only
    // fail requests that a loaded machine answers late.
    options.requestTimeout = 30s;
    return options;
}

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override { makeClient(); }

    // Tests whose work outlasts the fixture's short realtime timings (whole
    // views redrawing between heartbeats) lengthen them here.
    virtual void adjustOptions(Backend::ClientOptions&) {}

    void makeClient() {
        client.reset();
        auto options = optionsFor(fake, clock, store);
        adjustOptions(options);
        auto made = Backend::BackendClient::make(options);
        ASSERT_TRUE(made.has_value());
        client = std::move(*made);
        ASSERT_TRUE(Concurrency::waitFor(client->auth().waitUntilLoaded()));
    }

    // Signs a fresh user in through the password grant.
    QUuid signIn(const QString& email = QStringLiteral("ada@example.com")) {
        const auto id = fake.addUser(email, QStringLiteral("correct horse"));
        auto session = run(client->auth().signInWithPassword(email, QStringLiteral("correct horse")));
        EXPECT_TRUE(session.has_value());
        return id;
    }

    // A fresh user with a super administrator's profile row, signed in: the
    // one the back end shows the research tables and every profile to.
    QUuid signInAsSuperAdministrator(const QString& email = QStringLiteral("sue@example.com")) {
        const auto id = signIn(email);
        fake.upsertRow(QStringLiteral("profiles"),
                       Coding::Json{{"id", id.toString(QUuid::WithoutBraces).toStdString()},
                                    {"email", email.toStdString()},
                                    {"is_super_admin", true}},
                       {QStringLiteral("id")});
        return id;
    }

    // The same for the user of a profile row a test seeds: the row's policies are that user's.
    void signInAs(const QUuid& id, const QString& email) {
        fake.addUser(id, email, QStringLiteral("correct horse"));
        auto session = run(client->auth().signInWithPassword(email, QStringLiteral("correct horse")));
        EXPECT_TRUE(session.has_value());
    }

    QString accessToken() const {
        const auto session = client->auth().currentSession();
        return session ? session->accessToken : QString();
    }

    std::optional<Backend::Session> storedSession() const {
        const auto bytes = store->value(QStringLiteral("com.corvak.tests"), QStringLiteral("supabase.auth.token"));
        if (!bytes) {
            return std::nullopt;
        }
        auto json = Coding::parseJson(bytes->toStdString());
        if (!json) {
            return std::nullopt;
        }
        auto session = Backend::Session::fromJson(*json, clock.now());
        return session ? std::optional<Backend::Session>(*session) : std::nullopt;
    }

    Clock::ManualClock clock{testStart};
    Testing::FakeBackend fake{clock};
    std::shared_ptr<OAuth::MemorySecretStore> store = std::make_shared<OAuth::MemorySecretStore>();
    std::unique_ptr<Backend::BackendClient> client;
};

} // namespace BackendTesting
