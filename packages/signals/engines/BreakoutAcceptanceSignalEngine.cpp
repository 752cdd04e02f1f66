/*
 * Turns a candle series into a breakout signal once a key level has been broken, held and
 * retested. evaluate first asks judgeBar whether the previous bar gave a signal that the newest
 * close has turned against, and otherwise judges the current bar. judgeBar applies its filters in
 * sequence (side, volume, level, hold, cross, pullback), and the first to fail ends it without a
 * signal. The level it selects is the reference for the later filters. Nothing is stored between
 * calls; the previous verdict is worked out afresh.
 */
#include "signals/engines/BreakoutAcceptanceSignalEngine.h"

#include "signals/text/FixedText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace SignalKit {

namespace {

// Strict on both sides: a close exactly on the level does not count as beyond it.
bool beyond(TradeSide side, double close, double level) {
    return side == TradeSide::long_ ? close > level : close < level;
}

} // namespace

std::optional<TradeSignal> BreakoutAcceptanceSignalEngine::evaluate(const MarketStateSnapshot& snapshot,
                                                                    const StrategyConfig& config) const {
    const auto current = SnapshotView::of(snapshot);
    if (current.candles.size() < 3) {
        return std::nullopt;
    }
    // judgeBar needs three candles of its own, so an invalidation takes at least four in the
    // snapshot; with exactly three, only the current bar is judged.
    auto previous = judgeBar(current.prefix(current.candles.size() - 1), config);
    if (previous) {
        const double close = current.candles.back().close;
        // The earlier signal is tested against the current VWAP, and a close exactly on it leaves
        // the signal standing.
        const bool againstLong = previous->side == TradeSide::long_ && close < snapshot.vwap;
        const bool againstShort = previous->side == TradeSide::short_ && close > snapshot.vwap;
        if (againstLong || againstShort) {
            auto reasons = previous->reasons;
            reasons.emplace_back("VWAP invalidation");
            // judgeBar sets no id, so the invalidated signal gets one here. Returning at once
            // means an invalidation takes precedence over any new signal on this bar.
            previous->id = newId();
            return previous->withState(SignalState::invalidated, snapshot.timestamp, std::move(reasons));
        }
    }
    return evaluateBar(current, config);
}

std::optional<TradeSignal> BreakoutAcceptanceSignalEngine::evaluateBar(const SnapshotView& bar,
                                                                       const StrategyConfig& config) const {
    auto signal = judgeBar(bar, config);
    if (signal) {
        signal->id = newId();
    }
    return signal;
}

std::optional<TradeSignal> BreakoutAcceptanceSignalEngine::judgeBar(const SnapshotView& bar,
                                                                    const StrategyConfig& config) {
    const auto& candles = bar.candles;
    if (candles.size() < 3) {
        return std::nullopt;
    }
    const auto& s = bar.snapshot();
    const auto& settings = config.breakoutAcceptance;
    const double close = candles.back().close;

    TradeSide side{};
    if (close > s.vwap) {
        side = TradeSide::long_;
    } else if (close < s.vwap) {
        side = TradeSide::short_;
    } else {
        return std::nullopt;
    }

    // Written as negated comparisons so that a NaN volume or average fails too; an average of zero
    // is refused as well.
    if (!(s.volumeAvg > 0) || !(s.volumeNow >= s.volumeAvg * settings.volumeAccelMultiplier)) {
        return std::nullopt;
    }

    const auto level = selectKeyLevel(side, bar, settings.allowedLevels);
    if (!level) {
        return std::nullopt;
    }

    const std::int64_t hold = settings.holdCandlesRequired;
    // The bounds are checked before the cast: last() must not be asked for more candles than
    // exist, and a negative count would become a huge unsigned one.
    if (hold < 1 || static_cast<std::int64_t>(candles.size()) < hold) {
        return std::nullopt;
    }
    for (const auto& candle : candles.last(static_cast<std::size_t>(hold))) {
        if (!beyond(side, candle.close, level->price)) {
            return std::nullopt;
        }
    }

    // The hold alone does not prove a break, since closes may have been beyond the level all
    // along; a crossing must exist in the series.
    const auto breakIndex = lastCrossIndex(candles, side, level->price);
    if (!breakIndex) {
        return std::nullopt;
    }
    const auto ratio = pullbackRatio(candles, *breakIndex, side, s.valueArea, settings.rejectReturnIntoValue,
                                     level->price, s.vwap, settings.pullbackFibMin, settings.pullbackFibMax);
    if (!ratio) {
        return std::nullopt;
    }

    const double offset = close - s.vwap;
    // A zero distance would put both targets on the close itself, and NaN would spread into their
    // prices.
    if (offset == 0 || std::isnan(offset)) {
        return std::nullopt;
    }
    const double unit = std::fabs(offset);
    const double sign = directionSign(side);

    TradeSignal signal;
    signal.strategyType = StrategyType::breakoutAcceptance;
    signal.side = side;
    signal.timestamp = bar.timestamp;
    signal.symbol = s.symbol;
    signal.triggerLevel = *level;
    signal.entryModel = EntryModel::reclaimHoldAfterPullback;
    signal.stopModel = StopModel::vwapInvalidation();
    // The targets are multiples of the distance to this stop.
    signal.stopPrice = s.vwap;
    // For a long with close 101, VWAP 100 and multiples of 1 and 2, the stop is 100 and the
    // targets are 102 and 103.
    signal.targets = {
        Target{"T1", close + sign * unit * config.risk.target1RR, config.risk.target1RR},
        Target{"T2", close + sign * unit * config.risk.target2RR, config.risk.target2RR},
    };
    signal.reasons = {
        std::string("Direction filter: price ") + (side == TradeSide::long_ ? "above" : "below") + " VWAP",
        "Key level break: " + upperCasedName(level->type),
        "Volume acceleration",
        "Acceptance hold " + std::to_string(settings.holdCandlesRequired) + " candles",
        "Pullback " + fixedText(*ratio * 100, 2) + "%",
    };
    // The list above has five reasons, giving 0.6 + 0.05 × 5 = 0.85. Adding or removing a reason
    // moves the confidence by 0.05, up to the cap of 1.
    signal.confidence = std::min(0.6 + 0.05 * static_cast<double>(signal.reasons.size()), 1.0);
    signal.state = SignalState::confirmed;
    return signal;
}

std::optional<KeyLevel> BreakoutAcceptanceSignalEngine::selectKeyLevel(TradeSide side, const SnapshotView& bar,
                                                                       KeyLevelSet allowed) {
    if (bar.candles.empty()) {
        return std::nullopt;
    }
    const auto& s = bar.snapshot();
    const double close = bar.candles.back().close;
    // The level must lie strictly behind the close: below it for a long, above it for a short.
    auto accepted = [&](double price) { return side == TradeSide::long_ ? price < close : close < price; };

    // Each type is tried once, in priority order; a present but unaccepted
    // entry passes on to the next type.
    const KeyLevelType first = side == TradeSide::long_ ? KeyLevelType::pdh : KeyLevelType::pdl;
    const KeyLevelType second = side == TradeSide::long_ ? KeyLevelType::orh : KeyLevelType::orl;
    const std::optional<double> firstPrice = side == TradeSide::long_ ? s.pdh : s.pdl;
    const double secondPrice = side == TradeSide::long_ ? s.orh : s.orl;
    if (allowed.contains(first) && firstPrice && accepted(*firstPrice)) {
        return KeyLevel{first, *firstPrice};
    }
    if (allowed.contains(second) && accepted(secondPrice)) {
        return KeyLevel{second, secondPrice};
    }
    if (allowed.contains(KeyLevelType::lvn) && s.valueArea) {
        const auto node = nearestLVN(side, *s.valueArea, close);
        // Checked again because nearestLVN may return a node on the wrong side of the close, or
        // one equal to it.
        if (node && accepted(*node)) {
            return KeyLevel{KeyLevelType::lvn, *node};
        }
    }
    return std::nullopt;
}

// Prefers the closest node at or behind the close and otherwise falls back to the node least far
// ahead of it. For a long with nodes 98, 101 and 104, a close of 102 gives 101; a close of 97
// gives the fallback 98, which selectKeyLevel then refuses.
std::optional<double> BreakoutAcceptanceSignalEngine::nearestLVN(TradeSide side, const ValueArea& valueArea,
                                                                 double close) {
    const auto& nodes = valueArea.lvnNodes;
    if (nodes.empty()) {
        return std::nullopt;
    }
    std::optional<double> nearest;
    std::optional<double> fallback;
    for (const double node : nodes) {
        if (side == TradeSide::long_) {
            if (node <= close && (!nearest || node > *nearest)) {
                nearest = node;
            }
            if (!fallback || node < *fallback) {
                fallback = node;
            }
        } else {
            if (node >= close && (!nearest || node < *nearest)) {
                nearest = node;
            }
            if (!fallback || node > *fallback) {
                fallback = node;
            }
        }
    }
    return nearest ? nearest : fallback;
}

// Scans backwards, so the latest crossing wins, and returns the bar that closed beyond the level.
// A close on the level counts as not yet across: for a long at level 100, closes of 99, 101, 100
// and 102 give index 3, not 1.
std::optional<std::size_t> BreakoutAcceptanceSignalEngine::lastCrossIndex(std::span<const Candle> candles,
                                                                          TradeSide side, double level) {
    // Also keeps size() - 1 below from wrapping around on an empty span.
    if (candles.size() < 2) {
        return std::nullopt;
    }
    for (std::size_t i = candles.size() - 1; i >= 1; --i) {
        const double before = candles[i - 1].close;
        const double after = candles[i].close;
        const bool crossed =
            side == TradeSide::long_ ? (before <= level && level < after) : (before >= level && level > after);
        if (crossed) {
            return i;
        }
    }
    return std::nullopt;
}

// Measures how much of the move from the level to the extreme was given back. For a long with
// level 100, a high of 110 and a later low of 106, the ratio is (110 - 106) / (110 - 100) = 0.4,
// which must lie within the two bounds, ends included.
std::optional<double> BreakoutAcceptanceSignalEngine::pullbackRatio(std::span<const Candle> candles,
                                                                    std::size_t breakIndex, TradeSide side,
                                                                    const std::optional<ValueArea>& valueArea,
                                                                    bool rejectReturnIntoValue, double level,
                                                                    double vwap, double pullbackFibMin,
                                                                    double pullbackFibMax) {
    if (breakIndex >= candles.size()) {
        return std::nullopt;
    }
    const bool isLong = side == TradeSide::long_;
    // The extreme from the break bar on, and the first bar that made it.
    std::size_t extremeIndex = breakIndex;
    double extreme = isLong ? candles[breakIndex].high : candles[breakIndex].low;
    for (std::size_t i = breakIndex + 1; i < candles.size(); ++i) {
        const double value = isLong ? candles[i].high : candles[i].low;
        // The strict comparison keeps the first of equal extremes, so a bar that only matches the
        // high or low belongs to the pullback.
        if (isLong ? value > extreme : value < extreme) {
            extreme = value;
            extremeIndex = i;
        }
    }
    // An extreme made on the last bar has no pullback after it yet.
    if (extremeIndex + 1 >= candles.size()) {
        return std::nullopt;
    }
    const auto pullback = candles.subspan(extremeIndex + 1);
    double deepest = isLong ? pullback.front().low : pullback.front().high;
    for (const auto& candle : pullback) {
        deepest = isLong ? std::min(deepest, candle.low) : std::max(deepest, candle.high);
    }
    const double depth = isLong ? extreme - level : level - extreme;
    // Keeps the division below from a zero, negative or NaN depth.
    if (!(depth > 0)) {
        return std::nullopt;
    }
    const double ratio = isLong ? (extreme - deepest) / depth : (deepest - extreme) / depth;
    if (!(pullbackFibMin <= ratio && ratio <= pullbackFibMax)) {
        return std::nullopt;
    }
    // A single VWAP value is applied to every pullback bar; one close on the wrong side rejects
    // the setup, while a close equal to it passes.
    for (const auto& candle : pullback) {
        if (isLong ? !(candle.close >= vwap) : !(candle.close <= vwap)) {
            return std::nullopt;
        }
    }
    // Without a value area this test is skipped. Wicks count, not just closes: for a long, a low
    // that merely touches valueHigh is already a return into value.
    if (rejectReturnIntoValue && valueArea) {
        if (isLong ? deepest <= valueArea->valueHigh : deepest >= valueArea->valueLow) {
            return std::nullopt;
        }
    }
    return ratio;
}

} // namespace SignalKit
