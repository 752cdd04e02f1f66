// The replay benchmark's runs: a month of one-minute bars replayed at full
// speed through the historical source and the simulation service with 4
// presets and both signal engines, recording every event into a session
// store in batches of 50 (the recorder writing on its own thread), beside
// the same replay without recording. A run fails unless it processes every
// bar, trades, and (when recording) leaves every event in the store.
#include "LiveSimReplayBenchmarkSupport.h"
#include "support/CpuTime.h"

#include "LiveSimKit/engine/runtime/SimStream.h"
#include "LiveSimKit/service/LiveSimService.h"
#include "LiveSimKit/store/InMemorySessionStore.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"
#include "signals/engines/BreakoutAcceptanceSignalEngine.h"
#include "signals/engines/MeanReversionSignalEngine.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace LiveSimReplayBench {

using namespace LiveSimKit;

namespace {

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
    // Filled only when the caller of read asks to keep events; a timed replay leaves it empty, so
    // holding the events adds nothing to its cost.
    std::vector<SimEvent> kept;
};

// Reads a stream to its end on the event loop, counting the loop's turns
// meanwhile (a zero timer fires once per turn).
Reading read(SimStream<SimEvent> stream, bool keep) {
    // The timer's handler, the reading coroutine and this function all write to or read from this
    // one object, so each holds a share of it.
    auto reading = std::make_shared<Reading>();
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [reading] { ++reading->loopTurns; });
    turns.start();
    // The stream and the reading are passed as parameters because a coroutine's frame keeps its
    // own copies of those. Captures would live in the lambda object and be tied to its lifetime
    // while the coroutine is suspended.
    auto readAll = [](SimStream<SimEvent> s, std::shared_ptr<Reading> r, bool keepEvents) -> QCoro::Task<> {
        for (;;) {
            auto event = co_await s->next();
            // An empty result marks the end of the stream and is not counted as an event.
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
                // The move comes last because it empties the event, whose kind is read above.
                r->kept.push_back(std::move(*event));
            }
        }
    };
    auto task = readAll(std::move(stream), reading, keep);
    Concurrency::waitFor(std::move(task), std::chrono::minutes(30));
    turns.stop();
    // The shared object is not a local value, so without the move the return would copy every kept
    // event.
    return std::move(*reading);
}


// Runs one replay from start to end. The service is a local, so the stream has to be read out
// here, before the service is destroyed on return. The store goes to both the recorder and the
// service.
Reading replayOnce(bool recording, bool keep, std::shared_ptr<InMemorySessionStore> store) {
    // Services take the clock by address, so it is static and outlives each of them. It stands at
    // the month's last bar.
    static const Clock::ManualClock time(monthLast());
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
    session.replayRequest = MarketReplayRequest::historical({"SPY"}, SignalKit::Timeframe::m1, monthFirst(),
                                                            monthLast(), false, false, 0);
    return read(service.start(session, monthSource()), keep);
}

// The library may call this several times while it settles on an iteration count. The CPU samples
// of all those calls pile up in the figures, from which main takes medians, while the event, trade
// and turn counts are overwritten by the latest successful call.
void replayMonth(benchmark::State& state, bool recording) {
    Reading last;
    auto& f = figures()[recording];
    for (auto _ : state) {
        // A fresh store for each iteration, so that its event count can be compared with this
        // replay alone.
        auto store = std::make_shared<InMemorySessionStore>();
        const double threadAtStart = BenchSupport::threadCpuSeconds();
        const double processAtStart = BenchSupport::processCpuSeconds();
        last = replayOnce(recording, false, store);
        f.threadCpu.push_back(BenchSupport::threadCpuSeconds() - threadAtStart);
        f.processCpu.push_back(BenchSupport::processCpuSeconds() - processAtStart);
        // Letting go of the store is not part of the replay.
        state.PauseTiming();
        // Has to be counted before the store is let go. Without recording there is nothing to
        // compare, so the replay passes as complete.
        const bool complete = !recording || store->eventCount() == last.events;
        store.reset();
        state.ResumeTiming();
        if (!complete) {
            state.SkipWithError("the store does not hold every event");
            return;
        }
    }
    // These checks look at the last replay only; the store's count is checked in each iteration.
    if (last.snapshots != monthBars()) {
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
    // The library multiplies an invariant rate by the iterations and divides by the measured time,
    // so one replay's count is given here: 8,190 bars over 10 iterations in 5 seconds show as
    // 16,380 bars/s. That time is the thread's CPU time, since the registrations below do not ask
    // for real time.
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

// main looks up both results by these exact names; asking for real time here would add a suffix to
// them.
BENCHMARK(ReplayMonthWithRecording)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplayMonthWithoutRecording)->Unit(benchmark::kMillisecond);

} // namespace

std::map<bool, ReplayFigures>& figures() {
    static std::map<bool, ReplayFigures> value;
    return value;
}

// Keeps the events and passes no recorder, so the store handed in only fills the parameter. The
// events are moved out of the temporary reading, not copied.
std::vector<SimEvent> replayEvents() {
    return replayOnce(false, true, std::make_shared<InMemorySessionStore>()).kept;
}

} // namespace LiveSimReplayBench
