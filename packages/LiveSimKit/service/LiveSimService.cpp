#include "LiveSimKit/service/LiveSimService.h"

#include "platform/Clock/SystemClock.h"

#include <cmath>
#include <map>

namespace LiveSimKit {

struct LiveSimService::Run {
    struct PresetRun {
        StrategyPreset preset;
        SimPortfolio portfolio;
        std::shared_ptr<SimBroker> broker;
    };

    LiveSimSession session;
    SimStream<SimEvent> stream;
    std::shared_ptr<LiveSimRecorder> recorder;
    Engines engines;
    BrokerFactory brokerFactory;
    const Clock::TimeSource* time = nullptr;
    std::shared_ptr<SignalKit::UuidSource> ids;
    std::shared_ptr<MarketDataSource> source;

    std::vector<PresetRun> presets;
    std::int64_t seq = 0;
    std::int64_t trades = 0;
    bool stopRequested = false;
    bool ended = false;
    std::optional<Clock::Instant> lastSnapshotTime;

    std::string fallbackSymbol() const { return session.symbols.empty() ? "SIM" : session.symbols.front(); }

    void publish(SimEvent event) {
        event.id = ids->next();
        event.sessionID = session.id;
        event.seq = ++seq;
        if (recorder) {
            recorder->append(event);
        }
        stream->push(std::move(event));
    }

    void emitMetrics(PresetRun& run, Clock::Instant timestamp, const std::string& symbol) {
        run.portfolio.recomputeEquity();
        SimEvent event;
        event.kind = SimEventKind::metricsUpdated;
        event.timestamp = timestamp;
        event.symbol = symbol;
        event.message = SimEvent::presetMessage(run.preset.id);
        event.metrics = SimMetrics::of(run.portfolio);
        publish(std::move(event));
    }

    void annotate(const PresetRun& run, const SignalKit::MarketStateSnapshot& snapshot, const std::string& note) {
        SimEvent event;
        event.kind = SimEventKind::annotation;
        event.timestamp = snapshot.timestamp;
        event.symbol = snapshot.symbol;
        event.message = SimEvent::presetMessage(run.preset.id) + " " + note;
        publish(std::move(event));
    }

    void chargeCommission(PresetRun& run, std::int64_t contracts) {
        const double commission = session.execution.commissionPerContract * static_cast<double>(contracts);
        run.portfolio.cash -= commission;
        run.portfolio.totalCommissions += commission;
    }

    void closePosition(PresetRun& run, VirtualPosition position, double exitPrice, Clock::Instant when) {
        position.closedAt = when;
        position.lastPrice = exitPrice;
        position.realizedPnL = position.pnlAt(exitPrice);
        position.unrealizedPnL = 0;
        const double amount = exitPrice * static_cast<double>(position.contracts) * position.multiplier();
        run.portfolio.cash += position.side == PositionSide::long_ ? amount : -amount;
        chargeCommission(run, position.contracts);
        run.portfolio.openPositions.erase(position.id);
        run.portfolio.closedPositions.push_back(position);
        SimEvent event;
        event.kind = SimEventKind::positionClosed;
        event.timestamp = when;
        event.symbol = position.symbol;
        event.message = SimEvent::presetMessage(run.preset.id);
        event.position = std::move(position);
        publish(std::move(event));
    }

    static double stopFor(const SignalKit::TradeSignal& signal, const SignalKit::MarketStateSnapshot& snapshot,
                          double entry) {
        using Kind = SignalKit::StopModel::Kind;
        const double direction = SignalKit::directionSign(signal.side);
        switch (signal.stopModel.kind) {
        case Kind::atrBased:
            return entry - direction * signal.stopModel.multiplier * snapshot.atr14;
        case Kind::levelInvalidation:
            return signal.triggerLevel.price;
        case Kind::vwapInvalidation:
            return snapshot.vwap;
        }
        return entry;
    }

    std::int64_t contractsFor(const SignalKit::StrategyConfig& config, double entry, double stop) const {
        const double risk = config.risk.accountEquity.toDouble() * config.risk.maxRiskPctPerTrade.toDouble();
        const double distance = std::fabs(entry - stop);
        std::int64_t contracts = 1;
        if (distance > 0 && std::isfinite(risk / distance)) {
            contracts = static_cast<std::int64_t>(std::floor(risk / distance));
        }
        if (config.risk.maxContracts) {
            contracts = std::min<std::int64_t>(contracts, *config.risk.maxContracts);
        }
        if (config.risk.minContracts) {
            contracts = std::max<std::int64_t>(contracts, *config.risk.minContracts);
        }
        return std::max<std::int64_t>(contracts, 1);
    }

    bool holds(const PresetRun& run, const std::string& symbol) const {
        for (const auto& [id, position] : run.portfolio.openPositions) {
            if (position.symbol == symbol) {
                return true;
            }
        }
        return false;
    }

    bool open(PresetRun& run, const SignalKit::TradeSignal& signal, const SignalKit::MarketStateSnapshot& snapshot,
              const SignalKit::Candle& candle) {
        const double stop = stopFor(signal, snapshot, candle.close);
        VirtualOrder order;
        order.id = ids->next();
        order.sessionID = session.id;
        order.presetID = run.preset.id;
        order.symbol = snapshot.symbol;
        order.side = signal.side == SignalKit::TradeSide::long_ ? VirtualOrderSide::buy : VirtualOrderSide::sell;
        order.type = VirtualOrderType::market;
        order.createdAt = time->now();
        order.updatedAt = order.createdAt;
        order.contracts = contractsFor(run.preset.config, candle.close, stop);
        order.signalID = signal.id;

        SimEvent placed;
        placed.kind = SimEventKind::orderPlaced;
        placed.timestamp = snapshot.timestamp;
        placed.symbol = order.symbol;
        placed.message = SimEvent::presetMessage(run.preset.id);
        placed.order = order;
        publish(std::move(placed));

        auto fill = run.broker->fill(order, snapshot);
        if (!fill) {
            order.status = VirtualOrderStatus::rejected;
            order.updatedAt = snapshot.timestamp;
            SimEvent rejected;
            rejected.kind = SimEventKind::orderCancelled;
            rejected.timestamp = snapshot.timestamp;
            rejected.symbol = order.symbol;
            rejected.message = SimEvent::presetMessage(run.preset.id) + " " + std::string(describe(fill.error()));
            rejected.order = order;
            publish(std::move(rejected));
            return false;
        }
        order.status = VirtualOrderStatus::filled;
        order.updatedAt = fill->timestamp;
        SimEvent filled;
        filled.kind = SimEventKind::fill;
        filled.timestamp = fill->timestamp;
        filled.symbol = order.symbol;
        filled.message = SimEvent::presetMessage(run.preset.id);
        filled.order = order;
        filled.fill = *fill;
        publish(std::move(filled));

        VirtualPosition position;
        position.id = ids->next();
        position.sessionID = session.id;
        position.presetID = run.preset.id;
        position.symbol = order.symbol;
        position.side = signal.side == SignalKit::TradeSide::long_ ? PositionSide::long_ : PositionSide::short_;
        position.openedAt = fill->timestamp;
        position.entryPrice = fill->price;
        position.contracts = fill->contracts;
        position.lastPrice = fill->price;
        position.signalID = signal.id;
        position.stopPrice = stop;
        for (const auto& target : signal.targets) {
            position.targets.push_back(target.price);
        }
        const double amount = fill->price * static_cast<double>(fill->contracts) * position.multiplier();
        run.portfolio.cash += position.side == PositionSide::long_ ? -amount : amount;
        chargeCommission(run, fill->contracts);
        run.portfolio.openPositions.emplace(position.id, position);
        ++trades;

        SimEvent opened;
        opened.kind = SimEventKind::positionOpened;
        opened.timestamp = fill->timestamp;
        opened.symbol = position.symbol;
        opened.message = SimEvent::presetMessage(run.preset.id);
        opened.position = std::move(position);
        publish(std::move(opened));
        return true;
    }

    // The level an open position exits at on this bar, if it reached one.
    static std::optional<double> exitLevel(const VirtualPosition& position, const SignalKit::Candle& candle) {
        const bool isLong = position.side == PositionSide::long_;
        if (position.stopPrice && (isLong ? candle.low <= *position.stopPrice : candle.high >= *position.stopPrice)) {
            return position.stopPrice;
        }
        if (!position.targets.empty()) {
            const double target = position.targets.front();
            if (isLong ? candle.high >= target : candle.low <= target) {
                return target;
            }
        }
        return std::nullopt;
    }

    void process(const SignalKit::MarketStateSnapshot& snapshot) {
        lastSnapshotTime = snapshot.timestamp;
        SimEvent event;
        event.kind = SimEventKind::snapshot;
        event.timestamp = snapshot.timestamp;
        event.symbol = snapshot.symbol;
        event.snapshot = snapshot;
        publish(std::move(event));

        const auto candle = snapshot.candleSeries.latest();
        if (!candle) {
            return;
        }
        for (auto& run : presets) {
            bool changed = false;
            std::vector<VirtualPosition> marked;
            for (const auto& [id, position] : run.portfolio.openPositions) {
                if (position.symbol == snapshot.symbol && !position.isOption()) {
                    marked.push_back(run.broker->markToMarket(position, snapshot));
                }
            }
            for (auto& position : marked) {
                if (const auto level = exitLevel(position, *candle)) {
                    closePosition(run, position, *level, snapshot.timestamp);
                    changed = true;
                } else {
                    run.portfolio.openPositions[position.id] = position;
                }
            }
            for (const auto& engine : engines) {
                const auto signal = engine->evaluate(snapshot, run.preset.config);
                if (!signal) {
                    continue;
                }
                SimEvent signalEvent;
                signalEvent.kind = SimEventKind::signal;
                signalEvent.timestamp = snapshot.timestamp;
                signalEvent.symbol = snapshot.symbol;
                signalEvent.message = SimEvent::presetMessage(run.preset.id);
                signalEvent.signal = *signal;
                publish(std::move(signalEvent));
                if (holds(run, snapshot.symbol)) {
                    annotate(run, snapshot, "Signal skipped: a position in " + snapshot.symbol + " is already open.");
                    continue;
                }
                if (session.maxTrades && trades >= *session.maxTrades) {
                    annotate(run, snapshot,
                             "Signal skipped: the limit of " + std::to_string(*session.maxTrades) +
                                 " trades is reached.");
                    continue;
                }
                changed = open(run, *signal, snapshot, *candle) || changed;
            }
            if (changed) {
                emitMetrics(run, snapshot.timestamp, snapshot.symbol);
            }
        }
    }

    void finish() {
        if (ended) {
            return;
        }
        ended = true;
        Clock::Instant endTime = time->now();
        if (lastSnapshotTime) {
            endTime = *lastSnapshotTime;
        } else if (session.replayRequest && session.replayRequest->endDate) {
            endTime = *session.replayRequest->endDate;
        } else if (session.dataWindowEnd) {
            endTime = *session.dataWindowEnd;
        }
        for (auto& run : presets) {
            std::vector<VirtualPosition> left;
            for (const auto& [id, position] : run.portfolio.openPositions) {
                left.push_back(position);
            }
            for (auto& position : left) {
                const double price = position.lastPrice;
                closePosition(run, std::move(position), price, endTime);
            }
        }
        for (auto& run : presets) {
            emitMetrics(run, endTime, fallbackSymbol());
        }
        session.status = stopRequested ? LiveSimStatus::stopped : LiveSimStatus::finished;
        session.endedAt = endTime;
        if (recorder) {
            recorder->recordSession(session);
            recorder->flush();
        }
        if (source) {
            source->stop();
        }
        stream->finish();
    }
};

LiveSimService::LiveSimService(std::shared_ptr<MarketDataStream> marketDataStream, Engines signalEngines,
                               std::shared_ptr<StrategyPresetStore> presetStore,
                               std::shared_ptr<LiveSimSessionStore> sessionStore, BrokerFactory brokerFactory,
                               std::shared_ptr<LiveSimRecorder> recorder,
                               std::shared_ptr<OptionChainProvider> optionChainProvider, const Clock::TimeSource* time,
                               std::shared_ptr<SignalKit::UuidSource> ids, QObject* parent)
    : QObject(parent), marketDataStream_(std::move(marketDataStream)), engines_(std::move(signalEngines)),
      presetStore_(std::move(presetStore)), sessionStore_(std::move(sessionStore)),
      brokerFactory_(std::move(brokerFactory)), recorder_(std::move(recorder)),
      optionChainProvider_(std::move(optionChainProvider)), time_(time ? time : &Clock::SystemClock::shared()),
      ids_(ids ? std::move(ids) : SignalKit::RandomUuidSource::shared()) {}

LiveSimService::~LiveSimService() {
    stop();
}

SimStream<SimEvent> LiveSimService::start(LiveSimSession session, std::shared_ptr<MarketDataSource> source) {
    if (current_ && !current_->ended) {
        current_->stopRequested = true;
        task_.cancel();
        current_->finish();
    }
    auto run = std::make_shared<Run>();
    run->session = std::move(session);
    run->stream = makeSimStream<SimEvent>();
    run->recorder = recorder_;
    run->engines = engines_;
    run->brokerFactory = brokerFactory_;
    run->time = time_;
    run->ids = ids_;
    current_ = run;

    run->source = source;
    run->session.status = LiveSimStatus::running;
    run->session.startedAt = time_->now();
    if (recorder_) {
        recorder_->recordSession(run->session);
    }
    auto stream = run->stream;
    task_.start([run, source = std::move(source), presetStore = presetStore_,
                 live = marketDataStream_](Concurrency::CancellationToken token) {
        return execute(run, source, presetStore, live, std::move(token));
    });
    return stream;
}

QCoro::Task<> LiveSimService::execute(std::shared_ptr<Run> run, std::shared_ptr<MarketDataSource> source,
                                      std::shared_ptr<StrategyPresetStore> presetStore,
                                      std::shared_ptr<MarketDataStream> live, Concurrency::CancellationToken token) {
    // Presets: stored ones by id with their overrides, then ids that only an
    // override names, and every stored preset when that is none.
    std::vector<StrategyPreset> resolved;
    if (presetStore && !run->session.presetIDs.empty()) {
        auto fetch = presetStore->presets(run->session.presetIDs);
        auto found = co_await fetch;
        if (found) {
            resolved = std::move(*found);
        }
        if (run->ended || token.isCancelled()) {
            co_return;
        }
    }
    for (auto& preset : resolved) {
        if (const auto* override = run->session.overrideFor(preset.id)) {
            preset.config = *override;
        }
    }
    for (const auto& id : run->session.presetIDs) {
        const auto* override = run->session.overrideFor(id);
        bool known = false;
        for (const auto& preset : resolved) {
            known = known || preset.id == id;
        }
        if (override && !known) {
            StrategyPreset synthesized;
            synthesized.id = id;
            synthesized.name = "Configuration " + id.toString().substr(0, 8);
            synthesized.config = *override;
            resolved.push_back(std::move(synthesized));
        }
    }
    if (resolved.empty() && presetStore) {
        auto fetchAll = presetStore->allPresets();
        auto all = co_await fetchAll;
        if (all) {
            resolved = std::move(*all);
        }
        if (run->ended || token.isCancelled()) {
            co_return;
        }
    }

    const double capital = run->session.risk.accountEquity.toDouble();
    for (auto& preset : resolved) {
        Run::PresetRun presetRun;
        presetRun.preset = std::move(preset);
        presetRun.portfolio = SimPortfolio(capital, capital);
        presetRun.broker = run->brokerFactory ? run->brokerFactory(run->session.execution) : nullptr;
        if (!presetRun.broker) {
            presetRun.broker = std::make_shared<DefaultSimBroker>(run->session.execution, run->ids);
        }
        run->presets.push_back(std::move(presetRun));
    }

    SimStream<SignalKit::MarketStateSnapshot> snapshots;
    if (run->session.mode == LiveSimMode::forward && live) {
        snapshots = live->snapshots(run->session.symbols, run->session.timeframe);
    } else if (source) {
        const auto request = run->session.replayRequest
                                 ? *run->session.replayRequest
                                 : MarketReplayRequest::historical(run->session.symbols, run->session.timeframe,
                                                                   run->session.dataWindowStart,
                                                                   run->session.dataWindowEnd, false, false, 0);
        snapshots = source->snapshots(request);
    }
    if (snapshots) {
        for (;;) {
            auto snapshot = co_await snapshots->next(token);
            if (!snapshot || run->ended) {
                break;
            }
            run->process(*snapshot);
        }
    }
    run->finish();
}

void LiveSimService::stop() {
    if (!current_ || current_->ended) {
        return;
    }
    current_->stopRequested = true;
    task_.cancel();
    current_->finish();
}

LiveSimStatus LiveSimService::status() const {
    if (!current_) {
        return LiveSimStatus::idle;
    }
    return current_->ended ? current_->session.status : LiveSimStatus::running;
}

} // namespace LiveSimKit
