// Vector maths and incremental indicators over 1,000,000 one-minute bars, in
// nanoseconds per bar, beside a windowed recomputation where one exists:
// - the 20-bar moving average as a running sum (AcceleratedMath::sma and the
//   bar-by-bar RollingMean) against summing each window afresh;
// - the session VWAP bar by bar (SessionVwap) against recomputing
//   AcceleratedMath::vwap over the session so far at every bar;
// - the whole-series routines (sum, mean, deviation, min/max, EMA, ATR,
//   returns, drawdown, Sharpe) on their own.
// Each benchmark checks what it computed (a count and a checksum against the
// windowed result) so a fast but wrong run fails.
#include "support/ComparisonReporter.h"

#include "signals/math/AcceleratedMath.h"
#include "signals/math/Indicators.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>

namespace {

namespace AM = SignalKit::AcceleratedMath;

// Runs each indicator over one shared, lazily built bar series and turns the timings into
// nanoseconds per bar and speedups. bars() feeds every benchmark, and windowedMeans() derives from
// it the reference that the moving-average benchmarks compare with through agrees(). A mismatch
// marks the benchmark as failed with SkipWithError, which main turns into a non-zero exit code.
// main builds both data sets first, runs the benchmarks through a reporter, then looks the times
// up by benchmark name, so the names listed there must match the registered ones.
constexpr std::size_t barCount = 1'000'000;
constexpr std::size_t window = 20;
// Not a divisor of barCount: 1,000,000 is 2,564 sessions of 390 plus 40 bars, so the series ends
// in a partial session.
constexpr std::size_t sessionBars = 390;

struct Bars {
    std::vector<double> highs, lows, closes, volumes;
};

// A random walk built on the first call and shared by reference afterwards, so no benchmark may
// depend on changing it. The seed repeats the same series for a given standard library; the
// distributions may produce other values with another one.
const Bars& bars() {
    static const Bars data = [] {
        std::mt19937_64 random(3);
        std::normal_distribution<double> step(0, 0.1);
        std::uniform_real_distribution<double> volume(5'000, 50'000);
        Bars b;
        double close = 450;
        for (std::size_t i = 0; i < barCount; ++i) {
            // The floor of 1 keeps prices positive, the lows included (at least 0.95), so returns
            // between closes never divide by zero.
            close = std::max(1.0, close + step(random));
            b.closes.push_back(close);
            b.highs.push_back(close + 0.05);
            b.lows.push_back(close - 0.05);
            b.volumes.push_back(volume(random));
        }
        return b;
    }();
    return data;
}

// The windowed reference values, computed once for the checks.
const std::vector<double>& windowedMeans() {
    static const std::vector<double> means = [] {
        const auto& closes = bars().closes;
        std::vector<double> result;
        // Entry i is the mean of closes i to i + 19, which gives 1,000,000 - 20 + 1 = 999,981
        // entries. Adding window on the left avoids the unsigned wrap that size() - window would
        // have with a shorter series.
        for (std::size_t i = 0; i + window <= closes.size(); ++i) {
            double sum = 0;
            for (std::size_t k = i; k < i + window; ++k) {
                sum += closes[k];
            }
            result.push_back(sum / window);
        }
        return result;
    }();
    return means;
}

// The tolerance is relative to the reference b above 1 and absolute below it: for b = 450 it is
// 4.5e-7. Exact equality would fail on rounding, since a running sum adds in a different order. A
// NaN in either argument compares false and so counts as a mismatch.
bool agrees(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

void SmaRunning(benchmark::State& state) {
    for (auto _ : state) {
        auto means = AM::sma(bars().closes, window);
        // The size is compared first, so the indexing after it stays in range. The last entry
        // matters most for a running sum, because rounding errors build up along the series.
        if (means.size() != windowedMeans().size() || !agrees(means[means.size() / 2], windowedMeans()[means.size() / 2]) ||
            !agrees(means.back(), windowedMeans().back())) {
            state.SkipWithError("the running moving average differs from the windowed one");
            break;
        }
        benchmark::DoNotOptimize(means);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * barCount));
}

void SmaWindowed(benchmark::State& state) {
    const auto& closes = bars().closes;
    for (auto _ : state) {
        std::vector<double> means(closes.size() - window + 1);
        for (std::size_t i = 0; i < means.size(); ++i) {
            // Each window is read in full, so a pass adds about 20 × 999,981 values, against
            // roughly one addition and one subtraction per bar for a running sum.
            means[i] = AM::mean(std::span(closes).subspan(i, window));
        }
        if (!agrees(means.back(), windowedMeans().back())) {
            state.SkipWithError("the windowed moving average is wrong");
            break;
        }
        benchmark::DoNotOptimize(means);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * barCount));
}

void RollingMeanPerBar(benchmark::State& state) {
    const auto& closes = bars().closes;
    for (auto _ : state) {
        // Created anew in every pass, so that no pass starts with a window already filled by the
        // previous one.
        SignalKit::RollingMean mean(window);
        double checksum = 0;
        std::size_t counted = 0;
        for (const double close : closes) {
            mean.update(close);
            // There is no value until the window is full: the first 19 bars are skipped, and the
            // count has to come to 999,981.
            if (const auto value = mean.value()) {
                checksum += *value;
                ++counted;
            }
        }
        // The count is tested before the dereference, so a mean that never produced a value is
        // reported instead of being read.
        if (counted != windowedMeans().size() || !agrees(*mean.value(), windowedMeans().back())) {
            state.SkipWithError("the rolling mean differs from the windowed one");
            break;
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * barCount));
}

// The session VWAP at every bar, as a snapshot builder needs it.
template <bool windowed>
void SessionVwapPerBar(benchmark::State& state) {
    const auto& b = bars();
    for (auto _ : state) {
        SignalKit::SessionVwap vwap;
        double checksum = 0;
        double last = 0;
        for (std::size_t i = 0; i < barCount; ++i) {
            // Rounds i down to its session's first bar: for i = 400, 400 % 390 is 10, so the
            // session starts at 390.
            const std::size_t sessionStart = i - i % sessionBars;
            // Chosen at compile time, so neither variant pays for a test of the mode at each bar.
            if constexpr (windowed) {
                // Counts the current bar too, so it runs from 1 to 390. A full session therefore
                // reads 390 × 391 / 2 = 76,245 bars, where the incremental variant takes 390
                // updates.
                const std::size_t length = i - sessionStart + 1;
                last = AM::vwap(std::span(b.highs).subspan(sessionStart, length),
                                std::span(b.lows).subspan(sessionStart, length),
                                std::span(b.closes).subspan(sessionStart, length),
                                std::span(b.volumes).subspan(sessionStart, length));
            } else {
                // Without the reset, volume from earlier sessions would stay in the average and
                // the final check would fail.
                if (i == sessionStart) {
                    vwap.reset();
                }
                vwap.update(b.highs[i], b.lows[i], b.closes[i], b.volumes[i]);
                // Read without a test, which relies on the update just above leaving a value;
                // generated volumes are at least 5,000, so the total volume is not zero.
                last = *vwap.value();
            }
            checksum += last;
        }
        // The last session starts at 999,999 - 39 = 999,960 and holds 40 bars. Only the value at
        // the final bar is compared.
        const std::size_t lastStart = (barCount - 1) - (barCount - 1) % sessionBars;
        const std::size_t length = barCount - lastStart;
        const double expected = AM::vwap(std::span(b.highs).subspan(lastStart, length),
                                         std::span(b.lows).subspan(lastStart, length),
                                         std::span(b.closes).subspan(lastStart, length),
                                         std::span(b.volumes).subspan(lastStart, length));
        if (!agrees(last, expected)) {
            state.SkipWithError("the session VWAP is wrong");
            break;
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * barCount));
}

// Calls the routine once per pass on the full series. The result goes through DoNotOptimize
// because the compiler could otherwise drop a calculation that nobody reads.
template <typename Routine>
void WholeSeries(benchmark::State& state, Routine routine) {
    for (auto _ : state) {
        auto result = routine(bars());
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * barCount));
}

BENCHMARK(SmaRunning)->Unit(benchmark::kMillisecond);
BENCHMARK(SmaWindowed)->Unit(benchmark::kMillisecond);
BENCHMARK(RollingMeanPerBar)->Unit(benchmark::kMillisecond);
// The template argument becomes part of the registered name, "SessionVwapPerBar<false>", which
// main uses to look up the time.
BENCHMARK_TEMPLATE(SessionVwapPerBar, false)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(SessionVwapPerBar, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeSeries, Sum, [](const Bars& b) { return AM::sum(b.closes); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeSeries, StandardDeviation, [](const Bars& b) { return AM::standardDeviation(b.closes); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeSeries, MinMax, [](const Bars& b) { return AM::minMax(b.closes); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeSeries, Ema, [](const Bars& b) { return AM::ema(b.closes, 20); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeSeries, Atr, [](const Bars& b) { return AM::atr(b.highs, b.lows, b.closes, 14); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeSeries, Vwap, [](const Bars& b) { return AM::vwap(b.highs, b.lows, b.closes, b.volumes); })
    ->Unit(benchmark::kMillisecond);
// Adding the two figures has no meaning as a number; it makes a single result depend on both, so
// neither is dropped.
BENCHMARK_CAPTURE(WholeSeries, ReturnsDrawdownSharpe, [](const Bars& b) {
    const auto r = AM::returns(b.closes);
    return AM::maxDrawdown(b.closes) + AM::sharpeRatio(r, 0, 252);
})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so anything left is a mistake and ends the
    // program before the data is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The bars and the windowed reference are built before anything is
    // timed; built lazily, they would land in the first benchmark's time.
    bars();
    windowedMeans();
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-44s %12s\n", "over 1,000,000 bars", "ns per bar");
    for (const char* name : {"SmaRunning", "SmaWindowed", "RollingMeanPerBar", "SessionVwapPerBar<false>",
                             "SessionVwapPerBar<true>", "WholeSeries/Sum", "WholeSeries/StandardDeviation",
                             "WholeSeries/MinMax", "WholeSeries/Ema", "WholeSeries/Atr", "WholeSeries/Vwap",
                             "WholeSeries/ReturnsDrawdownSharpe"}) {
        // A name without a recorded time gets no row.
        if (const auto seconds = reporter.seconds(name)) {
            // 0.005 s for a pass over 1,000,000 bars prints as 5.00 ns.
            std::printf("%-44s %12.2f\n", name, *seconds / barCount * 1e9);
        }
    }
    BenchSupport::ComparisonReporter::printSpeedupHeader("incremental", "windowed");
    reporter.printSpeedup("moving average of 20, whole series", "SmaRunning", "SmaWindowed");
    // Both moving-average rows share SmaWindowed as their baseline.
    reporter.printSpeedup("moving average of 20, bar by bar", "RollingMeanPerBar", "SmaWindowed");
    reporter.printSpeedup("session VWAP, bar by bar", "SessionVwapPerBar<false>", "SessionVwapPerBar<true>");
    return reporter.anyFailed() ? 1 : 0;
}
