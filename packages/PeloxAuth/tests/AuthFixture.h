// The auth package against a FakeBackend: a configuration from a test property
// list, the client built by the factory, a manual clock and an in-memory
// secret store.
#pragma once

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuth/SupabaseClientFactory.h"
#include "platform/AppInfo/PropertyList.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/WaitUntil.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace AuthTesting {

using namespace std::chrono_literals;

// This is 2026-01-01T00:00:00Z. A fixed start makes expiry times computed from the clock the same
// on each run.
inline const Clock::Instant testStart = Clock::fromEpochMilliseconds(1'767'225'600'000);

// Blocks until the task ends, for at most 30 s of waiting. A timeout has no T to return, so it is
// recorded as a failure and then thrown, which ends the test.
template<typename T>
T run(QCoro::Task<T> task) {
    auto result = Concurrency::waitFor(std::move(task), 30s);
    if (!result) {
        ADD_FAILURE() << "the task did not finish in time";
        throw std::runtime_error("task timed out");
    }
    return std::move(*result);
}

// With no result to hand back, a timeout here is recorded and the test goes on.
inline void run(QCoro::Task<> task) {
    if (!Concurrency::waitFor(std::move(task), 30s)) {
        ADD_FAILURE() << "the task did not finish in time";
    }
}

inline PeloxAuth::AppConfig configFrom(const QJsonObject& values) {
    return PeloxAuth::AppConfig(AppInfo::PropertyList(values, {}, {}));
}

class AuthTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing is built yet: makeClient() reads these settings, so a test can still change them
        // before its first call.
        settings.insert(QStringLiteral("SUPABASE_URL"), fake.url().toString());
        settings.insert(QStringLiteral("SUPABASE_ANON_KEY"), fake.anonKey());
        settings.insert(QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.corvak.tests"));
        settings.insert(QStringLiteral("SUPABASE_REDIRECT_URL_MACOS"), QStringLiteral("corvak://auth-callback"));
    }

    void makeClient() {
        config = std::make_unique<PeloxAuth::AppConfig>(configFrom(settings));
        PeloxAuth::ClientFactoryOptions options;
        options.secretStore = store;
        options.clock = &clock;
        options.schema = QStringLiteral("public");
        Backend::RealtimeOptions realtime;
        realtime.url = fake.realtimeUrl();
        options.realtime = realtime;
        auto made = PeloxAuth::SupabaseClientFactory::makeClient(*config, options);
        // ASSERT_TRUE leaves the function with a plain return, which is why this one must be void.
        ASSERT_TRUE(made.has_value()) << made.error().description().toStdString();
        client = std::move(*made);
    }

    void makeManager() {
        // An existing client is kept, so a test can sign in through it first and then build a
        // manager on the same session.
        if (!client) {
            makeClient();
        }
        manager = std::make_unique<PeloxAuth::SupabaseAuthManager>(*client, *config, clock);
    }

    // Puts a session with `secondsLeft` into the store, as a previous run left it.
    QUuid storeSession(int secondsLeft, const QString& email = QStringLiteral("ada@example.com")) {
        const auto id = fake.addUser(email, QStringLiteral("pw"));
        // The lifetime applies to sessions issued while it is set, so it goes before
        // issueSession() and back to an hour afterwards. With storeSession(30) the stored token
        // has 30 s left while later ones get 3600 s.
        fake.accessTokenLifetimeSeconds = secondsLeft;
        store->setValue(QStringLiteral("com.corvak.tests"), QStringLiteral("supabase.auth.token"), fake.issueSession(id));
        fake.accessTokenLifetimeSeconds = 3600;
        return id;
    }

    // Signs the client in as the user of a profile row the test seeds: the
    // back end shows and lets change only what that user may.
    void signInAs(const QUuid& id, const QString& email = QStringLiteral("ada@example.com")) {
        // The user is created with the given id, so that it matches the owner id in rows the test
        // has seeded.
        fake.addUser(id, email, QStringLiteral("pw"));
        auto session = run(client->auth().signInWithPassword(email, QStringLiteral("pw")));
        EXPECT_TRUE(session.has_value()) << session.error().description().toStdString();
    }

    // Needs makeManager() first. It returns false if loading does not end in time, so callers
    // assert on it.
    bool settle() { return Testing::waitUntil([this] { return !manager->isLoading(); }); }

    QJsonObject settings;
    // Declaration order matters: the fake is constructed from the clock, and the manager, declared
    // last, is destroyed before the client, configuration and clock it was built with.
    Clock::ManualClock clock{testStart};
    Testing::FakeBackend fake{clock};
    // Shared, so a test can inspect or fill the same store that the client was given.
    std::shared_ptr<OAuth::MemorySecretStore> store = std::make_shared<OAuth::MemorySecretStore>();
    std::unique_ptr<PeloxAuth::AppConfig> config;
    std::unique_ptr<Backend::BackendClient> client;
    std::unique_ptr<PeloxAuth::SupabaseAuthManager> manager;
};

} // namespace AuthTesting
