// The live tab: the stream status with its symbol and "Refresh Chain", then
// the first state that applies: fetching the chain, the chain's error with
// "Retry", the live quote, or "No Live Chain" with "Refresh Chain". The quote
// shows as a board of widgets (the underlying's last price, the days to
// expiry and the strikes; with a contract also the cost at the ask and the
// bid, each leg's mark, bid and ask, and the combined mark with the move it
// takes to break even), then the closed-market notice when no bid is live and
// a grid of both contracts, or "No Contracts Near the Money" when neither leg
// found one. What it shows comes from StraddleTexts; symbols come from the
// icon table in the theme's colours.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace PeloxComponents {
class ThemedText;
}

namespace Corvak {

class StraddleViewModel;

class StraddleLiveTab : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit StraddleLiveTab(StraddleViewModel* model, QWidget* parent = nullptr);
    void themeDidChange() override;

private:
    void refresh();
    // The status line alone, from the stream, the legs and the clock.
    void refreshStatus();
    void showMessage(const QString& symbol, const QString& title, const QString& text, const QString& action);
    void paintSymbols();

    // The section's holder; a store may release it while this tab is still up.
    QPointer<StraddleViewModel> m_model;
    QPushButton* m_refresh;
    QLabel* m_statusSymbol;
    PeloxComponents::ThemedText* m_status;
    QStackedWidget* m_pages;
    QLabel* m_messageSymbol;
    QLabel* m_messageTitle;
    QLabel* m_message;
    QPushButton* m_messageAction;
    QLabel* m_chainNotice;
    QVBoxLayout* m_board;
    QWidget* m_noContracts;
    QWidget* m_closedMarket;
    QLabel* m_closedMarketSymbol;
    QWidget* m_contracts;
    QGridLayout* m_grid;
    // The symbols shown now, repainted in the theme's colours.
    QString m_statusSymbolName;
    PeloxComponents::ColorRole m_statusRole{};
    QString m_messageSymbolName;
};

} // namespace Corvak
