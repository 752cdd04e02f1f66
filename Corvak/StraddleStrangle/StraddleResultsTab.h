// The results tab: the last run's metric tiles, its equity curve and its
// trades, each opening into both legs' entry, exit and P&L, or "No Results"
// before a run.
#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QStackedWidget;
class QStandardItemModel;
class QTreeView;

namespace Corvak {

class StraddleEquityChart;
class StraddleViewModel;

class StraddleResultsTab : public QWidget {
    Q_OBJECT
public:
    explicit StraddleResultsTab(StraddleViewModel* model, QWidget* parent = nullptr);

private:
    void refresh();

    StraddleViewModel* m_model;
    QStackedWidget* m_pages;
    QGridLayout* m_tiles;
    StraddleEquityChart* m_chart;
    QLabel* m_tradesTitle;
    QStandardItemModel* m_tradeModel;
    QTreeView* m_trades;
    QWidget* m_noTrades;
};

} // namespace Corvak
