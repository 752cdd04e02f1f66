// The Price Action section's snapshot build over 10,000 one-minute bars
// (about 26 sessions with extended hours): microseconds per bar with every
// snapshot's 50-candle window a view of one shared storage, beside the same
// build followed by copying each snapshot's 50 candles into storage of its
// own, the cost the shared windows avoid.
#include "LiveSimStudioKit/PriceActionSnapshotBuilder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

using LiveSimStudioKit::MarketCalendar;

// Generates a fixed series of one-minute candles, builds the snapshots for all of them and divides
// the time by the number of bars. Both benchmarks run the same function; a flag adds the copying
// of every window inside the timed stretch, so the difference between their results is the cost of
// the copies. The results reach main through a map with one entry per variant.
constexpr std::size_t barCount = 10000;

// One-minute bars from 4:00 to 20:00 New York on trading days from 2026-02-02.
std::vector<SignalKit::Candle> tenThousandBars() {
    const MarketCalendar calendar;
    std::vector<SignalKit::Candle> bars;
    auto day = MarketCalendar::Day{std::chrono::year{2026}, std::chrono::month{2}, std::chrono::day{2}};
    double price = 500;
    while (bars.size() < barCount) {
        if (MarketCalendar::isTradingDay(day)) {
            const auto start = calendar.dateAt(day, 4, 0);
            // Ends with the day's 960 minutes or with the full count, whichever comes first: ten
            // whole days give 9,600 bars and the eleventh is cut off after 400.
            for (int minute = 0; minute < 960 && bars.size() < barCount; ++minute) {
                // The wave follows the overall bar index, not the minute, so it carries on across
                // days; each bar opens at the close of the one before.
                const double next = price + 0.15 * std::sin(static_cast<double>(bars.size()) / 37.0);
                bars.push_back(SignalKit::Candle{start + std::chrono::minutes(minute), price,
                                                 std::max(price, next) + 0.05, std::min(price, next) - 0.05, next,
                                                 1000.0 + minute % 50});
                price = next;
            }
        }
        // Going through sys_days makes the step roll over month ends correctly.
        day = MarketCalendar::Day{std::chrono::sys_days{day} + std::chrono::days{1}};
    }
    return bars;
}

// A function-local static, created at first use. A later run of the same variant overwrites its
// entry.
std::map<std::string, double>& microsecondsPerBar() {
    static std::map<std::string, double> values;
    return values;
}

void build(benchmark::State& state, bool copyWindows) {
    const auto bars = tenThousandBars();
    const auto& builder = LiveSimStudioKit::PriceActionSnapshotBuilder::shared();
    const auto& config = SignalKit::StrategyConfig::v10Quality();
    double total = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        auto snapshots = builder.buildSnapshot("SPY", SignalKit::Timeframe::m1, bars, config);
        if (copyWindows) {
            for (auto& snapshot : snapshots) {
                // The new vector is filled from the window before the assignment replaces the
                // series the window came from; letting go of the old series first could leave the
                // window without its candles.
                const auto window = snapshot.candleSeries.candles();
                snapshot.candleSeries =
                    SignalKit::CandleSeries(std::vector<SignalKit::Candle>(window.begin(), window.end()));
            }
        }
        // The clock stops before the check and before the snapshots are destroyed, so neither
        // counts towards the time per bar.
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count();
        ++runs;
        // Only the last snapshot's window is checked, since the first bars have fewer than 50
        // candles up to their own time.
        if (snapshots.size() != bars.size() || snapshots.back().candleSeries.size() != 50) {
            state.SkipWithError("the build did not give one snapshot per bar with a 50-candle window");
            return;
        }
        benchmark::DoNotOptimize(snapshots);
    }
    // Microseconds per run, then per bar: 20,000 us for one build of 10,000 bars is 2 us per bar.
    const double perBar = total / static_cast<double>(runs) / static_cast<double>(bars.size());
    state.counters["us_per_bar"] = perBar;
    // main looks for exactly these two keys and prints nothing unless both are there.
    microsecondsPerBar()[copyWindows ? "copied" : "shared"] = perBar;
}

void TenThousandBarsSharedWindows(benchmark::State& state) {
    build(state, false);
}
void TenThousandBarsCopiedWindows(benchmark::State& state) {
    build(state, true);
}

BENCHMARK(TenThousandBarsSharedWindows)->Unit(benchmark::kMillisecond);
BENCHMARK(TenThousandBarsCopiedWindows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const auto& m = microsecondsPerBar();
    if (m.count("shared") && m.count("copied")) {
        std::printf("\nPrice-action snapshots of %zu one-minute bars:\n", barCount);
        std::printf("  shared 50-candle windows  %7.3f us per bar\n", m.at("shared"));
        std::printf("  copied 50-candle windows  %7.3f us per bar\n", m.at("copied"));
    }
    benchmark::Shutdown();
    return 0;
}
