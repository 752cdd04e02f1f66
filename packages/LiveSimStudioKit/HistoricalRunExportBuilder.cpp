/*
 * Turns one historical run into an export package of trades, a summary, the run's settings and its
 * preset configurations. There are two ways in: buildExportPackage joins the recorded events of a
 * session back into trades, while buildFallbackExportPackage works from closed positions and
 * metrics alone. Both build a trade from its position first, sort by close time, summarize the
 * finished trades and then add the figures held in the run context. The event path goes on to look
 * up the signal, order, fill and market snapshots around each position, and uses them to fill in
 * prices the position lacks.
 */
#include "LiveSimStudioKit/HistoricalRunExportBuilder.h"

#include "LiveSimStudioKit/StudioEventState.h"
#include "platform/Coding/Enumeration.h"
#include "signals/text/FixedText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_map>

namespace LiveSimStudioKit {

namespace {

using LiveSimKit::SimEvent;
using LiveSimKit::VirtualFill;
using LiveSimKit::VirtualOrder;
using LiveSimKit::VirtualPosition;
using SignalKit::MarketStateSnapshot;
using SignalKit::TradeSignal;
using SignalKit::Uuid;

// Polynomial hash over the id's bytes; the unsigned arithmetic wraps on overflow, which is well
// defined. It need not be unique, since the map still compares ids for equality.
struct UuidHash {
    std::size_t operator()(const Uuid& id) const noexcept {
        std::size_t value = 0;
        for (const auto byte : id.bytes) {
            value = value * 131 + byte;
        }
        return value;
    }
};

// Iteration order is unspecified, so anything that walks such a map and affects the export needs
// its own ordering or tie-break.
template <typename T>
using UuidMap = std::unordered_map<Uuid, T, UuidHash>;

// The gap without a sign, so a record just after an instant counts as being as near as one equally
// far before it.
std::chrono::microseconds distance(Clock::Instant a, Clock::Instant b) {
    return a > b ? a - b : b - a;
}

// The symbol that orders, fills, positions and snapshots are matched on: the underlying where
// there is one, so an option trade meets the market data of its underlying. The result refers into
// the argument, which must outlive it.
template <typename T>
const std::string& symbolKey(const T& value) {
    return value.underlyingSymbol ? *value.underlyingSymbol : value.symbol;
}

// A position that is still open sorts by its opening time.
Clock::Instant sortTime(const VirtualPosition& position) {
    return position.closedAt.value_or(position.openedAt);
}

// Stable, so positions with equal times keep the order they came in; buildExportPackage relies on
// this after sorting by id.
void sortByCloseTime(std::vector<VirtualPosition>& positions) {
    std::stable_sort(positions.begin(), positions.end(), [](const VirtualPosition& a, const VirtualPosition& b) {
        return sortTime(a) < sortTime(b);
    });
}

// A preset missing from the run context still gets a readable label, made from the first eight
// characters of its id.
std::string presetDisplayName(const Uuid& presetID, const UuidMap<std::string>& names) {
    if (const auto found = names.find(presetID); found != names.end()) {
        return found->second;
    }
    return "Preset " + presetID.toString().substr(0, 8);
}

UuidMap<std::string> presetNames(const HistoricalRunContext& context) {
    UuidMap<std::string> names;
    for (const auto& preset : context.presets) {
        // emplace keeps the first name if an id occurs twice.
        names.emplace(preset.id, preset.name);
    }
    return names;
}

// The snapshot nearest in time in a time-sorted group; the earlier one on a tie.
const MarketStateSnapshot* nearestSnapshot(const std::vector<const MarketStateSnapshot*>& group, Clock::Instant time) {
    // An empty group must leave here: stepping back from the end below needs at least one element.
    if (group.empty()) {
        return nullptr;
    }
    // Finds the first snapshot at or after the time, so the nearest is either this one or its
    // predecessor. With snapshots at 9:30:00 and 9:31:00 and a time of 9:30:20, it lands on
    // 9:31:00; the predecessor is 20 seconds away against 40 and is returned.
    auto at = std::lower_bound(group.begin(), group.end(), time,
                               [](const MarketStateSnapshot* snapshot, Clock::Instant t) { return snapshot->timestamp < t; });
    // Every snapshot is earlier than the time, so the last one becomes the candidate.
    if (at == group.end()) {
        --at;
    }
    if (at != group.begin()) {
        const auto before = std::prev(at);
        if (distance((*before)->timestamp, time) <= distance((*at)->timestamp, time)) {
            return *before;
        }
    }
    return *at;
}

// Flattens a snapshot and its latest candle into plain export fields. Without a snapshot, or with
// one whose series has no candle, there is no context at all rather than one with zero prices.
std::optional<HistoricalRunExportMarketContext> makeMarketContext(const MarketStateSnapshot* snapshot) {
    if (!snapshot) {
        return std::nullopt;
    }
    const auto bar = snapshot->candleSeries.latest();
    if (!bar) {
        return std::nullopt;
    }
    HistoricalRunExportMarketContext context;
    context.snapshotTimestamp = snapshot->timestamp;
    context.candleTimestamp = bar->timestamp;
    context.open = bar->open;
    context.high = bar->high;
    context.low = bar->low;
    context.close = bar->close;
    context.volume = bar->volume;
    context.vwap = snapshot->vwap;
    context.ema20 = snapshot->ema20;
    context.ema50 = snapshot->ema50;
    context.atr14 = snapshot->atr14;
    context.rsi14 = snapshot->rsi14;
    context.volumeNow = snapshot->volumeNow;
    context.volumeAvg = snapshot->volumeAvg;
    context.sessionState = std::string(Coding::toString(snapshot->sessionState));
    return context;
}

// The fields every trade has, from the position alone.
HistoricalRunExportTrade positionTrade(const VirtualPosition& position, const Uuid& sessionID,
                                       const UuidMap<std::string>& names) {
    HistoricalRunExportTrade trade;
    trade.tradeID = position.id;
    trade.sessionID = sessionID;
    trade.presetID = position.presetID;
    trade.presetName = presetDisplayName(position.presetID, names);
    trade.signalID = position.signalID;
    trade.symbol = position.symbol;
    // For a position without an underlying this repeats its own symbol, so the field is filled in
    // either case.
    trade.underlyingSymbol = symbolKey(position);
    if (position.optionType) {
        trade.optionType = std::string(Coding::toString(*position.optionType));
    }
    trade.strike = position.strike;
    trade.expiration = position.expiration;
    trade.side = std::string(Coding::toString(position.side));
    trade.contracts = position.contracts;
    trade.openedAt = position.openedAt;
    trade.closedAt = position.closedAt;
    if (position.closedAt) {
        const auto seconds = std::chrono::duration<double>(*position.closedAt - position.openedAt).count();
        // A close stamped before the open gives a duration of zero, not a negative one. An open
        // position has no duration and is left out of the summary's average.
        trade.durationSeconds = std::max(0.0, seconds);
    }
    trade.entryPrice = position.entryPrice;
    // The position's last price stands as the exit price, also when the position has no close
    // time.
    trade.exitPrice = position.lastPrice;
    trade.stopPrice = position.stopPrice;
    trade.targets = position.targets;
    trade.realizedPnL = position.realizedPnL;
    // An option contract counts as 100 units of its quoted price, anything else as one. Two option
    // contracts entered at 2.50 have an entry notional of 100 * 2.50 * 2 = 500.
    const double multiplier = position.optionType ? 100.0 : 1.0;
    const double contracts = static_cast<double>(position.contracts);
    trade.entryNotional = multiplier * position.entryPrice * contracts;
    trade.exitNotional = multiplier * position.lastPrice * contracts;
    // The return is a fraction of the entry notional: a gain of 100 on 500 gives 0.2. Taking the
    // absolute value keeps the sign of the profit or loss, and a zero notional skips the division.
    if (trade.entryNotional != 0) {
        trade.returnPct = position.realizedPnL / std::fabs(trade.entryNotional);
    }
    trade.underlyingEntryPrice = position.underlyingEntryPrice;
    trade.underlyingExitPrice = position.underlyingLastPrice;
    // The final answer for the fallback export. buildExportPackage infers the reason again once it
    // has looked for a missing underlying exit price.
    trade.closeReason = inferCloseReason(position, position.underlyingLastPrice);
    return trade;
}

// Copies what the trade takes from its signal. Trades whose signal was not found, and those of the
// fallback export, do not pass through here.
void addSignalFields(HistoricalRunExportTrade& trade, const TradeSignal& signal) {
    trade.strategyType = std::string(Coding::toString(signal.strategyType));
    trade.entryModel = std::string(Coding::toString(signal.entryModel));
    trade.stopModel = stopModelText(signal.stopModel);
    trade.signalConfidence = signal.confidence;
    trade.triggerLevelType = std::string(Coding::toString(signal.triggerLevel.type));
    trade.triggerLevelPrice = signal.triggerLevel.price;
    trade.signalReasons = signal.reasons;
}

// Each preset's last metrics, summed; absent without any.
void addFinalValues(HistoricalRunExportSummary& summary, const std::vector<const LiveSimKit::SimMetrics*>& metrics) {
    // Returning early keeps a run without metrics apart from one that ended with zero equity.
    if (metrics.empty()) {
        return;
    }
    double equity = 0;
    double cash = 0;
    double unrealized = 0;
    for (const auto* value : metrics) {
        equity += value->equity;
        cash += value->cash;
        unrealized += value->unrealizedPnL;
    }
    summary.finalEquity = equity;
    summary.finalCash = cash;
    summary.finalUnrealizedPnL = unrealized;
}

// The part both exports share, taken from the run context alone. The run id, mode, export time and
// the run's actual start and end differ between the two paths, so each caller sets them itself.
void fillRunRecords(HistoricalRunExportPackage& package, const HistoricalRunContext& context) {
    auto& metadata = package.runMetadata;
    metadata.symbol = context.symbol;
    metadata.timeframe = std::string(Coding::toString(context.timeframe));
    metadata.requestedStart = context.requestedStart;
    metadata.requestedEnd = context.requestedEnd;
    metadata.effectiveStart = context.effectiveStart;
    metadata.effectiveEnd = context.effectiveEnd;
    metadata.replaySpeed = context.replaySpeed;

    auto& settings = package.runSettings;
    settings.startingCapital = context.startingCapital;
    settings.riskPerTradePercent = context.riskPerTrade;
    settings.minContracts = context.minContracts;
    settings.maxContracts = context.maxContracts;
    settings.maxTrades = context.maxTrades;
    settings.selectedPresetIDs = context.selectedPresetIDs;
    settings.selectedPresetNames = context.selectedPresetNames;
    settings.tierBOptimizationDepth = context.tierBOptimizationDepthRawValue;
    settings.configHash = context.configHash;

    // The initializer is positional and puts the hash before the configuration, the reverse of the
    // snapshot's own field order.
    for (const auto& preset : context.presets) {
        package.presetConfigs.push_back(
            HistoricalRunExportPresetConfig{preset.id, preset.name, preset.configHash, preset.config});
    }
}

} // namespace

// Works out why a position closed from where the price ended, as no reason is read from the
// position. For a long with a stop at 498 and targets at 502 and 505, a price of 497.50 gives
// "stop_loss", 503 gives "target_hit" and 500 gives "rule_exit". A price exactly on a level counts
// as reaching it.
std::string inferCloseReason(const VirtualPosition& position, std::optional<double> underlyingExitPrice) {
    // Without an underlying price the position's own last price is tested against the levels.
    const double price = underlyingExitPrice.value_or(position.lastPrice);
    const bool isLong = position.side == LiveSimKit::PositionSide::long_;
    // The stop is tested before the targets, so it wins if the price satisfies both.
    if (position.stopPrice) {
        if ((isLong && price <= *position.stopPrice) || (!isLong && price >= *position.stopPrice)) {
            return "stop_loss";
        }
    }
    if (!position.targets.empty()) {
        // Reaching the nearest target is enough: the lowest for a long, the highest for a short.
        // The targets therefore need not be sorted.
        const auto [lowest, highest] = std::minmax_element(position.targets.begin(), position.targets.end());
        if ((isLong && price >= *lowest) || (!isLong && price <= *highest)) {
            return "target_hit";
        }
    }
    return "rule_exit";
}

std::string stopModelText(const SignalKit::StopModel& model) {
    switch (model.kind) {
    case SignalKit::StopModel::Kind::atrBased:
        return "atrBased(" + SignalKit::fixedText(model.multiplier, 2) + ")";
    case SignalKit::StopModel::Kind::vwapInvalidation:
        return "vwapInvalidation";
    case SignalKit::StopModel::Kind::levelInvalidation:
        return "levelInvalidation";
    }
    // Reached only if the kind holds a value outside the cases above. Leaving out a default lets
    // compilers warn when a new kind is not handled.
    return "levelInvalidation";
}

// For results of 300, -100, 0 and -50 this gives a total of 150, one win, two losses, a win rate
// of 0.25, an average win of 300, an average loss of -75 and a profit factor of 300 / 150 = 2.
HistoricalRunExportSummary summarizeTrades(std::span<const HistoricalRunExportTrade> trades) {
    HistoricalRunExportSummary summary;
    summary.totalTrades = static_cast<std::int64_t>(trades.size());
    double winSum = 0;
    double lossSum = 0;
    double durationSum = 0;
    std::int64_t durations = 0;
    for (const auto& trade : trades) {
        summary.totalRealizedPnL += trade.realizedPnL;
        // A result of exactly zero is neither a win nor a loss, yet it still counts in the total
        // and so lowers the win rate.
        if (trade.realizedPnL > 0) {
            ++summary.wins;
            winSum += trade.realizedPnL;
        } else if (trade.realizedPnL < 0) {
            ++summary.losses;
            lossSum += trade.realizedPnL;
        }
        // Durations have their own count because trades without one must not pull the average
        // down.
        if (trade.durationSeconds) {
            durationSum += *trade.durationSeconds;
            ++durations;
        }
    }
    if (summary.totalTrades > 0) {
        summary.winRate = static_cast<double>(summary.wins) / static_cast<double>(summary.totalTrades);
    }
    if (summary.wins > 0) {
        summary.avgWin = winSum / static_cast<double>(summary.wins);
    }
    if (summary.losses > 0) {
        summary.avgLoss = lossSum / static_cast<double>(summary.losses);
    }
    // Without losses there is nothing to divide by, so the profit factor stays unset instead of
    // becoming infinite.
    if (lossSum != 0 && !std::isnan(lossSum)) {
        summary.profitFactor = winSum / std::fabs(lossSum);
    }
    if (durations > 0) {
        summary.averageDurationSeconds = durationSum / static_cast<double>(durations);
    }
    return summary;
}

// Indexes the events, picks the closed positions, then enriches each one in turn. The events may
// come from several presets and symbols, so every lookup by nearness in time is first narrowed to
// matching records.
HistoricalRunExportPackage buildExportPackage(const HistoricalRunContext& context,
                                              const LiveSimKit::LiveSimSession& session,
                                              std::span<const SimEvent> events, Clock::Instant now) {
    // One pass over the events.
    UuidMap<const TradeSignal*> signals;
    // These indexes hold pointers into the events, so the span must stay alive and unchanged until
    // the function returns. The package itself receives copies.
    UuidMap<const VirtualOrder*> orders;
    std::vector<const VirtualFill*> fills;
    std::unordered_map<std::string, std::vector<const MarketStateSnapshot*>> snapshotsBySymbol;
    UuidMap<const VirtualPosition*> closed;
    std::map<Uuid, const LiveSimKit::SimMetrics*> lastMetrics;
    // Iterating by reference matters, as the addresses taken below would dangle if each event were
    // a copy. Where an id recurs, the later event replaces the earlier, so the signal, order,
    // position and metrics kept are the last recorded.
    for (const auto& event : events) {
        if (event.signal) {
            signals[event.signal->id] = &*event.signal;
        }
        if (event.order) {
            orders[event.order->id] = &*event.order;
        }
        if (event.fill) {
            fills.push_back(&*event.fill);
        }
        if (event.snapshot) {
            snapshotsBySymbol[event.snapshot->symbol].push_back(&*event.snapshot);
        }
        if (event.kind == LiveSimKit::SimEventKind::positionClosed && event.position) {
            closed[event.position->id] = &*event.position;
        }
        if (event.metrics) {
            // Metrics that cannot be attributed to a preset are left out of the final values.
            if (const auto preset = attributedPreset(event, context.selectedPresetIDs)) {
                lastMetrics[*preset] = &*event.metrics;
            }
        }
    }
    // Runs recorded without close events still carry their closed positions.
    if (closed.empty()) {
        // This runs only if not one close event was found; a single one is enough to make close
        // events the sole source of trades.
        for (const auto& event : events) {
            if (event.position && event.position->closedAt) {
                closed[event.position->id] = &*event.position;
            }
        }
    }
    // nearestSnapshot does a binary search and needs each group in time order.
    for (auto& [symbol, group] : snapshotsBySymbol) {
        std::stable_sort(group.begin(), group.end(), [](const MarketStateSnapshot* a, const MarketStateSnapshot* b) {
            return a->timestamp < b->timestamp;
        });
    }
    UuidMap<std::vector<const VirtualFill*>> fillsByOrder;
    for (const auto* fill : fills) {
        // Fills keep their event order within each order, which settles ties when the entry fill
        // is chosen.
        fillsByOrder[fill->orderID].push_back(fill);
    }
    const auto names = presetNames(context);

    std::vector<VirtualPosition> positions;
    positions.reserve(closed.size());
    for (const auto& [id, position] : closed) {
        positions.push_back(*position);
    }
    // The map's order is arbitrary: order by id first so equal close times
    // come out the same way every time.
    std::sort(positions.begin(), positions.end(),
              [](const VirtualPosition& a, const VirtualPosition& b) { return a.id < b.id; });
    sortByCloseTime(positions);

    HistoricalRunExportPackage package;
    package.trades.reserve(positions.size());
    for (const auto& position : positions) {
        auto trade = positionTrade(position, session.id, names);
        // Refers into the position held by the vector, which is not changed during this loop.
        const auto& key = symbolKey(position);

        const TradeSignal* signal = nullptr;
        if (position.signalID) {
            if (const auto found = signals.find(*position.signalID); found != signals.end()) {
                signal = found->second;
            }
        }

        const VirtualOrder* entryOrder = nullptr;
        // Finds the order that most likely opened the position: same preset, same symbol and, if
        // the position names a signal, the same signal, then the creation time closest to the
        // opening. For an opening at 10:00:05, an order from 10:00:04 beats one from 10:00:07.
        for (const auto& [orderID, order] : orders) {
            if (order->presetID != position.presetID || symbolKey(*order) != key) {
                continue;
            }
            // An order without a signal is also rejected here, since an empty optional differs
            // from one holding an id.
            if (position.signalID && order->signalID != position.signalID) {
                continue;
            }
            // Equal distances go to the smaller order id. Without that rule the choice would
            // depend on the hash map's iteration order and could change between exports.
            if (!entryOrder || distance(order->createdAt, position.openedAt) <
                                   distance(entryOrder->createdAt, position.openedAt) ||
                (distance(order->createdAt, position.openedAt) == distance(entryOrder->createdAt, position.openedAt) &&
                 order->id < entryOrder->id)) {
                entryOrder = order;
            }
        }

        const VirtualFill* entryFill = nullptr;
        auto considerFill = [&](const VirtualFill* fill) {
            // The strict comparison keeps the first fill seen on a tie. Both lists searched below
            // are in event order, so that is the one recorded earlier.
            if (!entryFill || distance(fill->timestamp, position.openedAt) < distance(entryFill->timestamp, position.openedAt)) {
                entryFill = fill;
            }
        };
        // Fills of the chosen order come first. If there is no such order, or it has no fills, the
        // search widens to the fills of the same preset and symbol.
        const auto orderFills = entryOrder ? fillsByOrder.find(entryOrder->id) : fillsByOrder.end();
        if (orderFills != fillsByOrder.end() && !orderFills->second.empty()) {
            for (const auto* fill : orderFills->second) {
                considerFill(fill);
            }
        } else {
            for (const auto* fill : fills) {
                if (fill->presetID == position.presetID && symbolKey(*fill) == key) {
                    considerFill(fill);
                }
            }
        }

        // Snapshots are grouped by their own symbol and looked up by the position's underlying
        // where it has one. An open position gets an entry market but no exit market.
        const auto group = snapshotsBySymbol.find(key);
        if (group != snapshotsBySymbol.end()) {
            trade.entryMarket = makeMarketContext(nearestSnapshot(group->second, position.openedAt));
            if (position.closedAt) {
                trade.exitMarket = makeMarketContext(nearestSnapshot(group->second, *position.closedAt));
            }
        }

        // The underlying entry price is taken from the first source that has it: the position,
        // then the entry fill, then the close of the candle nearest the opening. The order goes
        // from the trade's own record to an approximation.
        if (!trade.underlyingEntryPrice && entryFill) {
            trade.underlyingEntryPrice = entryFill->underlyingPrice;
        }
        if (!trade.underlyingEntryPrice && trade.entryMarket) {
            trade.underlyingEntryPrice = trade.entryMarket->close;
        }
        // The exit has no fill step, because only the entry fill is searched for; the candle
        // nearest the close is the sole substitute.
        if (!trade.underlyingExitPrice && trade.exitMarket) {
            trade.underlyingExitPrice = trade.exitMarket->close;
        }
        // Must follow the price lookups above. positionTrade may have had only the position's last
        // price to test, and an underlying price found since can change the outcome.
        trade.closeReason = inferCloseReason(position, trade.underlyingExitPrice);
        if (entryOrder) {
            trade.entryOrderID = entryOrder->id;
        }
        if (entryFill) {
            trade.entryFillID = entryFill->id;
        }
        if (signal) {
            addSignalFields(trade, *signal);
        }
        package.trades.push_back(std::move(trade));
    }

    package.summary = summarizeTrades(package.trades);
    std::vector<const LiveSimKit::SimMetrics*> finals;
    // The map is ordered by preset id, so the floating-point sums are added in the same order for
    // the same metrics.
    for (const auto& [preset, metrics] : lastMetrics) {
        finals.push_back(metrics);
    }
    addFinalValues(package.summary, finals);

    fillRunRecords(package, context);
    package.runMetadata.runID = session.id;
    package.runMetadata.exportedAt = now;
    package.runMetadata.mode = std::string(Coding::toString(session.mode));
    package.runMetadata.runStartedAt = session.startedAt;
    package.runMetadata.runEndedAt = session.endedAt;
    return package;
}

// Needs neither events nor a session, only its id. Its trades therefore carry no signal, order,
// fill or market fields, and the package gets a note from fallbackExportNote.
HistoricalRunExportPackage buildFallbackExportPackage(
    const HistoricalRunContext& context, const Uuid& sessionID, std::span<const VirtualPosition> closedPositions,
    const std::map<Uuid, LiveSimKit::SimMetrics>& metricsByPreset, Clock::Instant now) {
    // Only this run's positions: the studio also keeps earlier runs' and
    // imported ones.
    std::vector<VirtualPosition> positions;
    for (const auto& position : closedPositions) {
        if (position.sessionID == sessionID) {
            positions.push_back(position);
        }
    }
    sortByCloseTime(positions);

    const auto names = presetNames(context);
    HistoricalRunExportPackage package;
    for (const auto& position : positions) {
        package.trades.push_back(positionTrade(position, sessionID, names));
    }
    package.summary = summarizeTrades(package.trades);

    std::vector<const LiveSimKit::SimMetrics*> finals;
    // Metrics of the selected presets are preferred, so other presets do not enter the sums.
    for (const auto& id : context.selectedPresetIDs) {
        if (const auto found = metricsByPreset.find(id); found != metricsByPreset.end()) {
            finals.push_back(&found->second);
        }
    }
    // Only if none of the selected presets has metrics are all the available ones summed.
    if (finals.empty()) {
        for (const auto& [id, metrics] : metricsByPreset) {
            finals.push_back(&metrics);
        }
    }
    addFinalValues(package.summary, finals);

    fillRunRecords(package, context);
    package.runMetadata.runID = sessionID;
    package.runMetadata.exportedAt = now;
    package.runMetadata.mode = "historical";
    // With no session record, the run's start and end are estimated from its positions. Opens at
    // 9:35 and 10:10 with closes at 9:50 and 10:40 give 9:35 to 10:40; if neither had closed, the
    // end would be the latest open, 10:10. Without positions both times stay unset.
    if (!positions.empty()) {
        auto started = positions.front().openedAt;
        std::optional<Clock::Instant> ended;
        auto latestOpen = positions.front().openedAt;
        for (const auto& position : positions) {
            // The positions are in close order, so the first one need not be the earliest opened
            // and all of them are compared.
            started = std::min(started, position.openedAt);
            latestOpen = std::max(latestOpen, position.openedAt);
            if (position.closedAt) {
                ended = ended ? std::max(*ended, *position.closedAt) : *position.closedAt;
            }
        }
        package.runMetadata.runStartedAt = started;
        package.runMetadata.runEndedAt = ended.value_or(latestOpen);
    }
    package.notes = std::string(fallbackExportNote);
    return package;
}

} // namespace LiveSimStudioKit
