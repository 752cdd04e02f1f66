// What the Robinhood service tests share: the fake broker on loopback, a
// manual clock, a memory secret store, a real network transport and a service
// wired to all of them, with helpers that sign a user in through the whole
// OAuth flow and run tasks to their end.
#pragma once

#include "Corvak/Robinhood/RobinhoodAuthService.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "testing/FakeRobinhood/FakeRobinhood.h"
#include "testing/QStringPrinter.h"
#include "testing/WaitUntil.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <memory>

namespace RobinhoodTesting {

using namespace std::chrono_literals;
using Json = Coding::Json;

// Friday 14 June 2024, 16:00 UTC.
inline const Clock::Instant testStart = *Coding::parseIso8601("2024-06-14T16:00:00Z", Coding::FractionalSeconds::forbidden);

inline void run(QCoro::Task<> task) {
    if (!Concurrency::waitFor(std::move(task), 5000ms)) ADD_FAILURE() << "the task did not finish in time";
}

template<typename T>
T run(QCoro::Task<T> task) {
    auto result = Concurrency::waitFor(std::move(task), 5000ms);
    if (!result) {
        ADD_FAILURE() << "the task did not finish in time";
        throw std::runtime_error("task timed out");
    }
    return std::move(*result);
}

class RobinhoodTest : public ::testing::Test {
protected:
    RobinhoodTest() {
        robinhood.tools = {FakeRobinhood::tool(QStringLiteral("get_accounts")),
                           FakeRobinhood::tool(QStringLiteral("get_equity_positions"), {QStringLiteral("account_number")},
                                               {QStringLiteral("account_number")}),
                           FakeRobinhood::tool(QStringLiteral("place_equity_order"), {QStringLiteral("symbol")}),
                           FakeRobinhood::tool(QStringLiteral("cancel_equity_order"), {QStringLiteral("order_id")})};
        robinhood.toolResults.insert(QStringLiteral("get_accounts"), [](const Json&) {
            return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"account_number", "5XY12345"}, {"type", "margin"}}})}});
        });
        robinhood.toolResults.insert(QStringLiteral("get_equity_positions"), [](const Json& arguments) {
            return FakeRobinhood::structured(Json{{"account_number", arguments.value("account_number", "")},
                                                  {"results", Json::array({Json{{"symbol", "AAPL"}, {"quantity", "10"}}})}});
        });
    }

    using FakeRobinhood = Testing::FakeRobinhood;

    std::unique_ptr<Corvak::RobinhoodAuthService> makeService(Corvak::RobinhoodReadArchive* archive = nullptr) {
        Corvak::RobinhoodAuthService::Options options;
        options.endpoints = Corvak::RobinhoodEndpoints::onOrigin(robinhood.origin());
        options.clock = &clock;
        options.archive = archive;
        return std::make_unique<Corvak::RobinhoodAuthService>(transport, credentials, options);
    }

    QUrl loopbackRedirect() const { return QUrl(QStringLiteral("http://127.0.0.1:49152/callback")); }

    // Sets the user and signs in through registration, authorize and the code exchange.
    void signIn(Corvak::RobinhoodAuthService& service, const QUuid& userID) {
        run(service.setUser(userID));
        const auto authorize = run(service.beginSignIn(loopbackRedirect()));
        ASSERT_TRUE(authorize.has_value()) << authorize.error().errorDescription();
        const auto redirect = robinhood.approve(*authorize);
        ASSERT_FALSE(redirect.isEmpty());
        run(service.handleRedirect(redirect));
        ASSERT_TRUE(service.state().isConnected()) << service.signInError().value_or(QString()).toStdString();
    }

    std::optional<Corvak::RobinhoodStoredCredentials> stored(const QUuid& userID) const {
        const auto bytes = secrets.value(QString::fromLatin1(Corvak::RobinhoodCredentialStore::serviceName),
                                         Corvak::RobinhoodCredentialStore::accountName(userID));
        return bytes ? Corvak::RobinhoodStoredCredentials::decoded(*bytes) : std::nullopt;
    }

    // True once every request sent through the transport has been answered and
    // its answer handled (a finished reply is deleted once its task is done).
    bool nothingInFlight() const { return network.findChildren<QNetworkReply*>().isEmpty(); }

    static std::vector<std::string> toolNames(const Corvak::RobinhoodAuthService& service) {
        std::vector<std::string> names;
        for (const auto& tool : service.tools()) names.push_back(tool.name);
        return names;
    }

    Clock::ManualClock clock{testStart};
    FakeRobinhood robinhood{clock};
    OAuth::MemorySecretStore secrets;
    Corvak::RobinhoodCredentialStore credentials{secrets};
    // The test owns the transport's network manager, so it can tell when every
    // answer has come in and been handled.
    QNetworkAccessManager network;
    OpenAPIRuntime::QtNetworkTransport transport{&network, 3000ms};
    const QUuid ada{QStringLiteral("{6f1c1a52-8f6e-4d7b-9a43-2f0c0e7d1a11}")};
    const QUuid grace{QStringLiteral("{0b7e9b3e-52a4-4c1f-8f1d-9c3a2e6d4b22}")};
};

} // namespace RobinhoodTesting
