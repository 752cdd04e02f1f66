// The auto-research store benchmark's reference: the reads that open the
// night (its row, candidates, every attempt page, the keeps and every page
// of the best attempt's trades) fetched through the back-end client, bodies
// only, without decoding or merging.
#include "AutoResearchStoreBenchmarkSupport.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Concurrency/WaitFor.h"

#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

namespace {

using namespace std::chrono_literals;
using namespace AutoResearchStoreBench;

// The same reads, bodies only.
QCoro::Task<std::size_t> rawFetch(Backend::BackendClient& client) {
    std::size_t bytes = 0;
    const auto t = tag();
    auto one = [&](QString table) { return client.from(table).select().eq(QStringLiteral("tag"), t); };
    bytes += (co_await one(QStringLiteral("autoresearch_nights")).limit(1).execute())->body.size();
    bytes += (co_await one(QStringLiteral("autoresearch_candidates")).execute())->body.size();
    for (int before = nightAttempts + 1; before > 1; before -= 200) {
        bytes += (co_await one(QStringLiteral("autoresearch_attempts"))
                      .lt(QStringLiteral("attempt"), QString::number(before))
                      .order(QStringLiteral("attempt"), false, false)
                      .limit(200)
                      .execute())
                     ->body.size();
    }
    bytes += (co_await one(QStringLiteral("autoresearch_attempts")).eq(QStringLiteral("decision"), QStringLiteral("KEEP")).execute())
                 ->body.size();
    for (int offset = 0; offset <= bestTrades; offset += 1000) {
        bytes += (co_await one(QStringLiteral("autoresearch_trades"))
                      .eq(QStringLiteral("attempt"), QString::number(nightAttempts))
                      .order(QStringLiteral("seq"), true, false)
                      .range(offset, offset + 999)
                      .execute())
                     ->body.size();
    }
    co_return bytes;
}

void NightRawFetch(benchmark::State& state) {
    for (auto _ : state) {
        const auto bytes = Concurrency::waitFor(rawFetch(nightClient()), 120s);
        if (!bytes || *bytes < std::size_t(bestTrades) * 100) {
            state.SkipWithError("the raw fetch did not read the night");
            return;
        }
    }
}
BENCHMARK(NightRawFetch)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
