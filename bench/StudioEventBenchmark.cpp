// The studio's handleEvent for one snapshot event of a month-long historical
// run (each snapshot carrying up to 2,000 candles), in microseconds, beside
// the 16 ms of a frame: at the highest replay speed every event of a frame
// must fit well inside it. Printed beside the same events handled with the
// chart's candles copied out of every snapshot, measured in the same run.
// A run fails unless it handled exactly the events it was given.
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "LiveSimStudioKit/AppSnapshotBuilder.h"
#include "support/ComparisonReporter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

namespace {

using LiveSimStudioKit::MarketCalendar;

// Makes 21 sessions of 390 one-minute bars, 8,190 in all, runs them through the snapshot builder
// once, and wraps each resulting snapshot in its own event.
std::vector<LiveSimKit::SimEvent> monthOfSnapshotEvents() {
    const MarketCalendar calendar;
    std::vector<SignalKit::Candle> bars;
    auto day = MarketCalendar::Day{std::chrono::year{2026}, std::chrono::month{2}, std::chrono::day{2}};
    double price = 500;
    // The header has no increment because only trading days count as sessions; the calendar day
    // advances on every pass, so closed days are stepped over.
    for (int sessions = 0; sessions < 21;) {
        if (MarketCalendar::isTradingDay(day)) {
            const auto open = calendar.dateAt(day, 9, 30);
            for (int minute = 0; minute < 390; ++minute) {
                // The phase counts minutes across sessions, so the wave carries on from one day to
                // the next. A step never exceeds 0.15, and a full swing takes about 232 bars (2π ×
                // 37).
                const double next = price + 0.15 * std::sin((sessions * 390 + minute) / 37.0);
                // Each bar opens at the previous close. The high and low lie 0.05 outside both
                // ends, so they always enclose open and close.
                bars.push_back(SignalKit::Candle{open + std::chrono::minutes(minute), price,
                                                 std::max(price, next) + 0.05, std::min(price, next) - 0.05, next,
                                                 1000.0 + minute % 50});
                price = next;
            }
            ++sessions;
        }
        // Going through sys_days makes the addition roll over month ends: February 28, 2026
        // becomes March 1.
        day = MarketCalendar::Day{std::chrono::sys_days{day} + std::chrono::days{1}};
    }
    const auto snapshots = LiveSimStudioKit::AppSnapshotBuilder().buildSnapshot(
        "SPY", SignalKit::Timeframe::m1, bars, SignalKit::StrategyConfig::defaultMVP());
    SignalKit::SequentialUuidSource ids;
    std::vector<LiveSimKit::SimEvent> events;
    events.reserve(snapshots.size());
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        LiveSimKit::SimEvent event;
        event.id = ids.next();
        event.kind = LiveSimKit::SimEventKind::snapshot;
        // Sequence numbers start at 1, not 0.
        event.seq = static_cast<std::int64_t>(i + 1);
        event.timestamp = snapshots[i].timestamp;
        event.symbol = "SPY";
        event.snapshot = snapshots[i];
        events.push_back(std::move(event));
    }
    return events;
}

const std::vector<LiveSimKit::SimEvent>& events() {
    static const auto value = monthOfSnapshotEvents();
    return value;
}

// Each call starts with a fresh studio, so its counters can be compared directly with the events
// handled in this call.
void handle(benchmark::State& state, bool copyCandles) {
    Corvak::LiveSimulationStudioViewModel studio;
    const auto& all = events();
    std::size_t next = 0;
    std::int64_t handled = 0;
    // Declared outside the loop so that assign can reuse the capacity from earlier events. The
    // copying variant then mostly measures the copying, not repeated allocation.
    std::vector<SignalKit::Candle> copied;
    for (auto _ : state) {
        const auto& event = all[next];
        studio.handleEvent(event);
        if (copyCandles) {
            const auto candles = studio.events().candles().candles();
            copied.assign(candles.begin(), candles.end());
            benchmark::DoNotOptimize(copied.data());
        }
        ++handled;
        // Wraps to the first event when the list runs out. Later passes therefore repeat ids and
        // sequence numbers, and the check after the loop expects the studio to count those repeats
        // as well.
        next = (next + 1) % all.size();
    }
    if (studio.events().snapshotCount() != handled || studio.events().eventCount() != handled) {
        state.SkipWithError("the studio did not count every snapshot event");
    }
    state.counters["events"] = static_cast<double>(handled);
}

void HandleSnapshotEvent(benchmark::State& state) {
    handle(state, false);
}
void HandleSnapshotEventCopyingCandles(benchmark::State& state) {
    handle(state, true);
}

BENCHMARK(HandleSnapshotEvent)->Unit(benchmark::kMicrosecond);
BENCHMARK(HandleSnapshotEventCopyingCandles)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Constructed before any benchmark runs, so it outlives every studio made in handle.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto shared = reporter.seconds("HandleSnapshotEvent");
    const auto copied = reporter.seconds("HandleSnapshotEventCopyingCandles");
    if (shared) {
        // One iteration is one event, so this is microseconds per event. At 40 us the line below
        // prints 0.25 % of a frame and 400 events per frame.
        const double micro = *shared * 1e6;
        std::printf("\nhandleEvent per snapshot event: %.1f us, %.2f %% of a 16 ms frame (%.0f events per frame)\n",
                    micro, micro / 16000.0 * 100.0, 16000.0 / micro);
        if (copied) {
            std::printf("  with the chart's candles copied from every snapshot: %.1f us\n", *copied * 1e6);
        }
    }
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
