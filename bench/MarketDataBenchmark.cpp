// Decoding a whole option chain, the market-data body the application reads
// most, against plain nlohmann parsing of the same bytes; and equality and
// hashing of a whole decoded chain.
//
// The chain is generated (OptionChainFixture.h): 8 expirations x 200 strikes,
// calls and puts, every contract member filled. Each run reports MB/s and
// contracts/s, and checks the number of contracts (and for equality and
// hashing the result), so a fast but wrong run fails. At the end the program
// prints the typed decode's time against the plain parse's, with the target
// (the typed decode costs at most 1.5 times the plain parse).
#include "OptionChainFixture.h"

#include "market-data-api/Components/Schemas/OptionChain.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <string>

namespace {

using SchwabMarketDataAPI::Components::Schemas::OptionChain;
using MarketDataBench::contractCount;

const std::string& chainBytes() {
    static const std::string bytes = MarketDataBench::optionChainJson();
    return bytes;
}

void setRates(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * chainBytes().size()));
    state.counters["contracts/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * contractCount), benchmark::Counter::kIsRate);
}

void NlohmannParse(benchmark::State& state) {
    const auto& bytes = chainBytes();
    for (auto _ : state) {
        auto json = nlohmann::json::parse(bytes);
        std::size_t contracts = 0;
        for (const auto* side : {&json["callExpDateMap"], &json["putExpDateMap"]}) {
            for (const auto& [expiration, strikes] : side->items()) {
                for (const auto& [strike, list] : strikes.items()) {
                    contracts += list.size();
                }
            }
        }
        if (contracts != contractCount) {
            state.SkipWithError("nlohmann parsed the wrong number of contracts");
            break;
        }
        benchmark::DoNotOptimize(json);
    }
    setRates(state);
}

void CodingParseJson(benchmark::State& state) {
    const auto& bytes = chainBytes();
    for (auto _ : state) {
        auto json = Coding::parseJson(bytes);
        if (!json || json->at("callExpDateMap").size() != MarketDataBench::expirationCount) {
            state.SkipWithError("parseJson parsed the wrong document");
            break;
        }
        benchmark::DoNotOptimize(json);
    }
    setRates(state);
}

void TypedOptionChainDecode(benchmark::State& state) {
    const auto& bytes = chainBytes();
    const auto options = SchwabMarketDataAPI::decoderOptions();
    for (auto _ : state) {
        auto chain = Coding::decode<OptionChain>(bytes, options);
        if (!chain) {
            state.SkipWithError(chain.error().message().c_str());
            break;
        }
        if (MarketDataBench::countContracts(*chain) != contractCount) {
            state.SkipWithError("the typed decode produced the wrong number of contracts");
            break;
        }
        benchmark::DoNotOptimize(chain);
    }
    setRates(state);
}

const OptionChain& decodedChain() {
    static const OptionChain chain = Coding::decode<OptionChain>(chainBytes(), SchwabMarketDataAPI::decoderOptions()).value();
    return chain;
}

void OptionChainEquality(benchmark::State& state) {
    const OptionChain& chain = decodedChain();
    const OptionChain copy = chain;
    for (auto _ : state) {
        const bool equal = chain == copy;
        if (!equal) {
            state.SkipWithError("a chain differs from its copy");
            break;
        }
        benchmark::DoNotOptimize(equal);
    }
    setRates(state);
}

void OptionChainHashing(benchmark::State& state) {
    const OptionChain& chain = decodedChain();
    const auto expected = SchwabMarketDataAPI::hashValue(MarketDataBench::makeOptionChain());
    for (auto _ : state) {
        const auto hash = SchwabMarketDataAPI::hashValue(chain);
        if (hash != expected) {
            state.SkipWithError("the decoded chain hashes unlike the generated one");
            break;
        }
        benchmark::DoNotOptimize(hash);
    }
    setRates(state);
}

BENCHMARK(NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(CodingParseJson)->Unit(benchmark::kMillisecond);
BENCHMARK(TypedOptionChainDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(OptionChainEquality)->Unit(benchmark::kMillisecond);
BENCHMARK(OptionChainHashing)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the comparison at the end.
class ComparingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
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
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    std::printf("Option chain: %zu contracts, %.2f MB of JSON\n", contractCount,
                static_cast<double>(chainBytes().size()) / 1e6);
    ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& times = reporter.times;
    if (times.count("NlohmannParse") && times.count("TypedOptionChainDecode")) {
        const double ratio = times.at("TypedOptionChainDecode") / times.at("NlohmannParse");
        std::printf("Typed OptionChain decode: %.2f x the plain nlohmann parse (target: at most 1.50) %s\n", ratio,
                    ratio <= 1.5 ? "- met" : "- NOT met");
        if (times.count("OptionChainEquality") && times.count("OptionChainHashing")) {
            std::printf("Whole-chain equality: %.2f x, hashing: %.2f x the typed decode\n",
                        times.at("OptionChainEquality") / times.at("TypedOptionChainDecode"),
                        times.at("OptionChainHashing") / times.at("TypedOptionChainDecode"));
        }
    }
    benchmark::Shutdown();
    return 0;
}
