// The panels of a finished back-test: the statistic cards, the line of costs
// between the trade figures and the equity, the equity and drawdown charts,
// the metrics table, the trade distribution counts and the monthly returns
// count. BacktestPanelContents holds every list they show, derived from the
// results holder once per result (not once per read); the panels only show
// what they are handed.
#pragma once

#include "MeanReversionCore/viewmodels/BacktestResultsValues.h"

#include <QGroupBox>
#include <QWidget>

#include <span>
#include <string>
#include <vector>

class QGridLayout;
class QVBoxLayout;

namespace ChartKit {
class AreaSeries;
class Chart;
class LineSeries;
} // namespace ChartKit

namespace MeanReversionCore {
class BacktestResultsViewModel;
}

namespace PeloxComponents {
class ThemedText;
}

namespace Corvak {

struct BacktestPanelContents {
    std::vector<MeanReversionCore::DashboardStat> stats;
    std::string costs;
    std::vector<MeanReversionCore::ChartDataPoint> equity;
    std::vector<MeanReversionCore::ChartDataPoint> drawdown;
    std::vector<MeanReversionCore::MetricRow> metrics;
    std::vector<MeanReversionCore::ZoneDistribution> byZone;
    std::vector<MeanReversionCore::ExitReasonDistribution> byExit;
    std::vector<MeanReversionCore::MonthlyReturn> monthly;

    static BacktestPanelContents from(const MeanReversionCore::BacktestResultsViewModel& results);
};

// A line over an area below it (equity) or an area under a line (drawdown)
// in one colour, over dated points.
class ResultSeriesChart final : public QGroupBox {
    Q_OBJECT
public:
    enum class Kind { equity, drawdown };
    ResultSeriesChart(Kind kind, QWidget* parent = nullptr);
    void setData(std::span<const MeanReversionCore::ChartDataPoint> points);
    ChartKit::Chart* chart() const { return m_chart; }

private:
    ChartKit::Chart* m_chart;
    ChartKit::AreaSeries* m_area;
    ChartKit::LineSeries* m_line;
    // The deepest value shown, which sets the decimals of the axis labels.
    double m_deepest = 0;
};

class BacktestResultPanels final : public QWidget {
    Q_OBJECT
public:
    explicit BacktestResultPanels(QWidget* parent = nullptr);
    void setContents(const BacktestPanelContents& contents);

private:
    QGridLayout* m_stats;
    PeloxComponents::ThemedText* m_costs;
    ResultSeriesChart* m_equity;
    ResultSeriesChart* m_drawdown;
    QGroupBox* m_metricsBox;
    QVBoxLayout* m_metrics;
    PeloxComponents::ThemedText* m_byZone;
    PeloxComponents::ThemedText* m_byExit;
    PeloxComponents::ThemedText* m_months;
};

} // namespace Corvak
