// The trade-forensics dashboard over 50,000 saved transactions: decoding the
// cached blobs, projecting every option leg with its share of the net cash,
// pairing the rows into position episodes and summing the dataset up, beside
// a plain JSON parse (nlohmann, no typed decoding) of the same blobs. The
// dashboard must find one option row per transaction.
#include "support/ComparisonReporter.h"
#include "support/TradeForensicsFixture.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

constexpr std::size_t transactionCount = 50'000;

void Dashboard50k(benchmark::State& state) {
    const auto history = BenchSupport::makeForensicsHistory(transactionCount);
    TradeForensicsKit::TradeForensicsDashboardData dashboard;
    for (auto _ : state) {
        dashboard = TradeForensicsKit::TradeForensicsDataService::buildDashboard(history.records, {}, 12, 12);
        benchmark::DoNotOptimize(dashboard);
    }
    // One option row per transaction, and every round trip paired.
    if (dashboard.summary.optionTradeRows != static_cast<int>(transactionCount) ||
        dashboard.summary.pairedBuckets != static_cast<int>(transactionCount / 2)) {
        state.SkipWithError("the dashboard did not project and pair every round trip");
        return;
    }
    state.counters["rows"] = dashboard.summary.optionTradeRows;
    state.counters["paired"] = dashboard.summary.pairedBuckets;
}

void PlainParse50k(benchmark::State& state) {
    const auto history = BenchSupport::makeForensicsHistory(transactionCount);
    std::size_t elements = 0;
    for (auto _ : state) {
        elements = 0;
        for (const auto& blob : history.blobs) {
            const auto parsed = nlohmann::json::parse(blob);
            elements += parsed.size();
        }
        benchmark::DoNotOptimize(elements);
    }
    if (elements != transactionCount) {
        state.SkipWithError("the parse did not see every transaction");
    }
}

BENCHMARK(Dashboard50k)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(PlainParse50k)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto dashboard = reporter.seconds("Dashboard50k/min_time:1.000");
    const auto parse = reporter.seconds("PlainParse50k/min_time:1.000");
    if (dashboard && parse) {
        std::printf("\n50,000 transactions: dashboard %s, plain JSON parse %s (%.1fx the parse)\n",
                    BenchSupport::ComparisonReporter::durationText(*dashboard).c_str(),
                    BenchSupport::ComparisonReporter::durationText(*parse).c_str(), *dashboard / *parse);
    }
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
