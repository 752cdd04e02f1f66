// The simulation service: runs one simulation session at a time over the
// snapshots of the live market-data stream (forward sessions, events()) or of
// a market-data source (historical, recorded and replay runs, start()), and
// tells every step as a numbered event stream.
//
// A session, in order:
// - Set-up: the session that was running ends (its stream finishes), the new
//   one is marked running with the clock's time and handed to the recorder;
//   its presets are loaded (stored presets by id, an id that only an override
//   names runs as a preset of its own with that configuration, and every
//   stored preset when neither finds one; a failed lookup gives none), each
//   with its override, a portfolio of the session's account equity and a
//   broker made from the session's execution model.
// - Every snapshot: a `snapshot` event; then, preset by preset in the order
//   they were loaded, the position pass (marks, underlying stops and targets,
//   premium exits), the signal evaluation (every engine; confirmed signals
//   pass the regime, open-position and trade-limit gates, become an option
//   order on a quoted or estimated contract and fill on the preset's broker),
//   and the preset's metrics.
// - The end (the snapshots ran out, stop(), a newer session, or the reader
//   let go of the stream): what is still open stays open at its last mark
//   (no exit, so no closed trade); each preset's final metrics follow in
//   order of its id text; the session is saved finished or stopped and the recorder
//   flushed; the stream finishes and the service rests stopped.
//
// Trade direction: a long signal buys calls and a short signal buys puts;
// both open long option positions. The signal's stop and targets stay levels
// of the underlying, watched in the direction of the signal (a put position
// exits when the underlying rises to its stop or falls to a target).
//
// Sessions are kept apart: every session carries its own state (presets,
// accounts, positions, numbering, cancellation), so the late steps of a
// superseded session, its end-of-session step and its stream's termination
// only ever touch that session. stop() ends the newest session wherever it is,
// also while it is still being set up.
//
// Events are numbered 1, 2, 3, … within a session. Each goes to the stream
// (or the observer the session was started with) first, while the session
// still has its stream, and then to the recorder, in number order; after a
// stop the remaining events still reach the recorder.
//
// Threads: a QObject of the thread it was made on (the application's main
// thread); the steps, the stream, the recorder calls and the collaborators'
// calls stay there. A replay at full speed does not hold that thread: after
// at most processingSlice() of work the run lets the event loop turn, so the
// reader receives the events of one slice as a batch and the screen draws in
// between. Times come from the injected time source, calendar arithmetic is in
// New York time, and identifiers from the injected source.
#pragma once

#include "LiveSimKit/engine/LiveSimRecorder.h"
#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimKit/engine/OptionQuote.h"
#include "LiveSimKit/engine/SimBroker.h"
#include "LiveSimKit/engine/SimEvent.h"
#include "LiveSimKit/engine/SimMetrics.h"
#include "LiveSimKit/engine/SimPortfolio.h"
#include "LiveSimKit/engine/runtime/MarketDataSource.h"
#include "LiveSimKit/engine/runtime/MarketDataStream.h"
#include "LiveSimKit/engine/runtime/OptionChainProvider.h"
#include "LiveSimKit/engine/runtime/SimStream.h"
#include "LiveSimKit/engine/runtime/StrategyPresetStore.h"
#include "LiveSimKit/store/LiveSimSessionStore.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"
#include "signals/engines/SignalEngine.h"
#include "signals/regime/RegimeTracker.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace LiveSimKit {

class LiveSimService final : public QObject {
    Q_OBJECT

public:
    using BrokerFactory = std::function<std::shared_ptr<SimBroker>(const SimExecutionModel&)>;
    using Engines = std::vector<std::shared_ptr<const SignalKit::SignalEngine>>;
    using MarketRegime = SignalKit::MarketRegime;
    using RegimeTracker = SignalKit::RegimeTracker;

    static constexpr std::chrono::milliseconds pauseCheckInterval{200};
    static constexpr std::chrono::milliseconds defaultProcessingSlice{16};

    // The time source stamps starts, orders and fallbacks and paces the pause
    // wait (the system clock when none is given) and must outlive the service;
    // ids come from the given source. A missing broker factory, or one that
    // gives no broker, makes the default broker of the execution model.
    LiveSimService(std::shared_ptr<MarketDataStream> marketDataStream, Engines signalEngines,
                   std::shared_ptr<StrategyPresetStore> presetStore, std::shared_ptr<LiveSimSessionStore> sessionStore,
                   BrokerFactory brokerFactory, std::shared_ptr<LiveSimRecorder> recorder = {},
                   std::shared_ptr<OptionChainProvider> optionChainProvider = {},
                   const Clock::TimeSource* time = nullptr, std::shared_ptr<SignalKit::UuidSource> ids = {},
                   QObject* parent = nullptr);
    ~LiveSimService() override;

    // A forward session over the live market-data stream. Returns at once;
    // the stream buffers without limit, so nothing emitted before the reader
    // starts is lost.
    SimStream<SimEvent> events(LiveSimSession session);
    // A session over the given source (historical, recorded or replay runs).
    SimStream<SimEvent> start(LiveSimSession session, std::shared_ptr<MarketDataSource> source);
    // The same, for a reader that only looks at each event once as it
    // happens (a scorer): every event goes to `observer`, in number order,
    // where it would have gone to the stream, and is never copied into it.
    // The stream then carries no events and only tells the end of the
    // session; letting go of it still stops the session, and the observer is
    // not called once the stream is gone.
    // An observer that reads only some kinds of event names them and is
    // called for those alone. Events of the other kinds are still numbered
    // and take their ids, so those it reads are the same in every field, but
    // without a recorder to take them they are never made (a scorer has no
    // use for a copy of every snapshot).
    using EventObserver = std::function<void(const SimEvent&)>;
    SimStream<SimEvent> start(LiveSimSession session, std::shared_ptr<MarketDataSource> source,
                              EventObserver observer, SimEventKinds observed = SimEventKinds::all());
    // Status only: a paused session holds its next snapshot, looking again
    // every pauseCheckInterval on the time source. The source is not paused.
    void pause();
    // Back to running, only from paused.
    void resume();
    // Ends the newest session (status stopped); its stream finishes after the
    // events already delivered, and its remaining events reach only the
    // recorder.
    void stop();

    LiveSimStatus status() const { return status_; }
    const std::shared_ptr<LiveSimRecorder>& recorder() const { return recorder_; }
    const std::shared_ptr<LiveSimSessionStore>& sessionStore() const { return sessionStore_; }

    // The longest a run works through snapshots that are already waiting
    // before it lets the event loop turn; zero turns it after every snapshot.
    std::chrono::milliseconds processingSlice() const { return processingSlice_; }
    void setProcessingSlice(std::chrono::milliseconds slice) { processingSlice_ = slice; }

    // When the regular session of a bar's day closes, given the bar's start.
    // Both strategies trade the session: a position still open on the
    // session's last bar closes at that bar's close (reason
    // "session_close"), and no entry is taken on it, since its fill would
    // be held overnight. Without a rule of its own the service takes 16:00
    // New York time (a caller that knows the exchange's early closes gives
    // its calendar's). For the sessions started after it.
    using SessionClose = std::function<Clock::Instant(Clock::Instant barStart)>;
    void setSessionClose(SessionClose rule) { sessionClose_ = std::move(rule); }
    static Clock::Instant newYorkClose(Clock::Instant barStart);

    // The rules of a session, free of state so they can be checked on their
    // own; the running session applies exactly these.

    // Regime: the class of one bar under the preset's routing settings, and
    // the symbol's tracker moved once per bar (the first preset to see a new
    // bar moves it; routing disabled gives range and touches nothing).
    static MarketRegime classifyRegime(const SignalKit::MarketStateSnapshot& snapshot,
                                       const SignalKit::StrategyConfig& config);
    static MarketRegime updateRegime(std::map<std::string, RegimeTracker>& trackersBySymbol,
                                     const SignalKit::MarketStateSnapshot& snapshot,
                                     const SignalKit::StrategyConfig& config);
    // The block text of the regime gate, or nothing when the signal may pass.
    static std::optional<std::string> regimeGateMessage(const SignalKit::TradeSignal& signal, MarketRegime regime,
                                                        const SignalKit::StrategyConfig& config);

    // The three entry gates in their order (regime, open position, trade
    // limit) for a confirmed signal. A blocked signal may come without a text:
    // the open-position gate reports only in historical sessions.
    struct GateDecision {
        bool blocked = false;
        std::optional<std::string> annotation;
    };
    static GateDecision entryGates(const SignalKit::TradeSignal& signal, MarketRegime regime,
                                   const SignalKit::StrategyConfig& config,
                                   const std::map<Uuid, VirtualPosition>& presetOpenPositions, LiveSimMode mode,
                                   std::int64_t tradeCount, std::optional<std::int64_t> maxTrades);

    // Orders: the underlying's reference price (the last close, else VWAP),
    // the signal's stop level (its stop price when it has one, else from its
    // stop model), and the contract counts.
    static double referencePrice(const SignalKit::MarketStateSnapshot& snapshot);
    static std::optional<double> signalStopPrice(const SignalKit::TradeSignal& signal,
                                                 const SignalKit::MarketStateSnapshot& snapshot);
    static std::int64_t contractsForPremium(const SignalKit::RiskConfig& risk, double premium);
    // Sizing by the risk to the stop through the quote's delta, capped so the
    // premium spends at most a tenth of the account equity.
    static std::int64_t contractsForQuote(const SignalKit::RiskConfig& risk, const OptionQuote& quote,
                                          double referencePrice, std::optional<double> stopPrice);
    // The Friday on or after the middle of the strategy's DTE range, at the
    // same New York wall-clock time as `timestamp`.
    static Clock::Instant expirationDate(Clock::Instant timestamp,
                                         const SignalKit::OptionExpressionConfig& optionExpression,
                                         SignalKit::StrategyType strategyType);

    // A contract worked out from the snapshot when no quote is at hand.
    struct EstimatedContract {
        double strike = 0;
        Clock::Instant expiration{};
        double premium = 0;
    };
    static EstimatedContract estimateContract(const SignalKit::TradeSignal& signal,
                                              const SignalKit::MarketStateSnapshot& snapshot,
                                              const SignalKit::OptionExpressionConfig& optionExpression);
    // The order for a signal with the provider's quote, or an estimate without
    // one; a pending market order with the given id and time.
    static VirtualOrder makeOrder(const SignalKit::TradeSignal& signal, const SignalKit::MarketStateSnapshot& snapshot,
                                  const LiveSimSession& session, const Uuid& presetID,
                                  const SignalKit::StrategyConfig& config, const std::optional<OptionQuote>& quote,
                                  const Uuid& orderID, Clock::Instant now);

    // Exits on the underlying: whether the last candle reached the position's
    // stop or its nearest target, and the level taken when it did (the close
    // when neither, the last price without a candle).
    // A bar that opens beyond the stop (a gap) fills at its open, not at the
    // stop it never traded at (reason "gap_past_stop"), and one that opens
    // beyond the target at its open too.
    static bool shouldExitPosition(const VirtualPosition& position, const SignalKit::MarketStateSnapshot& snapshot);
    static double exitPrice(const VirtualPosition& position, const SignalKit::MarketStateSnapshot& snapshot);
    // "gap_past_stop" for a stop hit across a gap, else "underlying_exit".
    static std::string underlyingExitReason(const VirtualPosition& position,
                                            const SignalKit::MarketStateSnapshot& snapshot);
    // Whether the snapshot's bar is the last of its regular session: it
    // starts before the close and ends at or after it.
    static bool isSessionLastBar(const SignalKit::MarketStateSnapshot& snapshot, const SessionClose& close);

    // Accounts: the cash and commission of opening or closing a position, the
    // position closed at a price, and a preset's figures (which refresh the
    // portfolio's equity).
    static void updatePortfolio(SimPortfolio& portfolio, const VirtualPosition& position, bool opening, double price,
                                double commissionPerContract);
    static VirtualPosition closedPosition(VirtualPosition position, double exitPrice, Clock::Instant closedAt);
    static SimMetrics computeMetrics(SimPortfolio& portfolio, const std::map<Uuid, VirtualPosition>& openPositions);

    // The instant that stands for the end of a session: the last snapshot's,
    // else the replay request's end date, else the data window's end, else now.
    static Clock::Instant sessionEndTime(const LiveSimSession& session, std::optional<Clock::Instant> lastSnapshot,
                                         Clock::Instant now);

    struct Run;

private:
    SimStream<SimEvent> begin(LiveSimSession session, std::shared_ptr<MarketDataSource> source, bool forward,
                              EventObserver observer = {}, SimEventKinds observed = SimEventKinds::all());
    void streamReleased(const std::weak_ptr<Run>& run);
    static QCoro::Task<> runSession(QPointer<LiveSimService> self, std::shared_ptr<Run> run,
                                    std::shared_ptr<MarketDataSource> source, bool forward,
                                    Concurrency::CancellationToken token);

    std::shared_ptr<MarketDataStream> marketDataStream_;
    std::shared_ptr<const Engines> engines_;
    std::shared_ptr<StrategyPresetStore> presetStore_;
    std::shared_ptr<LiveSimSessionStore> sessionStore_;
    BrokerFactory brokerFactory_;
    std::shared_ptr<LiveSimRecorder> recorder_;
    std::shared_ptr<OptionChainProvider> optionChainProvider_;
    const Clock::TimeSource* time_;
    std::shared_ptr<SignalKit::UuidSource> ids_;
    LiveSimStatus status_ = LiveSimStatus::idle;
    std::chrono::milliseconds processingSlice_ = defaultProcessingSlice;
    SessionClose sessionClose_;
    std::shared_ptr<Run> current_;
    Concurrency::TaskOwner task_; // last: cancelled first on destruction
};

} // namespace LiveSimKit
