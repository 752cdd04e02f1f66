// The studio chart's model for 10,000 candles, three 10,000-point lines and
// 300 trade marks, rebuilt on every chart update, beside the 16 ms of a
// frame. Printed beside the same build from candles that arrive out of order
// (the only case that sorts), measured in the same run. A run fails unless
// the model kept every bar, line and mark.
#include "LiveSimStudioKit/CandlestickChartModel.h"
#include "support/ComparisonReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using namespace LiveSimStudioKit;

constexpr int candleCount = 10'000;

struct ChartInputs {
    std::vector<SignalKit::Candle> candles;
    std::vector<ChartOverlay> overlays;
    std::vector<ChartAnnotation> annotations;
};

ChartInputs makeInputs(bool shuffled) {
    ChartInputs inputs;
    const auto start = Clock::fromEpochMilliseconds(1'770'000'000'000);
    double price = 500;
    for (int i = 0; i < candleCount; ++i) {
        const double next = price + 0.15 * std::sin(i / 37.0);
        inputs.candles.push_back({start + std::chrono::minutes(i), price, std::max(price, next) + 0.05,
                                  std::min(price, next) - 0.05, next, 1000.0 + i % 50});
        price = next;
    }
    for (const auto role : {ChartOverlayRole::vwap, ChartOverlayRole::ema20, ChartOverlayRole::ema50}) {
        ChartOverlay line{displayName(role), {}, role};
        for (const auto& candle : inputs.candles) {
            line.points.push_back({candle.timestamp, candle.close});
        }
        inputs.overlays.push_back(std::move(line));
    }
    for (int i = 0; i < 300; ++i) {
        const auto& candle = inputs.candles[static_cast<std::size_t>(i * candleCount / 300)];
        inputs.annotations.push_back(
            {{}, candle.timestamp, candle.close, "ENTRY", i % 2 ? ChartAnnotationKind::exit : ChartAnnotationKind::entry});
    }
    if (shuffled) {
        // Neighbouring pairs swapped: out of order everywhere, as a worst case for the order check.
        for (std::size_t i = 0; i + 1 < inputs.candles.size(); i += 2) {
            std::swap(inputs.candles[i], inputs.candles[i + 1]);
        }
    }
    return inputs;
}

void build(benchmark::State& state, bool shuffled) {
    const auto inputs = makeInputs(shuffled);
    std::size_t kept = 0;
    for (auto _ : state) {
        const auto model = CandlestickChartModel::build(inputs.candles, inputs.overlays, inputs.annotations,
                                                        candleCount, {});
        kept = model.visibleCandles.size() + model.visibleOverlays.size() + model.visibleAnnotations.size();
        benchmark::DoNotOptimize(model.priceRange);
    }
    if (kept != candleCount + 3 + 300) {
        state.SkipWithError("the model did not keep every bar, line and mark");
    }
}

void BuildChartModel(benchmark::State& state) {
    build(state, false);
}
void BuildChartModelFromUnorderedCandles(benchmark::State& state) {
    build(state, true);
}

BENCHMARK(BuildChartModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildChartModelFromUnorderedCandles)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ordered = reporter.seconds("BuildChartModel");
    const auto unordered = reporter.seconds("BuildChartModelFromUnorderedCandles");
    if (ordered) {
        const double micro = *ordered * 1e6;
        std::printf("\nchart model, 10,000 bars, 3 lines, 300 marks: %.1f us, %.1f %% of a 16 ms frame\n", micro,
                    micro / 16000.0 * 100.0);
        if (unordered) {
            std::printf("  from candles out of order (sorted first): %.1f us\n", *unordered * 1e6);
        }
    }
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
