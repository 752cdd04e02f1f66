// Reading account history as the trader client does: decoding a list of
// 10,000 orders and one of 50,000 transactions into their typed values, and
// hashing them into sets to drop the entries that overlapping history
// windows repeat; each beside plain nlohmann parsing of the same bytes.
//
// Every run checks what it produced (the number of values, the number left
// after de-duplication), so a fast but wrong run fails. At the end the program
// prints each typed step against the plain parse of the same list.
#include "TraderHistoryFixture.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <unordered_set>

namespace {

namespace Schemas = SchwabTraderAPI::Components::Schemas;

// The gap between a count and its unique number is what de-duplication must drop: 1,000 orders
// here and 5,000 transactions below. Keep each unique number above zero and no larger than its
// count, because the fixture picks the repeats modulo that number.
constexpr std::size_t orderCount = 10'000;
constexpr std::size_t uniqueOrders = 9'000;
constexpr std::size_t transactionCount = 50'000;
constexpr std::size_t uniqueTransactions = 45'000;

// Generated on the first call and kept, so the three order benchmarks read identical bytes. main
// asks for both lists before the benchmarks run, which keeps the generating out of the timings.
const TraderBench::History& orders() {
    static const auto history = TraderBench::ordersJson(orderCount, uniqueOrders);
    return history;
}

const TraderBench::History& transactions() {
    static const auto history = TraderBench::transactionsJson(transactionCount, uniqueTransactions);
    return history;
}

// Call it after the loop, when the iteration count is final. Twenty iterations over 10,000 orders
// give 200,000 values, which kIsRate then divides by the elapsed time.
void setRates(benchmark::State& state, const TraderBench::History& history) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * history.bytes.size()));
    state.counters["values/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * history.count), benchmark::Counter::kIsRate);
}

// The baseline for the typed steps. The top level of the JSON is an array, so size() counts its
// entries.
void plainParse(benchmark::State& state, const TraderBench::History& history) {
    for (auto _ : state) {
        auto json = nlohmann::json::parse(history.bytes);
        if (json.size() != history.count) {
            state.SkipWithError("nlohmann parsed the wrong number of values");
            // SkipWithError only marks the run as failed; the loop has to be left explicitly.
            break;
        }
        benchmark::DoNotOptimize(json);
    }
    setRates(state, history);
}

template <typename T>
void typedDecode(benchmark::State& state, const TraderBench::History& history) {
    // Built once before the loop, so that setting up the options is not part of the decode time.
    const auto options = SchwabTraderAPI::decoderOptions();
    for (auto _ : state) {
        auto values = Coding::decode<std::vector<T>>(history.bytes, options);
        // The failed decode is tested first, since only a successful one has a size to read. The
        // two failures report different messages.
        if (!values || values->size() != history.count) {
            state.SkipWithError(values ? "the typed decode produced the wrong number of values"
                                       : values.error().message().c_str());
            break;
        }
        benchmark::DoNotOptimize(values);
    }
    setRates(state, history);
}

// Times the whole path from bytes to set, so the extra over typedDecode is the cost of hashing,
// comparing and copying. T needs equality and a hash from SchwabTraderAPI::Hash that agree with
// each other.
template <typename T>
void decodeHashDeduplicate(benchmark::State& state, const TraderBench::History& history) {
    const auto options = SchwabTraderAPI::decoderOptions();
    for (auto _ : state) {
        auto values = Coding::decode<std::vector<T>>(history.bytes, options);
        if (!values) {
            state.SkipWithError(values.error().message().c_str());
            break;
        }
        // The set copies values out of the vector and keeps one of each equal group: 10,000 orders
        // must leave 9,000. More would mean that repeats no longer compare equal after decoding,
        // fewer that distinct entries were merged.
        std::unordered_set<T, SchwabTraderAPI::Hash> unique(values->begin(), values->end());
        if (unique.size() != history.unique) {
            state.SkipWithError("de-duplication kept the wrong number of values");
            break;
        }
        benchmark::DoNotOptimize(unique);
    }
    setRates(state, history);
}

// These function names become the benchmark names, and main looks the times up as the list name
// plus "NlohmannParse", "TypedDecode" or "DecodeHashDeduplicate". Rename one side alone and the
// comparison is silently left out.
void OrdersNlohmannParse(benchmark::State& state) { plainParse(state, orders()); }
void OrdersTypedDecode(benchmark::State& state) { typedDecode<Schemas::Order>(state, orders()); }
void OrdersDecodeHashDeduplicate(benchmark::State& state) {
    decodeHashDeduplicate<Schemas::Order>(state, orders());
}
void TransactionsNlohmannParse(benchmark::State& state) { plainParse(state, transactions()); }
void TransactionsTypedDecode(benchmark::State& state) { typedDecode<Schemas::Transaction>(state, transactions()); }
void TransactionsDecodeHashDeduplicate(benchmark::State& state) {
    decodeHashDeduplicate<Schemas::Transaction>(state, transactions());
}

// All six share one time unit, so the ratios main prints need no conversion.
BENCHMARK(OrdersNlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(OrdersTypedDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(OrdersDecodeHashDeduplicate)->Unit(benchmark::kMillisecond);
BENCHMARK(TransactionsNlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(TransactionsTypedDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(TransactionsDecodeHashDeduplicate)->Unit(benchmark::kMillisecond);

// Prints as the console reporter does and also keeps the times by name, for main to compare once
// all runs are over.
class ComparingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // A failed run is left out, so its time can't enter a ratio.
            if (!run.error_occurred) {
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows; anything left over ends the program before a list
    // is generated.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Evaluating these arguments generates both lists. Megabytes here are millions of bytes.
    std::printf("Orders: %zu (%zu unique), %.2f MB; transactions: %zu (%zu unique), %.2f MB\n", orderCount,
                uniqueOrders, static_cast<double>(orders().bytes.size()) / 1e6, transactionCount, uniqueTransactions,
                static_cast<double>(transactions().bytes.size()) / 1e6);
    ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& times = reporter.times;
    for (const char* list : {"Orders", "Transactions"}) {
        const std::string name(list);
        // A filter or a failed run can leave a name out; the at() calls below would throw without
        // all three.
        if (times.count(name + "NlohmannParse") && times.count(name + "TypedDecode") &&
            times.count(name + "DecodeHashDeduplicate")) {
            const double plain = times.at(name + "NlohmannParse");
            // Times relative to the plain parse: 60 ms against 40 ms prints 1.50 x.
            std::printf("%s: typed decode %.2f x, decode + hash + de-duplicate %.2f x the plain nlohmann parse\n",
                        list, times.at(name + "TypedDecode") / plain, times.at(name + "DecodeHashDeduplicate") / plain);
        }
    }
    benchmark::Shutdown();
    return 0;
}
