// The app's one streaming service for level-one quotes from the broker's
// streamer. The screens read and subscribe through it; it is made of three
// parts, each of its own:
// - StreamerConnection: the socket, LOGIN, the heartbeat watch, the command
//   channel of each service with its time-outs and response codes, and the
//   reconnects;
// - StreamerSubscriptionBook: the holders of option symbols, the equity and
//   option key sets, and the broker's refusals;
// - StreamerQuoteBook: the held ticks, the combine rule of a chain's quote
//   with a streamed one, each symbol's last update, delayed flag and whether
//   it streams now.
//
// What it adds between them:
// - Adding symbols sends SUBS with the whole option set, since the broker's
//   SUBS replaces a service's list (ADD would depend on what the broker still
//   holds; one whole list brings it back to ours after any lost or refused
//   request); letting go sends UNSUBS for the symbols no holder keeps. So the
//   key sets are always what the broker streams, and what is subscribed again
//   after a reconnect (equities first).
// - Items for keys that are not subscribed are ignored. An UNSUBS drops the
//   held ticks of its keys; an accepted LOGIN drops every held tick, so the
//   first item after it starts each quote again.
// - The underlying's tick and last price come only from the selected symbol
//   (the latest startOrUpdateSession); switching symbols unsubscribes the one
//   left, and option symbols the candidates no longer hold are unsubscribed
//   and their ticks dropped. Equities added with subscribeEquity (a live
//   simulation's symbol) are streamed beside it until reset(): switching the
//   selected symbol never unsubscribes them, and their ticks are kept per
//   symbol (equityTick) without becoming the underlying while a symbol is
//   selected. With no symbol selected, the latest equity tick is the
//   underlying.
// - A symbol holding a comma is refused with a clear message
//   (subscriptionRejected) instead of splitting the broker's key list.
// - A refused SUBS or ADD is logged and announced (subscriptionRefused).
//
// Main thread.
#pragma once

#include "Corvak/Schwab/StreamerConnection.h"
#include "Corvak/Schwab/StreamerQuoteBook.h"
#include "Corvak/Schwab/StreamerSubscriptionBook.h"

#include "options-expression/OptionRecommendation.h"
#include "options-expression/StreamerSnapshot.h"
#include "platform/Clock/TimeSource.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

namespace Corvak {

class SchwabStreamingService final : public QObject {
    Q_OBJECT
public:
    static constexpr int maxOptionSymbols = 200;
    static constexpr int maxReconnectAttempts = StreamerConnection::maxReconnectAttempts;
    // Tries of one command that the broker answers with a transient failure.
    static constexpr int maxCommandAttempts = StreamerConnection::maxCommandAttempts;

    using Options = StreamerConnection::Options;

    explicit SchwabStreamingService(Options options, QObject* parent = nullptr);
    ~SchwabStreamingService() override;

    const StreamerConnectionState& state() const { return m_connection->state(); }
    std::optional<qint64> lastHeartbeatMillis() const { return m_connection->lastHeartbeatMillis(); }
    std::optional<double> underlyingLast() const { return m_quotes.underlyingLast(); }
    int subscriptionCount() const { return m_subscriptionCount; }
    const std::optional<OptionsExpressionKit::OptionRecommendation>& lastRecommendation() const {
        return m_lastRecommendation;
    }
    const QSet<QString>& equityKeys() const { return m_book.equityKeys(); }
    const QSet<QString>& optionKeys() const { return m_book.optionKeys(); }
    QString currentEquityFields() const { return m_currentEquityFields; }
    QString currentOptionFields() const { return m_currentOptionFields; }
    bool isReconnecting() const { return m_connection->isReconnecting(); }
    QString lastSubscriptionError() const { return m_lastSubscriptionError; }

    // A copy of the latest level-one values.
    // A reference, so the scoring tick reads a 20,000-contract snapshot without
    // copying it; it changes with the next streamed update.
    const OptionsExpressionKit::StreamerSnapshot& currentSnapshot() const { return m_quotes.snapshot(); }
    void setLastRecommendation(std::optional<OptionsExpressionKit::OptionRecommendation> recommendation);

    // "—" without a value; the heartbeat in decimal, the last price with two decimals.
    QString lastHeartbeatText() const;
    QString underlyingLastText() const;

    // Restarts after an outage when there is something to stream.
    QCoro::Task<> resumeIfNeeded();
    // Stops retrying, logs out and closes.
    QCoro::Task<> disconnect();
    // Disconnects and forgets everything (a change of app user).
    QCoro::Task<> reset();

    // Streams one equity (upper-cased, trimmed) as the selected underlying.
    QCoro::Task<> startOrUpdateSession(QString symbol);
    // Streams one more equity (upper-cased, trimmed; blank is ignored) beside
    // the selected underlying, which stays selected.
    QCoro::Task<> subscribeEquity(QString symbol);
    // The latest tick of a streamed equity (upper-cased, trimmed); absent
    // before the first one and for symbols not streamed.
    std::optional<OptionsExpressionKit::LevelOneEquityTick> equityTick(const QString& symbol) const;
    // Adds up to 200 option symbols to those `holder` holds and subscribes
    // the ones nobody streamed yet. A holder that is a QObject lets go of its
    // symbols when it is destroyed; no holder is a holder of its own.
    QCoro::Task<> subscribeOptionSymbols(QStringList symbols, const QObject* holder = nullptr);
    // `holder` lets go of option symbols; those no other holder keeps are
    // forgotten (no resubscription after a reconnect), their ticks dropped,
    // and UNSUBS sent while connected.
    QCoro::Task<> unsubscribeOptionSymbols(QStringList symbols, const QObject* holder = nullptr);
    // Lets go of every option symbol `holder` holds.
    QCoro::Task<> releaseOptionSymbols(const QObject* holder);
    // The option symbols `holder` holds.
    QSet<QString> heldOptionSymbols(const QObject* holder) const;
    // The eleven symbols around the underlying's last price, expiring on the
    // next New York trading day after `now`, become everything `holder`
    // holds; its symbols outside them stop streaming unless another holder
    // keeps them, and other holders' symbols stream on.
    QCoro::Task<> ensureOptionCandidatesSubscribed(QString underlying, OptionsExpressionKit::PutCallSide side,
                                                   Clock::Instant now, const QObject* holder = nullptr);
    // The broker's own commands. On the two level-one services they go
    // through the key sets (ADD and UNSUBS of option symbols as the
    // holderless holder, of equities as equities streamed beside the
    // selection), so the sets keep saying what streams.
    QCoro::Task<> add(QString service, QStringList keys);
    QCoro::Task<> unsubs(QString service, QStringList keys);
    QCoro::Task<> view(QString service, QString fields);

    // True from a symbol's first item after it was subscribed on the current
    // connection until it is unsubscribed or the connection is lost.
    bool isStreaming(const QString& symbol) const;
    // Whether the broker marks the symbol's latest item as delayed.
    bool isDelayed(const QString& symbol) const;
    // When the last item for a symbol (an option symbol as given, an equity
    // upper-cased and trimmed) arrived, on the service's clock; absent before
    // the first and once its tick is dropped. It never goes back, so "as of"
    // texts built from it only move forward. The held tick and this time
    // stay when the connection is lost: the quote is as of then.
    std::optional<Clock::Instant> lastUpdate(const QString& symbol) const;

    // Why the broker refused to stream `symbol` (an option symbol as given, an
    // equity upper-cased and trimmed), e.g. "symbol limit reached (code 19)";
    // absent when it was not refused or has been asked for again since.
    std::optional<QString> refusal(const QString& symbol) const;
    // The option symbols `holder` asked for that the broker refused, with why.
    QHash<QString, QString> refusedOptionSymbols(const QObject* holder) const;
    // One sentence for the screen that asked: the refusals of `holder`'s
    // option symbols and of any equity, or empty when nothing was refused.
    QString refusalText(const QObject* holder) const;

    // One received frame (the receive loop calls it; public for the frame tests).
    void handleMessage(const QString& text) { m_connection->handleMessage(text); }

    // The parts, for readers that need more than the above.
    const StreamerQuoteBook& quotes() const { return m_quotes; }
    const StreamerSubscriptionBook& subscriptions() const { return m_book; }
    const StreamerConnection& connection() const { return *m_connection; }

    // The address a streamer URL is opened at: "http", "https" and, off the
    // loopback host, "ws" become "wss".
    static QUrl socketAddress(const QUrl& streamerURL);

signals:
    void stateChanged();
    void lastHeartbeatMillisChanged();
    void underlyingLastChanged();
    void subscriptionCountChanged();
    void snapshotChanged();
    void lastRecommendationChanged();
    void keysChanged();
    void subscriptionRejected(const QString& message);
    // The broker refused to stream `symbols` that `holder` asked for (no
    // holder: equities, and option symbols of no holder); they have left the
    // key sets. `reason` reads e.g. "symbol limit reached (code 19)".
    void subscriptionRefused(const QObject* holder, const QStringList& symbols, const QString& reason);
    // What refusal(), refusedOptionSymbols() or refusalText() answer changed.
    void refusalsChanged();

private:
    using Command = StreamerConnection::Command;

    StreamerConnection::Hooks connectionHooks();
    QCoro::Task<> ensureConnected() { return m_connection->ensureConnected(); }
    void sendKeys(const QString& command, const QString& service, const QStringList& keys, const QString& fields,
                  const QString& failurePrefix) {
        m_connection->sendKeys(command, service, keys, fields, failurePrefix);
    }
    void resubscribeAll();
    QSet<QString> commandRefused(const Command& command, const QString& reason);
    void handleData(const QString& service, const std::vector<SchwabKit::StreamerContentItem>& items);
    bool rejectCommaSymbols(QStringList& symbols);
    void sendOptionSet();
    // The symbols no holder keeps any more: forgotten, ticks dropped, UNSUBS sent.
    void forgetOptionSymbols(const QSet<QString>& symbols);
    void unsubscribeEquityKeys(const QSet<QString>& symbols);
    QCoro::Task<> unsubscribeEquities(QStringList symbols);
    void setSubscriptionCount(int count);

    StreamerQuoteBook m_quotes;
    StreamerSubscriptionBook m_book;
    int m_subscriptionCount = 0;
    std::optional<OptionsExpressionKit::OptionRecommendation> m_lastRecommendation;
    QString m_currentEquityFields;
    QString m_currentOptionFields;
    QString m_lastSubscriptionError;

    // Last member: goes first, while the books it tells are still there.
    std::unique_ptr<StreamerConnection> m_connection;
};

} // namespace Corvak
