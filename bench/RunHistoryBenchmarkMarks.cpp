// The run history benchmark's imported chart: entry and exit marks of 1,000
// positions on 2,000 candles, placed through a time index of the candles,
// beside scanning every candle for each mark.
#include "RunHistoryBenchmarkSupport.h"

#include "LiveSimStudioKit/ChartAnnotations.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace RunHistoryBench;

struct Chart {
    std::vector<SignalKit::Candle> candles;
    std::vector<LiveSimKit::VirtualPosition> positions;
};

// 2,000 one-minute candles and 1,000 closed positions across them, with no
// underlying prices, so every mark is placed at a candle.
const Chart& importedChart() {
    static const Chart chart = [] {
        Chart made;
        for (int i = 0; i < 2000; ++i) {
            const double price = 400 + std::sin(i / 30.0);
            made.candles.push_back({firstBar + std::chrono::minutes(i), price, price + 0.1, price - 0.1, price, 500});
        }
        for (int i = 0; i < 1000; ++i) {
            LiveSimKit::VirtualPosition position;
            position.id = uuid(10000 + i);
            position.symbol = "SPY";
            position.openedAt = firstBar + std::chrono::minutes(2 * i) + 20s;
            position.closedAt = position.openedAt + 7min;
            position.entryPrice = 1;
            position.contracts = 1;
            position.lastPrice = 1.1;
            made.positions.push_back(position);
        }
        return made;
    }();
    return chart;
}

void BM_ImportedMarksWithATimeIndex(benchmark::State& state) {
    const auto& chart = importedChart();
    for (auto _ : state) {
        LiveSimStudioKit::ChartAnnotationList marks;
        const LiveSimStudioKit::CandleTimeIndex index(chart.candles);
        for (const auto& position : chart.positions) {
            marks.addEntry(position, index, position.id);
            marks.addExit(position, index, position.id);
        }
        benchmark::DoNotOptimize(marks.items().data());
    }
}

void BM_ImportedMarksScanningEveryCandle(benchmark::State& state) {
    const auto& chart = importedChart();
    for (auto _ : state) {
        LiveSimStudioKit::ChartAnnotationList marks;
        for (const auto& position : chart.positions) {
            marks.addEntry(position, chart.candles, position.id);
            marks.addExit(position, chart.candles, position.id);
        }
        benchmark::DoNotOptimize(marks.items().data());
    }
}

} // namespace

BENCHMARK(BM_ImportedMarksWithATimeIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportedMarksScanningEveryCandle)->Unit(benchmark::kMicrosecond);
