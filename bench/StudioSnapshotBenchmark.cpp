// Building the snapshots of one month of one-minute bars with the studio's
// snapshot builder: time and peak memory, beside the same build with every
// snapshot holding its own copy of its (up to 2,000-candle) window. Peak
// memory is counted by support/PeakMemory.h. Target: the shared
// windows need at least ten times less memory.
#include "LiveSimStudioKit/AppSnapshotBuilder.h"
#include "support/PeakMemory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

using LiveSimStudioKit::MarketCalendar;

// 21 trading days of regular-session one-minute bars from 2026-02-02.
std::vector<SignalKit::Candle> monthOfBars() {
    // Builds 21 sessions of 390 minutes, 8,190 bars in all. The prices come from a sine rather
    // than a random source, so the two builds being compared get identical input.
    const MarketCalendar calendar;
    std::vector<SignalKit::Candle> bars;
    auto day = MarketCalendar::Day{std::chrono::year{2026}, std::chrono::month{2}, std::chrono::day{2}};
    int sessions = 0;
    double price = 500;
    while (sessions < 21) {
        if (MarketCalendar::isTradingDay(day)) {
            const auto open = calendar.dateAt(day, 9, 30);
            for (int minute = 0; minute < 390; ++minute) {
                // sessions * 390 + minute is the running bar number, so the wave carries on across
                // a day boundary: minute 0 of the second session uses 390 / 37.
                const double next = price + 0.15 * std::sin((sessions * 390 + minute) / 37.0);
                // High and low are taken from the larger and smaller of open and close and then
                // widened by 0.05, which keeps low < open, close < high in every bar. Volume
                // cycles from 1,000 to 1,049.
                bars.push_back(SignalKit::Candle{open + std::chrono::minutes(minute), price,
                                                 std::max(price, next) + 0.05, std::min(price, next) - 0.05, next,
                                                 1000.0 + minute % 50});
                price = next;
            }
            ++sessions;
        }
        // The step stands outside the trading-day test, so weekends and holidays are passed over
        // without ending the loop. Going through sys_days carries the date over a month's end.
        day = MarketCalendar::Day{std::chrono::sys_days{day} + std::chrono::days{1}};
    }
    return bars;
}

struct Measurement {
    double milliseconds = 0;
    double peakMegabytes = 0;
    std::size_t snapshots = 0;
};

// Carries results from build() to main(), keyed "shared" and "copied". A key is absent when its
// benchmark was filtered out or failed its check.
std::map<std::string, Measurement>& measurements() {
    static std::map<std::string, Measurement> values;
    return values;
}

void build(benchmark::State& state, bool copyWindows) {
    const auto bars = monthOfBars();
    const LiveSimStudioKit::AppSnapshotBuilder builder;
    const auto& config = SignalKit::StrategyConfig::defaultMVP();
    Measurement measurement;
    for (auto _ : state) {
        // The bars already exist here, so subtracting this baseline later leaves their memory out
        // of the figure.
        const auto baseline = BenchSupport::restartHeapPeak();
        const auto started = std::chrono::steady_clock::now();
        auto snapshots = builder.buildSnapshot("SPY", SignalKit::Timeframe::m1, bars, config);
        if (copyWindows) {
            for (auto& snapshot : snapshots) {
                // The new vector is filled from the old window before the assignment replaces that
                // window, so the source is still alive while it is read. This work falls inside
                // the measured time and peak.
                const auto window = snapshot.candleSeries.candles();
                snapshot.candleSeries = SignalKit::CandleSeries(std::vector<SignalKit::Candle>(window.begin(), window.end()));
            }
        }
        const auto elapsed = std::chrono::steady_clock::now() - started;
        measurement.milliseconds = std::chrono::duration<double, std::milli>(elapsed).count();
        measurement.peakMegabytes = static_cast<double>(BenchSupport::peakHeapBytes() - baseline) / (1024.0 * 1024.0);
        measurement.snapshots = snapshots.size();
        // An empty result differs from the 8,190 bars, so the first test stops the evaluation
        // before back() could be called on an empty list. The return also keeps a failed run out
        // of measurements().
        if (snapshots.size() != bars.size() || snapshots.back().candleSeries.size() != 2000) {
            state.SkipWithError("the build did not give one snapshot per bar with a full window");
            return;
        }
        benchmark::DoNotOptimize(snapshots);
    }
    state.counters["snapshots"] = static_cast<double>(measurement.snapshots);
    state.counters["peak_MB"] = measurement.peakMegabytes;
    measurements()[copyWindows ? "copied" : "shared"] = measurement;
}

void MonthSharedWindows(benchmark::State& state) {
    build(state, false);
}
void MonthCopiedWindows(benchmark::State& state) {
    build(state, true);
}

BENCHMARK(MonthSharedWindows)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MonthCopiedWindows)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const auto& m = measurements();
    if (m.count("shared") && m.count("copied")) {
        const auto& shared = m.at("shared");
        const auto& copied = m.at("copied");
        std::printf("\nSnapshots of one month of one-minute bars (%zu bars):\n", shared.snapshots);
        std::printf("  shared windows  %9.1f ms  %9.1f MB peak\n", shared.milliseconds, shared.peakMegabytes);
        std::printf("  copied windows  %9.1f ms  %9.1f MB peak\n", copied.milliseconds, copied.peakMegabytes);
        // With 600 MB copied and 50 MB shared the ratio is 12, which meets the target. Both
        // entries are needed, hence the test for the two keys above.
        const double ratio = copied.peakMegabytes / shared.peakMegabytes;
        std::printf("  memory: %.1fx less with shared windows (target 10x: %s)\n", ratio,
                    ratio >= 10 ? "met" : "NOT MET");
    }
    benchmark::Shutdown();
    return 0;
}
