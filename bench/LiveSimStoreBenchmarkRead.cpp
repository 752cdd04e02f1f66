// The session store benchmark's read: fetchEvents of the one-month run's
// first 10,000 events (LiveSimStoreBenchmarkDecode.cpp decodes the same
// events' stored JSON without the store). Every run checks the events read
// and that the last snapshot got its candles back.
#include "LiveSimStoreBenchmarkSupport.h"

#include "LiveSimKit/store/LiveSimRecordStore.h"
#include "platform/Coding/Encoder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace LiveSimStoreBench {

using namespace LiveSimKit;

// Built on the first call and shared with the decode benchmark, so both work on the same events.
// It is never deleted, which keeps the store open until the process ends.
const ReadFixture& readFixture() {
    static ReadFixture* made = [] {
        auto* fixture = new ReadFixture;
        const MonthRun& run = monthRun();
        // The run must hold at least readCount events, as taking a longer prefix of a span is
        // undefined.
        const auto events = std::span(run.events).first(readCount);
        fixture->store = openAt(fixture->scratch.store());
        if (!writeAll(*fixture->store, events)) {
            std::abort();
        }
        for (const SimEvent& e : events) {
            SimEvent stored = e;
            if (stored.snapshot) {
                stored.snapshot->candleSeries = SignalKit::CandleSeries();
                // Taken from the run's event, since the copy's series has just been emptied. Each
                // snapshot overwrites it, so the last one's series remains.
                fixture->lastSeries = e.snapshot->candleSeries;
            }
            fixture->storedJson.push_back(*Coding::encode(stored));
        }
        return fixture;
    }();
    return *made;
}

} // namespace LiveSimStoreBench

namespace {

using namespace LiveSimKit;
using namespace LiveSimStoreBench;

void FetchEvents10k(benchmark::State& state) {
    // Fetched ahead of the loop, so building the fixture is not timed.
    const ReadFixture& fixture = readFixture();
    const Uuid session = monthRun().session;
    for (auto _ : state) {
        // Asks for the whole session; the count comes to 10,000 because the fixture wrote only
        // that many of its events.
        auto events = fixture.store->fetchEvents(session);
        if (!events || events->size() != readCount) {
            state.SkipWithError("fetchEvents did not return the 10,000 events");
            break;
        }
        const SimEvent* lastSnapshot = nullptr;
        for (const auto& e : *events) {
            lastSnapshot = e.snapshot ? &e : lastSnapshot;
        }
        // A result without a single snapshot fails here too.
        if (!lastSnapshot || !(lastSnapshot->snapshot->candleSeries == fixture.lastSeries)) {
            state.SkipWithError("the last snapshot did not get its candles back");
            break;
        }
        benchmark::DoNotOptimize(events);
    }
    state.counters["events"] = static_cast<double>(readCount);
}

// Real time adds the "/real_time" suffix under which main looks up this result.
BENCHMARK(FetchEvents10k)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
