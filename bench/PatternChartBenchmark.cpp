// The chart block's data work for 10,000 samples: the check against the kind
// plus arranging the samples into series, beside a 16 ms frame
// ("frame_percent"). Two shapes: one trend of 10,000 points, and a comparison
// of 5 series over 2,000 categories. Each run checks the samples passed.
#include "PeloxPatternKit/Data/ChartData.h"
#include "PeloxPatternKit/Data/ChartSeries.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace PeloxPatternKit;

constexpr double frameMicroseconds = 16000;

std::vector<ChartSample> samples(int seriesCount) {
    constexpr int total = 10000;
    std::vector<ChartSample> out;
    out.reserve(total);
    const int categories = total / seriesCount;
    for (int c = 0; c < categories; ++c) {
        for (int s = 0; s < seriesCount; ++s) {
            const int i = c * seriesCount + s;
            out.push_back({"obs-" + std::to_string(i), "day-" + std::to_string(c), "series-" + std::to_string(s),
                           100 + (i % 37) * 0.5, std::nullopt});
        }
    }
    return out;
}

void CheckAndBuild(benchmark::State& state, ChartKind kind, int seriesCount) {
    const std::vector<ChartSample> data = samples(seriesCount);
    bool valid = true;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        valid = !ChartData::validationMessage(data, kind).has_value();
        ChartSeriesSet set = buildChartSeries(data, kind);
        benchmark::DoNotOptimize(set);
    }
    const double microseconds = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["frame_percent"] =
        microseconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) /
        frameMicroseconds * 100.0;
    if (!valid) {
        state.SkipWithError("the samples did not pass the check");
    }
}

BENCHMARK_CAPTURE(CheckAndBuild, trend, ChartKind::trend, 1)->Name("ChartBlock/trend10000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckAndBuild, comparison, ChartKind::comparisonBar, 5)
    ->Name("ChartBlock/comparison5x2000")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
