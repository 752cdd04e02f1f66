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
    std::visit(
        [&](const auto& chart) {
            using T = std::decay_t<decltype(chart)>;
            if constexpr (std::is_same_v<T, DonutChartData>) paintDonutChart(painter, area, chart, style_, *this);
            if constexpr (std::is_same_v<T, HorizontalBarChartData>)
                paintHorizontalBarChart(painter, area, chart, style_, *this);
            if constexpr (std::is_same_v<T, LineChartData>) paintLineChart(painter, area, chart, style_, *this, emphasis_);
            if constexpr (std::is_same_v<T, RangeBarChartData>)
                paintRangeBarChart(painter, area, chart, style_, *this, userHidAverageLine_);
            if constexpr (std::is_same_v<T, PerformanceLevelBarData>)
                paintPerformanceLevelBar(painter, area, chart, style_, *this);
        },
        data_);
}

void ReportChartView::mouseReleaseEvent(QMouseEvent* event) {
    // The interactive rows sit at the foot of the chart: the line chart's
    // entries (left to right, in series order) and the range chart's switch.
    const QPointF at = event->position();
    if (at.y() < height() - 60) return;
    if (const auto* line = std::get_if<LineChartData>(&data_)) {
        if (line->series.empty()) return;
        const double slot = std::max(1.0, (width() - 24.0) / static_cast<double>(line->series.size()));
        const auto index = std::min(line->series.size() - 1, static_cast<std::size_t>(std::max(0.0, at.x() - 12) / slot));
        emphasis_.toggle(line->series[index].name);
        update();
    } else if (const auto* range = std::get_if<RangeBarChartData>(&data_); range && range->offersAverageSwitch()) {
        userHidAverageLine_ = !userHidAverageLine_;
        update();
    }
}

} // namespace ChartComponents
