// The studio wired to the app's Schwab connection through its standard
// dependencies, on the wire against the fake broker: without a signed-in
// user's services the broker runs are refused, with them a historical run
// fetches the broker's bars and plays them, and a sign-out refuses again; a
// live feed whose quote waited for a new Schwab sign-in streams again once the
// sign-in is renewed. The path-clearance A/B evaluation runs both sides over
// the broker's bars and counts each side's funnel.
#include "Corvak/LiveSimulation/Feeds/LiveSimMarketDataStream.h"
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

namespace {

using namespace SchwabTesting;
using Corvak::LiveSimulationStudioViewModel;
using Json = Coding::Json;
using LiveSimKit::LiveSimMode;
using Testing::HttpResponse;

// Long mean-reversion signals on the hour and the half hour. With the
// path-clearance stage on, the half-hour signals are withheld and the hourly
// ones carry the stage's reason.
class PathClearanceEngine final : public SignalKit::SignalEngine {
public:
    PathClearanceEngine() : SignalEngine(std::make_shared<SignalKit::SequentialUuidSource>(5000)) {}

    SignalKit::StrategyType strategyType() const override { return SignalKit::StrategyType::meanReversion; }

    std::optional<SignalKit::TradeSignal> evaluate(const SignalKit::MarketStateSnapshot& snapshot,
                                                   const SignalKit::StrategyConfig& config) const override {
        const auto last = snapshot.candleSeries.latest();
        const auto minute =
            std::chrono::duration_cast<std::chrono::minutes>(snapshot.timestamp.time_since_epoch()).count() % 60;
        const bool stage = config.meanReversion.pathClearance.enabled;
        if (!last || minute % 30 != 0 || (stage && minute != 0)) {
            return std::nullopt;
        }
        SignalKit::TradeSignal signal;
        signal.id = newId();
        signal.strategyType = SignalKit::StrategyType::meanReversion;
        signal.side = SignalKit::TradeSide::long_;
        signal.timestamp = snapshot.timestamp;
        signal.symbol = snapshot.symbol;
        signal.triggerLevel = SignalKit::KeyLevel{SignalKit::KeyLevelType::val, last->close - 1};
        signal.entryModel = SignalKit::EntryModel::reclaimHoldAfterPullback;
        signal.stopModel = SignalKit::StopModel::levelInvalidation();
        signal.targets.push_back(SignalKit::Target{"T1", last->close + 0.1, 1});
        signal.reasons = {"Reclaim of VWAP"};
        if (stage) {
            signal.reasons.push_back("Path clearance: 1.5R of room to the target");
        }
        signal.confidence = 0.6;
        signal.state = SignalKit::SignalState::confirmed;
        return signal;
    }
};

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
    std::unique_ptr<LiveSimulationStudioViewModel> makeStudio(LiveSimKit::LiveSimService::Engines engines = {},
                                                             std::shared_ptr<LiveSimKit::OptionChainProvider> chains = {}) {
        auto deps = Corvak::LiveSimulationStudioDependencies::standard(connection.get());
        deps.signalEngines = std::move(engines);
        if (chains) {
            deps.optionChainProvider = std::move(chains);
        }
        deps.importFolder = QString();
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

TEST_F(SchwabStudioFeedsTest, TheLiveFeedStreamsAgainOnceTheSchwabSignInIsRenewed) {
    using Kind = Corvak::StreamerConnectionState::Kind;
    // The app user is signed in, but Schwab asks for a new sign-in.
    const auto id = signIn(*backendClient);
    schwab.sessionAnswers = {Testing::FakeSchwab::FunctionAnswer::error(401, R"({"reauthenticationRequired":true})")};
    connection->setUser(id);
    auto* auth = connection->authService();
    ASSERT_NE(auth, nullptr);
    ASSERT_TRUE(Testing::waitUntil([&] { return auth->state().needsSignIn(); }));
    // The broker's last two one-minute bars before 12:00 New York.
    schwab.priceHistory = [](const Testing::RecordedRequest&) {
        Json candles = Json::array();
        for (const auto* time : {"2024-06-14T15:58:00Z", "2024-06-14T15:59:00Z"}) {
            candles.push_back(Json{{"datetime", Clock::toEpochMilliseconds(iso(time))},
                                   {"open", 100}, {"high", 100.5}, {"low", 99.5}, {"close", 100}, {"volume", 1000}});
        }
        return HttpResponse::json(QByteArray::fromStdString(Json{{"symbol", "SPY"}, {"candles", candles}}.dump()));
    };

    // A forward run's live feed: its quote waits for Schwab.
    Corvak::SchwabStudioMarketDataStream feed(&connection->services(), clock, std::nullopt);
    auto stream = feed.snapshots({"SPY"}, SignalKit::Timeframe::m1);
    auto* streaming = connection->streaming();
    ASSERT_NE(streaming, nullptr);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::waitingForSchwab; }));
    EXPECT_TRUE(streaming->equityKeys().contains(QStringLiteral("SPY")));

    // The user signs in to Schwab again.
    schwab.sessionAnswers = {Testing::FakeSchwab::FunctionAnswer::session(QStringLiteral("broker-token"),
                                                                         clock.now() + 3600s)};
    run(auth->checkConnection());
    ASSERT_TRUE(auth->isConnected());

    // The stream comes back by itself and subscribes the feed's symbol again.
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::connected; }))
        << streaming->state().label().toStdString();
    ASSERT_TRUE(schwab.waitForStreamerRequests(QStringLiteral("SUBS"), 1));
    const auto subscribed = schwab.streamerRequests(QStringLiteral("SUBS")).last();
    EXPECT_EQ(subscribed.service, QStringLiteral("LEVELONE_EQUITIES"));
    EXPECT_EQ(subscribed.parameters.value("keys", std::string()), "SPY");

    // Its live price reaches the feed's snapshots again.
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "SPY"}, {"3", 101.25}}});
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto tick = streaming->equityTick(QStringLiteral("SPY"));
        return tick && tick->last == 101.25;
    }));
    std::optional<double> livePrice;
    for (int poll = 0; poll < 8 && livePrice != 101.25; ++poll) {
        clock.advance(Corvak::LiveSimMarketDataStream::pollInterval);
        Testing::waitUntil([&] { return stream->bufferedCount() > 0; }, 200ms);
        while (stream->bufferedCount() > 0) {
            const auto snapshot = *run(stream->next());
            livePrice = snapshot.candleSeries[snapshot.candleSeries.size() - 1].close;
        }
    }
    EXPECT_EQ(livePrice, 101.25);
}

} // namespace

TEST_F(SchwabStudioFeedsTest, APathClearanceABRunOverTheBrokersBars) {
    connectUser();
    auto chains = std::make_shared<LiveSimulationTesting::FakeOptionChainProvider>();
    auto studio = makeStudio({std::make_shared<PathClearanceEngine>()}, chains);
    studio->runPathClearanceAB();
    EXPECT_EQ(studio->statusText(), "A/B evaluation is available in Historical mode only.");
    EXPECT_FALSE(studio->isRunningPathClearanceAB());

    studio->setMode(LiveSimMode::historical);
    // Both presets selected: only the one whose id text sorts first runs.
    std::vector<SignalKit::Uuid> ids;
    for (const auto& preset : studio->availablePresets()) {
        ids.push_back(preset.id);
    }
    studio->setSelectedPresetIDs(ids);
    const auto first = std::min_element(studio->availablePresets().begin(), studio->availablePresets().end(),
                                        [](const auto& a, const auto& b) { return a.id.toString() < b.id.toString(); });
    const auto historyRequests = schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).size();

    studio->runPathClearanceAB();
    EXPECT_TRUE(studio->isRunningPathClearanceAB());
    EXPECT_FALSE(studio->canRunPathClearanceAB());
    studio->runPathClearanceAB();
    studio->start();
    EXPECT_EQ(studio->statusText(), "A/B evaluation is running. Please wait for completion.");
    EXPECT_FALSE(studio->isRunning());
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isRunningPathClearanceAB(); }, 60s));

    const auto& result = studio->pathClearanceABResult();
    ASSERT_TRUE(result) << studio->statusText().toStdString();
    EXPECT_EQ(result->presetName, first->name);
    EXPECT_EQ(result->symbol, studio->selectedSymbol());
    const auto& baseline = result->baseline;
    const auto& treatment = result->treatment;
    EXPECT_EQ(baseline.label, "Baseline");
    EXPECT_FALSE(baseline.pathClearanceEnabled);
    EXPECT_TRUE(treatment.pathClearanceEnabled);
    EXPECT_NE(baseline.configHash, treatment.configHash);
    // A regular session holds 13 half hours from 9:30 and 6 full hours from 10:00.
    EXPECT_EQ(baseline.meanReversionSignals, 13);
    EXPECT_EQ(baseline.pathClearanceAdjustedSignals, 0);
    EXPECT_EQ(treatment.meanReversionSignals, 6);
    EXPECT_EQ(treatment.pathClearanceAdjustedSignals, 6);
    for (const auto* side : {&baseline, &treatment}) {
        EXPECT_EQ(side->totalSignals, side->meanReversionSignals);
        EXPECT_GT(side->meanReversionOrdersPlaced, 0) << side->label;
        EXPECT_EQ(side->meanReversionOrdersPlaced + side->meanReversionOpenPositionBlockedSignals,
                  side->meanReversionSignals)
            << side->label << ": each signal is an order or blocked by the open position";
        EXPECT_EQ(side->meanReversionFills, side->meanReversionOrdersPlaced) << side->label;
        EXPECT_EQ(side->meanReversionClosedTrades, side->totalTrades) << side->label;
    }
    EXPECT_EQ(baseline.pathClearanceAdjustedOrdersPlaced, 0);
    EXPECT_EQ(treatment.pathClearanceAdjustedOrdersPlaced, treatment.meanReversionOrdersPlaced);
    EXPECT_EQ(treatment.pathClearanceAdjustedClosedTrades, treatment.meanReversionClosedTrades);
    const auto status = studio->pathClearanceABStatus().value_or(QString());
    EXPECT_TRUE(status.startsWith(QStringLiteral("A/B completed • "))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral(" • ΔPnL ")) && status.endsWith(QLatin1Char('.')));
    ASSERT_TRUE(studio->status());
    EXPECT_EQ(studio->status()->kind, LiveSimStudioKit::SimulationStatusMessage::Kind::info)
        << "only the refused start spoke; a finished evaluation reports no failure";
    EXPECT_GE(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).size(), historyRequests + 2)
        << "each side fetches through a provider of its own";
    EXPECT_EQ(studio->eventCount(), 0) << "the studio's own tape is untouched";

    // Leaving the studio stops a running evaluation at once; a normal run
    // then has the simulation service to itself.
    studio->runPathClearanceAB();
    ASSERT_TRUE(studio->isRunningPathClearanceAB());
    EXPECT_FALSE(studio->pathClearanceABResult());
    studio->cancelTasks();
    EXPECT_FALSE(studio->isRunningPathClearanceAB());
    EXPECT_FALSE(studio->pathClearanceABStatus());
    studio->setReplaySpeed(0);
    studio->start();
    EXPECT_TRUE(studio->isRunning()) << studio->statusText().toStdString();
    studio->stop();
}
