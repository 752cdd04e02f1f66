// The mean-reversion core over 20 years of daily bars (5,040 sessions):
// - the Mean Reversion Index over the whole history, against the same index
//   built by recomputing every indicator over each bar's history from scratch;
// - a 20-year back-test plus a walk-forward of three-year windows stepping one
//   year, against the same runs on indexes recomputed from scratch. The target
//   is well under one frame (16 ms) on one core.
// Each benchmark checks what it computed: the number of index results, and the
// trades and windows, which must equal the reference's.
#include "support/ComparisonReporter.h"

#include "MeanReversionCore/backtest/BacktestEngine.h"
#include "MeanReversionCore/backtest/WalkForwardAnalyzer.h"
#include "MeanReversionCore/index/MeanReversionIndex.h"
#include "MeanReversionCore/indicators/Closes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

using namespace MeanReversionCore;
using Configuration = MeanReversionIndex::Configuration;
using MRIResult = MeanReversionIndex::MRIResult;

// 20 years of 252 trading days, 5,040 bars. The result count and the 17 windows checked below both
// depend on it.
constexpr std::size_t sessions = 20 * 252;

// Weekday sessions from 3 January 2005, on a noisy walk pulled back to a
// slowly rising trend, so the index visits every zone.
const std::vector<Candle>& history() {
    // The fixed seed repeats the same bars on each run of a build. std::normal_distribution may
    // give other values with another standard library, so expected trades are computed by a
    // reference run instead of being written down.
    static const std::vector<Candle> candles = [] {
        std::mt19937_64 random(13);
        std::normal_distribution<double> noise(0, 1.2);
        std::vector<Candle> made;
        made.reserve(sessions);
        std::int64_t day = 12'785; // 2005-01-03, a Monday, in days since 1970
        double close = 120;
        for (std::size_t i = 0; i < sessions; ++i, ++day) {
            // Day 0 was a Thursday, so (day + 4) % 7 counts from Sunday as 0. Day 2 gives 6, a
            // Saturday, and is moved on to day 4, a Monday. The loop's own ++day then continues
            // from the moved day.
            if ((day + 4) % 7 == 6) {
                day += 2; // Saturday: skip the weekend
            }
            const double trend = 120 + 0.02 * static_cast<double>(i);
            // Each step closes 8 % of the gap to the trend before noise: from 110 with the trend
            // at 120 it moves to 110.8. The floor of 5 keeps the price positive whatever the
            // noise.
            close = std::max(5.0, close + 0.08 * (trend - close) + noise(random));
            // Never below 0.6, so no bar is flat and the true range can't be zero.
            const double range = 0.6 + std::fabs(noise(random)) * 0.5;
            // The time is the day in milliseconds plus 21 hours, so each bar is stamped 21:00 UTC
            // and falls in the same calendar year as its day.
            made.push_back(Candle::make(day * 86'400'000 + 21 * 3'600'000, close, close + range, close - range, close,
                                        1'000'000));
        }
        return made;
    }();
    return candles;
}

// Every indicator recomputed over the bar's whole history, one bar at a time.
std::vector<MRIResult> recomputedIndex(std::span<const Candle> candles, const Configuration& configuration) {
    // The work grows with the square of the history: over 5,040 bars each indicator reads about
    // 12.7 million values. That is the cost the incremental index is compared with.
    std::vector<MRIResult> results;
    const EMA ema{configuration.meanPeriod};
    const ATR atr{configuration.atrPeriod};
    const RSI rsi{configuration.rsiPeriod};
    const TSI tsi{configuration.tsiLongPeriod, configuration.tsiShortPeriod, configuration.tsiSignalPeriod};
    const auto allCloses = closes(candles);
    const auto longest = std::max({configuration.meanPeriod, configuration.atrPeriod,
                                   configuration.tsiLongPeriod + configuration.tsiShortPeriod});
    // Returns no results unless there are more candles than the longest period; a longest period
    // of 40 needs at least 41. The size is cast so that both sides are signed.
    if (longest >= static_cast<std::int64_t>(candles.size())) {
        return results;
    }
    // end is a count, not an index: the prefix holds bars 0 to end - 1, and the bar being rated is
    // candles[end - 1].
    for (std::size_t end = 1; end <= candles.size(); ++end) {
        const std::span<const double> prefix(allCloses.data(), end);
        const auto means = ema.calculate(prefix);
        const auto atrs = atr.calculate(candles.first(end));
        const auto rsis = rsi.calculate(prefix);
        const auto tsis = tsi.calculate(prefix);
        // A bar gets a result only once all four indicators have a value. This also protects the
        // back() calls below, which are undefined on an empty vector. Results are therefore fewer
        // than candles, and the two can't be matched by position.
        if (means.empty() || atrs.empty() || rsis.empty() || tsis.empty()) {
            continue;
        }
        const auto& candle = candles[end - 1];
        const auto zone = MeanReversionIndex::classify(candle.close - means.back(), atrs.back(), configuration);
        results.push_back(MRIResult::make(candle.date(), candle.close, means.back(), atrs.back(), zone,
                                          configuration, rsis.back(), tsis.back()));
    }
    return results;
}

// What both ways of running are compared on. Trades and final equity come from the whole-history
// back-test, while the walk-forward contributes only its number of windows.
struct RunCounts {
    std::size_t trades = 0;
    std::size_t windows = 0;
    double finalEquity = 0;
};

// Both ways of running share this UTC context, so the year in which a bar falls, and with it the
// windows, doesn't depend on the machine's time zone.
const TimeContext& context() {
    static const TimeContext utc{Calendar::utc(), &Clock::SystemClock::shared()};
    return utc;
}

// Hands the engine and the analyzer only candles, where recomputedRun passes in an index it built
// itself. A walk-forward that yields no value counts as 0 windows, which the check for 17 then
// rejects.
RunCounts fastRun() {
    const auto mri = Configuration::defaultPreset();
    const auto config = BacktestConfiguration::defaultPreset();
    const BacktestEngine engine(mri, config, context());
    const auto results = engine.run(history(), "SYN");
    const auto windows = WalkForwardAnalyzer(context()).analyze(history(), "SYN", 3, 1, mri, config);
    std::size_t trades = results.trades.size();
    return RunCounts{trades, windows ? windows->size() : 0, results.metrics.finalEquity};
}

// Repeats the walk-forward by hand with the same engine and settings, so a difference from fastRun
// points to the index or to how the windows are cut.
RunCounts recomputedRun() {
    const auto mri = Configuration::defaultPreset();
    const auto config = BacktestConfiguration::defaultPreset();
    const BacktestEngine engine(mri, config, context());
    const auto& candles = history();
    const auto whole = engine.run(recomputedIndex(candles, mri), candles, "SYN");
    RunCounts counts{whole.trades.size(), 0, whole.metrics.finalEquity};
    const auto& calendar = context().calendar;
    const auto firstYear = calendar.year(candles.front().date());
    const auto lastYear = calendar.year(candles.back().date());
    // A window covers start to start + 2, and the condition asks for a later year after it. With
    // bars from 2005 into 2024, start runs from 2005 to 2021, which makes 17 windows.
    for (auto start = firstYear; start + 3 <= lastYear; ++start) {
        std::vector<Candle> window;
        for (const auto& candle : candles) {
            const auto year = calendar.year(candle.date());
            if (year >= start && year <= start + 2) {
                window.push_back(candle);
            }
        }
        if (!window.empty()) {
            // Each window's index is built from its own candles alone, so its warm-up starts
            // again. The result is used for nothing else, so it is handed to DoNotOptimize to keep
            // the work from being removed.
            benchmark::DoNotOptimize(engine.run(recomputedIndex(window, mri), window, "SYN"));
            ++counts.windows;
        }
    }
    return counts;
}

// The slow reference runs once, on the first call, and is then shared by both back-test
// benchmarks.
const RunCounts& expectedCounts() {
    static const RunCounts counts = recomputedRun();
    return counts;
}

void IndexIncremental(benchmark::State& state) {
    const MeanReversionIndex index(Configuration::defaultPreset());
    for (auto _ : state) {
        const auto results = index.calculate(history());
        // The first 43 bars give no result, leaving 4,997 of 5,040. The 43 follows from the
        // default preset's periods and has to change with them.
        if (results.size() != sessions - 43) {
            state.SkipWithError("the index has the wrong number of results");
            break;
        }
        benchmark::DoNotOptimize(results.back().mean);
    }
    state.counters["bars"] = static_cast<double>(sessions);
}

void IndexRecomputed(benchmark::State& state) {
    const auto configuration = Configuration::defaultPreset();
    const auto fast = MeanReversionIndex(configuration).calculate(history());
    for (auto _ : state) {
        const auto results = recomputedIndex(history(), configuration);
        // Sizes are compared first, so back() is reached only when both have the same length. The
        // values are compared exactly, so the incremental index must round just as the recomputed
        // one does, not merely come close.
        if (results.size() != fast.size() || results.back().mean != fast.back().mean ||
            results.back().atr != fast.back().atr || results.back().rsi != fast.back().rsi) {
            state.SkipWithError("the recomputed index differs from the incremental one");
            break;
        }
    }
}

template <RunCounts (*Run)()>
void BacktestAndWalkForward(benchmark::State& state) {
    // Fetched before the loop so that the reference run isn't timed.
    const auto& expected = expectedCounts();
    RunCounts counts;
    for (auto _ : state) {
        counts = Run();
        // Equality alone would also pass if both sides had found nothing, so a run without trades,
        // or with other than 17 windows, fails too.
        if (counts.trades != expected.trades || counts.windows != expected.windows ||
            counts.finalEquity != expected.finalEquity || counts.trades == 0 || counts.windows != 17) {
            state.SkipWithError("the back-test or walk-forward differs from the reference");
            break;
        }
    }
    state.counters["trades"] = static_cast<double>(counts.trades);
    state.counters["windows"] = static_cast<double>(counts.windows);
}

BENCHMARK(IndexIncremental)->Unit(benchmark::kMicrosecond);
// A fixed iteration count keeps this slow benchmark short. The library also appends
// "/iterations:2" to its name, which the lookup in main must repeat.
BENCHMARK(IndexRecomputed)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_TEMPLATE(BacktestAndWalkForward, fastRun)->Name("BacktestAndWalkForward/incremental")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BacktestAndWalkForward, recomputedRun)
    ->Name("BacktestAndWalkForward/recomputed")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    BenchSupport::ComparisonReporter::printSpeedupHeader("incremental", "recomputed");
    // These strings must match the registered names exactly, including the suffix that a fixed
    // iteration count adds.
    reporter.printSpeedup("index over 20 years of daily bars", "IndexIncremental", "IndexRecomputed/iterations:2");
    reporter.printSpeedup("20-year back-test + walk-forward", "BacktestAndWalkForward/incremental",
                          "BacktestAndWalkForward/recomputed/iterations:1");
    // Times are in seconds here, so the 16 ms target is written as 0.016.
    if (const auto seconds = reporter.seconds("BacktestAndWalkForward/incremental")) {
        std::printf("\n20-year back-test + walk-forward: %s per run (target under 16 ms: %s)\n",
                    BenchSupport::ComparisonReporter::durationText(*seconds).c_str(),
                    *seconds < 0.016 ? "met" : "NOT MET");
    }
    return reporter.anyFailed() ? 1 : 0;
}
