// The section's signal list: engine order within a bar, the stable sort by
// time, which signal counts as the latest, the engines of each selection and
// the stored names of a selection.
#include "Corvak/PriceAction/PriceActionSignals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>

using namespace Corvak;
using SignalKit::MarketStateSnapshot;
using SignalKit::SignalState;
using SignalKit::StrategyType;
using SignalKit::TradeSignal;

namespace {

// Minute numbers in this file count from this one instant: bars, fires and stamps are offsets from
// it, so the results do not depend on when the tests run.
const Clock::Instant start = Clock::fromEpochMilliseconds(1773063000000); // 2026-03-09 13:30Z

// An engine that fires on chosen bars (by the snapshot's minute from start)
// with a scripted time stamp and state; it names itself in the reasons.
class ScriptedEngine final : public SignalKit::SignalEngine {
public:
    // A fire has two times. The map key is the bar the engine fires on, the stamp is the time the
    // signal carries. An entry {3, {0}} fires on bar 3 but is stamped minute 0, which lets a test
    // pull bar order and time order apart.
    struct Fire {
        int stampMinute;
        SignalState state = SignalState::confirmed;
    };

    ScriptedEngine(StrategyType type, std::string name, std::map<int, Fire> fires)
        : SignalEngine(nullptr), m_type(type), m_name(std::move(name)), m_fires(std::move(fires)) {}

    StrategyType strategyType() const override { return m_type; }

    std::optional<TradeSignal> evaluate(const MarketStateSnapshot& snapshot,
                                        const SignalKit::StrategyConfig&) const override {
        // The cast truncates to whole minutes, so a snapshot matches a fire by its minute from
        // start. The configuration is ignored, and a bar without an entry gives no signal.
        const auto minute =
            static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(snapshot.timestamp - start).count());
        const auto found = m_fires.find(minute);
        if (found == m_fires.end()) {
            return std::nullopt;
        }
        TradeSignal signal;
        signal.strategyType = m_type;
        signal.timestamp = start + std::chrono::minutes(found->second.stampMinute);
        signal.state = found->second.state;
        // The label holds the minute of the evaluated bar, not the stamp. After sorting, "B@3" in
        // front of "B@1" therefore still tells which bar a signal came from.
        signal.reasons = {m_name + "@" + std::to_string(minute)};
        return signal;
    }

private:
    StrategyType m_type;
    std::string m_name;
    std::map<int, Fire> m_fires;
};

// Snapshots carry nothing but their time, one minute apart from minute 0. bars(6) reaches minute
// 5, so a scripted fire has to lie within 0 to 5 to happen.
std::vector<MarketStateSnapshot> bars(int count) {
    std::vector<MarketStateSnapshot> snapshots(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        snapshots[static_cast<std::size_t>(i)].timestamp = start + std::chrono::minutes(i);
    }
    return snapshots;
}

std::vector<std::string> labels(const std::vector<TradeSignal>& produced) {
    std::vector<std::string> out;
    // front() needs at least one reason per signal; ScriptedEngine puts in exactly one.
    for (const auto& signal : produced) {
        out.push_back(signal.reasons.front());
    }
    return out;
}

} // namespace

TEST(PriceActionSignalsTests, SignalsComeInTimeOrderAndTiesKeepEvaluationOrder) {
    struct Case {
        const char* name;
        std::map<int, ScriptedEngine::Fire> breakout;
        std::map<int, ScriptedEngine::Fire> meanReversion;
        std::vector<std::string> expected;
    };
    // In the equal-stamps case the mean-reversion engine fires on bar 1 and the breakout engine on
    // bar 4, both stamped minute 5. The expected M@1 before B@4 holds only if bars are the outer
    // order of evaluation and the sort is stable; running one engine over the whole series first
    // would give B@4 first.
    const std::vector<Case> cases = {
        {"both engines on one bar: breakout first", {{2, {2}}}, {{2, {2}}}, {"B@2", "M@2"}},
        {"a later bar stamped earlier moves ahead", {{1, {1}}, {3, {0}}}, {}, {"B@3", "B@1"}},
        {"equal stamps of different bars keep bar order", {{4, {5}}}, {{1, {5}}}, {"M@1", "B@4"}},
        {"the mean-reversion engine alone", {}, {{0, {0}}, {4, {4}}}, {"M@0", "M@4"}},
    };
    for (const auto& c : cases) {
        const SignalEngines engines = {
            std::make_shared<ScriptedEngine>(StrategyType::breakoutAcceptance, "B", c.breakout),
            std::make_shared<ScriptedEngine>(StrategyType::meanReversion, "M", c.meanReversion)};
        EXPECT_EQ(labels(evaluateSignals(bars(6), engines, {})), c.expected) << c.name;
    }
}

TEST(PriceActionSignalsTests, TheLatestSignalIsTheLastConfirmedOne) {
    const SignalEngines engines = {
        std::make_shared<ScriptedEngine>(StrategyType::breakoutAcceptance, "B",
                                         std::map<int, ScriptedEngine::Fire>{{1, {1, SignalState::confirmed}},
                                                                             {2, {2, SignalState::confirmed}},
                                                                             {3, {3, SignalState::candidate}},
                                                                             {4, {4, SignalState::invalidated}}})};
    // Gives four signals, B@1 to B@4, of which the last two are not confirmed. The latest one must
    // therefore be B@2, not simply the end of the list.
    const auto produced = evaluateSignals(bars(5), engines, {});
    const auto latest = latestConfirmedSignal(produced);
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->reasons.front(), "B@2");

    // Skipping two drops the confirmed B@1 and B@2, which relies on the list being in time order.
    // What is left is one candidate and one invalidated signal, so there is no latest signal to
    // return.
    const std::vector<TradeSignal> candidatesOnly(produced.begin() + 2, produced.end());
    EXPECT_FALSE(latestConfirmedSignal(candidatesOnly));
}

TEST(PriceActionSignalsTests, SelectionsPickTheirEnginesAndKeepTheirStoredNames) {
    struct Case {
        StrategySelection selection;
        std::vector<StrategyType> engines;
        const char* raw;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {StrategySelection::breakoutAcceptance, {StrategyType::breakoutAcceptance}, "breakoutAcceptance", "Breakout"},
        {StrategySelection::meanReversion, {StrategyType::meanReversion}, "meanReversion", "Mean Reversion"},
        {StrategySelection::both, {StrategyType::breakoutAcceptance, StrategyType::meanReversion}, "both", "Both"},
    };
    for (const auto& c : cases) {
        std::vector<StrategyType> types;
        for (const auto& engine : enginesFor(c.selection)) {
            types.push_back(engine->strategyType());
        }
        // Vectors compare in order, so for both engines this also fixes breakout before mean
        // reversion, the order that decides ties within a bar.
        EXPECT_EQ(types, c.engines) << c.raw;
        EXPECT_EQ(rawValue(c.selection), c.raw);
        EXPECT_EQ(strategySelectionFromRaw(c.raw), c.selection);
        EXPECT_EQ(displayName(c.selection), QString::fromUtf8(c.shown));
    }
    // The shown name is not a stored name: "Breakout" is what the user reads for the selection
    // stored as "breakoutAcceptance".
    EXPECT_FALSE(strategySelectionFromRaw("Breakout"));
    EXPECT_FALSE(strategySelectionFromRaw(""));
}
