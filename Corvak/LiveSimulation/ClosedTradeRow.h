// One closed virtual trade of the studio's trade log. A one-line summary
// (contract kind, symbol, strike, its run when the log keeps several, realised
// P&L, closing time) opens into the
// trade's details: prices, size, side, cost, return and times, and a button
// that copies a plain-text summary to the clipboard. The row's context menu
// copies the same text.
//
// After a copy the button reads "Copied" for 1.5 seconds; copying again in
// that time does not prolong it. The row owns nothing but that flag and
// whether it is open.
#pragma once

#include "LiveSimKit/engine/VirtualPosition.h"
#include "LiveSimStudioKit/ClosedTradeSummary.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QLocale>
#include <QWidget>

class QPushButton;
class QTimer;
class QToolButton;

namespace Corvak {

class ClosedTradeRow final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    static constexpr int copiedMilliseconds = 1500;

    explicit ClosedTradeRow(LiveSimKit::VirtualPosition position, QWidget* parent = nullptr);
    // With the run the trade belongs to ("Run 2") beside its P&L, when the
    // log keeps several runs' trades.
    ClosedTradeRow(LiveSimKit::VirtualPosition position, const QString& runLabel, QWidget* parent = nullptr);

    const LiveSimKit::VirtualPosition& position() const { return m_position; }
    bool isExpanded() const;
    void setExpanded(bool expanded);
    bool didCopy() const { return m_didCopy; }

    // Clears the clipboard and puts the trade's text on it.
    void copyTradeDetails();

    // The text copied, in US English whatever the user's locale, with dates
    // in New York time.
    static QString tradeDetailsText(const LiveSimKit::VirtualPosition& position);
    // How the row writes its figures and dates: in the locale given, dates
    // in New York time with "ET".
    static LiveSimStudioKit::TradeTextContext textContext(const QLocale& locale = QLocale());

    void themeDidChange() override;

private:
    void updateCopyButton();

    LiveSimKit::VirtualPosition m_position;
    bool m_didCopy = false;
    QToolButton* m_toggle = nullptr;
    QWidget* m_details = nullptr;
    QPushButton* m_copyButton = nullptr;
    QTimer* m_copiedTimer = nullptr;
};

} // namespace Corvak
