// Peak memory of a historical replay: the source fetches the bars, builds a
// snapshot per bar with a trailing window of up to 2,000 candles, and
// releases them all to a reader. With windows that share the bars' storage
// the peak grows with the number of bars; with copied windows (the
// reference, measured at one week only) it grows with bars times the window.
// Allocations are counted by support/PeakMemory.h.
#include "support/LiveSimFixture.h"
#include "support/PeakMemory.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

struct Measurement {
    double bars = 0;
    double peakMegabytes = 0;
};

std::map<std::string, Measurement>& measurements() {
    static std::map<std::string, Measurement> values;
    return values;
}

void measure(benchmark::State& state, int days, bool copyWindows, const std::string& label) {
    const auto market = BenchSupport::makeLiveSimMarket(days);
    // The synthetic market itself is the fixture, not the replay.
    const auto baseline = BenchSupport::liveHeapBytes();
    std::size_t released = 0;
    for (auto _ : state) {
        BenchSupport::restartHeapPeak();
        auto source = BenchSupport::makeSyntheticSource(market, copyWindows);
        released = BenchSupport::drainCount(source->snapshots(LiveSimKit::MarketReplayRequest::historical(
            {"SPY"}, SignalKit::Timeframe::m1, market.first, market.last, false, false, 0)));
    }
    if (released != market.market->snapshots.size()) {
        state.SkipWithError("the replay did not release every bar");
        return;
    }
    const double megabytes = static_cast<double>(BenchSupport::peakHeapBytes() - baseline) / (1024.0 * 1024.0);
    state.counters["bars"] = static_cast<double>(released);
    state.counters["peak_MB"] = megabytes;
    measurements()[label] = Measurement{static_cast<double>(released), megabytes};
}

void ReplayPeakWeekShared(benchmark::State& state) {
    measure(state, 5, false, "week");
}
void ReplayPeakMonthShared(benchmark::State& state) {
    measure(state, 21, false, "month");
}
void ReplayPeakQuarterShared(benchmark::State& state) {
    measure(state, 63, false, "quarter");
}
void ReplayPeakWeekCopied(benchmark::State& state) {
    measure(state, 5, true, "week copied");
}

BENCHMARK(ReplayPeakWeekShared)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplayPeakMonthShared)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplayPeakQuarterShared)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplayPeakWeekCopied)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const auto& m = measurements();
    if (m.count("week") && m.count("month") && m.count("quarter")) {
        const auto& week = m.at("week");
        std::printf("\nPeak memory of a replay (2,000-candle windows):\n");
        for (const char* name : {"week", "month", "quarter"}) {
            const auto& value = m.at(name);
            std::printf("  %-8s %7.0f bars  %8.1f MB  %6.2f KB per bar\n", name, value.bars, value.peakMegabytes,
                        value.peakMegabytes * 1024 / value.bars);
        }
        const auto& quarter = m.at("quarter");
        std::printf("  quarter / week: %.1fx the memory for %.1fx the bars (linear when equal)\n",
                    quarter.peakMegabytes / week.peakMegabytes, quarter.bars / week.bars);
        if (m.count("week copied")) {
            const auto& copied = m.at("week copied");
            std::printf("  copied windows at one week: %.1f MB, %.1fx the shared peak\n", copied.peakMegabytes,
                        copied.peakMegabytes / week.peakMegabytes);
        }
    }
    benchmark::Shutdown();
    return 0;
}
