// The streamed quotes the app holds: the latest level-one tick of every
// streamed equity and option symbol, folded item by item, with when each last
// moved, whether the broker marked it delayed, and whether it streams now.
//
// Rules it keeps:
// - After a key's first item the broker sends only the fields that changed:
//   each item is folded into the held tick field by field (SchwabKit's
//   LevelOne::merge), for equities and options alike.
// - A symbol streams from its first item on the current connection until it
//   is dropped or the connection goes (markStale); its tick and time stay
//   readable meanwhile, so a screen shows it "as of" that time.
// - A quote the broker sends with "delayed": true is delayed until an item
//   says otherwise; a delayed quote is never a live one (isLive).
// - The last-update time never goes back, so "as of" texts only move forward.
// - A chain's quote and a streamed one combine by the one rule of
//   OptionsExpressionKit::combineLiveQuote (combineLive).
//
// Main thread.
#pragma once

#include "options-expression/StreamerSnapshot.h"
#include "platform/Clock/TimeSource.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace Corvak {

class StreamerQuoteBook final : public QObject {
    Q_OBJECT
public:
    explicit StreamerQuoteBook(const Clock::TimeSource& clock, QObject* parent = nullptr);

    // The held ticks: the underlying's and every option's.
    const OptionsExpressionKit::StreamerSnapshot& snapshot() const { return m_snapshot; }
    std::optional<double> underlyingLast() const { return m_underlyingLast; }
    // The held tick of an equity (upper-cased, trimmed); absent before its first item.
    std::optional<OptionsExpressionKit::LevelOneEquityTick> equityTick(const QString& symbol) const;

    // True from a symbol's first item on the current connection until it is
    // dropped or the connection is lost.
    bool isStreaming(const QString& symbol) const;
    // The broker's last item for the symbol marked it delayed.
    bool isDelayed(const QString& symbol) const;
    // Streaming and not delayed: a figure a screen may call live.
    bool isLive(const QString& symbol) const { return isStreaming(symbol) && !isDelayed(symbol); }
    // When the symbol's last item arrived, on the clock; absent before the
    // first and once its tick is dropped.
    std::optional<Clock::Instant> lastUpdate(const QString& symbol) const;

    // Takes the held streamed quote of `target`'s symbol over into it (a
    // chain's tick of the same contract); says whether anything changed.
    bool combineLive(OptionsExpressionKit::LevelOneOptionTick& target) const;

    // Folds one equity item in; `underlying` says it is the selected
    // symbol's, whose tick is the snapshot's underlying.
    void applyEquity(const OptionsExpressionKit::LevelOneEquityTick& tick, bool underlying);
    void applyOption(OptionsExpressionKit::LevelOneOptionTick tick);

    // Forgets the ticks of symbols no longer streamed.
    void dropOptions(const QSet<QString>& symbols);
    void dropEquities(const QSet<QString>& symbols);
    // The snapshot's underlying and last price go (a new symbol is selected).
    void dropUnderlying();
    // Every tick goes (a new session: the first item of each key starts its quote again).
    void dropAll();
    // The connection is gone: nothing streams, every held tick keeps its time.
    void markStale();

signals:
    void snapshotChanged();
    void underlyingLastChanged();

private:
    void stamp(const QString& symbol);
    void noteDelayed(const QString& symbol, std::optional<bool> delayed);
    void setUnderlyingLast(std::optional<double> value);

    const Clock::TimeSource& m_clock;
    OptionsExpressionKit::StreamerSnapshot m_snapshot;
    std::optional<double> m_underlyingLast;
    QHash<QString, OptionsExpressionKit::LevelOneEquityTick> m_equityTicks;
    // Keys whose first item since their subscription on this connection came.
    QSet<QString> m_streamingOptions;
    QSet<QString> m_streamingEquities;
    QSet<QString> m_delayed;
    // When each held tick last changed, by symbol.
    QHash<QString, Clock::Instant> m_lastUpdates;
};

} // namespace Corvak
