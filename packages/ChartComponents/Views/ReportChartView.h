#pragma once

// A widget that shows one report chart, painted by the same code that draws
// the chart into a PDF, with the widget's theme. The line chart's summary
// entries and the range chart's average-line switch answer clicks.

#include <functional>
#include <variant>

#include <QWidget>

#include "ChartComponents/Views/ReportCharts.h"
#include "PeloxComponents/Theme/Themed.h"

namespace ChartComponents {

class ReportChartView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    using Data = std::variant<DonutChartData, HorizontalBarChartData, LineChartData, RangeBarChartData,
                              PerformanceLevelBarData>;

    explicit ReportChartView(Data data, ChartStyle style = ChartStyle::defaultStyle(), QWidget* parent = nullptr);

    const Data& data() const { return data_; }
    const LineSeriesEmphasis& emphasis() const { return emphasis_; }
    bool userHidAverageLine() const { return userHidAverageLine_; }
    // Where the last paint put the clickable parts.
    const ChartHitAreas& hitAreas() const { return hitAreas_; }

    QSize sizeHint() const override { return {420, 340}; }
    QSize minimumSizeHint() const override { return {280, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Data data_;
    ChartStyle style_;
    LineSeriesEmphasis emphasis_;
    bool userHidAverageLine_ = false;
    ChartHitAreas hitAreas_;
};

} // namespace ChartComponents
