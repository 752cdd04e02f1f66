// One replot of a studio-sized chart (1200 x 600: 2,000 one-minute candles
// over five sessions, three indicator lines and 300 trade marks, each mark a
// dashed rule, a halo and a marker), beside a bare QPainter pass that draws
// the same rectangles, lines, polylines and markers into an image of the same
// size, measured in the same run.
//   - Replot/chart: the chart's replot with an immediate repaint, the path a
//     live update takes once its data is in.
//   - Update/chart: the same after handing every series new data (setData on
//     the existing series), for reference.
//   - Paint/bare: the bare pass.
// Targets: a replot takes at most 3 times the bare pass and under 8 ms. The
// program prints both figures, the ratio, whether the targets are met, and
// the machine's load average (the machine may be shared). A run fails when
// the chart does not hold every candle, line point and mark it was given.
//
// The data, the chart's runs and the bare pass have a file each.
#include "support/ComparisonReporter.h"

#include <QApplication>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double replotTargetRatio = 3;
constexpr double replotTargetMilliseconds = 8;

QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("unknown");
    }
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto replot = reporter.seconds("Replot/chart");
    const auto update = reporter.seconds("Update/chart");
    const auto bare = reporter.seconds("Paint/bare");
    if (replot && bare) {
        const double ratio = *replot / *bare;
        const double milliseconds = *replot * 1e3;
        std::printf("\nstudio chart replot %s, bare QPainter pass %s: %.2fx the bare pass\n",
                    BenchSupport::ComparisonReporter::durationText(*replot).c_str(),
                    BenchSupport::ComparisonReporter::durationText(*bare).c_str(), ratio);
        if (update) {
            std::printf("  with new data in every series first: %s\n",
                        BenchSupport::ComparisonReporter::durationText(*update).c_str());
        }
        std::printf("  target at most %.0fx the bare pass: %s; target under %.0f ms: %s\n", replotTargetRatio,
                    ratio <= replotTargetRatio ? "met" : "NOT MET", replotTargetMilliseconds,
                    milliseconds < replotTargetMilliseconds ? "met" : "NOT MET");
        std::printf("  load average (1, 5, 15 min): %s\n", qPrintable(loadAverage()));
    }
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
