#pragma once

#include <optional>

// The gallery's rings and gauges, painted through the chart layer's ring
// painters: the ring chart (a graded arc from 12 o'clock with its figure,
// label, subtitle and description), the ring percent gauge (a half ring with
// tick marks and its figure under the arch), the student comparison gauge (a
// horizontal track among peers with five tick labels and an interpretation
// line) and the demo screen that shows the two gauges side by side.
//
// Where a style colour equals the default style's, the gauge takes the
// theme's colour instead (the ring percent gauge first tries the colour
// written in its data).

#include <QWidget>

#include "ChartComponents/Gallery/GaugeModels.h"
#include "ChartComponents/Views/ChartStyle.h"
#include "PeloxComponents/Theme/Themed.h"

class QStackedWidget;

namespace ChartComponents {

// The style's colour, or `fallback` when it equals the default style's `defaultColor`.
QColor effectiveStyleColor(const ChartKit::ChartColor& color, const ChartKit::ChartColor& defaultColor,
                           const QColor& fallback, const PeloxComponents::ResolvedTheme& theme);

class RingChartView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit RingChartView(RingChartData data, ChartStyle style = ChartStyle::defaultStyle(),
                           bool animationsEnabled = false, QWidget* parent = nullptr);
    const RingChartData& data() const { return m_data; }
    // The two gradient stops for the data's percentage.
    QList<QColor> ringColors() const;
    QSize sizeHint() const override { return {240, 280}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RingChartData m_data;
    ChartStyle m_style;
};

class RingPercentView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit RingPercentView(RingPercentData data, ChartStyle style = ChartStyle::defaultStyle(),
                             bool animationsEnabled = false, QWidget* parent = nullptr);
    // The gauge of one percentage: one decimal place, five ticks, the figure
    // shown without a label, in the given colours or else the report tokens'
    // accent (arc) and secondary label colour (track and ticks).
    RingPercentView(double percent, bool animate, std::optional<ChartKit::ChartColor> primaryColor = std::nullopt,
                    std::optional<ChartKit::ChartColor> secondaryColor = std::nullopt, QWidget* parent = nullptr);
    const RingPercentData& data() const { return m_data; }
    const ChartStyle& style() const { return m_style; }
    bool animationsEnabled() const { return m_animationsEnabled; }
    QColor effectivePrimaryColor() const;
    QColor effectiveSecondaryColor() const;
    QColor effectiveTextColor() const;
    QSize sizeHint() const override { return {300, 170}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RingPercentData m_data;
    ChartStyle m_style;
    bool m_animationsEnabled = false;
};

class StudentComparisonGauge : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit StudentComparisonGauge(StudentComparisonData data, ChartStyle style = ChartStyle::defaultStyle(),
                                    bool animationsEnabled = false, QWidget* parent = nullptr);
    const StudentComparisonData& data() const { return m_data; }
    QColor effectivePrimaryColor() const;
    QColor effectiveSecondaryColor() const;
    QSize sizeHint() const override { return {320, 150}; }
    QSize minimumSizeHint() const override { return {240, 130}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StudentComparisonData m_data;
    ChartStyle m_style;
};

// The two ways of showing one percentile: "Arc Gauge", "Horizontal Gauge" or "Both Options".
class StudentComparisonChartDemo : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit StudentComparisonChartDemo(QWidget* parent = nullptr);
    int selectedOption() const { return m_option; }
    void selectOption(int option);
    QWidget* arcCard() const { return m_arc; }
    QWidget* horizontalCard() const { return m_horizontal; }

private:
    int m_option = 0;
    QWidget* m_arc = nullptr;
    QWidget* m_horizontal = nullptr;
};

} // namespace ChartComponents
