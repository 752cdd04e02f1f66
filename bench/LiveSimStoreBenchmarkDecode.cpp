// The session store benchmark's reference for the read: decoding the stored
// JSON of the one-month run's first 10,000 events without the store.
#include "LiveSimStoreBenchmarkSupport.h"

#include "platform/Coding/Decoder.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

namespace {

using namespace LiveSimKit;
using namespace LiveSimStoreBench;

void DecodeEventJson10k(benchmark::State& state) {
    const ReadFixture& fixture = readFixture();
    for (auto _ : state) {
        std::vector<SimEvent> events;
        events.reserve(fixture.storedJson.size());
        for (const auto& json : fixture.storedJson) {
            auto decoded = Coding::decode<SimEvent>(json);
            if (!decoded) {
                state.SkipWithError("a stored event did not decode");
                return;
            }
            events.push_back(std::move(*decoded));
        }
        if (events.size() != readCount) {
            state.SkipWithError("not 10,000 events");
            break;
        }
        benchmark::DoNotOptimize(events);
    }
    state.counters["events"] = static_cast<double>(readCount);
}

BENCHMARK(DecodeEventJson10k)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
