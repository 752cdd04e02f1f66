// The per-snapshot steps of a session: the position pass, the signal
// evaluation with its gates, order building, the fill and the opening of a
// position, and the metrics. Each step reports through Run::publish, so its
// events are numbered in the order it takes them.
#include "LiveSimKit/service/LiveSimServiceRun.h"

#include <cmath>
#include <exception>

namespace LiveSimKit {

namespace {

const std::map<Uuid, VirtualPosition>& noPositions() {
    static const std::map<Uuid, VirtualPosition> none;
    return none;
}

// A quote the order can be priced on: a contract symbol, and a finite strike
// and ask (the ask may be 0).
bool isUsable(const OptionQuote& quote) {
    return !quote.contractSymbol.empty() && std::isfinite(quote.strike) && std::isfinite(quote.ask) &&
           quote.ask >= 0;
}

} // namespace

QCoro::Task<> LiveSimService::Run::processSnapshot(const SignalKit::MarketStateSnapshot& snapshot) {
    lastSnapshotTimestamp = snapshot.timestamp;
    publishSnapshot(snapshot);

    // The configurations are fixed for the session, so the loop reads them in
    // place; a processed snapshot reaches every preset.
    for (const auto& presetID : presetOrder) {
        managePositions(presetID, snapshot);
        const auto config = presetConfigs.find(presetID);
        auto evaluating = evaluateSignals(presetID, config->second, snapshot);
        co_await evaluating;
        emitMetrics(presetID, snapshot);
    }
}

void LiveSimService::Run::managePositions(const Uuid& presetID, const SignalKit::MarketStateSnapshot& snapshot) {
    const auto positions = openPositions.find(presetID);
    if (positions == openPositions.end() || positions->second.empty()) {
        return;
    }
    const auto broker = brokers.find(presetID);
    if (broker == brokers.end()) {
        return;
    }
    const auto config = presetConfigs.find(presetID);
    const bool premiumStops = config != presetConfigs.end() && config->second.premiumExit.usePremiumStops;
    auto portfolio = portfolios.find(presetID);

    // The pass marks and closes the positions in place: nothing reads the
    // preset's open positions while it runs, and a pass over a copy would
    // copy every position twice a bar.
    auto& open = positions->second;
    const bool sessionEnds = isSessionLastBar(snapshot, sessionClose);
    for (auto entry = open.begin(); entry != open.end();) {
        const Uuid positionID = entry->first;
        auto marked = broker->second->markToMarket(entry->second, snapshot);
        const bool hit = shouldExitPosition(marked, snapshot);

        bool exits = false;
        double price = 0;
        std::string reason;
        if (marked.isOption()) {
            std::optional<PremiumExitManager::ExitDecision> decision;
            if (premiumStops) {
                decision = premiumExitManager->evaluate(positionID, marked.lastPrice, snapshot.timestamp,
                                                        SignalKit::PremiumExitRules::of(config->second.premiumExit));
            }
            exits = decision.has_value() || hit;
            price = marked.lastPrice;
            reason = decision ? std::string(decision->reason()) : underlyingExitReason(marked, snapshot);
        } else {
            exits = hit;
            price = exits ? exitPrice(marked, snapshot) : marked.lastPrice;
            reason = exits ? underlyingExitReason(marked, snapshot) : std::string("underlying_exit");
        }
        // An intraday position is not held overnight: the session's last bar
        // closes it at its close (its mark), unless a stop or target already did.
        if (!exits && sessionEnds) {
            exits = true;
            price = marked.isOption() || snapshot.candleSeries.empty()
                        ? marked.lastPrice
                        : snapshot.candleSeries[snapshot.candleSeries.size() - 1].close;
            reason = "session_close";
        }

        if (!exits) {
            if (!makes(SimEventKind::positionUpdated)) {
                entry->second = std::move(marked);
                ++entry;
                passOver();
                continue;
            }
            entry->second = marked;
            ++entry;
            SimEvent event;
            event.kind = SimEventKind::positionUpdated;
            event.sessionID = marked.sessionID;
            event.timestamp = snapshot.timestamp;
            event.symbol = marked.symbol;
            event.message = presetMessage(presetID);
            event.position = std::move(marked);
            publish(std::move(event));
            continue;
        }
        entry = open.erase(entry);
        auto closed = closedPosition(std::move(marked), price, snapshot.timestamp);
        if (portfolio != portfolios.end()) {
            updatePortfolio(portfolio->second, closed, false, price, executionModel.commissionPerContract);
            portfolio->second.closedPositions.push_back(closed);
        }
        if (closed.isOption()) {
            premiumExitManager->removePosition(positionID);
        }
        SimEvent event;
        event.kind = SimEventKind::positionClosed;
        event.sessionID = closed.sessionID;
        event.timestamp = snapshot.timestamp;
        event.symbol = closed.symbol;
        event.message = presetMessage(presetID) + " [" + reason + "]";
        event.position = std::move(closed);
        publish(std::move(event));
    }
}

QCoro::Task<> LiveSimService::Run::evaluateSignals(const Uuid& presetID, const SignalKit::StrategyConfig& config,
                                                   const SignalKit::MarketStateSnapshot& snapshot) {
    const MarketRegime regime = updateRegime(regimeTrackersBySymbol, snapshot, config);
    for (const auto& engine : *engines) {
        auto signal = engine->evaluate(snapshot, config);
        if (!signal) {
            continue;
        }
        publishSignal(*signal, presetID);
        if (signal->state != SignalKit::SignalState::confirmed) {
            continue;
        }

        const auto positions = openPositions.find(presetID);
        const auto gate = entryGates(*signal, regime, config,
                                     positions == openPositions.end() ? noPositions() : positions->second,
                                     session.mode, tradeCount, maxTrades);
        if (gate.annotation) {
            publishAnnotation(*signal, *gate.annotation);
        }
        if (gate.blocked) {
            continue;
        }
        // A fill on the session's last bar would be held into the next
        // session, so the signal is noted and left.
        if (isSessionLastBar(snapshot, sessionClose)) {
            publishAnnotation(*signal, "Entry skipped: the session's last bar; the position would be held overnight");
            continue;
        }
        // Only a signal that places an order is looked up again (for its
        // position's targets); keeping every signal of the run would copy
        // each one into a map that grows for the whole run.
        signalsByID[signal->id] = *signal;

        auto building = buildOrder(*signal, snapshot, presetID, config);
        auto order = co_await building;
        const auto orders = openOrders.find(presetID);
        if (orders != openOrders.end()) {
            orders->second[order.id] = order;
        }
        publishPlacedOrder(order, snapshot, presetID);
        fillOrder(order, snapshot);
    }
}

// The events of the coroutine steps are made here, outside them: an event is
// large, and one held by a coroutine would be part of the frame that the step
// allocates on every call, that is on every snapshot.
void LiveSimService::Run::publishSnapshot(const SignalKit::MarketStateSnapshot& snapshot) {
    if (!makes(SimEventKind::snapshot)) {
        passOver();
        return;
    }
    SimEvent event;
    event.kind = SimEventKind::snapshot;
    event.timestamp = snapshot.timestamp;
    event.symbol = snapshot.symbol;
    event.snapshot = snapshot;
    publish(std::move(event));
}

void LiveSimService::Run::publishSignal(const SignalKit::TradeSignal& signal, const Uuid& presetID) {
    if (!makes(SimEventKind::signal)) {
        passOver();
        return;
    }
    SimEvent reported;
    reported.kind = SimEventKind::signal;
    reported.timestamp = signal.timestamp;
    reported.symbol = signal.symbol;
    reported.message = presetMessage(presetID);
    reported.signal = signal;
    publish(std::move(reported));
}

void LiveSimService::Run::publishAnnotation(const SignalKit::TradeSignal& signal, const std::string& text) {
    if (!makes(SimEventKind::annotation)) {
        passOver();
        return;
    }
    SimEvent note;
    note.kind = SimEventKind::annotation;
    note.timestamp = signal.timestamp;
    note.symbol = signal.symbol;
    note.message = text;
    publish(std::move(note));
}

void LiveSimService::Run::publishPlacedOrder(const VirtualOrder& order, const SignalKit::MarketStateSnapshot& snapshot,
                                             const Uuid& presetID) {
    SimEvent placed;
    placed.kind = SimEventKind::orderPlaced;
    placed.timestamp = snapshot.timestamp;
    placed.symbol = order.symbol;
    placed.message = presetMessage(presetID);
    placed.order = order;
    publish(std::move(placed));
}

QCoro::Task<VirtualOrder> LiveSimService::Run::buildOrder(const SignalKit::TradeSignal& signal,
                                                          const SignalKit::MarketStateSnapshot& snapshot,
                                                          const Uuid& presetID,
                                                          const SignalKit::StrategyConfig& config) {
    std::optional<OptionQuote> quote;
    if (optionChainProvider) {
        // A failed lookup, no quote and an unusable quote all mean the same:
        // the contract is estimated.
        try {
            auto asking = optionChainProvider->fetchChainForExpiration(signal.symbol, signal.side, snapshot.timestamp,
                                                                       referencePrice(snapshot));
            auto answer = co_await asking;
            if (answer && *answer && isUsable(**answer)) {
                quote = **answer;
            }
        } catch (const std::exception&) {
            quote.reset();
        }
    }
    auto order = makeOrder(signal, snapshot, session, presetID, config, quote, ids->next(), time->now());
    co_return order;
}

void LiveSimService::Run::fillOrder(const VirtualOrder& order, const SignalKit::MarketStateSnapshot& snapshot) {
    const auto broker = brokers.find(order.presetID);
    if (broker == brokers.end()) {
        return;
    }
    auto result = broker->second->fill(order, snapshot);
    const auto orders = openOrders.find(order.presetID);
    if (!result) {
        auto rejected = order;
        rejected.status = VirtualOrderStatus::rejected;
        rejected.updatedAt = snapshot.timestamp;
        if (orders != openOrders.end()) {
            orders->second[rejected.id] = rejected;
        }
        SimEvent event;
        event.kind = SimEventKind::orderCancelled;
        event.sessionID = order.sessionID;
        event.timestamp = snapshot.timestamp;
        event.symbol = order.symbol;
        event.message = presetMessage(order.presetID) + " - Rejected: " + std::string(describe(result.error()));
        event.order = std::move(rejected);
        publish(std::move(event));
        return;
    }
    auto filled = order;
    filled.status = VirtualOrderStatus::filled;
    filled.updatedAt = result->timestamp;
    if (orders != openOrders.end()) {
        orders->second[filled.id] = filled;
    }
    SimEvent event;
    event.kind = SimEventKind::fill;
    event.sessionID = order.sessionID;
    event.timestamp = result->timestamp;
    event.symbol = order.symbol;
    event.message = presetMessage(order.presetID);
    event.order = filled;
    event.fill = *result;
    publish(std::move(event));
    openPosition(*result, filled);
}

void LiveSimService::Run::openPosition(const VirtualFill& fill, const VirtualOrder& order) {
    VirtualPosition position;
    position.id = ids->next();
    position.sessionID = order.sessionID;
    position.presetID = order.presetID;
    position.symbol = order.symbol;
    position.side = order.side == VirtualOrderSide::sell ? PositionSide::short_ : PositionSide::long_;
    position.openedAt = fill.timestamp;
    position.entryPrice = fill.price;
    position.contracts = fill.contracts;
    position.lastPrice = fill.price;
    position.signalID = order.signalID;
    position.stopPrice = order.stopPrice;
    if (order.signalID) {
        const auto signal = signalsByID.find(*order.signalID);
        if (signal != signalsByID.end()) {
            for (const auto& target : signal->second.targets) {
                position.targets.push_back(target.price);
            }
        }
    }
    position.optionType = order.optionType;
    position.strike = order.strike;
    position.expiration = order.expiration;
    position.underlyingSymbol = order.underlyingSymbol;
    position.underlyingEntryPrice = fill.underlyingPrice;

    const auto portfolio = portfolios.find(order.presetID);
    if (portfolio != portfolios.end()) {
        updatePortfolio(portfolio->second, position, true, fill.price, executionModel.commissionPerContract);
    }
    const auto positions = openPositions.find(order.presetID);
    if (positions != openPositions.end()) {
        positions->second[position.id] = position;
    }
    ++tradeCount;
    if (order.optionType) {
        premiumExitManager->registerPosition(position.id, fill.price, fill.timestamp, order.symbol);
    }
    SimEvent event;
    event.kind = SimEventKind::positionOpened;
    event.sessionID = order.sessionID;
    event.timestamp = fill.timestamp;
    event.symbol = order.symbol;
    event.message = presetMessage(order.presetID);
    event.position = std::move(position);
    publish(std::move(event));
}

void LiveSimService::Run::emitMetrics(const Uuid& presetID, const SignalKit::MarketStateSnapshot& snapshot) {
    const auto portfolio = portfolios.find(presetID);
    if (portfolio == portfolios.end()) {
        return;
    }
    const auto positions = openPositions.find(presetID);
    SimEvent event;
    event.kind = SimEventKind::metricsUpdated;
    event.timestamp = snapshot.timestamp;
    event.symbol = snapshot.symbol;
    event.message = presetMessage(presetID);
    event.metrics =
        computeMetrics(portfolio->second, positions == openPositions.end() ? noPositions() : positions->second);
    publish(std::move(event));
}

} // namespace LiveSimKit
