#pragma once

// The five report charts, painted into any QPainter: a screen's widget, a
// chart section's bitmap. Each paints its whole body into the rectangle (the
// titled panel, the plot through the chart layer as vectors, the summary
// rows) with the theme of `scope`, the widget whose theme the chart takes;
// the chart layer's plot is made as a hidden child of `scope` for the paint.
// When the data cannot be drawn the chart shows its one-sentence message in
// place of the plot. UI thread only.

#include <optional>
#include <vector>

#include <QRectF>

#include "ChartComponents/DonutChartData.h"
#include "ChartComponents/HorizontalBarChartData.h"
#include "ChartComponents/LineChartData.h"
#include "ChartComponents/PerformanceLevelBarData.h"
#include "ChartComponents/RangeBarChartData.h"
#include "ChartComponents/Views/ChartStyle.h"

class QPainter;
class QWidget;

namespace ChartComponents {

void paintDonutChart(QPainter& painter, const QRectF& rect, const DonutChartData& data, const ChartStyle& style,
                     QWidget& scope);
void paintHorizontalBarChart(QPainter& painter, const QRectF& rect, const HorizontalBarChartData& data,
                             const ChartStyle& style, QWidget& scope);
// The places a view answers clicks on, as the last paint laid them out: the
// line chart's summary entries (in series order) and the range chart's switch.
struct ChartHitAreas {
    std::vector<QRectF> summaryEntries;
    std::optional<QRectF> averageSwitch;
};

void paintLineChart(QPainter& painter, const QRectF& rect, const LineChartData& data, const ChartStyle& style,
                    QWidget& scope, const LineSeriesEmphasis& emphasis = {}, ChartHitAreas* hitAreas = nullptr);
void paintRangeBarChart(QPainter& painter, const QRectF& rect, const RangeBarChartData& data, const ChartStyle& style,
                        QWidget& scope, bool userHidAverageLine = false, ChartHitAreas* hitAreas = nullptr);
void paintPerformanceLevelBar(QPainter& painter, const QRectF& rect, const PerformanceLevelBarData& data,
                              const ChartStyle& style, QWidget& scope);

// The summary number of the horizontal bar chart: the locale's grouping and
// between 0 and 2 fraction digits ("1,234.57", "5").
QString summaryNumber(double value, const QLocale& locale);

} // namespace ChartComponents
