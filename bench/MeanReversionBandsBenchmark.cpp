// The mean-reversion bands chart for 25 years of daily readings (6,300
// points, none thinned out): handing a new history to the chart and drawing
// it once at its on-screen size, beside the 16 ms of a frame. Printed beside
// the columns alone (the readings turned into the chart's eight series),
// measured in the same run. A run fails unless the chart kept every reading.
#include "Corvak/MeanReversion/MRIBandsChart.h"
#include "ChartKit/Chart.h"
#include "support/ComparisonReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace {

using MeanReversionCore::MeanReversionIndex;

// The summary printed in main spells out 6,300 itself, so change both together.
constexpr int readingCount = 6'300;

// Built from sines alone, so both benchmarks get identical readings. The close swings up to 3
// either side of the mean while the ATR stays between 1 and 2, which gives classify distances of
// both signs and of varying size.
std::vector<MeanReversionIndex::MRIResult> readings() {
    std::vector<MeanReversionIndex::MRIResult> history;
    history.reserve(readingCount);
    const auto start = Clock::fromEpochMilliseconds(1'000'000'000'000);
    const auto config = MeanReversionIndex::Configuration::defaultPreset();
    for (int i = 0; i < readingCount; ++i) {
        const double mean = 100 + 0.02 * i + 5 * std::sin(i / 90.0);
        const double close = mean + 3 * std::sin(i / 7.0);
        const double atr = 1.5 + 0.5 * std::sin(i / 40.0);
        history.push_back(MeanReversionIndex::MRIResult::make(
            start + std::chrono::days(i), close, mean, atr,
            MeanReversionIndex::classify(close - mean, atr, config), config, 50, std::nullopt));
    }
    return history;
}

// Chart and image are made outside the loop, so only setting the history and painting are timed.
// render() paints straight into the image, so no window has to be shown.
void BuildBandsChart(benchmark::State& state) {
    const auto history = readings();
    Corvak::MRIBandsChart chart;
    chart.resize(1100, 220);
    QImage frame(chart.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart.setHistory(history);
        QPainter painter(&frame);
        chart.render(&painter);
    }
    // The axis counts in seconds and the timestamps in milliseconds, hence the division: the first
    // reading lies at 1,000,000,000. The range has to reach both the first and the last reading,
    // and it is checked once, after the timed loop.
    if (chart.chart()->keyAxisRange().lower > Clock::toEpochMilliseconds(history.front().timestamp) / 1000.0 ||
        chart.chart()->keyAxisRange().upper < Clock::toEpochMilliseconds(history.back().timestamp) / 1000.0) {
        state.SkipWithError("the chart did not keep every reading");
    }
}

void BandsColumnsOnly(benchmark::State& state) {
    const auto history = readings();
    std::size_t kept = 0;
    for (auto _ : state) {
        const auto columns = Corvak::bandsColumns(history);
        kept = columns.keys.size();
        // Nothing else reads the column values, so this stops the compiler from dropping the work
        // that fills them.
        benchmark::DoNotOptimize(columns.close.data());
    }
    if (kept != readingCount) {
        state.SkipWithError("the columns did not keep every reading");
    }
}

// main looks the results up by these two function names, so renaming one means changing the string
// there as well.
BENCHMARK(BuildBandsChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BandsColumnsOnly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Keeps a platform the user has chosen and otherwise needs no display. It must come before
    // QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A command-line filter can leave a benchmark out, so each figure is printed only if its time
    // was recorded.
    if (const auto chart = reporter.seconds("BuildBandsChart")) {
        const double milli = *chart * 1e3;
        std::printf("\nbands chart, 6,300 readings, set and drawn: %.2f ms, %.0f %% of a 16 ms frame\n", milli,
                    milli / 16.0 * 100.0);
        if (const auto columns = reporter.seconds("BandsColumnsOnly")) {
            std::printf("  of which the eight series from the readings: %.3f ms\n", *columns * 1e3);
        }
    }
    benchmark::Shutdown();
    // A failed check becomes a non-zero exit code, so a script can notice it.
    return reporter.anyFailed() ? 1 : 0;
}
