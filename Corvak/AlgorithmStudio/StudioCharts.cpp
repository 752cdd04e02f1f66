/*
 * Turns prepared rows into configured chart widgets, one free function per chart and no state
 * between calls. Each function splits its rows into parallel lists, one value per row, and hands
 * them to the chart with a matching list of keys. Most charts use the row's position as key and
 * attach the text separately, either through a lookup for long series or as categories for bars;
 * progress uses real time instead. The lists must keep equal length and order, since position
 * alone ties a value to its label.
 */
#include "Corvak/AlgorithmStudio/StudioCharts.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include "AlgorithmStudioKit/StudioFormatting.h"
#include "ChartKit/Chart.h"

#include <QDate>

#include <chrono>

namespace Corvak {

using namespace AlgorithmStudioKit;
using ChartKit::ChartColor;
using PeloxComponents::ColorRole;

namespace {

// Index keys read back as the run's own labels, so long series need no
// category per entry on the axis.
std::function<QString(double)> labelAt(QStringList labels) {
    // The labels move into the returned function, which therefore stays valid after the chart
    // function's own list is gone.
    return [labels = std::move(labels)](double key) {
        // An axis may ask for a key between two entries, so the nearest one is used: with three
        // labels, 1.4 gives the second label and 2.6 rounds to 3, which is past the end and gives
        // an empty text.
        const auto index = static_cast<qsizetype>(std::llround(key));
        return index >= 0 && index < labels.size() ? labels[index] : QString();
    };
}

// Gives 0, 1, 2 for a count of three and an empty list for zero. Entries are thus evenly spaced,
// and a gap in time between two of them takes no room on the axis.
std::vector<double> indexKeys(std::size_t count) {
    std::vector<double> keys(count);
    for (std::size_t index = 0; index < count; ++index) keys[index] = static_cast<double>(index);
    return keys;
}

// Holds the setup the charts share. With a parent, Qt deletes the chart along with it; with a null
// parent the caller owns the returned widget.
ChartKit::Chart* newChart(const QString& name, int minimumHeight, QWidget* parent) {
    auto* chart = new ChartKit::Chart(parent);
    chart->setObjectName(name);
    chart->setMinimumHeight(minimumHeight);
    chart->setValueAxis({.side = ChartKit::AxisSide::leading});
    return chart;
}

} // namespace

QWidget* closePriceChart(const std::vector<StudioCandlePoint>& source, QWidget* parent) {
    // Thinned once, before the lists are built, so that labels, lows, highs and closes all
    // describe the same candles.
    const auto candles = thinned(source);
    auto* chart = newChart(QStringLiteral("closePriceChart"), 300, parent);
    chart->setAccessibleName(QStringLiteral("Close price with each bar's high-low range"));
    QStringList labels;
    std::vector<double> lows, highs, closes;
    for (const auto& candle : candles) {
        // Keeps the text up to the minute: "2025-06-02T13:30:00Z" becomes "2025-06-02T13:30". A
        // shorter timestamp is kept whole.
        labels << QString::fromStdString(candle.timestamp.substr(0, 16));
        lows.push_back(candle.low);
        highs.push_back(candle.high);
        closes.push_back(candle.close);
    }
    chart->setNumericKeys({.desiredTickCount = 6, .gridLines = false, .format = labelAt(labels)});
    const auto keys = indexKeys(candles.size());
    // The band and the line use the same keys, so each close sits within the range of its own bar.
    // The band gets no name, while the line is named.
    chart->addBand(QString(), {.fill = ChartColor::role(ColorRole::brandAccent, 0.15)}).setData(keys, lows, highs);
    chart->addLine(QStringLiteral("Close"), {.color = ChartColor::role(ColorRole::brandAccent), .width = 2})
        .setData(keys, closes);
    return chart;
}

QWidget* equityChart(const std::vector<StudioEquityPoint>& equitySource, const std::vector<StudioEquityPoint>& benchmarkSource,
                     QWidget* parent) {
    const auto equity = thinned(equitySource);
    const auto benchmark = thinned(benchmarkSource);
    auto* chart = newChart(QStringLiteral("equityChart"), 300, parent);
    QStringList labels;
    // Both series start at key 0, and the longer one supplies the labels so that every position
    // has one. With 100 equity points and 120 benchmark points, key 110 would have no text if the
    // equity labels were used. On equal length the equity labels win.
    for (const auto& point : equity.size() >= benchmark.size() ? equity : benchmark)
        labels << QString::fromStdString(point.label);
    chart->setNumericKeys({.desiredTickCount = 6, .gridLines = false, .format = labelAt(labels)});
    const auto values = [](const std::vector<StudioEquityPoint>& points) {
        std::vector<double> list;
        for (const auto& point : points) list.push_back(point.equity);
        return list;
    };
    chart->addLine(QStringLiteral("Strategy"), {.color = ChartColor::role(ColorRole::brandAccent), .width = 2})
        .setData(indexKeys(equity.size()), values(equity));
    // Without benchmark points there is a single line, so neither a second series nor a legend is
    // added.
    if (!benchmark.empty()) {
        chart->addLine(QStringLiteral("Benchmark"), {.color = ChartColor::role(ColorRole::secondaryText),
                                                     .width = 1.5,
                                                     .dashPattern = {6, 4}})
            .setData(indexKeys(benchmark.size()), values(benchmark));
        chart->setLegend(ChartKit::LegendPlacement::topLeading);
    }
    return chart;
}

QWidget* metricBarChart(const std::vector<MetricBar>& bars, QWidget* parent) {
    auto* chart = newChart(QStringLiteral("metricBarChart"), 240, parent);
    chart->setOrientation(ChartKit::ChartOrientation::horizontal);
    QStringList labels;
    std::vector<double> values;
    std::vector<int> colors;
    for (const auto& bar : bars) {
        labels << bar.name + QStringLiteral("  ") + bar.valueText;
        values.push_back(bar.value);
        // The number is an index into the colour list given to addBars below, so the two must stay
        // in the same order: 2.5 gives 0 for success, -1.5 gives 1 for error, and zero gives 2 for
        // the neutral colour.
        colors.push_back(bar.value > 0 ? 0 : bar.value < 0 ? 1 : 2);
    }
    chart->setCategoryKeys({.labels = labels});
    // Keeps zero on the axis even when all values lie far from it, such as 40 to 45, so that bar
    // lengths can be compared and the sign can be seen.
    chart->setValueRangeIncludesZero(true);
    chart->addBars(QString(), {.colors = {ChartColor::role(ColorRole::success), ChartColor::role(ColorRole::error),
                                          ChartColor::role(ColorRole::secondaryText)}})
        .setData(indexKeys(bars.size()), values, colors);
    return chart;
}

QWidget* progressChart(const std::vector<RunProgressPoint>& points, QWidget* parent) {
    auto* chart = newChart(QStringLiteral("progressChart"), 240, parent);
    chart->setDateKeys({.desiredTickCount = 4, .gridLines = false});
    // The range is fixed, so a run at 20 percent looks one fifth done; a range fitted to the data
    // would stretch it to the full height.
    chart->setValueRange(ChartKit::ValueRange{0, 100});
    std::vector<double> keys, percents;
    for (const auto& point : points) {
        // Date keys are seconds since the clock's epoch. The floating-point duration keeps the
        // fraction, so 1500 milliseconds become 1.5 and events within one second stay apart.
        keys.push_back(std::chrono::duration<double>(point.timestamp.time_since_epoch()).count());
        percents.push_back(point.percent);
    }
    chart->addLine(QStringLiteral("Progress"), {.color = ChartColor::role(ColorRole::info), .width = 2})
        .setData(keys, percents);
    return chart;
}

QWidget* dailyRangeChart(const std::vector<StudioRangePoint>& ranges, QWidget* parent) {
    auto* chart = newChart(QStringLiteral("dailyRangeChart"), 260, parent);
    QStringList labels;
    std::vector<double> lows, highs, averages;
    for (const auto& range : ranges) {
        // A day of the candles ("2025-06-02") reads as a shown day ("Jun 2").
        const auto label = QString::fromStdString(range.label);
        const auto day = QDate::fromString(label, Qt::ISODate);
        // A label that doesn't parse as an ISO date gives an invalid QDate and is shown unchanged.
        labels << (day.isValid() ? PeloxDesignSystem::DisplayFormat::dayMonth(day) : label);
        lows.push_back(range.min);
        highs.push_back(range.max);
        averages.push_back(range.average);
    }
    // Each day gets its own category here, with no thinning and no label lookup, so the labels
    // must match the ranges one for one.
    chart->setCategoryKeys({.labels = labels});
    chart->setBarFill(0.55);
    const auto keys = indexKeys(ranges.size());
    // These bars run from the day's low to its high instead of starting at zero. The average
    // points reuse the same keys, which places each one on its own day's bar.
    chart->addBars(QStringLiteral("Range"), {.colors = {ChartColor::role(ColorRole::brandAccent, 0.3)}})
        .setRanges(keys, lows, highs);
    chart->addPoints(QStringLiteral("Average close"), {.color = ChartColor::role(ColorRole::brandAccent)})
        .setData(keys, averages);
    return chart;
}

} // namespace Corvak
