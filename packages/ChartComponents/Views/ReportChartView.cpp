/*
 * Holds one report chart of five kinds in a variant and repaints it whole on each paint event,
 * with the matching paint function. Painting also records where the clickable parts landed, and a
 * mouse release is tested against those records. A hit changes only the view's own state, the
 * emphasised series or the hidden average line, and asks for a repaint that shows it; the chart
 * data stays untouched.
 */
#include "ChartComponents/Views/ReportChartView.h"

#include <QMouseEvent>
#include <QPainter>

namespace ChartComponents {

ReportChartView::ReportChartView(Data data, ChartStyle style, QWidget* parent)
    : Themed<QWidget>(parent), data_(std::move(data)), style_(std::move(style)) {}

void ReportChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF area = rect();
    // Cleared before each paint because the line chart appends its entries; without this, old
    // rectangles would pile up and no longer match the series by index.
    hitAreas_ = {};
    std::visit(
        [&](const auto& chart) {
            using T = std::decay_t<decltype(chart)>;
            if constexpr (std::is_same_v<T, DonutChartData>) paintDonutChart(painter, area, chart, style_, *this);
            if constexpr (std::is_same_v<T, HorizontalBarChartData>)
                paintHorizontalBarChart(painter, area, chart, style_, *this);
            if constexpr (std::is_same_v<T, LineChartData>) paintLineChart(painter, area, chart, style_, *this, emphasis_, &hitAreas_);
            if constexpr (std::is_same_v<T, RangeBarChartData>)
                paintRangeBarChart(painter, area, chart, style_, *this, userHidAverageLine_, &hitAreas_);
            if constexpr (std::is_same_v<T, PerformanceLevelBarData>)
                paintPerformanceLevelBar(painter, area, chart, style_, *this);
        },
        data_);
}

void ReportChartView::mouseReleaseEvent(QMouseEvent* event) {
    // Clicks land where the last paint put the line chart's entries and the
    // range chart's switch.
    const QPointF at = event->position();
    if (const auto* line = std::get_if<LineChartData>(&data_)) {
        // Entry i belongs to series i. Before the first paint the list is empty, so a click does
        // nothing.
        for (std::size_t i = 0; i < hitAreas_.summaryEntries.size() && i < line->series.size(); ++i) {
            if (hitAreas_.summaryEntries[i].contains(at)) {
                emphasis_.toggle(line->series[i].name);
                update();
                return;
            }
        }
    } else if (hitAreas_.averageSwitch && hitAreas_.averageSwitch->contains(at)) {
        userHidAverageLine_ = !userHidAverageLine_;
        update();
    }
}

} // namespace ChartComponents

#include "moc_ReportChartView.cpp"
