// Two saved runs side by side: a grid of metric name, run A and run B under a
// header of the two version labels, the better value of each metric marked
// with a check and the success colour, and a "Better value" legend. Each
// metric row reads to accessibility tools as its label with the spoken
// comparison as description.
#pragma once

#include "Corvak/Persistence/BacktestComparison.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace Corvak {

class BacktestCompareTable : public QWidget {
    Q_OBJECT

public:
    BacktestCompareTable(const BacktestRun& runA, const BacktestRun& runB, QWidget* parent = nullptr);

    const std::vector<ComparedMetric>& rows() const { return m_rows; }
    // The value label of a row and side (0 for A, 1 for B).
    QLabel* valueLabel(std::size_t row, int side) const;
    QLabel* metricLabel(std::size_t row) const;

private:
    std::vector<ComparedMetric> m_rows;
    std::vector<QLabel*> m_metricLabels;
    std::vector<QLabel*> m_valueLabels;
};

} // namespace Corvak
