// The small pieces the Price Action tabs share:
// - the price strip: the section's symbol with its logo and that symbol's own
//   streamed last price ("—" before one), never another symbol's;
// - the snapshot tiles (VWAP, ATR, levels, volume; one VWAP placeholder
//   without a snapshot) and the signal's confidence ring, for a widget board;
// They read what they are given and start nothing.
#pragma once

#include "Corvak/PriceAction/PriceActionSignals.h"
#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "platform/Clock/Instant.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/signal/TradeSignal.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace Corvak {

class SchwabStreamingService;
class TickerSymbolLabel;

class PriceActionPriceBar final : public QWidget {
    Q_OBJECT
public:
    PriceActionPriceBar(SchwabStreamingService* streaming, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol);
    QString priceText() const;

private:
    void updatePrice();

    QPointer<SchwabStreamingService> m_streaming;
    QString m_symbol;
    QWidget* m_ticker = nullptr;
    QLabel* m_price;
    // "as of 10:42:13 AM ET" once the price no longer streams live.
    QLabel* m_age;
};

// The tiles of a snapshot at `now`, each marked with its brick; before the
// open, `lastSession` (the range of the snapshot's finished session) is the
// prior day of the next one.
std::vector<QWidget*> snapshotTiles(const std::optional<SignalKit::MarketStateSnapshot>& snapshot,
                                    const std::optional<SessionRange>& lastSession, Clock::Instant now);
// Makes `view` a vertical scroll area and returns the layout of its content.
QVBoxLayout* scrollingColumn(QWidget* view);

// The confidence ring of the latest signal with its time and age at `now`
// when it is of the session live at `now`; otherwise the placeholder, which
// names a signal of an earlier session as past, never as the live one.
QWidget* signalTile(const std::optional<SignalKit::TradeSignal>& signal, Clock::Instant now,
                    PeloxPatternKit::WidgetBrick brick);

} // namespace Corvak
