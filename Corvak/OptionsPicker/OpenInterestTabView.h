// The open-contracts tab: open interest of calls and puts by expiration for
// the picker's symbol inside a two, four or six week window, as grouped bars
// (calls beside puts) over a table with the put/call ratio and volumes, and
// the totals with their lean above.
#pragma once

#include <QWidget>

class QButtonGroup;
class QLabel;
class QTableWidget;

namespace ChartKit {
class BarSeries;
class Chart;
} // namespace ChartKit

namespace Corvak {

class OpenInterestViewModel;

class OpenInterestTabView final : public QWidget {
    Q_OBJECT
public:
    explicit OpenInterestTabView(OpenInterestViewModel* model, QWidget* parent = nullptr);

private:
    void refresh();

    OpenInterestViewModel* m_model;
    QButtonGroup* m_ranges;
    QLabel* m_status;
    QLabel* m_totals;
    ChartKit::Chart* m_chart;
    ChartKit::BarSeries* m_calls;
    ChartKit::BarSeries* m_puts;
    QTableWidget* m_table;
};

} // namespace Corvak
