// The results tab: the last run's three metric cards (returns and risk,
// trades, the call and put legs, each with its hint), its equity curve and
// its trades, each opening into both legs' entry, exit and P&L, or "No
// Results" before a run. The trade list's columns are resizable.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

class QVBoxLayout;
class QLabel;
class QStackedWidget;
class QStandardItemModel;
class QTreeView;

namespace Corvak {

class StraddleEquityChart;
class StraddleViewModel;

class StraddleResultsTab : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit StraddleResultsTab(StraddleViewModel* model, QWidget* parent = nullptr);
    void themeDidChange() override;

private:
    void refresh();
    void paintSymbols();

    StraddleViewModel* m_model;
    QStackedWidget* m_pages;
    QVBoxLayout* m_cards;
    StraddleEquityChart* m_chart;
    QLabel* m_tradesTitle;
    QStandardItemModel* m_tradeModel;
    QTreeView* m_trades;
    QWidget* m_noTrades;
};

} // namespace Corvak
