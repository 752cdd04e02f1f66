#include "Corvak/PriceAction/PriceActionSignals.h"

#include "LiveSimStudioKit/MarketCalendar.h"
#include "signals/engines/MeanReversionSignalEngine.h"
#include "signals/regime/RegimeTracker.h"
#include "signals/time/MarketCalendar.h"
#include "signals/engines/V10BreakoutAcceptanceEngine.h"

#include <algorithm>

namespace Corvak {

std::string_view rawValue(StrategySelection selection) {
    switch (selection) {
    case StrategySelection::breakoutAcceptance:
        return "breakoutAcceptance";
    case StrategySelection::meanReversion:
        return "meanReversion";
    case StrategySelection::both:
        return "both";
    }
    return "breakoutAcceptance";
}

std::optional<StrategySelection> strategySelectionFromRaw(std::string_view raw) {
    for (const auto selection : allStrategySelections) {
        if (rawValue(selection) == raw) {
            return selection;
        }
    }
    return std::nullopt;
}

QString displayName(StrategySelection selection) {
    switch (selection) {
    case StrategySelection::breakoutAcceptance:
        return QStringLiteral("Breakout");
    case StrategySelection::meanReversion:
        return QStringLiteral("Mean Reversion");
    case StrategySelection::both:
        return QStringLiteral("Both");
    }
    return {};
}

SignalEngines enginesFor(StrategySelection selection) {
    SignalEngines engines;
    if (selection != StrategySelection::meanReversion) {
        engines.push_back(std::make_shared<SignalKit::V10BreakoutAcceptanceEngine>());
    }
    if (selection != StrategySelection::breakoutAcceptance) {
        engines.push_back(std::make_shared<SignalKit::MeanReversionSignalEngine>());
    }
    return engines;
}

std::vector<SignalKit::TradeSignal> evaluateSignals(const std::vector<SignalKit::MarketStateSnapshot>& snapshots,
                                                    const SignalEngines& engines,
                                                    const SignalKit::StrategyConfig& config) {
    std::vector<SignalKit::TradeSignal> tradeSignals;
    for (const auto& snapshot : snapshots) {
        for (const auto& engine : engines) {
            if (auto signal = engine->evaluate(snapshot, config)) {
                tradeSignals.push_back(std::move(*signal));
            }
        }
    }
    std::stable_sort(tradeSignals.begin(), tradeSignals.end(), [](const auto& a, const auto& b) {
        return a.timestamp < b.timestamp;
    });
    return tradeSignals;
}

std::optional<SignalKit::TradeSignal> latestConfirmedSignal(const std::vector<SignalKit::TradeSignal>& tradeSignals) {
    const auto found =
        std::find_if(tradeSignals.rbegin(), tradeSignals.rend(), [](const SignalKit::TradeSignal& signal) {
            return signal.state == SignalKit::SignalState::confirmed;
        });
    if (found == tradeSignals.rend()) {
        return std::nullopt;
    }
    return *found;
}

std::chrono::year_month_day liveSessionDay(Clock::Instant now) {
    const LiveSimStudioKit::MarketCalendar calendar;
    const auto today = calendar.day(now);
    return LiveSimStudioKit::MarketCalendar::isTradingDay(today) ? today
                                                                 : LiveSimStudioKit::MarketCalendar::previousTradingDay(today);
}

bool isOfLiveSession(const SignalKit::TradeSignal& signal, Clock::Instant now) {
    return LiveSimStudioKit::MarketCalendar().day(signal.timestamp) == liveSessionDay(now);
}

std::optional<SignalKit::TradeSignal> liveSignal(const std::optional<SignalKit::TradeSignal>& latest,
                                                 Clock::Instant now) {
    if (!latest || !isOfLiveSession(*latest, now)) {
        return std::nullopt;
    }
    return latest;
}

BacktestSignalCounts countBacktestSignals(const BacktestKit::BacktestSeries& series, const SignalEngines& engines,
                                          const SignalKit::StrategyConfig& config) {
    BacktestSignalCounts counts;
    counts.bars = static_cast<std::int64_t>(series.candles.candles().size());
    if (series.snapshots.size() != static_cast<std::size_t>(counts.bars)) {
        return counts;
    }
    SignalKit::RegimeTracker tracker;
    for (std::size_t i = 0; i < series.snapshots.size(); ++i) {
        const auto& snapshot = series.snapshots[i];
        const auto regime = tracker.update(snapshot, config.regimeRouting);
        for (const auto& engine : engines) {
            const auto signal = engine->evaluate(snapshot, config);
            if (!signal) {
                continue;
            }
            if (signal->state != SignalKit::SignalState::confirmed) {
                ++counts.unconfirmed;
                continue;
            }
            ++counts.confirmed;
            if (!SignalKit::regimeAllows(config.regimeRouting, regime, signal->strategyType, signal->side)) {
                ++counts.heldByRegime;
            } else if (i + 1 == series.snapshots.size()) {
                ++counts.onLastBar;
            }
        }
    }
    return counts;
}

MeanReversionCore::PriceHistoryParams minuteBarRequest(const SignalKit::StrategyConfig& config, int days) {
    return MeanReversionCore::PriceHistoryParams::intradayForDays(days,
                                                                  SignalKit::barMinutes(config.execution.timeframe));
}

std::vector<SignalKit::Candle> signalCandles(const MeanReversionCore::CandleList& list) {
    std::vector<SignalKit::Candle> candles;
    candles.reserve(list.candles.size());
    for (const auto& bar : list.candles) {
        candles.push_back(SignalKit::Candle{Clock::fromEpochMilliseconds(bar.datetime), bar.open, bar.high, bar.low,
                                            bar.close, static_cast<double>(bar.volume)});
    }
    return candles;
}

std::optional<SessionRange> lastSessionRange(std::span<const SignalKit::Candle> candles) {
    if (candles.empty()) {
        return std::nullopt;
    }
    const SignalKit::MarketCalendar calendar;
    const auto day = calendar.day(candles.back().timestamp);
    SessionRange range{candles.back().timestamp, candles.back().high, candles.back().low};
    for (auto bar = candles.rbegin(); bar != candles.rend() && calendar.day(bar->timestamp) == day; ++bar) {
        range.high = std::max(range.high, bar->high);
        range.low = std::min(range.low, bar->low);
    }
    return range;
}

} // namespace Corvak
