// The Price Action section's bar back-test over ten days of one-minute bars
// with extended hours (4:00 to 20:00 New York, 9,600 bars): the snapshot build
// and the replay through both engines, wall time beside the 100 ms a main
// thread may stall before the window freezes. The section runs it on a worker
// thread either way; the figure says how long the user waits.
#include "LiveSimStudioKit/PriceActionSnapshotBuilder.h"
#include "backtest/BacktestRunner.h"
#include "signals/engines/MeanReversionSignalEngine.h"
#include "signals/engines/V10BreakoutAcceptanceEngine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

using LiveSimStudioKit::MarketCalendar;

constexpr int sessionDays = 10;
constexpr double freezeMilliseconds = 100;

// Each session: a quiet pre-market, an opening half hour inside a range, then
// a trend away from it on rising volume (up on even sessions, down on odd
// ones), a pull-back and a drift into the close and the evening.
std::vector<SignalKit::Candle> tenExtendedSessions() {
    const MarketCalendar calendar;
    std::vector<SignalKit::Candle> bars;
    auto day = MarketCalendar::Day{std::chrono::year{2026}, std::chrono::month{2}, std::chrono::day{2}};
    double price = 500;
    int sessions = 0;
    while (sessions < sessionDays) {
        if (MarketCalendar::isTradingDay(day)) {
            const auto start = calendar.dateAt(day, 4, 0);
            const double direction = sessions % 2 == 0 ? 1.0 : -1.0;
            for (int minute = 0; minute < 960; ++minute) {
                const int sinceOpen = minute - 330;
                double step = 0.02 * std::sin(minute / 3.0);
                double volume = 500;
                if (sinceOpen >= 0 && sinceOpen < 30) {
                    step = 0.4 * std::sin(sinceOpen / 2.0);
                    volume = 3000;
                } else if (sinceOpen >= 30 && sinceOpen < 90) {
                    step = direction * 0.12 + 0.05 * std::sin(sinceOpen / 2.0);
                    volume = 2000 + 60.0 * (sinceOpen - 30);
                } else if (sinceOpen >= 90 && sinceOpen < 120) {
                    step = -direction * 0.08;
                    volume = 1500;
                } else if (sinceOpen >= 120 && sinceOpen < 390) {
                    step = direction * 0.03 + 0.1 * std::sin(sinceOpen / 7.0);
                    volume = 1800 + 30 * (sinceOpen % 11);
                }
                const double next = price + step;
                bars.push_back(SignalKit::Candle{start + std::chrono::minutes(minute), price,
                                                 std::max(price, next) + 0.04, std::min(price, next) - 0.04, next,
                                                 volume});
                price = next;
            }
            ++sessions;
        }
        day = MarketCalendar::Day{std::chrono::sys_days{day} + std::chrono::days{1}};
    }
    return bars;
}

double& measuredMilliseconds() {
    static double value = 0;
    return value;
}

void TenDayBacktest(benchmark::State& state) {
    const auto bars = tenExtendedSessions();
    const auto& config = SignalKit::StrategyConfig::v10Quality();
    const BacktestKit::BacktestRunner runner({std::make_shared<SignalKit::V10BreakoutAcceptanceEngine>(),
                                              std::make_shared<SignalKit::MeanReversionSignalEngine>()});
    double total = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        BacktestKit::BacktestSeries series;
        series.symbol = "SPY";
        series.timeframe = SignalKit::Timeframe::m1;
        series.snapshots = LiveSimStudioKit::PriceActionSnapshotBuilder::shared().buildSnapshot(
            "SPY", SignalKit::Timeframe::m1, bars, config);
        series.candles = SignalKit::CandleSeries(bars);
        const auto run = runner.run(series, config);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        ++runs;
        // The sessions are made to trade; a run without trades skipped the work.
        if (series.snapshots.size() != bars.size() || run.trades.empty()) {
            state.SkipWithError("the back-test did not replay every bar or made no trade");
            return;
        }
        state.counters["trades"] = static_cast<double>(run.trades.size());
        benchmark::DoNotOptimize(run);
    }
    state.counters["bars"] = static_cast<double>(bars.size());
    measuredMilliseconds() = total / static_cast<double>(runs);
}

BENCHMARK(TenDayBacktest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (measuredMilliseconds() > 0) {
        std::printf("\nTen-day one-minute back-test with extended hours (%d bars):\n", sessionDays * 960);
        std::printf("  wall time %8.1f ms   freeze threshold %5.0f ms (%s)\n", measuredMilliseconds(),
                    freezeMilliseconds, measuredMilliseconds() < freezeMilliseconds ? "below" : "above");
    }
    benchmark::Shutdown();
    return 0;
}
