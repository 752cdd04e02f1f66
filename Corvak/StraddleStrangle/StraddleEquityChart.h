// The equity curve of a straddle run through the chart layer: dates as keys,
// equity in the brand accent as a line. Built once; show()
// hands it a new curve.
#pragma once

#include "StraddleKit/StraddleEquityPoint.h"

#include <QWidget>

#include <vector>

namespace ChartKit {
class LineSeries;
class Chart;
} // namespace ChartKit

namespace Corvak {

class StraddleEquityChart : public QWidget {
    Q_OBJECT
public:
    explicit StraddleEquityChart(QWidget* parent = nullptr);

    void show(const std::vector<StraddleKit::StraddleEquityPoint>& curve);

    // The chart's keys (seconds since 1970) and values for a curve.
    static std::pair<std::vector<double>, std::vector<double>>
    series(const std::vector<StraddleKit::StraddleEquityPoint>& curve);

private:
    ChartKit::Chart* m_chart;
    ChartKit::LineSeries* m_equity;
};

} // namespace Corvak
