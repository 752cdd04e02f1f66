// The straddle back-test over 1,000,000 synthetic daily bars, in nanoseconds
// per bar, beside the one ATR pass over the same bars that every run makes
// first: the walk of the trades should cost a small multiple of that pass.
// The run checks what it computed: trades must open and the metrics must count
// every one of them.
#include "support/ComparisonReporter.h"

#include "StraddleKit/StraddleBacktestEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>

namespace {

using MeanReversionCore::Candle;
using StraddleKit::StraddleBacktestEngine;

constexpr std::size_t barCount = 1'000'000;

// A noisy walk pulled back to 200, one bar a day, so the legs leave by every
// rule and trades follow each other.
const std::vector<Candle>& bars() {
    static const std::vector<Candle> candles = [] {
        std::mt19937_64 random(29);
        std::normal_distribution<double> noise(0, 1.5);
        std::vector<Candle> made;
        made.reserve(barCount);
        double close = 200;
        for (std::size_t i = 0; i < barCount; ++i) {
            close = std::max(5.0, close + 0.05 * (200 - close) + noise(random));
            const double range = 1 + std::fabs(noise(random));
            made.push_back(Candle::make(static_cast<std::int64_t>(i) * 86'400'000, close, close + range,
                                        close - range, close));
        }
        return made;
    }();
    return candles;
}

void perBar(benchmark::State& state) {
    state.counters["ns/bar"] = benchmark::Counter(static_cast<double>(barCount) * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void EngineRun(benchmark::State& state) {
    const auto& candles = bars();
    StraddleKit::StraddleConfig config;
    // Capital deep enough that losses never stop the trading: every stretch of
    // the series is walked by trades, the costly path.
    config.initialCapital = 1e12;
    std::size_t trades = 0;
    for (auto _ : state) {
        const auto results = StraddleBacktestEngine::run(candles, "SYN", config, {});
        trades = results.trades.size();
        if (trades == 0 || results.metrics.totalTrades != static_cast<std::int64_t>(trades)) {
            state.SkipWithError("the run made no trades, or its metrics miss some");
        }
        benchmark::DoNotOptimize(results.metrics.finalEquity);
    }
    state.counters["trades"] = static_cast<double>(trades);
    perBar(state);
}

void AtrPass(benchmark::State& state) {
    const auto& candles = bars();
    for (auto _ : state) {
        const auto atr = StraddleBacktestEngine::atrSeries(candles, 14);
        benchmark::DoNotOptimize(atr.back());
    }
    perBar(state);
}

BENCHMARK(EngineRun)->Unit(benchmark::kMillisecond);
BENCHMARK(AtrPass)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto run = reporter.seconds("EngineRun");
    const auto atr = reporter.seconds("AtrPass");
    if (run && atr) {
        std::printf("\nstraddle engine: %.1f ns per bar; the ATR pass alone: %.1f ns per bar (%.1fx)\n",
                    *run * 1e9 / barCount, *atr * 1e9 / barCount, *run / *atr);
    }
    return reporter.anyFailed() ? 1 : 0;
}
