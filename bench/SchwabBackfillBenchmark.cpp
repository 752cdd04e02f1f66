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
#include "support/ComparisonReporter.h"

#include "Corvak/Schwab/SchwabAccountService.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "testing/FakeSchwab/FakeSchwab.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

using Json = Coding::Json;
using namespace std::chrono_literals;

const Clock::Instant now = *Coding::parseIso8601("2024-06-14T16:00:00Z", Coding::FractionalSeconds::forbidden);
constexpr const char* busyHash = "BUSY";
constexpr const char* emptyHash = "EMPTY";
constexpr int busyYears = 5;
constexpr int ordersPerYear = 400;
constexpr int transactionsPerYear = 1500;

const char* typeNames[] = {"TRADE", "RECEIVE_AND_DELIVER", "DIVIDEND_OR_INTEREST", "ACH_RECEIPT", "ACH_DISBURSEMENT",
                           "CASH_RECEIPT", "CASH_DISBURSEMENT", "ELECTRONIC_FUND", "WIRE_OUT", "WIRE_IN", "JOURNAL",
                           "MEMORANDUM", "MARGIN_CALL", "MONEY_MARKET", "SMA_ADJUSTMENT"};

struct Walk {
    std::size_t rows = 0;
    int requests = 0;
};

std::map<std::string, Walk>& walks() {
    static std::map<std::string, Walk> recorded;
    return recorded;
}

class Broker {
public:
    Broker() {
        schwab.latency = 20ms;
        schwab.orders[emptyHash] = {};
        schwab.transactions[emptyHash] = {};
        const auto hour = std::chrono::hours(1);
        for (int i = 0; i < busyYears * ordersPerYear; ++i) {
            const auto at = now - (busyYears * 365 * 24 * hour) * (i + 1) / (busyYears * ordersPerYear + 1);
            schwab.orders[busyHash].push_back(Json{{"orderId", i}, {"enteredTime", *Coding::formatIso8601(at, false)}});
        }
        for (int i = 0; i < busyYears * transactionsPerYear; ++i) {
            const auto at = now - (busyYears * 365 * 24 * hour) * (i + 1) / (busyYears * transactionsPerYear + 1);
            schwab.transactions[busyHash].push_back(Json{{"activityId", i},
                                                         {"type", typeNames[i % 15]},
                                                         {"time", *Coding::formatIso8601(at, false)},
                                                         {"netAmount", 1.5 * i}});
        }
    }

    std::unique_ptr<Corvak::SchwabAccountService> service(int concurrentTypes) {
        SchwabAPIShared::SchwabAPIClientFactory factory({.apiOrigin = schwab.apiOrigin().toStdString()}, transport);
        const SchwabAPIShared::TokenProvider token = []() -> QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>> {
            co_return std::string("bench-token");
        };
        Corvak::SchwabAccountService::Options options;
        options.client = *factory.makeTraderClient(token);
        options.tokenProvider = token;
        options.transport = transport;
        options.apiOrigin = schwab.apiOrigin().toStdString();
        options.clock = &clock;
        options.zone = *SignalKit::MarketTimeZone::named("America/New_York");
        options.maxConcurrentTypes = concurrentTypes;
        return std::make_unique<Corvak::SchwabAccountService>(options);
    }

    Testing::FakeSchwab schwab;
    std::shared_ptr<OpenAPIRuntime::ClientTransport> transport =
        std::make_shared<OpenAPIRuntime::QtNetworkTransport>(std::chrono::milliseconds(30'000));
    Clock::ManualClock clock{now};
};

Broker& broker() {
    static Broker instance;
    return instance;
}

void Backfill(benchmark::State& state, const char* label, const char* hash, int concurrentTypes, std::size_t expectedRows,
              int expectedRequests) {
    auto& fake = broker();
    auto service = fake.service(concurrentTypes);
    Walk walk;
    for (auto _ : state) {
        const int before = fake.schwab.http().requestCount();
        auto orders = Concurrency::waitFor(service->fetchOrders(QString::fromLatin1(hash)), std::chrono::minutes(5));
        auto transactions =
            Concurrency::waitFor(service->fetchTransactionHistory(QString::fromLatin1(hash)), std::chrono::minutes(5));
        if (!orders || !*orders || !transactions || !*transactions) {
            state.SkipWithError("the backfill failed");
            break;
        }
        walk.rows = (*orders)->size() + (*transactions)->transactions.size();
        walk.requests = fake.schwab.http().requestCount() - before;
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
