#pragma once

// The gallery's plots of functions through the chart layer: the decision
// boundary (labelled points around a dashed rotated ellipse), the parametric
// heart, an area sampled over part of the x scale, an area with no value
// left of 0, two functions in one chart, and the interactive sine plot that
// draws itself in over 1.5 seconds and shows the point under the pointer.

#include <QElapsedTimer>
#include <QWidget>
#include <optional>

#include "ChartComponents/Gallery/PlotModels.h"
#include "ChartComponents/Views/ChartStyle.h"
#include "ChartComponents/Views/Facilities/FacilityPanel.h"

class QTimer;

namespace ChartKit {
class BubbleSeries;
class Chart;
class LineSeries;
} // namespace ChartKit

namespace ChartComponents {

class DecisionBoundaryPlot : public FacilityPanel {
    Q_OBJECT

public:
    explicit DecisionBoundaryPlot(DecisionBoundaryPlotData data, ChartStyle style = ChartStyle::defaultStyle(),
                                  QWidget* parent = nullptr);
    ChartKit::Chart& chart() const { return *m_chart; }

private:
    DecisionBoundaryPlotData m_data;
    ChartKit::Chart* m_chart = nullptr;
};

enum class FunctionPlotKind { parametric, limitedDomain, noValueBelowZero, twoFunctions };

class FunctionPlot : public FacilityPanel {
    Q_OBJECT

public:
    explicit FunctionPlot(FunctionPlotKind kind, ChartStyle style = ChartStyle::defaultStyle(), QWidget* parent = nullptr);
    ChartKit::Chart& chart() const { return *m_chart; }

private:
    ChartKit::Chart* m_chart = nullptr;
};

class InteractiveFunctionPlot : public FacilityPanel {
    Q_OBJECT

public:
    explicit InteractiveFunctionPlot(ChartStyle style = ChartStyle::defaultStyle(), QWidget* parent = nullptr);
    // Shows the curve as it stands `seconds` after it came on screen.
    void showProgress(double seconds);
    void selectX(std::optional<double> x);
    // Off: the curve shows whole at once when it comes on screen (for still pictures).
    void setDrawsIn(bool drawsIn) { m_drawsIn = drawsIn; }
    double drawnUpTo() const { return m_upper; }
    std::optional<double> selectedX() const { return m_selected; }
    ChartKit::Chart& chart() const { return *m_chart; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showSelection();

    ChartKit::Chart* m_chart = nullptr;
    ChartKit::LineSeries* m_curve = nullptr;
    ChartKit::BubbleSeries* m_point = nullptr;
    QTimer* m_timer = nullptr;
    QElapsedTimer m_clock;
    double m_upper = -10;
    bool m_drawsIn = true;
    std::optional<double> m_selected;
};

} // namespace ChartComponents
