// The app's one WebSocket connection to the broker's streamer: it fetches the
// streamer's address and client ids (SchwabStreamerInfoProvider), opens the
// socket, logs in with the access token (SchwabTokenProvider), decodes every
// frame (SchwabKit's StreamerMessages), keeps the latest level-one tick of
// every subscribed symbol in a StreamerSnapshot, and reconnects after a loss.
//
// Rules it keeps:
// - Requests carry increasing ids from "1"; LOGIN after a reconnect takes the
//   next id. After every accepted LOGIN the remembered equity and option keys
//   are subscribed again (equities first).
// - A LOGIN refused, a response that severs the session (3 login denied, 12
//   too many connections, 30 streaming stopped by Schwab), a lost socket or a
//   failed attempt reconnects after 1, 2, 4, 8, 16, 32, 60, 60, 60 and 60 s on
//   the injected clock, then gives up with "Couldn't reconnect to Schwab
//   streaming.". A token or info provider that reports the Schwab sign-in
//   must be renewed stops every retry: "Waiting for Schwab".
// - Every response code is read (SchwabKit's streamerResponseCode). Each
//   service has one command on its way at a time: the next waits for the
//   broker's answer, so the broker never gets two at once (which it may
//   refuse). A queued SUBS replaces a SUBS queued before it, since the later
//   one carries the whole list. A transient failure (9, 11, 20, 22-25) sends
//   the command again after 1 and then 2 s; the third failure, or a refusal
//   (19 symbol limit reached, 21 bad command format), takes the symbols the
//   command added out of the key sets, so they only list what the broker
//   streams. The refusal is logged, kept per symbol and per holder
//   (refusal, refusedOptionSymbols, refusalText) and announced
//   (subscriptionRefused).
// - While logged in, the state reads "Connected" when the broker holds a
//   subscription or one is on its way, and "Connected · nothing streaming"
//   (notStreaming) when nothing is.
// - The address is opened as "wss" whether the broker names "http", "https"
//   or "ws"; plain "ws" is kept only for a loopback host (the tests), so the
//   token never travels in clear.
// - Frames are handled one at a time in arrival order: heartbeats, then
//   responses, then data. A frame that does not decode is dropped.
// - Option symbols are held per caller (a screen, the capture): a symbol
//   streams while at least one holder still holds it, so two screens never
//   cancel each other's quotes; option candidates replace only their own
//   holder's symbols. Adding symbols sends SUBS with the whole option
//   set, since the broker's SUBS replaces a service's list (ADD would depend on
//   what the broker still holds; one whole list brings it back to ours after
//   any lost or refused request); letting go sends UNSUBS for the symbols no
//   holder keeps. So the key sets are always what the broker streams, and what
//   is subscribed again after a reconnect.
// - After a key's first item the broker sends only the fields that changed:
//   each item is folded into the held tick field by field, for equities and
//   options alike. Items for keys that are not subscribed are ignored. An
//   UNSUBS drops the held ticks of its keys; an accepted LOGIN drops every
//   held tick, so the first item after it starts each quote again.
// - A key streams from its first item after it was subscribed on the current
//   connection until it is unsubscribed or the connection goes (isStreaming);
//   its held tick stays readable meanwhile, but it is no longer fresh.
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
// - LOGIN frames (they carry the token) are never logged.
//
// Main thread; socket events of an older socket are ignored by generation.
#pragma once

#include "Corvak/Schwab/SchwabTokenProvider.h"
#include "Corvak/Schwab/SchwabStreamerInfoProvider.h"
#include "Corvak/Schwab/StreamerConnectionState.h"

#include "SchwabKit/StreamerMessages.h"
#include "options-expression/OptionRecommendation.h"
#include "options-expression/StreamerSnapshot.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>

class QWebSocket;

namespace Corvak {

class SchwabStreamingService final : public QObject {
    Q_OBJECT
public:
    static constexpr int maxOptionSymbols = 200;
    static constexpr int maxReconnectAttempts = 10;
    // Tries of one command that the broker answers with a transient failure.
    static constexpr int maxCommandAttempts = 3;

    struct Options {
        SchwabTokenProvider* tokenProvider = nullptr;
        SchwabStreamerInfoProvider* infoProvider = nullptr;
        const Clock::TimeSource* clock = nullptr;
        // How long opening the socket may take (network time).
        std::chrono::milliseconds openTimeout = std::chrono::seconds(30);
    };

    explicit SchwabStreamingService(Options options, QObject* parent = nullptr);
    ~SchwabStreamingService() override;

    const StreamerConnectionState& state() const { return m_state; }
    std::optional<qint64> lastHeartbeatMillis() const { return m_lastHeartbeatMillis; }
    std::optional<double> underlyingLast() const { return m_underlyingLast; }
    int subscriptionCount() const { return m_subscriptionCount; }
    const std::optional<OptionsExpressionKit::OptionRecommendation>& lastRecommendation() const {
        return m_lastRecommendation;
    }
    const QSet<QString>& equityKeys() const { return m_equityKeys; }
    const QSet<QString>& optionKeys() const { return m_optionKeys; }
    QString currentEquityFields() const { return m_currentEquityFields; }
    QString currentOptionFields() const { return m_currentOptionFields; }
    bool isReconnecting() const { return m_reconnectRunning; }
    QString lastSubscriptionError() const { return m_lastSubscriptionError; }

    // A copy of the latest level-one values.
    // A reference, so the scoring tick reads a 20,000-contract snapshot without
    // copying it; it changes with the next streamed update.
    const OptionsExpressionKit::StreamerSnapshot& currentSnapshot() const { return m_snapshot; }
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
    void handleMessage(const QString& text);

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
    using SendResult = tl::expected<void, OpenAPIRuntime::Error>;

    // One SUBS, ADD, UNSUBS or VIEW of a service, queued or on its way.
    struct Command {
        QString service;
        QString command;
        QStringList keys;
        QString fields;
        QString failurePrefix;
        // The id it went out with; empty while it waits to be sent again.
        QString requestId;
        int attempt = 1;
        quint64 serial = 0;
    };
    // The commands of one service: at most one on its way.
    struct CommandChannel {
        std::optional<Command> inFlight;
        std::deque<Command> queued;
        std::unique_ptr<Concurrency::TaskOwner> retry;
    };

    QCoro::Task<> ensureConnected();
    QCoro::Task<> startConnection();
    QCoro::Task<SendResult> connect();
    QCoro::Task<SendResult> sendLogin(SchwabStreamerConnectionInfo info);
    QCoro::Task<> waitForConnection();
    void scheduleReconnect();
    SendResult sendLogout();
    void closeConnection();
    QString nextRequestId();
    SendResult sendText(const QString& text);
    SendResult sendRequest(const QString& service, const QString& command,
                           const std::vector<std::pair<std::string, std::string>>& parameters,
                           const QString& requestId = {});
    void sendKeys(const QString& command, const QString& service, const QStringList& keys, const QString& fields,
                  const QString& failurePrefix);
    void resubscribeAll();
    // Sends the next queued command of `service` when none is on its way.
    void pump(const QString& service);
    // Sends one command; false when it cannot go (the state says why).
    bool transmit(Command& command);
    void retryCommand(const QString& service, quint64 serial, int generation);
    void scheduleRetry(const QString& service);
    void commandSucceeded(const Command& command);
    void commandRefused(const Command& command, const QString& reason);
    void sever(std::int64_t code, const QString& msg);
    // "Connected" or "Connected · nothing streaming" while logged in.
    void updateStreamingState();
    void forgetRefusals(const QObject* holder, const QStringList& symbols);
    void handleResponse(const SchwabKit::StreamerResponse& response);
    void handleData(const QString& service, const std::vector<SchwabKit::StreamerContentItem>& items);
    void handleSocketLoss(int generation, const QString& description);
    bool rejectCommaSymbols(QStringList& symbols);
    void dropOptionTicks(const QSet<QString>& symbols);
    void dropAllTicks();
    void stampUpdate(const QString& symbol);
    void watchHolder(const QObject* holder);
    // Recomputes the option set from the holders; the symbols it lost.
    QSet<QString> rebuildOptionKeys();
    void sendOptionSet();
    void forgetOptionSymbols(const QSet<QString>& symbols);
    QCoro::Task<> unsubscribeEquities(QStringList symbols);

    void setState(StreamerConnectionState state);
    void setUnderlyingLast(std::optional<double> value);
    void setSubscriptionCount(int count);

    SchwabTokenProvider* m_tokenProvider;
    SchwabStreamerInfoProvider* m_infoProvider;
    const Clock::TimeSource* m_clock;
    std::chrono::milliseconds m_openTimeout;

    StreamerConnectionState m_state;
    std::optional<qint64> m_lastHeartbeatMillis;
    std::optional<double> m_underlyingLast;
    int m_subscriptionCount = 0;
    std::optional<OptionsExpressionKit::OptionRecommendation> m_lastRecommendation;
    QPointer<QWebSocket> m_socket;
    int m_socketGeneration = 0;
    std::optional<SchwabStreamerConnectionInfo> m_connectionInfo;
    int m_requestCounter = 0;
    OptionsExpressionKit::StreamerSnapshot m_snapshot;
    QSet<QString> m_equityKeys;
    // The selected underlying and the equities streamed beside it; together
    // they make m_equityKeys.
    QString m_selectedEquity;
    QSet<QString> m_addedEquities;
    QHash<QString, OptionsExpressionKit::LevelOneEquityTick> m_equityTicks;
    QSet<QString> m_optionKeys;
    // Who holds which option symbols; m_optionKeys is their union.
    QHash<const QObject*, QSet<QString>> m_optionHolders;
    QSet<const QObject*> m_watchedHolders;
    // Keys whose first item since their subscription on this connection came.
    QSet<QString> m_streamingOptions;
    QSet<QString> m_streamingEquities;
    // When each held tick last changed, by symbol.
    QHash<QString, Clock::Instant> m_lastUpdates;
    QString m_currentEquityFields;
    QString m_currentOptionFields;
    bool m_reconnectRunning = false;
    QString m_lastSubscriptionError;
    // Per service, on the current connection.
    std::map<QString, CommandChannel> m_channels;
    quint64 m_commandSerial = 0;
    // The keys the broker accepted per level-one service on this connection.
    QHash<QString, QSet<QString>> m_confirmed;
    // Why the broker refused a symbol, by symbol; option refusals also by holder.
    QHash<QString, QString> m_refusals;
    QSet<QString> m_refusedEquities;
    QHash<const QObject*, QHash<QString, QString>> m_holderRefusals;

    // Last member: cancelled first on destruction.
    Concurrency::TaskOwner m_reconnectTask;
};

} // namespace Corvak
