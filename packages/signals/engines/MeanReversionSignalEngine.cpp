#include "signals/engines/MeanReversionSignalEngine.h"

#include "signals/text/FixedText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace SignalKit {

std::optional<TradeSignal> MeanReversionSignalEngine::evaluate(const MarketStateSnapshot& snapshot,
                                                               const StrategyConfig& config) const {
    const auto current = SnapshotView::of(snapshot);
    const auto& candles = current.candles;
    if (candles.size() < 2) {
        return std::nullopt;
    }
    auto previous = judgeBar(current.prefix(candles.size() - 1), config);
    if (previous) {
        const Candle& last = candles[candles.size() - 1];
        const Candle& prior = candles[candles.size() - 2];
        const char* reason = nullptr;
        if (previous->side == TradeSide::long_ && last.close < prior.low) {
            reason = "Extension low broken - trend continuation";
        } else if (previous->side == TradeSide::short_ && last.close > prior.high) {
            reason = "Extension high broken - trend continuation";
        }
        if (reason != nullptr) {
            auto reasons = previous->reasons;
            reasons.emplace_back(reason);
            previous->id = newId();
            return previous->withState(SignalState::invalidated, snapshot.timestamp, std::move(reasons));
        }
    }
    return evaluateBar(current, config);
}

std::optional<TradeSignal> MeanReversionSignalEngine::evaluateBar(const SnapshotView& bar,
                                                                  const StrategyConfig& config) const {
    auto signal = judgeBar(bar, config);
    if (signal) {
        signal->id = newId();
    }
    return signal;
}

std::optional<TradeSignal> MeanReversionSignalEngine::judgeBar(const SnapshotView& bar, const StrategyConfig& config) {
    const auto& candles = bar.candles;
    if (candles.empty()) {
        return std::nullopt;
    }
    const auto& s = bar.snapshot();
    const auto& settings = config.meanReversion;
    const Candle& last = candles.back();
    const double close = last.close;

    const double atr = s.atr14;
    if (!(atr > 0)) {
        return std::nullopt;
    }
    double mean = s.vwap;
    if (settings.meanType == MeanType::ema20) {
        mean = s.ema20.value_or(s.vwap);
    } else if (settings.meanType == MeanType::ema50) {
        mean = s.ema50.value_or(s.vwap);
    }
    if (!(mean > 0)) {
        return std::nullopt;
    }

    TradeSide side{};
    if (close < mean) {
        side = TradeSide::long_;
    } else if (close > mean) {
        side = TradeSide::short_;
    } else {
        return std::nullopt;
    }
    const bool isLong = side == TradeSide::long_;

    const double extension = std::fabs(close - mean) / atr;
    if (!(extension >= settings.extensionATRMultiplier)) {
        return std::nullopt;
    }
    // Most bars fail one of the checks below, so the reasons are written out
    // only once the signal stands: the optimizer judges every bar of every
    // combination, and formatting figures for bars that come to nothing was
    // a large part of that.
    const char* valueAreaReason = nullptr;
    if (settings.requireOutsideValueArea) {
        if (s.valueArea) {
            if (s.valueArea->valueLow <= close && close <= s.valueArea->valueHigh) {
                return std::nullopt;
            }
            valueAreaReason = isLong ? "Outside value area (below VAL)" : "Outside value area (above VAH)";
        } else {
            valueAreaReason = "Value area: N/A";
        }
    }

    std::optional<double> rejectionWick;
    if (settings.requiresRejectionCandle) {
        const double body = std::fabs(close - last.open);
        if (!(body >= settings.minBodyATRFraction * atr)) {
            return std::nullopt;
        }
        const double wick = isLong ? (std::min(last.open, close) - last.low) / body
                                   : (last.high - std::max(last.open, close)) / body;
        if (!(wick >= settings.rejectionWickToBodyRatio)) {
            return std::nullopt;
        }
        if (isLong ? !(close > last.open) : !(close < last.open)) {
            return std::nullopt;
        }
        rejectionWick = wick;
    }

    if (settings.microStructureBreakRequired) {
        if (!microStructureBreak(candles, side, settings.microStructureLookback)) {
            return std::nullopt;
        }
    }

    const double stop = isLong ? close - settings.stopATRMultiplier * atr : close + settings.stopATRMultiplier * atr;
    const double risk = close - stop;
    if (risk == 0 || std::isnan(risk)) {
        return std::nullopt;
    }
    const double rr1 = std::fabs((mean - close) / risk);
    if (!(rr1 >= 0.5)) {
        return std::nullopt;
    }
    double secondTarget = mean;
    if (s.valueArea && settings.targets.t2 == MeanReversionTargets::TargetType::valueEdge) {
        secondTarget = isLong ? s.valueArea->valueHigh : s.valueArea->valueLow;
    }
    const double rr2 = std::fabs((secondTarget - close) / risk);

    const double extensionScore =
        0.4 + std::min(std::max((extension - settings.extensionATRMultiplier) * 0.1, 0.0), 0.3);
    const double rrScore = std::min(std::max((rr1 - 0.5) * 0.2, 0.0), 0.2);

    std::vector<std::string> reasons;
    reasons.push_back("Extension: " + fixedText(extension, 2) + "x ATR (req: " +
                      fixedText(settings.extensionATRMultiplier, 1) + "x)");
    if (valueAreaReason != nullptr) {
        reasons.emplace_back(valueAreaReason);
    }
    if (rejectionWick) {
        reasons.push_back("Rejection: " + fixedText(*rejectionWick, 1) + "x wick/body ratio");
    }
    if (settings.microStructureBreakRequired) {
        reasons.emplace_back("Micro-structure break confirmed");
    }

    TradeSignal signal;
    signal.strategyType = StrategyType::meanReversion;
    signal.side = side;
    signal.timestamp = bar.timestamp;
    signal.symbol = s.symbol;
    signal.triggerLevel = KeyLevel{KeyLevelType::lvn, mean};
    signal.entryModel = EntryModel::rejectionBreakdown;
    signal.stopModel = StopModel::atrBased(settings.stopATRMultiplier);
    // The targets' reward-to-risk values are measured from this stop.
    signal.stopPrice = stop;
    if (atr > 0) {
        signal.stopDistanceATR = std::fabs(risk) / atr;
    }
    signal.stopAnchor = "entry";
    signal.targets = {Target{"T1 (Mean)", mean, rr1}, Target{"T2 (VA Edge)", secondTarget, rr2}};
    signal.reasons = std::move(reasons);
    signal.confidence = std::min(extensionScore + rrScore + 0.1, 1.0);
    signal.state = SignalState::confirmed;
    return signal;
}

bool MeanReversionSignalEngine::microStructureBreak(std::span<const Candle> candles, TradeSide side,
                                                    std::int64_t lookback) {
    if (lookback <= 0 || static_cast<std::int64_t>(candles.size()) - 1 < lookback) {
        return false;
    }
    const Candle& last = candles.back();
    const auto window = candles.subspan(candles.size() - 1 - static_cast<std::size_t>(lookback),
                                        static_cast<std::size_t>(lookback));
    if (side == TradeSide::long_) {
        double highest = window.front().high;
        for (const auto& candle : window) {
            highest = std::max(highest, candle.high);
        }
        return last.high > highest;
    }
    double lowest = window.front().low;
    for (const auto& candle : window) {
        lowest = std::min(lowest, candle.low);
    }
    return last.low < lowest;
}

} // namespace SignalKit
