// The result views' own cost on a large tool result: finding and flattening
// the records and extracting the price bars from a 5 MB historicals-and-
// positions answer, printed beside a plain JSON parse of the same text (the
// floor every presentation of the result pays first). Every run checks what
// it found, so a fast but wrong run fails.
#include "support/ComparisonReporter.h"

#include "RobinhoodKit/RobinhoodBars.h"
#include "RobinhoodKit/RobinhoodRecords.h"
#include "RobinhoodKit/RobinhoodValue.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr std::size_t targetBytes = 5'000'000;
constexpr int barsPerSymbol = 390;

struct Result {
    std::string text;
    std::size_t bars = 0;
    std::size_t positions = 0;
};

// Per-symbol objects holding one-minute bars, and a list of positions beside them.
const Result& result() {
    static const Result made = [] {
        Result r;
        std::string symbols;
        std::string positions;
        for (int s = 0; r.text.size() + symbols.size() + positions.size() < targetBytes; ++s) {
            std::string bars;
            for (int i = 0; i < barsPerSymbol; ++i) {
                const long long t = 1'700'000'000LL + 60LL * i;
                bars += (i ? "," : "") + std::string("{\"begins_at\":") + std::to_string(t) + ",\"open_price\":\"" +
                        std::to_string(100 + i % 7) + ".25\",\"high_price\":\"" + std::to_string(101 + i % 7) + ".5\",\"low_price\":\"" +
                        std::to_string(99 + i % 7) + ".75\",\"close_price\":\"" + std::to_string(100 + i % 5) +
                        ".5\",\"volume\":" + std::to_string(1000 + i) + ",\"interpolated\":false}";
                ++r.bars;
            }
            symbols += (s ? "," : "") + std::string("{\"symbol\":\"S") + std::to_string(s) + "\",\"historicals\":[" + bars + "]}";
            positions += (s ? "," : "") + std::string("{\"symbol\":\"S") + std::to_string(s) +
                         "\",\"quantity\":\"10\",\"instrument\":{\"type\":\"stock\",\"tradeable\":true}}";
            ++r.positions;
        }
        r.text = "{\"data\":{\"results\":[" + symbols + "],\"positions\":[" + positions + "]}}";
        return r;
    }();
    return made;
}

void PlainJsonParse(benchmark::State& state) {
    const auto& r = result();
    for (auto _ : state) {
        auto value = RobinhoodKit::RobinhoodValue::parse(r.text);
        if (!value) state.SkipWithError("the result did not parse");
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * r.text.size()));
}
BENCHMARK(PlainJsonParse)->Unit(benchmark::kMillisecond);

void ParseRecordsAndBars(benchmark::State& state) {
    const auto& r = result();
    for (auto _ : state) {
        const auto value = RobinhoodKit::RobinhoodValue::parse(r.text);
        if (!value) {
            state.SkipWithError("the result did not parse");
            break;
        }
        const auto records = RobinhoodKit::records(*value);
        const auto series = RobinhoodKit::RobinhoodBars::series(*value);
        std::size_t bars = 0;
        for (const auto& s : series) bars += s.bars.size();
        // The longest list of objects is the first symbol's bars (the bar arrays outnumber the positions).
        if (!records || records->size() != static_cast<std::size_t>(barsPerSymbol) || series.size() != r.positions || bars != r.bars) {
            state.SkipWithError("records or bars were not all found");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * r.text.size()));
}
BENCHMARK(ParseRecordsAndBars)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto parse = reporter.seconds("PlainJsonParse");
    const auto full = reporter.seconds("ParseRecordsAndBars");
    if (parse && full) {
        std::printf("%.1f MB result: parse %.2f ms; parse, records and bars %.2f ms (records and bars alone: %.2f ms)\n",
                    static_cast<double>(result().text.size()) / 1e6, *parse * 1e3, *full * 1e3, (*full - *parse) * 1e3);
    }
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
