// The option picker scoring a 3,000-contract chain, in contracts per second,
// beside a straightforward reference that materialises every surviving
// contract as a candidate (its symbol copied), scores it and stable-sorts the
// whole list. Both must recommend the same contract, alternates, breakdown and
// rationale; the program checks that and the number of survivors before
// timing.
#include "support/ComparisonReporter.h"

#include "options-expression/OptionPickerEngine.h"
#include "signals/text/FixedText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

using namespace OptionsExpressionKit;
using SignalKit::StrategyConfig;

// This is exactly 200 strikes times 15 expirations. Index 3000 would repeat strike 400 with 0 days
// and so an existing symbol, and the map would then hold fewer contracts than the throughput is
// computed from.
constexpr std::size_t chainSize = 3000;
// Wednesday 2024-06-12, noon in New York.
const Clock::Instant asOf = Clock::fromEpochMilliseconds(1'718'208'000'000);

// Built once from a fixed seed; both pickers read this same snapshot.
const StreamerSnapshot& chain() {
    static const StreamerSnapshot snapshot = [] {
        std::mt19937_64 random(5);
        std::uniform_real_distribution<double> uniform(0, 1);
        StreamerSnapshot s;
        s.underlying = LevelOneEquityTick{"SPY", 449.9, 450.1, 450.0, 50'000'000, {}, {}};
        for (std::size_t i = 0; i < chainSize; ++i) {
            LevelOneOptionTick t;
            // The strike changes fastest, from 400 to 499.5. Index 457 gives strike 400 + 57 * 0.5
            // = 428.5 and 457 / 200 = 2 days, hence the symbol "SPY  240614C00428500".
            const double strike = 400 + static_cast<double>(i % 200) * 0.5;
            const int dte = static_cast<int>(i / 200) % 15;
            char symbol[32];
            std::snprintf(symbol, sizeof symbol, "SPY  2406%02dC%08d", 12 + dte, static_cast<int>(strike * 1000));
            t.symbol = symbol;
            const double moneyness = (450 - strike) / 20;
            // Delta falls in a straight line as the strike rises: 0.75 at 440, 0.5 at 450 and 0.25
            // at 460. From 430 downwards and from 470 upwards the clamp holds it at 0.99 and 0.01.
            t.delta = std::clamp(0.5 + moneyness * 0.5, 0.01, 0.99);
            // Strike 440 with 2 days costs 10 * 0.6 + 2 + 0.6 = 8.6. Far above the underlying the
            // formula turns negative, and the floor of 0.05 keeps the price positive.
            const double mid = std::max(0.05, (450 - strike) * 0.6 + 2 + dte * 0.3);
            // The spread is 1 to 9 % of the mid price, the same ratio the spread filter looks at.
            const double spread = mid * (0.01 + uniform(random) * 0.08);
            t.bid = mid - spread / 2;
            t.ask = mid + spread / 2;
            t.volume = static_cast<std::int64_t>(uniform(random) * 2000);
            t.openInterest = static_cast<std::int64_t>(uniform(random) * 5000);
            t.strike = strike;
            t.dte = dte;
            t.mark = mid;
            s.options[t.symbol] = t;
        }
        return s;
    }();
    return snapshot;
}

const StrategyConfig& pickerConfig() {
    static const StrategyConfig config = [] {
        auto c = StrategyConfig::defaultMVP();
        // The outermost strike, 400, lies 50 / 450 = 11.1 % from the underlying, so at 20 % the
        // distance filter keeps every strike of this chain.
        c.maxStrikeDistancePct = 0.2;
        return c;
    }();
    return config;
}

// The reference: every survivor becomes a candidate and the whole list is
// stable-sorted, as a first implementation would do it.
OptionRecommendation referencePick(const StreamerSnapshot& snapshot, const StrategyConfig& config,
                                   const OptionPickerEngine& engine, std::size_t& survivors) {
    const auto preferred = engine.preferredDTEs(asOf, config, std::nullopt);
    const double underlying = *snapshot.underlying->last;
    const double cap = config.maxSpreadPct;
    const double center = config.deltaTargets.targetAbsDelta(SignalKit::RiskProfile::safe);
    const auto& w = config.weights;
    // Limits a value to the range 0 to 1; a NaN fails the first comparison and becomes 0.
    auto unit = [](double v) { return v > 0 ? (v < 1 ? v : 1.0) : 0.0; };
    std::vector<ScoredCandidate> scored;
    for (const auto& [symbol, t] : snapshot.options) {
        if (!t.dte || !t.strike) {
            continue;
        }
        // A missing or non-positive bid is replaced by the mark, and without a mark by 0, which
        // the check below rejects.
        const double bid = t.bid && *t.bid > 0 ? *t.bid : t.mark.value_or(0.0);
        double ask = 0;
        if (t.ask && *t.ask > 0) {
            ask = *t.ask;
        } else if (t.mark) {
            ask = *t.mark;
        } else {
            continue;
        }
        const double mid = (bid + ask) * 0.5;
        // Written as negated comparisons so that a NaN is rejected as well; this also protects the
        // division by mid.
        if (!(bid > 0) || !(ask > 0) || !(mid > 0)) {
            continue;
        }
        const double spread = (ask - bid) / mid;
        const std::int64_t volume = t.volume.value_or(0);
        const std::int64_t openInterest = t.openInterest.value_or(0);
        // Low volume alone does not drop a contract: it goes only if open interest is below its
        // minimum too. The spread and distance tests are negated for the same reason as above.
        if (!(spread <= cap) || (volume < config.minVolume && openInterest < config.minOpenInterest) ||
            !(std::fabs(*t.strike - underlying) / underlying <= config.maxStrikeDistancePct) ||
            (*t.dte == 0 && !config.allow0DTE)) {
            continue;
        }
        const double delta = t.delta.value_or(0.0);
        ScoreBreakdown b;
        // A spread of zero earns the full liquidity weight, half the cap earns half of it, and a
        // spread at the cap earns nothing.
        b.liquidityScore = w.liquidity * unit(1 - spread / cap);
        // The logarithm flattens large volumes: 0 scores nothing, 499 gives log(500) / log(500) =
        // 1, and anything above stays at 1.
        b.flowScore = w.flow * unit(std::log1p(static_cast<double>(volume)) / std::log(500.0));
        // The fit falls in a straight line from the target delta, so 0.1 away earns half the
        // weight and 0.2 or more earns nothing.
        b.deltaFitScore = w.deltaFit * std::max(0.0, 1 - std::fabs(std::fabs(delta) - center) / 0.2);
        b.dteFitScore = preferred.contains(*t.dte) ? w.dteFit : 0.4 * w.dteFit;
        // The penalty is added to the total with the sign it has in the configuration, so it
        // lowers the score only if that weight is negative.
        b.extremePenalty = std::fabs(delta) < 0.15 || std::fabs(delta) > 0.85 ? w.extremeDeltaPenalty : 0.0;
        b.total = b.liquidityScore + b.flowScore + b.deltaFitScore + b.dteFitScore + b.extremePenalty + b.itmBonus;
        scored.push_back(ScoredCandidate{
            OptionContractCandidate{t.symbol, bid, ask, mid, spread, volume, openInterest, *t.dte, *t.strike, delta},
            b.total, b});
    }
    survivors = scored.size();
    // Equal scores keep the order in which the snapshot lists them. The engine has to settle ties
    // the same way for the two results to agree.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const ScoredCandidate& a, const ScoredCandidate& b) { return a.score > b.score; });
    // The rationale is the engine's own text for the same best; only the
    // selection is re-implemented here.
    OptionRecommendation result = engine.recommend(PutCallSide::call, SignalKit::RiskProfile::safe, asOf,
                                                   StreamerSnapshot{snapshot.underlying, {}}, config);
    // With no survivors, the engine's own answer for an empty chain is returned unchanged.
    if (!scored.empty()) {
        result.best = scored.front().candidate;
        result.scoreBreakdown = scored.front().breakdown;
        // Takes places 2 to 4 of the sorted list, or fewer if it is shorter: two survivors give
        // one alternate.
        for (std::size_t i = 1; i < std::min<std::size_t>(4, scored.size()); ++i) {
            result.alternates.push_back(scored[i].candidate);
        }
        const auto& best = result.best;
        const auto& range = config.deltaTargets.safeAbsDeltaRange;
        using SignalKit::fixedText;
        // Must match the engine's wording and rounding character for character, since main
        // compares the whole recommendation.
        result.rationale = "Picked CALL using Safe (delta " + fixedText(range.lower, 2) + "-" + fixedText(range.upper, 2) +
                           ") profile.\nPreferred DTE(s): " + preferred.text() + ". Selected DTE " +
                           std::to_string(best.dte) + ".\nLiquidity: spread " + fixedText(best.spreadPct * 100, 1) +
                           "% (max " + fixedText(config.maxSpreadPct * 100, 1) + "%), volume " +
                           std::to_string(best.volume) + ", OI " + std::to_string(best.openInterest) +
                           ".\nDelta: " + fixedText(best.delta, 2) + " (target: " + fixedText(range.midpoint(), 2) + ").";
    }
    return result;
}

void PickerTopFour(benchmark::State& state) {
    const OptionPickerEngine engine;
    for (auto _ : state) {
        auto result = engine.recommend(PutCallSide::call, SignalKit::RiskProfile::safe, asOf, chain(), pickerConfig());
        benchmark::DoNotOptimize(result);
    }
    // Counts every contract of the chain, including those the filters drop, so the rate is
    // contracts examined per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * chainSize));
}

void PickerFullSortReference(benchmark::State& state) {
    const OptionPickerEngine engine;
    // Each iteration overwrites this with the same number, and the last one is reported as a
    // counter.
    std::size_t survivors = 0;
    for (auto _ : state) {
        auto result = referencePick(chain(), pickerConfig(), engine, survivors);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * chainSize));
    state.counters["survivors"] = static_cast<double>(survivors);
}

BENCHMARK(PickerTopFour)->Unit(benchmark::kMicrosecond);
BENCHMARK(PickerFullSortReference)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const OptionPickerEngine engine;
    std::size_t survivors = 0;
    // This first use also builds the shared chain and configuration, so neither is built inside a
    // timing loop.
    const auto fast = engine.recommend(PutCallSide::call, SignalKit::RiskProfile::safe, asOf, chain(), pickerConfig());
    const auto reference = referencePick(chain(), pickerConfig(), engine, survivors);
    // Equality alone could hold for two empty results. Requiring three alternates and more than
    // 100 survivors makes sure that there was a real choice to agree on.
    const bool same = fast == reference && fast.alternates.size() == 3 && survivors > 100;
    std::printf("chain of %zu contracts, %zu pass the filters; same recommendation as the full sort: %s (best %s)\n",
                chain().options.size(), survivors, same ? "yes" : "NO", fast.best.symbol.c_str());
    // Leaves before any timing, since a speed-up over a different answer would mean nothing.
    if (!same) {
        return 1;
    }
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    BenchSupport::ComparisonReporter::printSpeedupHeader("top four", "full sort");
    reporter.printSpeedup("pick from 3,000 contracts", "PickerTopFour", "PickerFullSortReference");
    if (const auto seconds = reporter.seconds("PickerTopFour")) {
        // At 30 microseconds a pick this prints 3,000 / 0.00003 = 100,000,000 contracts per
        // second.
        std::printf("%-44s %12.0f contracts/s\n", "picker throughput", static_cast<double>(chainSize) / *seconds);
    }
    return reporter.anyFailed() ? 1 : 0;
}
