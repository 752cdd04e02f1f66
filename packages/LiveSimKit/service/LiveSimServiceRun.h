// One session of the simulation service: its working copy, its stream, its
// cancellation and all of its state (presets, brokers, accounts, positions,
// orders, signals, regime trackers, premium trackers, numbering). A newer
// session gets a new Run, so whatever an older one still does after it was
// superseded (a step that was waiting for the option-chain provider, its
// end-of-session step, its stream's release) touches only itself.
//
// Used only by the service's own files. Everything runs on the service's
// thread; the steps follow the service's rules (LiveSimService.h) one
// snapshot and one preset at a time.
#pragma once

#include "LiveSimKit/engine/PremiumExitManager.h"
#include "LiveSimKit/service/LiveSimService.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace LiveSimKit {

struct LiveSimService::Run {
    // Collaborators, shared with the service; the run keeps them alive.
    std::shared_ptr<const Engines> engines;
    std::shared_ptr<StrategyPresetStore> presetStore;
    std::shared_ptr<MarketDataStream> marketDataStream;
    BrokerFactory brokerFactory;
    std::shared_ptr<LiveSimRecorder> recorder;
    std::shared_ptr<OptionChainProvider> optionChainProvider;
    const Clock::TimeSource* time = nullptr;
    std::shared_ptr<SignalKit::UuidSource> ids;
    SessionClose sessionClose;

    // Lifecycle. The stream is held weakly: when its reader lets go of it the
    // service hears of it and stops the session.
    LiveSimSession session;
    std::weak_ptr<Concurrency::AsyncChannel<SimEvent>> continuation;
    // Takes the events in the stream's place when the session was started
    // with one (start() with an observer).
    EventObserver observer;
    // The kinds the observer reads.
    SimEventKinds observed = SimEventKinds::all();
    bool stopRequested = false;
    bool ended = false;
    Concurrency::TaskOwner task;

    // Session state, reset by preparePresets.
    std::int64_t seq = 0;
    std::vector<Uuid> presetOrder;
    std::map<Uuid, std::string> presetMessages;
    std::map<Uuid, SignalKit::StrategyConfig> presetConfigs;
    std::map<Uuid, std::shared_ptr<SimBroker>> brokers;
    std::map<Uuid, SimPortfolio> portfolios;
    std::map<Uuid, std::map<Uuid, VirtualPosition>> openPositions;
    std::map<Uuid, std::map<Uuid, VirtualOrder>> openOrders;
    std::map<Uuid, SignalKit::TradeSignal> signalsByID;
    SimExecutionModel executionModel;
    std::int64_t tradeCount = 0;
    std::optional<std::int64_t> maxTrades;
    std::map<std::string, RegimeTracker> regimeTrackersBySymbol;
    std::optional<Clock::Instant> lastSnapshotTimestamp;
    std::unique_ptr<PremiumExitManager> premiumExitManager = std::make_unique<PremiumExitManager>();

    // Numbers the event, gives it an id and the session, hands it to the
    // stream (while the session has one) and then to the recorder. Takes the
    // caller's event itself, not a moved copy: an event holds room for the
    // payload of every kind, and several are published on every snapshot.
    void publish(SimEvent&& event);
    // Whether an event of `kind` has a reader: the stream, the recorder or
    // an observer that reads its kind. One without is not made; passOver()
    // numbers it and spends its id in its place, so the events after it
    // are numbered and named as they would be.
    bool makes(SimEventKind kind) const;
    void passOver();
    // "preset:" and the preset id's upper-case text.
    const std::string& presetMessage(const Uuid& presetID);
    std::string fallbackSymbol() const;
    // Finishes the stream (its reader still gets what is buffered) and lets
    // go of it; later events reach only the recorder.
    void detachStream();

    // Set-up.
    QCoro::Task<std::vector<StrategyPreset>> loadPresets();
    void preparePresets(std::vector<StrategyPreset> presets);

    // One snapshot: its event, then per preset the position pass, the signal
    // evaluation and the metrics.
    QCoro::Task<> processSnapshot(const SignalKit::MarketStateSnapshot& snapshot);
    void managePositions(const Uuid& presetID, const SignalKit::MarketStateSnapshot& snapshot);
    QCoro::Task<> evaluateSignals(const Uuid& presetID, const SignalKit::StrategyConfig& config,
                                  const SignalKit::MarketStateSnapshot& snapshot);
    QCoro::Task<VirtualOrder> buildOrder(const SignalKit::TradeSignal& signal,
                                         const SignalKit::MarketStateSnapshot& snapshot, const Uuid& presetID,
                                         const SignalKit::StrategyConfig& config);
    void fillOrder(const VirtualOrder& order, const SignalKit::MarketStateSnapshot& snapshot);
    void openPosition(const VirtualFill& fill, const VirtualOrder& order);
    void emitMetrics(const Uuid& presetID, const SignalKit::MarketStateSnapshot& snapshot);
    // The events of the coroutine steps above, made outside their frames.
    void publishSnapshot(const SignalKit::MarketStateSnapshot& snapshot);
    void publishSignal(const SignalKit::TradeSignal& signal, const Uuid& presetID);
    void publishAnnotation(const SignalKit::TradeSignal& signal, const std::string& text);
    void publishPlacedOrder(const VirtualOrder& order, const SignalKit::MarketStateSnapshot& snapshot,
                            const Uuid& presetID);

    // The end: runs once, whatever ended the session.
    void finishSession();
};

} // namespace LiveSimKit
