// The path-clearance A/B evaluation of the studio wired to the app's Schwab
// connection: both sides run over the broker's bars and each side's funnel is
// counted.
#include "SchwabStudioFeedsFixture.h"

namespace {

using namespace SchwabStudioFeedsTesting;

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
