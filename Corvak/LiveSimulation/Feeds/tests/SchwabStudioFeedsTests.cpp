// The studio wired to the app's Schwab connection through its standard
// dependencies, on the wire against the fake broker: without a signed-in
// user's services the broker runs are refused, with them a historical run
// fetches the broker's bars and plays them, and a sign-out refuses again.
#include "Corvak/LiveSimulation/Feeds/SchwabStudioFeeds.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/tests/SchwabTestSupport.h"

#include <QDate>
#include <QJsonObject>

namespace {

using namespace SchwabTesting;
using Corvak::LiveSimulationStudioViewModel;
using Json = Coding::Json;
using LiveSimKit::LiveSimMode;
using Testing::HttpResponse;

class SchwabStudioFeedsTest : public SchwabTest {
protected:
    void SetUp() override {
        SchwabTest::SetUp();
        // Weekdays open 09:30 to 16:00 New York (summer time).
        schwab.marketHours = [](const Testing::RecordedRequest& request) {
            const auto date = request.queryValue(QStringLiteral("date"));
            const bool open = QDate::fromString(date, Qt::ISODate).dayOfWeek() < 6;
            Json hours{{"date", date.toStdString()}, {"isOpen", open}};
            if (open) {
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
            for (auto time = start; time <= end; time += 60'000) {
                candles.push_back(Json{{"datetime", time},
                                       {"open", price},
                                       {"high", price + 0.05},
                                       {"low", price - 0.05},
                                       {"close", price + 0.01},
                                       {"volume", 1000}});
                price += 0.01;
            }
            return HttpResponse::json(QByteArray::fromStdString(Json{{"candles", candles}, {"symbol", "SPY"}}.dump()));
        };

        const QJsonObject list{{"SCHWAB_CLIENT_ID", "client-id"},
                               {"SCHWAB_CALLBACK_URL", "corvak://schwab/callback"},
                               {"SCHWAB_API_ORIGIN", schwab.apiOrigin()}};
        Corvak::SchwabConnection::Options options;
        options.clock = &clock;
        options.openBrowser = [](const QUrl&) { return true; };
        options.desktopNotifications = false;
        options.transport = transport;
        connection = Corvak::SchwabConnection::make(AppInfo::PropertyList(list, {}), *backendClient, options);
        ASSERT_NE(connection, nullptr);

        LiveSimKit::LiveSimStoreOptions storeOptions;
        storeOptions.inMemory = true;
        sessions = LiveSimKit::LiveSimRecordStore::open(storeOptions).value();
    }

    // The standard dependencies over the connection, kept off the user's
    // files: sessions in memory, no capture database, no preferences.
    std::unique_ptr<LiveSimulationStudioViewModel> makeStudio() {
        auto deps = Corvak::LiveSimulationStudioDependencies::standard(connection.get());
        deps.time = &clock;
        auto store = sessions;
        deps.sessionStore = [store]() -> tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string> {
            return store;
        };
        deps.captureDatabase = nullptr;
        deps.preferences = nullptr;
        deps.diagnostics = [](const QString&) {};
        auto made = std::make_unique<LiveSimulationStudioViewModel>(std::move(deps));
        EXPECT_TRUE(Testing::waitUntil([&] { return !made->isInitializing(); }));
        return made;
    }

    // Signs a back-end user in and hands the user to the connection, whose
    // broker session then connects.
    void connectUser() {
        const auto id = signIn(*backendClient);
        schwab.sessionAnswers = {Testing::FakeSchwab::FunctionAnswer::session(QStringLiteral("broker-token"),
                                                                             clock.now() + 3600s)};
        connection->setUser(id);
        ASSERT_NE(connection->authService(), nullptr);
        ASSERT_TRUE(Testing::waitUntil([&] { return connection->authService()->isConnected(); }));
    }

    std::shared_ptr<Corvak::SchwabConnection> connection;
    std::shared_ptr<LiveSimKit::LiveSimRecordStore> sessions;
};

TEST_F(SchwabStudioFeedsTest, BrokerRunsFollowTheSignedInUsersServices) {
    auto studio = makeStudio();
    EXPECT_FALSE(Corvak::schwabFeedsReady(connection.get()));

    // No user yet: neither broker mode starts, and the broker is never asked.
    studio->setMode(LiveSimMode::historical);
    studio->start();
    EXPECT_EQ(studio->statusText(), "Services not ready");
    EXPECT_FALSE(studio->isRunning());
    studio->setMode(LiveSimMode::forward);
    studio->start();
    EXPECT_EQ(studio->statusText(), "Services not ready");
    EXPECT_FALSE(studio->isRunning());
    EXPECT_TRUE(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).empty());

    connectUser();
    EXPECT_TRUE(Corvak::schwabFeedsReady(connection.get()));

    // A historical run over Friday's session plays the broker's bars.
    studio->setMode(LiveSimMode::historical);
    studio->setReplaySpeed(60);
    studio->start();
    EXPECT_NE(studio->statusText(), "Services not ready");
    EXPECT_TRUE(studio->isRunning());
    for (int i = 0; i < 3000 && studio->isRunning(); ++i) {
        Testing::waitUntil([] { return false; }, 1ms);
        clock.advance(1s);
    }
    ASSERT_FALSE(studio->isRunning()) << studio->statusText().toStdString();
    EXPECT_FALSE(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).empty());
    EXPECT_GT(studio->events().snapshotCount(), 0);
    EXPECT_GT(studio->eventCount(), 0);
    ASSERT_TRUE(studio->lastHistoricalRunCandles());
    EXPECT_FALSE(studio->lastHistoricalRunCandles()->empty());
    ASSERT_TRUE(studio->lastHistoricalSessionID());
    const auto stored = sessions->fetchEvents(*studio->lastHistoricalSessionID());
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->empty());

    // A forward run starts on the user's live stream; a sign-out ends its
    // stream, and with it the run.
    studio->setMode(LiveSimMode::forward);
    studio->start();
    EXPECT_TRUE(studio->isRunning()) << studio->statusText().toStdString();
    connection->setUser(std::nullopt);
    EXPECT_TRUE(Testing::waitUntil([&] { return !studio->isRunning(); }));
    studio->stop();

    // After sign-out the broker runs are refused again.
    EXPECT_FALSE(Corvak::schwabFeedsReady(connection.get()));
    studio->start();
    EXPECT_EQ(studio->statusText(), "Services not ready");
    studio->setMode(LiveSimMode::historical);
    studio->start();
    EXPECT_EQ(studio->statusText(), "Services not ready");
}

} // namespace
