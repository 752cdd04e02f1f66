// A historical replay at full speed: one month of one-minute bars (21
// sessions, 8,190 bars) through the historical source and the simulation
// service with 4 presets and both signal engines, recording every event into
// a session store in batches of 50, beside the same replay without
// recording. Prints bars and events per second; a run that does not process
// every bar fails.
#include "support/ComparisonReporter.h"
#include "support/LiveSimFixture.h"

#include "LiveSimKit/service/LiveSimService.h"
#include "LiveSimKit/store/InMemorySessionStore.h"
#include "platform/Clock/ManualClock.h"
#include "signals/engines/BreakoutAcceptanceSignalEngine.h"
#include "signals/engines/MeanReversionSignalEngine.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace LiveSimKit;

const BenchSupport::LiveSimMarket& month() {
    static const auto market = BenchSupport::makeLiveSimMarket(21);
    return market;
}

std::vector<StrategyPreset> fourPresets() {
    SignalKit::SequentialUuidSource ids(1);
    return {StrategyPreset{ids.next(), "MVP", SignalKit::StrategyConfig::defaultMVP()},
            StrategyPreset{ids.next(), "V10 Quality", SignalKit::StrategyConfig::v10Quality()},
            StrategyPreset{ids.next(), "V10 Volume", SignalKit::StrategyConfig::v10Volume()},
            StrategyPreset{ids.next(), "V12 Reclaim", SignalKit::StrategyConfig::v12ReclaimChampion()}};
}

void replayMonth(benchmark::State& state, bool recording) {
    const auto& market = month();
    const auto presets = fourPresets();
    Clock::ManualClock time(market.last);
    std::size_t events = 0;
    for (auto _ : state) {
        auto store = std::make_shared<InMemorySessionStore>();
        auto recorder = recording ? std::make_shared<LiveSimRecorder>(store, 50) : nullptr;
        LiveSimService service(nullptr,
                               LiveSimService::Engines{std::make_shared<SignalKit::BreakoutAcceptanceSignalEngine>(),
                                                       std::make_shared<SignalKit::MeanReversionSignalEngine>()},
                               std::make_shared<InMemoryPresetStore>(presets), store, nullptr, recorder, nullptr,
                               &time);
        LiveSimSession session;
        session.id = SignalKit::RandomUuidSource::shared()->next();
        session.symbols = {"SPY"};
        session.replayRequest = MarketReplayRequest::historical({"SPY"}, SignalKit::Timeframe::m1, market.first,
                                                                market.last, false, false, 0);
        events = BenchSupport::drainCount(service.start(session, BenchSupport::makeSyntheticSource(market)));
        if (recording && store->eventCount() != events) {
            state.SkipWithError("the store does not hold every event");
            return;
        }
    }
    const auto bars = static_cast<double>(market.market->snapshots.size());
    if (events < market.market->snapshots.size()) {
        state.SkipWithError("the replay did not process every bar");
        return;
    }
    state.counters["bars/s"] = benchmark::Counter(bars, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["events/s"] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["events"] = static_cast<double>(events);
}

void ReplayMonthWithRecording(benchmark::State& state) {
    replayMonth(state, true);
}
void ReplayMonthWithoutRecording(benchmark::State& state) {
    replayMonth(state, false);
}

BENCHMARK(ReplayMonthWithRecording)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplayMonthWithoutRecording)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto withRecording = reporter.seconds("ReplayMonthWithRecording");
    const auto without = reporter.seconds("ReplayMonthWithoutRecording");
    if (withRecording && without) {
        const double bars = static_cast<double>(month().market->snapshots.size());
        std::printf("\nOne month of one-minute bars (%.0f bars, 4 presets):\n", bars);
        std::printf("  with recording    %12.0f bars/s  (%s per replay)\n", bars / *withRecording,
                    BenchSupport::ComparisonReporter::durationText(*withRecording).c_str());
        std::printf("  without recording %12.0f bars/s  (%s per replay)\n", bars / *without,
                    BenchSupport::ComparisonReporter::durationText(*without).c_str());
        std::printf("  recording costs %.0f%% of the replay\n", (*withRecording / *without - 1) * 100);
    }
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
