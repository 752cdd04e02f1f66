// What the Schwab service tests share: a back-end client signed in against a
// FakeBackend, the fake broker with the back end's Schwab functions, one
// manual clock for both and for the services, and helpers that run a task to
// its end, moving the clock when the task sleeps on it.
#pragma once

#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabTokenProvider.h"
#include "Corvak/Schwab/tests/SchwabTestTimes.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/FakeSchwab/FakeSchwab.h"
#include "testing/QStringPrinter.h"
#include "testing/SanitizedBuild.h"
#include "testing/WaitUntil.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

namespace Corvak {
class SchwabOptionChainService;
class SchwabStreamingService;
class SchwabUserPreferencesService;
} // namespace Corvak

namespace SchwabAPIShared {
class SchwabAPIClientFactory;
} // namespace SchwabAPIShared

namespace SchwabTesting {

using namespace std::chrono_literals;

// How long run() waits for a task: 5 s of real time, longer in a sanitized build.
inline constexpr std::chrono::milliseconds taskTimeout = 5000ms * Testing::sanitizedSlowdown;

// Runs a task to its end (taskTimeout at most).
template <typename T>
T run(QCoro::Task<T> task) {
    auto result = Concurrency::waitFor(std::move(task), taskTimeout);
    if (!result) {
        ADD_FAILURE() << "the task did not finish in time";
        throw std::runtime_error("task timed out");
    }
    return std::move(*result);
}

inline void run(QCoro::Task<> task) {
    if (!Concurrency::waitFor(std::move(task), taskTimeout)) {
        ADD_FAILURE() << "the task did not finish in time";
    }
}

// Runs a task that sleeps on the manual clock: whenever it is idle, the clock
// moves by `step`, up to `limit` in all.
template <typename T>
T runMovingClock(QCoro::Task<T> task, Clock::ManualClock& clock, Clock::Duration step = 1s,
                 Clock::Duration limit = 600s) {
    auto value = std::make_shared<std::optional<T>>();
    auto done = std::make_shared<bool>(false);
    auto driver = [](QCoro::Task<T> inner, std::shared_ptr<std::optional<T>> out,
                     std::shared_ptr<bool> finished) -> QCoro::Task<> {
        auto result = co_await inner;
        out->emplace(std::move(result));
        *finished = true;
    };
    auto running = driver(std::move(task), value, done);
    Clock::Duration moved{0};
    while (!*done) {
        Testing::waitUntil([&] { return *done; }, 30ms);
        if (*done) {
            break;
        }
        if (moved >= limit) {
            ADD_FAILURE() << "the task did not finish within the clock limit";
            throw std::runtime_error("task did not finish");
        }
        clock.advance(step);
        moved += step;
    }
    return std::move(**value);
}

class SchwabTest : public ::testing::Test {
protected:
    void SetUp() override {
        makeBackendClient();
        schwab.installFunctions(backend);
        // The broker's streamer sends a heartbeat every ten seconds.
        schwab.heartbeatEvery(clock);
    }

    // A request still in flight is answered while the fake broker is up, so no
    // task of this test resumes inside the next one.
    void TearDown() override {
        EXPECT_TRUE(Testing::waitUntil([&] { return network.findChildren<QNetworkReply*>().isEmpty(); }))
            << "requests still in flight at the end of the test";
    }

    Backend::ClientOptions backendOptions() {
        Backend::ClientOptions options;
        options.url = backend.url();
        options.anonKey = backend.anonKey();
        options.schema = QStringLiteral("public");
        options.clock = &clock;
        options.auth.sessionStore = std::make_shared<OAuth::MemorySecretStore>();
        options.auth.storageService = QStringLiteral("com.corvak.tests");
        options.auth.autoRefreshToken = false;
        options.realtime.url = backend.realtimeUrl();
        options.requestTimeout = 3000ms;
        return options;
    }

    void makeBackendClient() {
        auto made = Backend::BackendClient::make(backendOptions());
        ASSERT_TRUE(made.has_value());
        backendClient = std::move(*made);
        ASSERT_TRUE(Concurrency::waitFor(backendClient->auth().waitUntilLoaded()));
    }

    // Signs a back-end user in on a client.
    QUuid signIn(Backend::BackendClient& client, const QString& email = QStringLiteral("ada@example.com")) {
        backend.accessTokenLifetimeSeconds = 30 * 24 * 3600;
        const auto id = backend.addUser(email, QStringLiteral("correct horse"));
        auto session = run(client.auth().signInWithPassword(email, QStringLiteral("correct horse")));
        EXPECT_TRUE(session.has_value());
        return id;
    }

    Corvak::SchwabOAuthConfig oauthConfig() const {
        return {QStringLiteral("client-id"), QUrl(QStringLiteral("corvak://schwab/callback"))};
    }

    std::unique_ptr<Corvak::SchwabAuthService> makeAuthService(Corvak::ReminderCenter* reminders = nullptr) {
        Corvak::SchwabAuthService::Options options;
        options.apiOrigin = schwab.apiOrigin();
        options.clock = &clock;
        options.reminders = reminders;
        return std::make_unique<Corvak::SchwabAuthService>(oauthConfig(), options);
    }

    // A connected auth service whose token lasts an hour.
    std::unique_ptr<Corvak::SchwabAuthService> connectedAuthService() {
        signIn(*backendClient);
        schwab.sessionAnswers = {Testing::FakeSchwab::FunctionAnswer::session(QStringLiteral("broker-token"),
                                                                             clock.now() + 3600s)};
        auto auth = makeAuthService();
        auth->updateSupabaseClient(backendClient.get());
        EXPECT_TRUE(Testing::waitUntil([&] { return auth->isConnected(); }));
        return auth;
    }

    // The makers of services and clients below are templates whose types
    // default to the services': only a file that calls one compiles it, and
    // that file includes the service's header (and
    // "SchwabAPIShared/SchwabAPIClientFactory.h" for factory()). The generated
    // API clients behind those headers cost every other file seconds.

    // The preferences service (the streamer's connection info) and the streaming
    // service over `auth`, as the app builds them against the fake broker.
    template <typename Preferences = Corvak::SchwabUserPreferencesService,
              typename Streaming = Corvak::SchwabStreamingService,
              typename Factory = SchwabAPIShared::SchwabAPIClientFactory>
    void makeStreamingServices(Corvak::SchwabAuthService* auth, std::unique_ptr<Preferences>& preferences,
                               std::unique_ptr<Streaming>& streaming) {
        auto client = factory<Factory>().makeTraderClient(Corvak::tokenFunction(auth));
        ASSERT_TRUE(client.has_value());
        typename Preferences::Options preferenceOptions;
        preferenceOptions.client = std::move(*client);
        preferenceOptions.tokenProvider = Corvak::tokenFunction(auth);
        preferenceOptions.transport = transport;
        preferenceOptions.apiOrigin = schwab.apiOrigin().toStdString();
        preferenceOptions.clock = &clock;
        preferences = std::make_unique<Preferences>(preferenceOptions);
        typename Streaming::Options streamingOptions;
        streamingOptions.tokenProvider = auth;
        streamingOptions.infoProvider = preferences.get();
        streamingOptions.clock = &clock;
        streamingOptions.openTimeout = std::chrono::seconds(3);
        streaming = std::make_unique<Streaming>(streamingOptions);
    }

    // The option-chain service over `auth`, as the app builds it against the
    // fake broker.
    template <typename ChainService = Corvak::SchwabOptionChainService,
              typename Factory = SchwabAPIShared::SchwabAPIClientFactory>
    std::shared_ptr<ChainService> makeOptionChainService(Corvak::SchwabAuthService* auth) {
        const auto tokens = Corvak::tokenFunction(auth);
        auto marketData = factory<Factory>().makeMarketDataClient(tokens);
        EXPECT_TRUE(marketData.has_value());
        if (!marketData) {
            return nullptr;
        }
        typename ChainService::Options chainOptions;
        chainOptions.client = std::make_shared<typename decltype(chainOptions.client)::element_type>(std::move(*marketData));
        chainOptions.tokenProvider = tokens;
        chainOptions.transport = transport;
        chainOptions.apiOrigin = schwab.apiOrigin().toStdString();
        chainOptions.clock = &clock;
        return std::make_shared<ChainService>(std::move(chainOptions));
    }

    // The test owns the network manager, as the app's Schwab connection does, so
    // the manager goes with the test even while a task the test cancelled still
    // holds the transport. A manager that outlived the test would keep its network
    // thread running while the application is torn down at the end of the program.
    QNetworkAccessManager network;
    std::shared_ptr<OpenAPIRuntime::ClientTransport> transport =
        std::make_shared<OpenAPIRuntime::QtNetworkTransport>(&network, std::chrono::milliseconds(3000));

    template <typename Factory = SchwabAPIShared::SchwabAPIClientFactory>
    Factory factory() {
        return Factory({.apiOrigin = schwab.apiOrigin().toStdString()}, transport);
    }

    Clock::ManualClock clock{testStart};
    Testing::FakeBackend backend{clock};
    Testing::FakeSchwab schwab;
    std::unique_ptr<Backend::BackendClient> backendClient;
};

} // namespace SchwabTesting
