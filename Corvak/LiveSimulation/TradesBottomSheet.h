// The trades sheet: "Trade History" with a "Done" button, then the studio's
// closed trades: a summary card (total P&L, win rate, number of trades, and
// "<wins> wins · <losses> losses") above the trade log of the inspector's
// Trades tab. Before any trade has closed it shows "No Trades Yet" alone.
// It owns nothing: it follows the studio's closed positions, and "Done" only
// asks its presenter to close it.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace Corvak {

class LiveSimulationStudioViewModel;

class TradesBottomSheet final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit TradesBottomSheet(LiveSimulationStudioViewModel* studio, QWidget* parent = nullptr);
    void themeDidChange() override;

signals:
    void doneRequested();

private:
    void rebuildSummary();

    LiveSimulationStudioViewModel* m_studio;
    QStackedLayout* m_pages;
    QWidget* m_empty;
    QLabel* m_emptySymbol;
    QWidget* m_trades;
    QVBoxLayout* m_summary;
};

} // namespace Corvak
