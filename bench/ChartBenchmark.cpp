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
#include "ChartKit/Chart.h"
#include "ChartKit/Plot/CandlePlottable.h"
#include "support/ComparisonReporter.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

using ChartKit::ChartColor;
using PeloxComponents::ColorRole;

constexpr int candleCount = 2000;
constexpr int markCount = 300;
constexpr QSize chartSize(1200, 600);
constexpr double replotTargetRatio = 3;
constexpr double replotTargetMilliseconds = 8;

struct StudioData {
    std::vector<ChartKit::OhlcBar> bars;
    std::vector<double> times;
    std::vector<double> vwap;
    std::vector<double> ema20;
    std::vector<double> ema50;
    std::vector<double> entryTimes, entryPrices, exitTimes, exitPrices, markTimes;
};

// Five sessions of one-minute bars from 9:30 New York time, with a random walk.
StudioData studioData() {
    StudioData data;
    std::mt19937 random(7);
    std::normal_distribution<double> step(0, 0.12);
    const QDateTime firstOpen(QDate(2025, 3, 10), QTime(9, 30), ChartKit::newYorkTimeZone());
    double price = 560;
    double volumeWeighted = 0;
    double ema20 = price;
    double ema50 = price;
    for (int index = 0; index < candleCount; ++index) {
        const int day = index / 390;
        const int minute = index % 390;
        const double time = static_cast<double>(firstOpen.addDays(day).toSecsSinceEpoch()) + minute * 60.0;
        const double open = price;
        price += step(random);
        const double high = std::max(open, price) + std::abs(step(random));
        const double low = std::min(open, price) - std::abs(step(random));
        data.bars.push_back({time, open, high, low, price});
        data.times.push_back(time);
        volumeWeighted = index == 0 ? price : volumeWeighted + (price - volumeWeighted) / (index + 1);
        ema20 += (price - ema20) * 2 / 21;
        ema50 += (price - ema50) * 2 / 51;
        data.vwap.push_back(volumeWeighted);
        data.ema20.push_back(ema20);
        data.ema50.push_back(ema50);
    }
    for (int mark = 0; mark < markCount; ++mark) {
        const auto& bar = data.bars[static_cast<std::size_t>(mark * candleCount / markCount)];
        (mark % 2 == 0 ? data.entryTimes : data.exitTimes).push_back(bar.key);
        (mark % 2 == 0 ? data.entryPrices : data.exitPrices).push_back(bar.close);
        data.markTimes.push_back(bar.key);
    }
    return data;
}

const StudioData& data() {
    static const StudioData studio = studioData();
    return studio;
}

// The studio's price chart: candles, VWAP, EMA 20, EMA 50 (dashed), and each
// trade mark as a dashed rule, a halo and a marker.
struct StudioChart {
    QWidget window;
    ChartKit::Chart* chart = new ChartKit::Chart;
    ChartKit::CandleSeries* candles = nullptr;
    std::vector<ChartKit::LineSeries*> lines;
    ChartKit::RuleSeries* rules = nullptr;
    ChartKit::PointSeries* entries = nullptr;
    ChartKit::PointSeries* exits = nullptr;
    QCustomPlot* plot = nullptr;

    StudioChart() {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(chart);
        chart->setDateKeys();
        chart->setValueAxis({.desiredTickCount = 6,
                             .side = ChartKit::AxisSide::trailing,
                             .format = [](double value) { return QString::number(value, 'f', 1); }});
        candles = &chart->addCandles(QStringLiteral("Price"), {.bodyWidth = 3});
        lines.push_back(&chart->addLine(QStringLiteral("VWAP"), {.color = ChartColor::role(ColorRole::info), .width = 2.4}));
        lines.push_back(
            &chart->addLine(QStringLiteral("EMA20"), {.color = ChartColor::role(ColorRole::accentAmber), .width = 2.2}));
        lines.push_back(&chart->addLine(QStringLiteral("EMA50"), {.color = ChartColor::role(ColorRole::primaryText, 0.7),
                                                                  .width = 2.2,
                                                                  .dashPattern = {6, 3}}));
        rules = &chart->addRules({}, {.axis = ChartKit::RuleAxis::key,
                                      .color = ChartColor::role(ColorRole::success, 0.4),
                                      .width = 1.2,
                                      .dashPattern = {3, 4}});
        const ChartKit::PointHalo halo{ChartColor::role(ColorRole::primaryBackground), 17};
        entries = &chart->addPoints(QStringLiteral("Entry"), {.color = ChartColor::role(ColorRole::success),
                                                              .shape = ChartKit::MarkerShape::triangle,
                                                              .size = 12,
                                                              .halo = halo});
        exits = &chart->addPoints(QStringLiteral("Exit"), {.color = ChartColor::role(ColorRole::error),
                                                           .shape = ChartKit::MarkerShape::square,
                                                           .size = 12,
                                                           .halo = halo});
        feed();
        window.resize(chartSize);
        window.show();
        plot = chart->findChild<QCustomPlot*>(QStringLiteral("chartPlot"));
        plot->replot(QCustomPlot::rpImmediateRefresh);
    }

    void feed() {
        const StudioData& d = data();
        candles->setData(d.bars);
        lines[0]->setData(d.times, d.vwap);
        lines[1]->setData(d.times, d.ema20);
        lines[2]->setData(d.times, d.ema50);
        rules->setData(d.markTimes);
        entries->setData(d.entryTimes, d.entryPrices);
        exits->setData(d.exitTimes, d.exitPrices);
    }

    // Every candle, line point and mark reached the plot.
    bool holdsEverything() const {
        int candlesHeld = 0;
        int linePoints = 0;
        int marks = 0;
        for (int index = 0; index < plot->plottableCount(); ++index) {
            QCPAbstractPlottable* plottable = plot->plottable(index);
            if (auto* candlePlot = qobject_cast<ChartKit::CandlePlottable*>(plottable)) {
                candlesHeld += static_cast<int>(candlePlot->bars().size());
            } else if (auto* graph = qobject_cast<QCPGraph*>(plottable)) {
                if (graph->lineStyle() == QCPGraph::lsLine) {
                    linePoints += graph->dataCount();
                } else if (!graph->name().isEmpty()) {
                    marks += graph->dataCount();
                }
            }
        }
        return candlesHeld == candleCount && linePoints == 3 * candleCount && marks == markCount;
    }
};

void ReplotChart(benchmark::State& state) {
    StudioChart studio;
    for (auto _ : state) {
        studio.plot->replot(QCustomPlot::rpImmediateRefresh);
    }
    if (!studio.holdsEverything()) {
        state.SkipWithError("the chart does not hold every candle, line point and mark");
    }
}

void UpdateChart(benchmark::State& state) {
    StudioChart studio;
    for (auto _ : state) {
        studio.feed();
        studio.plot->replot(QCustomPlot::rpImmediateRefresh);
    }
    if (!studio.holdsEverything()) {
        state.SkipWithError("the chart does not hold every candle, line point and mark");
    }
}

// The same primitives with plain QPainter calls over the chart's plot area,
// with the chart's antialiasing choices: candles and rules crisp, lines and
// markers smooth.
void PaintBare(benchmark::State& state) {
    const StudioData& d = data();
    QImage image(chartSize, QImage::Format_ARGB32_Premultiplied);
    const QRectF area(10, 10, chartSize.width() - 70, chartSize.height() - 40);
    const double firstTime = d.times.front();
    const double lastTime = d.times.back();
    double low = d.bars.front().low;
    double high = d.bars.front().high;
    for (const auto& bar : d.bars) {
        low = std::min(low, bar.low);
        high = std::max(high, bar.high);
    }
    const auto x = [&](double time) { return area.left() + (time - firstTime) / (lastTime - firstTime) * area.width(); };
    const auto y = [&](double price) { return area.bottom() - (price - low) / (high - low) * area.height(); };
    const QColor up(52, 199, 89);
    const QColor down(255, 59, 48);
    const QColor lineColors[3] = {QColor(0, 122, 255), QColor(255, 149, 0), QColor(60, 60, 67, 180)};
    int drawn = 0;

    QVector<QLineF> upWicks, downWicks, segments;
    QVector<QRectF> upBodies, downBodies;
    // One period (3 on, 4 off) of the rules' dash pattern.
    QImage tile(static_cast<int>(std::ceil(area.width())), 7, QImage::Format_ARGB32_Premultiplied);
    std::vector<QPolygonF> polylines(3);
    for (auto _ : state) {
        drawn = 0;
        image.fill(Qt::transparent);
        QPainter painter(&image);
        upWicks.clear();
        downWicks.clear();
        upBodies.clear();
        downBodies.clear();
        for (const auto& bar : d.bars) {
            const double centre = x(bar.key);
            const bool rising = bar.close >= bar.open;
            (rising ? upWicks : downWicks).append(QLineF(centre, y(bar.low), centre, y(bar.high)));
            (rising ? upBodies : downBodies)
                .append(QRectF(QPointF(centre - 1.5, y(bar.open)), QPointF(centre + 1.5, y(bar.close))).normalized());
            ++drawn;
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const auto& [color, wicks, bodies] :
             {std::tuple{up, &upWicks, &upBodies}, std::tuple{down, &downWicks, &downBodies}}) {
            painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::FlatCap));
            painter.drawLines(*wicks);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawRects(*bodies);
        }

        // The lines as the chart strokes dense lines on screen: solid opaque
        // ones as their segments in one call, the dashed translucent one as
        // short polylines that carry the dash pattern on.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        const std::vector<double>* series[3] = {&d.vwap, &d.ema20, &d.ema50};
        for (int line = 0; line < 3; ++line) {
            QPolygonF& polyline = polylines[static_cast<std::size_t>(line)];
            polyline.clear();
            for (std::size_t index = 0; index < d.times.size(); ++index) {
                polyline.append(QPointF(x(d.times[index]), y((*series[line])[index])));
            }
            drawn += static_cast<int>(polyline.size());
            const double width = line == 0 ? 2.4 : 2.2;
            QPen pen(lineColors[line], width, Qt::SolidLine, Qt::FlatCap);
            if (line < 2) {
                segments.clear();
                for (qsizetype index = 1; index < polyline.size(); ++index) {
                    segments.append(QLineF(polyline[index - 1], polyline[index]));
                }
                painter.setPen(pen);
                painter.drawLines(segments);
                continue;
            }
            pen.setDashPattern({6 / width, 3 / width});
            double offset = 0;
            for (qsizetype first = 0; first + 1 < polyline.size(); first += 15) {
                const int count = static_cast<int>(std::min<qsizetype>(16, polyline.size() - first));
                pen.setDashOffset(offset);
                painter.setPen(pen);
                painter.drawPolyline(polyline.constData() + first, count);
                for (int index = 1; index < count; ++index) {
                    offset += QLineF(polyline[first + index - 1], polyline[first + index]).length() / width;
                }
            }
        }

        // The rules as the chart draws them on screen: one period of every
        // rule's dashes in a tile, repeated down the plot by a texture brush
        // (Qt blends translucent one-pixel lines pixel by pixel).
        painter.setRenderHint(QPainter::Antialiasing, false);
        tile.fill(Qt::transparent);
        {
            QPainter tilePainter(&tile);
            for (const double time : d.markTimes) {
                tilePainter.fillRect(QRectF(x(time) - area.left() - 0.6, 0, 1.2, 3), QColor(52, 199, 89, 100));
            }
        }
        painter.setBrushOrigin(area.topLeft());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(tile));
        painter.drawRect(area);
        drawn += static_cast<int>(d.markTimes.size());

        painter.setRenderHint(QPainter::Antialiasing, true);
        for (const auto& [times, prices, color, triangle] :
             {std::tuple{&d.entryTimes, &d.entryPrices, up, true}, std::tuple{&d.exitTimes, &d.exitPrices, down, false}}) {
            for (std::size_t index = 0; index < times->size(); ++index) {
                const QPointF centre(x((*times)[index]), y((*prices)[index]));
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::white);
                painter.drawEllipse(centre, 8.5, 8.5);
                painter.setBrush(color);
                if (triangle) {
                    painter.drawPolygon(QPolygonF{centre + QPointF(-6, 5), centre + QPointF(6, 5), centre + QPointF(0, -6)});
                } else {
                    painter.drawRect(QRectF(centre - QPointF(6, 6), QSizeF(12, 12)));
                }
                ++drawn;
            }
        }
    }
    if (drawn != candleCount + 3 * candleCount + 2 * markCount) {
        state.SkipWithError("the bare pass did not draw every primitive");
    }
}

BENCHMARK(ReplotChart)->Name("Replot/chart")->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateChart)->Name("Update/chart")->Unit(benchmark::kMillisecond);
BENCHMARK(PaintBare)->Name("Paint/bare")->Unit(benchmark::kMillisecond);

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
