// Walking an account's whole history back in 364-day windows against the fake
// broker on loopback, with 20 ms added to every answer, as the account
// workspace does for each account: orders, then transactions of all fifteen
// types.
//
// Two accounts: one opened 25 years ago with no activity at all (every window
// back to 2000 is asked, once per type), and one busy for the last 5 years
// (the walk stops three empty windows after its oldest rows). Each is walked
// with the transaction types of a window sent 4 at a time, and one at a time
// for comparison. Every run checks the rows it read and the requests it made,
// so a fast but wrong run fails; the program prints requests made and wall
// time of each.
//
// The broker and its accounts are made in SchwabBackfillBenchmarkBroker.cpp.
#include "SchwabBackfillBenchmarkSupport.h"
#include "support/ComparisonReporter.h"

#include "Corvak/Schwab/SchwabAccountService.h"

#include "platform/Concurrency/WaitFor.h"

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace SchwabBackfillBench;

struct Walk {
    std::size_t rows = 0;
    int requests = 0;
};

std::map<std::string, Walk>& walks() {
    static std::map<std::string, Walk> recorded;
    return recorded;
}

void Backfill(benchmark::State& state, const char* label, const char* hash, int concurrentTypes, std::size_t expectedRows,
              int expectedRequests) {
    auto service = makeService(concurrentTypes);
    Walk walk;
    for (auto _ : state) {
        const int before = requestCount();
        auto orders = Concurrency::waitFor(service->fetchOrders(QString::fromLatin1(hash)), std::chrono::minutes(5));
        auto transactions =
            Concurrency::waitFor(service->fetchTransactionHistory(QString::fromLatin1(hash)), std::chrono::minutes(5));
        if (!orders || !*orders || !transactions || !*transactions) {
            state.SkipWithError("the backfill failed");
            break;
        }
        walk.rows = (*orders)->size() + (*transactions)->transactions.size();
        walk.requests = requestCount() - before;
        if (walk.rows != expectedRows || walk.requests != expectedRequests) {
            std::fprintf(stderr, "rows %zu (expected %zu), requests %d (expected %d)\n", walk.rows, expectedRows,
                         walk.requests, expectedRequests);
            state.SkipWithError("the backfill read the wrong rows or made the wrong requests");
            break;
        }
    }
    state.counters["requests"] = walk.requests;
    state.counters["rows"] = static_cast<double>(walk.rows);
    walks()[label] = walk;
}

// 25 windows back to 2000; orders once each, transactions once per type.
constexpr int emptyRequests = 25 + 25 * 15;
// Rows reach back five years: five windows and a part, then three empty ones.
constexpr int busyWindows = 9;
constexpr int busyRequests = busyWindows + busyWindows * 15;
constexpr std::size_t busyRows = busyYears * (ordersPerYear + transactionsPerYear);

} // namespace

BENCHMARK_CAPTURE(Backfill, EmptyAccount25YearsConcurrent, "EmptyAccount25YearsConcurrent", emptyHash, 4, 0, emptyRequests)
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Backfill, EmptyAccount25YearsSequential, "EmptyAccount25YearsSequential", emptyHash, 1, 0, emptyRequests)
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Backfill, BusyAccount5YearsConcurrent, "BusyAccount5YearsConcurrent", busyHash, 4, busyRows, busyRequests)
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Backfill, BusyAccount5YearsSequential, "BusyAccount5YearsSequential", busyHash, 1, busyRows, busyRequests)
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\n%-44s %10s %12s\n", "backfill (20 ms per answer)", "requests", "wall time");
    const auto fullName = [](const std::string& label) {
        return "Backfill/" + label + "/iterations:1/real_time";
    };
    for (const auto& [name, walk] : walks()) {
        const auto seconds = reporter.seconds(fullName(name));
        std::printf("%-44s %10d %12s\n", name.c_str(), walk.requests,
                    seconds ? BenchSupport::ComparisonReporter::durationText(*seconds).c_str() : "-");
    }
    reporter.printSpeedupHeader("4 at a time", "one by one");
    reporter.printSpeedup("empty account, 25 years", "Backfill/EmptyAccount25YearsConcurrent/iterations:1/real_time",
                          "Backfill/EmptyAccount25YearsSequential/iterations:1/real_time");
    reporter.printSpeedup("busy account, 5 years", "Backfill/BusyAccount5YearsConcurrent/iterations:1/real_time",
                          "Backfill/BusyAccount5YearsSequential/iterations:1/real_time");
    return reporter.anyFailed() ? 1 : 0;
}
