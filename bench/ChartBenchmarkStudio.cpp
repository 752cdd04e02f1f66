// The chart benchmark's studio chart: one replot of the studio's price chart
// (candles, VWAP, EMA 20, EMA 50 dashed, and each trade mark as a dashed rule,
// a halo and a marker) with an immediate repaint, and the same after handing
// every series new data. A run fails when the chart does not hold every
// candle, line point and mark it was given.
#include "ChartBenchmarkSupport.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Plot/CandlePlottable.h"

#include <QVBoxLayout>
#include <QWidget>

#include <qcustomplot.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace ChartBench;
using ChartKit::ChartColor;
using PeloxComponents::ColorRole;

// The studio's price chart: candles, VWAP, EMA 20, EMA 50 (dashed), and each
// trade mark as a dashed rule, a halo and a marker.
struct StudioChart {
    QWidget window;
    // Created without a parent; adding it to the layout below makes it a child of window, which
    // then deletes it. The series pointers that follow point at objects the chart hands out by
    // reference and are not deleted here.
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
        // The order of these three additions matters: feed() addresses the lines by position, 0
        // for VWAP, 1 for EMA 20 and 2 for EMA 50.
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
        // Data goes in before the window is shown and replotted, and all of this runs in the
        // constructor, so building the chart and its first drawing stay outside the timed loops.
        feed();
        window.resize(chartSize);
        window.show();
        // Finds the plot among the chart's descendants by object name. The name has to match the
        // one the chart gives its plot, because the pointer is used directly from here on.
        plot = chart->findChild<QCustomPlot*>(QStringLiteral("chartPlot"));
        plot->replot(QCustomPlot::rpImmediateRefresh);
    }

    // Replaces the data of the existing series rather than adding new ones, so repeated calls
    // leave the point counts unchanged and holdsEverything() still matches after many iterations.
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
        // Sorts the plottables by type and counts what each holds. A graph drawn with connecting
        // lines counts towards the indicator lines; of the other graphs only those with a name
        // count as marks, so unnamed helper graphs do not inflate the total.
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
        // Expects 2,000 candles, 3 x 2,000 = 6,000 line points and 150 entries plus 150 exits =
        // 300 marks. It compares counts, not values.
        return candlesHeld == candleCount && linePoints == 3 * candleCount && marks == markCount;
    }
};

void ReplotChart(benchmark::State& state) {
    StudioChart studio;
    for (auto _ : state) {
        // The immediate refresh repaints the widget within this call. A queued refresh would leave
        // the painting to the event loop, which does not run here, and the timing would miss it.
        studio.plot->replot(QCustomPlot::rpImmediateRefresh);
    }
    // Checked once after the loop, when the clock has stopped, so the walk over the plottables
    // costs nothing in the figure.
    if (!studio.holdsEverything()) {
        state.SkipWithError("the chart does not hold every candle, line point and mark");
    }
}

// Differs from ReplotChart only by the feed() inside the loop, so the gap between the two figures
// is roughly the cost of handing over the data.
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

// ChartBenchmark.cpp looks the results up by these exact names; with Replot/chart renamed it would
// print no comparison at all.
BENCHMARK(ReplotChart)->Name("Replot/chart")->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateChart)->Name("Update/chart")->Unit(benchmark::kMillisecond);

} // namespace
