// The replay benchmark's hand-off: the events of one replay pushed through a
// stream to a reading task, the cost of delivery alone, so its share of the
// replay shows beside it.
#include "LiveSimReplayBenchmarkSupport.h"

#include "LiveSimKit/engine/runtime/SimStream.h"
#include "platform/Concurrency/WaitFor.h"

#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <vector>

namespace {

using namespace LiveSimKit;
using namespace LiveSimReplayBench;

// The events of one replay, handed through a stream to a reader: the cost of
// delivery alone.
void EventHandOff(benchmark::State& state) {
    static const auto events = replayEvents();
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

BENCHMARK(EventHandOff)->Unit(benchmark::kMillisecond);

} // namespace
