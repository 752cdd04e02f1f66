// The simulation service: runs one session at a time over the snapshots of a
// market-data source (or of the live stream for a forward session) and tells
// the run as a numbered event stream.
//
// What a run does, in order:
// - It ends the session the service was running (that stream finishes),
//   marks the new one running with the wall-clock start and hands it to the
//   recorder.
// - It resolves the presets: the stored presets named by presetIDs, each
//   with its entry of presetConfigOverrides in place of its own
//   configuration; an id that the store does not know but that has an
//   override runs as a preset of its own with that configuration (so a
//   caller can run exactly one configuration, as the optimizer does). Only
//   when this finds nothing (or presetIDs is empty) does it run every stored
//   preset.
// - Each preset gets a portfolio holding the session's account equity and a
//   broker made by the broker factory from the session's execution model.
// - For every snapshot: a snapshot event; each open position of the symbol is
//   marked to market and closed when the bar reaches its stop or its first
//   target; then every engine judges the snapshot under each preset's
//   configuration. A signal becomes a market order for the underlying, sized
//   by the preset's risk per trade over the distance to the signal's stop,
//   unless the preset already holds the symbol or the session's trade limit
//   is reached (an annotation says which gate blocked it). The broker fills
//   it or rejects it (orderCancelled with the reason), the commission is
//   charged, the position opens. A preset whose positions changed gets a
//   metricsUpdated event.
// - At the end (data exhausted, stop(), or a newer session) it closes what is
//   left at the last price, emits every preset's final metrics stamped with
//   the run's end time, saves the finished or stopped session through the
//   recorder, flushes it, and finishes the stream.
//
// This is the engine's core loop; option contracts through the option-chain
// provider, premium exits and the market-regime gate join it in the service
// folder's later growth.
//
// A QObject of the thread it was made on; the run, the stream and the
// recorder calls stay on that thread.
#pragma once

#include "LiveSimKit/engine/LiveSimRecorder.h"
#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimKit/engine/SimBroker.h"
#include "LiveSimKit/engine/SimEvent.h"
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

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace LiveSimKit {

class LiveSimService final : public QObject {
    Q_OBJECT

public:
    using BrokerFactory = std::function<std::shared_ptr<SimBroker>(const SimExecutionModel&)>;
    using Engines = std::vector<std::shared_ptr<const SignalKit::SignalEngine>>;

    // The time source stamps starts and orders (the system clock when none is
    // given) and must outlive the service; ids come from the given source.
    LiveSimService(std::shared_ptr<MarketDataStream> marketDataStream, Engines signalEngines,
                   std::shared_ptr<StrategyPresetStore> presetStore, std::shared_ptr<LiveSimSessionStore> sessionStore,
                   BrokerFactory brokerFactory, std::shared_ptr<LiveSimRecorder> recorder = {},
                   std::shared_ptr<OptionChainProvider> optionChainProvider = {},
                   const Clock::TimeSource* time = nullptr, std::shared_ptr<SignalKit::UuidSource> ids = {},
                   QObject* parent = nullptr);
    ~LiveSimService() override;

    // Returns at once; the run starts before this returns and goes on as the
    // source delivers.
    SimStream<SimEvent> start(LiveSimSession session, std::shared_ptr<MarketDataSource> source);
    // Ends the running session (status stopped).
    void stop();

    LiveSimStatus status() const;
    const std::shared_ptr<LiveSimRecorder>& recorder() const { return recorder_; }
    const std::shared_ptr<LiveSimSessionStore>& sessionStore() const { return sessionStore_; }

    struct Run;

private:
    static QCoro::Task<> execute(std::shared_ptr<Run> run, std::shared_ptr<MarketDataSource> source,
                                 std::shared_ptr<StrategyPresetStore> presetStore,
                                 std::shared_ptr<MarketDataStream> live, Concurrency::CancellationToken token);

    std::shared_ptr<MarketDataStream> marketDataStream_;
    Engines engines_;
    std::shared_ptr<StrategyPresetStore> presetStore_;
    std::shared_ptr<LiveSimSessionStore> sessionStore_;
    BrokerFactory brokerFactory_;
    std::shared_ptr<LiveSimRecorder> recorder_;
    std::shared_ptr<OptionChainProvider> optionChainProvider_;
    const Clock::TimeSource* time_;
    std::shared_ptr<SignalKit::UuidSource> ids_;
    std::shared_ptr<Run> current_;
    Concurrency::TaskOwner task_; // last: cancelled first on destruction
};

} // namespace LiveSimKit
