// One tick of the Options Picker's scoring loop: the streamed quotes merged
// into the chain snapshot, then the picker engine over the result, with 200,
// 2,000 and 20,000 held option ticks, each printed beside the 16 ms of a
// frame, since the tick runs on the main thread every 2.5 seconds. The merge
// kept in place between ticks is measured beside a fresh merge into a copy of
// the whole chain on every tick.
#include "Corvak/OptionsPicker/LiveQuoteMerger.h"
#include "Corvak/OptionsPicker/PickerSnapshot.h"
#include "options-expression/OptionPickerEngine.h"
#include "support/ComparisonReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>

namespace {

using OptionsExpressionKit::LevelOneEquityTick;
using OptionsExpressionKit::LevelOneOptionTick;
using OptionsExpressionKit::StreamerSnapshot;

// Wednesday 2024-06-12, noon in New York.
const Clock::Instant asOf = Clock::fromEpochMilliseconds(1'718'208'000'000);

// Generates an option chain together with a streamed update for each of its contracts, merges the
// two and lets the picker engine choose from the result. held builds the pair once per size and
// keeps it, so the benchmarks read the same data and its construction is not timed. One benchmark
// gives the chain to a merger before the loop and reuses that merger, the other passes the whole
// chain to a free function on every tick. main looks the timings up by benchmark name and prints
// each as a share of a frame.
struct Held {
    StreamerSnapshot chain;
    StreamerSnapshot live;
};

const Held& held(std::size_t count) {
    static std::map<std::size_t, Held> cache;
    auto found = cache.find(count);
    if (found != cache.end())
        return found->second;
    // The fixed seed gives the same volumes and open interest in every run.
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> uniform(0, 1);
    Held h;
    h.chain.underlying = LevelOneEquityTick{"SPY", 449.9, 450.1, 450.0, 50'000'000, {}, {}};
    h.live.underlying = h.chain.underlying;
    for (std::size_t i = 0; i < count; ++i) {
        LevelOneOptionTick t;
        // The index runs through 600 strikes (300 to 599.5), then through 30 values of dte, then
        // switches from calls to puts after 600 x 30 = 18,000. Index 18,001 is thus a put at 300.5
        // with dte 0, and the largest size has 18,000 calls and 2,000 puts.
        const double strike = 300 + static_cast<double>(i % 600) * 0.5;
        const int dte = static_cast<int>(i / 600) % 30;
        const bool call = (i / 18000) % 2 == 0;
        char symbol[32];
        // Months roll over after 28 days, so every date exists: dte 15 gives day 28 of month 06,
        // dte 16 day 01 of month 07. Each index gets a distinct symbol, without which the map
        // would hold fewer than count options.
        std::snprintf(symbol, sizeof symbol, "SPY   24%02d%02d%c%08d", 6 + (12 + dte) / 28, 1 + (12 + dte) % 28,
                      call ? 'C' : 'P', static_cast<int>(strike * 1000));
        t.symbol = symbol;
        // Strike 440 with dte 10 gives 6 + 2 + 3 = 11, so bid 10.78 and ask 11.22. The floor of
        // 0.05 keeps prices positive at high strikes.
        const double mid = std::max(0.05, (450 - strike) * 0.6 + 2 + dte * 0.3);
        t.bid = mid * 0.98;
        t.ask = mid * 1.02;
        t.mark = mid;
        t.strike = strike;
        t.dte = dte;
        t.delta = std::clamp(0.5 + (450 - strike) / 40, 0.01, 0.99) * (call ? 1 : -1);
        t.volume = static_cast<std::int64_t>(uniform(random) * 2000);
        t.openInterest = static_cast<std::int64_t>(uniform(random) * 5000);
        h.chain.options[t.symbol] = t;
        // The update carries only bid, ask and volume, each a little off the chain's value;
        // strike, dte and delta are present only in the chain's tick.
        LevelOneOptionTick streamed;
        streamed.symbol = t.symbol;
        streamed.bid = *t.bid + 0.01;
        streamed.ask = *t.ask + 0.01;
        streamed.volume = *t.volume + 1;
        h.live.options[t.symbol] = streamed;
    }
    // References into a std::map stay valid when other sizes are added later, so callers may hold
    // on to the result.
    return cache.emplace(count, std::move(h)).first->second;
}

OptionsExpressionKit::OptionRecommendation pick(const StreamerSnapshot& merged) {
    // Engine and configuration are built at the first call and reused, which keeps their setup out
    // of the later ticks.
    static const OptionsExpressionKit::OptionPickerEngine engine;
    static const SignalKit::StrategyConfig config;
    return engine.recommend(OptionsExpressionKit::PutCallSide::call, SignalKit::RiskProfile::safe, asOf, merged,
                            config);
}

void ScoringTick(benchmark::State& state) {
    const auto& data = held(static_cast<std::size_t>(state.range(0)));
    Corvak::LiveQuoteMerger quotes;
    // Set once, before the loop: the ticks then measure merging into what the merger already
    // holds.
    quotes.setChain(data.chain);
    for (auto _ : state) {
        auto recommendation = pick(quotes.merge(data.live, data.live.underlying, "SPY"));
        benchmark::DoNotOptimize(recommendation);
    }
}

void ScoringTickCopyingTheChain(benchmark::State& state) {
    const auto& data = held(static_cast<std::size_t>(state.range(0)));
    const std::optional<StreamerSnapshot> chain = data.chain;
    for (auto _ : state) {
        auto recommendation = pick(Corvak::mergeLiveQuotes(chain, data.live, data.live.underlying, "SPY"));
        benchmark::DoNotOptimize(recommendation);
    }
}

BENCHMARK(ScoringTick)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScoringTickCopyingTheChain)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    constexpr double frame = 0.016;
    std::printf("\n");
    for (const char* name : {"ScoringTick/200", "ScoringTick/2000", "ScoringTick/20000",
                             "ScoringTickCopyingTheChain/20000"}) {
        // A benchmark left out by a filter has no time and gets no line. 0.004 s would print as
        // 25.0 %.
        if (const auto seconds = reporter.seconds(name))
            std::printf("%-34s %10s, %5.1f %% of a 16 ms frame\n", name,
                        BenchSupport::ComparisonReporter::durationText(*seconds).c_str(), *seconds / frame * 100);
    }
    return reporter.anyFailed() ? 1 : 0;
}
