// A historical replay at full speed: one month of one-minute bars (21
// sessions, 8,190 bars) through the historical source and the simulation
// service with 4 presets and both signal engines, recording every event into
// a session store in batches of 50 (the recorder writing on its own thread,
// as the application records), beside the same replay without recording.
// Prints events and bars per second, and what recording costs: in wall time,
// in CPU time of the replay's own thread, and in CPU time of the whole
// process (the writer's work included), each against the replay without
// recording of the same run.
//
// The hand-off of the events to their reader is measured on its own: the
// events of one replay pushed through a stream to a reading task, so its
// share of the replay shows beside it. The replay lets the event loop turn
// after every slice of work (so the screen draws between batches of events);
// the number of turns and the events per batch are printed too.
//
// A run fails unless it processes every bar, trades, and (when recording)
// leaves every event in the store.
#include "support/ComparisonReporter.h"
#include "support/CpuTime.h"
#include "support/LiveSimFixture.h"

#include "LiveSimKit/service/LiveSimService.h"
#include "LiveSimKit/store/InMemorySessionStore.h"
#include "platform/Clock/ManualClock.h"
#include "signals/engines/BreakoutAcceptanceSignalEngine.h"
#include "signals/engines/MeanReversionSignalEngine.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <vector>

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

// What one replay gave its reader.
struct Reading {
    std::size_t events = 0;
    std::size_t snapshots = 0;
    std::size_t positionsOpened = 0;
    std::size_t loopTurns = 0;
    std::vector<SimEvent> kept;
};

// Reads a stream to its end on the event loop, counting the loop's turns
// meanwhile (a zero timer fires once per turn).
Reading read(SimStream<SimEvent> stream, bool keep) {
    auto reading = std::make_shared<Reading>();
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [reading] { ++reading->loopTurns; });
    turns.start();
    auto readAll = [](SimStream<SimEvent> s, std::shared_ptr<Reading> r, bool keepEvents) -> QCoro::Task<> {
        for (;;) {
            auto event = co_await s->next();
            if (!event) {
                break;
            }
            ++r->events;
            if (event->kind == SimEventKind::snapshot) {
                ++r->snapshots;
            } else if (event->kind == SimEventKind::positionOpened) {
                ++r->positionsOpened;
            }
            if (keepEvents) {
                r->kept.push_back(std::move(*event));
            }
        }
    };
    auto task = readAll(std::move(stream), reading, keep);
    Concurrency::waitFor(std::move(task), std::chrono::minutes(30));
    turns.stop();
    return std::move(*reading);
}

struct ReplayFigures {
    std::size_t events = 0;
    std::size_t positionsOpened = 0;
    std::size_t loopTurns = 0;
    // CPU seconds of every replay: of the replay's thread, and of the process.
    std::vector<double> threadCpu;
    std::vector<double> processCpu;
};

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
std::map<bool, ReplayFigures>& figures() {
    static std::map<bool, ReplayFigures> value;
    return value;
}

Reading replayOnce(bool recording, bool keep, std::shared_ptr<InMemorySessionStore> store) {
    const auto& market = month();
    static const Clock::ManualClock time(market.last);
    auto recorder = recording ? std::make_shared<LiveSimRecorder>(store, 50, LiveSimRecorder::defaultBacklogLimit,
                                                                  LiveSimRecorder::Writing::onWriterThread)
                              : nullptr;
    LiveSimService service(nullptr,
                           LiveSimService::Engines{std::make_shared<SignalKit::BreakoutAcceptanceSignalEngine>(),
                                                   std::make_shared<SignalKit::MeanReversionSignalEngine>()},
                           std::make_shared<InMemoryPresetStore>(fourPresets()), store, nullptr, recorder, nullptr,
                           &time);
    LiveSimSession session;
    session.id = SignalKit::RandomUuidSource::shared()->next();
    session.symbols = {"SPY"};
    session.replayRequest = MarketReplayRequest::historical({"SPY"}, SignalKit::Timeframe::m1, market.first,
                                                            market.last, false, false, 0);
    return read(service.start(session, BenchSupport::makeSyntheticSource(market)), keep);
}

void replayMonth(benchmark::State& state, bool recording) {
    const auto& market = month();
    Reading last;
    auto& f = figures()[recording];
    for (auto _ : state) {
        auto store = std::make_shared<InMemorySessionStore>();
        const double threadAtStart = BenchSupport::threadCpuSeconds();
        const double processAtStart = BenchSupport::processCpuSeconds();
        last = replayOnce(recording, false, store);
        f.threadCpu.push_back(BenchSupport::threadCpuSeconds() - threadAtStart);
        f.processCpu.push_back(BenchSupport::processCpuSeconds() - processAtStart);
        // Letting go of the store is not part of the replay.
        state.PauseTiming();
        const bool complete = !recording || store->eventCount() == last.events;
        store.reset();
        state.ResumeTiming();
        if (!complete) {
            state.SkipWithError("the store does not hold every event");
            return;
        }
    }
    if (last.snapshots != market.market->snapshots.size()) {
        state.SkipWithError("the replay did not process every bar");
        return;
    }
    if (last.positionsOpened == 0) {
        state.SkipWithError("the replay made no trade");
        return;
    }
    f.events = last.events;
    f.positionsOpened = last.positionsOpened;
    f.loopTurns = last.loopTurns;
    state.counters["bars/s"] =
        benchmark::Counter(static_cast<double>(last.snapshots), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["events/s"] =
        benchmark::Counter(static_cast<double>(last.events), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["events"] = static_cast<double>(last.events);
    state.counters["trades"] = static_cast<double>(last.positionsOpened);
}

void ReplayMonthWithRecording(benchmark::State& state) {
    replayMonth(state, true);
}
void ReplayMonthWithoutRecording(benchmark::State& state) {
    replayMonth(state, false);
}

// The events of one replay, handed through a stream to a reader: the cost of
// delivery alone.
void EventHandOff(benchmark::State& state) {
    static const auto events = replayOnce(false, true, std::make_shared<InMemorySessionStore>()).kept;
    std::size_t delivered = 0;
    for (auto _ : state) {
        auto stream = makeSimStream<SimEvent>();
        auto count = [](SimStream<SimEvent> s, std::size_t* n) -> QCoro::Task<> {
            for (;;) {
                auto event = co_await s->next();
                if (!event) {
                    break;
                }
                ++*n;
            }
        };
        delivered = 0;
        auto reader = count(stream, &delivered);
        for (const auto& event : events) {
            stream->push(event);
        }
        stream->finish();
        Concurrency::waitFor(std::move(reader), std::chrono::minutes(1));
    }
    if (delivered != events.size() || events.empty()) {
        state.SkipWithError("not every event reached the reader");
        return;
    }
    state.counters["events/s"] =
        benchmark::Counter(static_cast<double>(delivered), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(ReplayMonthWithRecording)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplayMonthWithoutRecording)->Unit(benchmark::kMillisecond);
BENCHMARK(EventHandOff)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    using BenchSupport::ComparisonReporter;
    const auto withRecording = reporter.seconds("ReplayMonthWithRecording");
    const auto without = reporter.seconds("ReplayMonthWithoutRecording");
    const auto handOff = reporter.seconds("EventHandOff");
    const double bars = static_cast<double>(month().market->snapshots.size());
    std::printf("\nOne month of one-minute bars (%.0f bars, 4 presets, full speed):\n", bars);
    for (const bool recording : {true, false}) {
        const auto seconds = recording ? withRecording : without;
        const auto found = figures().find(recording);
        if (!seconds || found == figures().end()) {
            continue;
        }
        const auto& f = found->second;
        const double events = static_cast<double>(f.events);
        std::printf("  %-18s %10.0f events/s  %9.0f bars/s  (%s per replay, %zu events, %zu trades)\n",
                    recording ? "with recording" : "without recording", events / *seconds, bars / *seconds,
                    ComparisonReporter::durationText(*seconds).c_str(), f.events, f.positionsOpened);
        std::printf("  %-18s the event loop turned %zu times: %s between turns, %.0f events per batch\n", "",
                    f.loopTurns, ComparisonReporter::durationText(*seconds / static_cast<double>(f.loopTurns + 1)).c_str(),
                    events / static_cast<double>(f.loopTurns + 1));
    }
    const auto with = figures().find(true);
    const auto bare = figures().find(false);
    if (withRecording && without && with != figures().end() && bare != figures().end()) {
        std::printf("  recording costs %.0f%% of the replay in wall time (%s against %s)\n",
                    (*withRecording / *without - 1) * 100, ComparisonReporter::durationText(*withRecording).c_str(),
                    ComparisonReporter::durationText(*without).c_str());
        const double threadWith = median(with->second.threadCpu);
        const double threadWithout = median(bare->second.threadCpu);
        const double processWith = median(with->second.processCpu);
        const double processWithout = median(bare->second.processCpu);
        std::printf("  recording costs %.0f%% of the replay in CPU time of the replay's thread (%s against %s)\n",
                    (threadWith / threadWithout - 1) * 100, ComparisonReporter::durationText(threadWith).c_str(),
                    ComparisonReporter::durationText(threadWithout).c_str());
        std::printf("  recording costs %.0f%% of the replay in CPU time of all threads (%s against %s)\n",
                    (processWith / processWithout - 1) * 100, ComparisonReporter::durationText(processWith).c_str(),
                    ComparisonReporter::durationText(processWithout).c_str());
    }
    const auto found = figures().find(false);
    if (handOff && without && found != figures().end()) {
        const double events = static_cast<double>(found->second.events);
        std::printf("  handing the events to the reader (a copy and a delivery each): %s per event, %.1f%% of the replay without recording\n",
                    ComparisonReporter::durationText(*handOff / events).c_str(), *handOff / *without * 100);
    }
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
