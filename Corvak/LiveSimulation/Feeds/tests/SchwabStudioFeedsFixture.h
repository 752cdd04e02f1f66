// The fixture of the studio's tests over the app's Schwab connection: the
// studio wired through its standard dependencies, on the wire against the
// fake broker.
#pragma once

#include "Corvak/LiveSimulation/Feeds/SchwabStudioFeeds.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabServiceContainer.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/tests/SchwabTestSupport.h"
#include "Corvak/LiveSimulation/tests/LiveSimulationTestSupport.h"

#include <QDate>
#include <QJsonObject>

namespace SchwabStudioFeedsTesting {

using namespace SchwabTesting;
using Corvak::LiveSimulationStudioViewModel;
using Json = Coding::Json;
using LiveSimKit::LiveSimMode;
using Testing::HttpResponse;

// SetUp gives the fake broker its default answers and builds a connection without a user; a test
// calls connectUser when it needs the broker's services. Clock, transport and session store are
// shared by the connection and the studios made from it, so a test can read back from the store
// what a studio saved.
class SchwabStudioFeedsTest : public SchwabTest {
protected:
    void SetUp() override {
        SchwabTest::SetUp();
        // Weekdays open 09:30 to 16:00 New York (summer time).
        schwab.marketHours = [](const Testing::RecordedRequest& request) {
            const auto date = request.queryValue(QStringLiteral("date"));
            // Qt counts days from Monday as 1 to Sunday as 7, so below 6 means Monday to Friday.
            const bool open = QDate::fromString(date, Qt::ISODate).dayOfWeek() < 6;
            Json hours{{"date", date.toStdString()}, {"isOpen", open}};
            if (open) {
                // The offset is fixed at -04:00, so these hours are right only for dates in New
                // York's summer time.
                hours["sessionHours"] = Json{
                    {"regularMarket",
                     Json::array({Json{{"start", (date + QStringLiteral("T09:30:00-04:00")).toStdString()},
                                       {"end", (date + QStringLiteral("T16:00:00-04:00")).toStdString()}}})}};
            }
            return HttpResponse::json(QByteArray::fromStdString(Json{{"equity", Json{{"EQ", hours}}}}.dump()));
        };
        // One-minute bars across each asked window, rising a cent a bar.
        schwab.priceHistory = [](const Testing::RecordedRequest& request) {
            const auto start = request.queryValue(QStringLiteral("startDate")).toLongLong();
            const auto end = request.queryValue(QStringLiteral("endDate")).toLongLong();
            Json candles = Json::array();
            double price = 500;
            // Times are epoch milliseconds and the end is included: a window of 120'000 ms yields
            // three bars, at 0, 60'000 and 120'000 from its start.
            for (auto time = start; time <= end; time += 60'000) {
                candles.push_back(Json{{"datetime", time},
                                       {"open", price},
                                       {"high", price + 0.05},
                                       {"low", price - 0.05},
                                       {"close", price + 0.01},
                                       {"volume", 1000}});
                // The next bar opens where this one closed, 500.01 after the first. The price
                // starts at 500 again with each request, so the same minute can have different
                // prices in two windows.
                price += 0.01;
            }
            return HttpResponse::json(QByteArray::fromStdString(Json{{"candles", candles}, {"symbol", "SPY"}}.dump()));
        };

        const QJsonObject list{{"SCHWAB_CLIENT_ID", "client-id"},
                               {"SCHWAB_CALLBACK_URL", "corvak://schwab/callback"},
                               {"SCHWAB_API_ORIGIN", schwab.apiOrigin()}};
        Corvak::SchwabConnection::Options options;
        options.clock = &clock;
        // Reports success without opening a browser.
        options.openBrowser = [](const QUrl&) { return true; };
        options.desktopNotifications = false;
        options.transport = transport;
        connection = Corvak::SchwabConnection::make(AppInfo::PropertyList(list, {}), *backendClient, options);
        // A fatal failure in SetUp also keeps the test's body from running, so tests can use the
        // connection without checking it.
        ASSERT_NE(connection, nullptr);

        LiveSimKit::LiveSimStoreOptions storeOptions;
        storeOptions.inMemory = true;
        sessions = LiveSimKit::LiveSimRecordStore::open(storeOptions).value();
    }

    // The standard dependencies over the connection, kept off the user's
    // files: sessions in memory, no capture database, no preferences.
    std::unique_ptr<LiveSimulationStudioViewModel> makeStudio(LiveSimKit::LiveSimService::Engines engines = {},
                                                             std::shared_ptr<LiveSimKit::OptionChainProvider> chains = {}) {
        // Starts from the app's own wiring and replaces only what a test must control, so the
        // feeds under test stay the standard ones.
        auto deps = Corvak::LiveSimulationStudioDependencies::standard(connection.get());
        deps.signalEngines = std::move(engines);
        // Without a provider passed in, the standard one over the connection stays.
        if (chains) {
            deps.optionChainProvider = std::move(chains);
        }
        deps.importFolder = QString();
        deps.time = &clock;
        // The lambda captures this local shared pointer, not the fixture, and so keeps the store
        // alive by itself. Each studio a test makes gets the same store.
        auto store = sessions;
        deps.sessionStore = [store]() -> tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string> {
            return store;
        };
        deps.captureDatabase = nullptr;
        deps.preferences = nullptr;
        deps.diagnostics = [](const QString&) {};
        auto made = std::make_unique<LiveSimulationStudioViewModel>(std::move(deps));
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function with
        // a result. A studio that is still initializing is therefore returned as well, with the
        // test marked failed.
        EXPECT_TRUE(Testing::waitUntil([&] { return !made->isInitializing(); }));
        return made;
    }

    // Signs a back-end user in and hands the user to the connection, whose
    // broker session then connects.
    void connectUser() {
        const auto id = signIn(*backendClient);
        // The answer has to be in place before setUser, which leads the connection to ask for a
        // session. The token expires 3600 seconds ahead on the manual clock, so a test that
        // advances the clock further than that outlives it.
        schwab.sessionAnswers = {Testing::FakeSchwab::FunctionAnswer::session(QStringLiteral("broker-token"),
                                                                             clock.now() + 3600s)};
        connection->setUser(id);
        // The auth service exists only once a user is set, and the wait below dereferences it.
        ASSERT_NE(connection->authService(), nullptr);
        ASSERT_TRUE(Testing::waitUntil([&] { return connection->authService()->isConnected(); }));
    }

    std::shared_ptr<Corvak::SchwabConnection> connection;
    std::shared_ptr<LiveSimKit::LiveSimRecordStore> sessions;
};

} // namespace SchwabStudioFeedsTesting
