#include "signals/engines/V10BreakoutAcceptanceEngine.h"

#include "signals/text/FixedText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace SignalKit {

namespace {

using V10 = V10BreakoutAcceptanceEngine;

bool beyondLevel(TradeSide direction, double close, double price) {
    return direction == TradeSide::long_ ? close > price : close < price;
}

std::chrono::sys_days utcDay(Clock::Instant instant) {
    return std::chrono::floor<std::chrono::days>(instant);
}

void resetLevelState(V10::LevelState& state) {
    state.broke = false;
    state.acceptanceCount = 0;
    state.breakoutHigh.reset();
    state.breakoutLow.reset();
    state.signalEmitted = false;
    state.phase = V10::LevelPhase::watching;
    state.breakBarIndex.reset();
    state.pullbackBars = 0;
}

void append(std::vector<std::string>& to, std::vector<std::string>&& from) {
    for (auto& reason : from) {
        to.push_back(std::move(reason));
    }
}

// The entry window's first and last minute of the UTC day, both included.
std::pair<std::int64_t, std::int64_t> entryWindow(const BreakoutAcceptanceConfig& settings) {
    return {static_cast<std::int64_t>(settings.minEntryHourUTC) * 60 + settings.minEntryMinuteUTC,
            static_cast<std::int64_t>(settings.maxEntryHourUTC) * 60 + settings.maxEntryMinuteUTC};
}

// The gates a bar must pass before it is scored, as buildSignal applies them,
// in two parts. The first reads only the snapshot's own indicator values
// (ATR, body ratio, MRI, momentum, RSI, TSI), which are the same for every bar
// the replay judges, so it is asked once per direction.
[[gnu::always_inline]] inline bool indicatorGatesOpen(const MarketStateSnapshot& s, TradeSide direction,
                                                      const StrategyConfig& config) {
    const auto& settings = config.breakoutAcceptance;
    const bool isLong = direction == TradeSide::long_;
    if (!(s.atr14 > 0)) {
        return false;
    }
    if (settings.minBodyRatio > 0 && s.bodyRatio && !(*s.bodyRatio >= settings.minBodyRatio)) {
        return false;
    }
    if (settings.useMRIFilter && settings.mriBlockRed && s.mri) {
        const double redZoneLong = settings.mriRedZoneLong.value_or(settings.mriRedZone);
        if (isLong ? *s.mri > redZoneLong : *s.mri < -settings.mriRedZone) {
            return false;
        }
    }
    if (settings.requireMomentum && s.roc10 && (isLong ? *s.roc10 < -0.1 : *s.roc10 > 0.1)) {
        return false;
    }
    if (s.rsi14 && (isLong ? *s.rsi14 > settings.rsiExtremeLong : *s.rsi14 < settings.rsiExtremeShort)) {
        return false;
    }
    if (settings.tsiConfirmation && s.tsi && s.tsiSignal) {
        const bool confirmed = isLong ? (*s.tsi > 0 && *s.tsi > *s.tsiSignal) : (*s.tsi < 0 && *s.tsi < *s.tsiSignal);
        if (!confirmed) {
            return false;
        }
    }
    return true;
}

// The second part reads the bar: its body direction, the regime and the trend
// bias (which compare the bar's close with VWAP) and the VWAP side. It gives
// the trend bias the bar goes on with, or nothing when a gate shuts.
[[gnu::always_inline]] inline std::optional<V10::TrendBias> candleGateBias(const SnapshotView& bar, const Candle& candle,
                                                                           TradeSide direction,
                                                                           const StrategyConfig& config) {
    const auto& s = bar.snapshot();
    const auto& settings = config.breakoutAcceptance;
    const bool isLong = direction == TradeSide::long_;
    const double close = candle.close;
    const double open = candle.open;
    const double vwap = s.vwap;

    if (settings.requireBodyDirection && !(isLong ? close > open : close < open)) {
        return std::nullopt;
    }
    if (settings.useRegimeFilter) {
        const auto [regime, strength] = V10::classifyRegime(bar, settings);
        if (settings.blockChoppyRegime && regime == V10::BreakoutRegime::choppy) {
            return std::nullopt;
        }
        if (settings.blockHighVolRegime && regime == V10::BreakoutRegime::highVolatility) {
            return std::nullopt;
        }
        if (isLong && regime == V10::BreakoutRegime::trendDown && strength > settings.regimeStrengthThreshold) {
            return std::nullopt;
        }
        if (!isLong && regime == V10::BreakoutRegime::trendUp && strength > settings.regimeStrengthThreshold) {
            return std::nullopt;
        }
    }
    if (isLong ? close < vwap : close > vwap) {
        return std::nullopt;
    }
    const V10::TrendBias bias = V10::trendBias(bar);
    if (settings.requireRegime && (isLong ? bias == V10::TrendBias::bearish : bias == V10::TrendBias::bullish)) {
        return std::nullopt;
    }
    return bias;
}

// Both parts: the trend bias a bar that passes every gate goes on with.
[[gnu::always_inline]] inline std::optional<V10::TrendBias> gateBias(const SnapshotView& bar, const Candle& candle,
                                                                     TradeSide direction,
                                                                     const StrategyConfig& config) {
    if (!indicatorGatesOpen(bar.snapshot(), direction, config)) {
        return std::nullopt;
    }
    return candleGateBias(bar, candle, direction, config);
}

// How two numbers compare, as the gates see it: 0 when neither is below the
// other (equal, or one is not a number), 1 below, 2 above.
[[gnu::always_inline]] inline std::size_t order(double a, double b) {
    return (a < b ? 1 : 0) + (a > b ? 2 : 0);
}

// The candle gates read a bar only through how its close compares with its
// open and with VWAP (for the body, the VWAP side, the regime and the trend
// bias), so their answer for one direction is one of nine, each worked out
// the first time a bar needs it.
class CandleGates {
public:
    bool open(const SnapshotView& bar, const Candle& candle, TradeSide direction, const StrategyConfig& config) {
        const double vwap = bar.snapshot().vwap;
        // The regime and the trend bias read the view's last close.
        const double last = bar.candles.empty() ? 0 : bar.candles.back().close;
        const std::size_t index = (direction == TradeSide::long_ ? 0 : 27) + order(candle.close, candle.open) * 9 +
                                  order(candle.close, vwap) * 3 + order(last, vwap);
        std::int8_t& known = m_answers[index];
        if (known < 0) {
            known = candleGateBias(bar, candle, direction, config).has_value() ? 1 : 0;
        }
        return known == 1;
    }

private:
    std::array<std::int8_t, 54> m_answers = filled();
    static constexpr std::array<std::int8_t, 54> filled() {
        std::array<std::int8_t, 54> answers{};
        for (auto& answer : answers) {
            answer = -1;
        }
        return answers;
    }
};

// updateLevelStates, inlined into the replay's loop; the replay leaves out the
// levels it does not watch (nothing reads their state).
[[gnu::always_inline]] inline void advanceLevels(const Candle& candle, std::array<V10::LevelState, 4>& states,
                                                 const std::array<bool, 4>& watched = {true, true, true, true}) {
    for (std::size_t k = 0; k < states.size(); ++k) {
        V10::LevelState& state = states[k];
        if (!watched[k] || state.signalEmitted) {
            continue;
        }
        if (beyondLevel(state.direction, candle.close, state.price)) {
            if (state.broke) {
                state.acceptanceCount += 1;
                state.breakoutHigh = std::max(state.breakoutHigh.value_or(candle.high), candle.high);
                state.breakoutLow = std::min(state.breakoutLow.value_or(candle.low), candle.low);
            } else {
                state.broke = true;
                state.acceptanceCount = 1;
                state.breakoutHigh = candle.high;
                state.breakoutLow = candle.low;
            }
        } else {
            state.broke = false;
            state.acceptanceCount = 0;
        }
    }
}

} // namespace

std::int64_t V10BreakoutAcceptanceEngine::minuteOfDayUTC(Clock::Instant instant) {
    // One floored division to whole minutes, then the minute within its day.
    const std::int64_t minutes = std::chrono::floor<std::chrono::minutes>(instant.time_since_epoch()).count();
    const std::int64_t minuteOfDay = minutes % 1440;
    return minuteOfDay < 0 ? minuteOfDay + 1440 : minuteOfDay;
}

V10BreakoutAcceptanceEngine::DayCandles V10BreakoutAcceptanceEngine::candlesOfDay(const CandleSeries& series,
                                                                                  Clock::Instant date) {
    const auto day = utcDay(date);
    const auto candles = series.candles();
    DayCandles result;
    if (series.isAscending()) {
        const auto first = std::partition_point(candles.begin(), candles.end(),
                                                [day](const Candle& candle) { return utcDay(candle.timestamp) < day; });
        const auto last = std::partition_point(first, candles.end(),
                                               [day](const Candle& candle) { return utcDay(candle.timestamp) == day; });
        result.candles = std::span<const Candle>(first, last);
        return result;
    }
    for (const auto& candle : candles) {
        if (utcDay(candle.timestamp) == day) {
            result.owned.push_back(candle);
        }
    }
    result.candles = result.owned;
    return result;
}

std::array<V10::CandidateLevel, 4> V10BreakoutAcceptanceEngine::candidateLevels(const MarketStateSnapshot& snapshot) {
    // An absent previous-day level is not a number here: no close is ever
    // beyond it, so it never breaks and never signals.
    constexpr double absent = std::numeric_limits<double>::quiet_NaN();
    return {CandidateLevel{"PDH", KeyLevelType::pdh, snapshot.pdh.value_or(absent), TradeSide::long_},
            CandidateLevel{"PDL", KeyLevelType::pdl, snapshot.pdl.value_or(absent), TradeSide::short_},
            CandidateLevel{"ORH", KeyLevelType::orh, snapshot.orh, TradeSide::long_},
            CandidateLevel{"ORL", KeyLevelType::orl, snapshot.orl, TradeSide::short_}};
}

// The replay behind evaluate and evaluateDay; see the header.
template <typename BarView>
std::optional<TradeSignal> V10BreakoutAcceptanceEngine::replayDay(const MarketStateSnapshot& snapshot,
                                                                  std::span<const Candle> dayCandles,
                                                                  const StrategyConfig& config, const BarView& barView,
                                                                  bool ascending) {
    const auto& settings = config.breakoutAcceptance;
    const auto count = static_cast<std::int64_t>(dayCandles.size());
    // A negative settle count reads as none settled, never as an index before the day.
    const std::int64_t start = std::max<std::int64_t>(settings.orSettleBars, 0);
    if (start >= count) {
        return std::nullopt;
    }

    const auto candidates = candidateLevels(snapshot);
    std::array<LevelState, 4> states;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        states[k].price = candidates[k].price;
        states[k].direction = candidates[k].direction;
    }
    std::int64_t signalsToday = 0;
    std::array<std::vector<double>, 2> emittedLevelPrices;
    std::vector<std::pair<Clock::Instant, TradeSide>> emittedSignalKeys;
    std::optional<TradeSignal> result;

    const auto [windowStart, windowEnd] = entryWindow(settings);
    const bool reclaimModel = settings.entryModel == EntryModel::reclaimHoldAfterPullback;

    // Bars outside the window change nothing, so with the day in time order
    // (its minutes then never decrease) the loop can start and end at the
    // window's edges.
    std::int64_t first = start;
    std::int64_t end = count;
    if (ascending) {
        const auto minuteOf = [](const Candle& candle) { return minuteOfDayUTC(candle.timestamp); };
        const auto windowFirst = std::partition_point(dayCandles.begin(), dayCandles.end(), [&](const Candle& candle) {
            return minuteOf(candle) < windowStart;
        });
        const auto afterWindow = std::partition_point(windowFirst, dayCandles.end(), [&](const Candle& candle) {
            return minuteOf(candle) <= windowEnd;
        });
        first = std::max<std::int64_t>(start, windowFirst - dayCandles.begin());
        end = afterWindow - dayCandles.begin();
    }

    // A level that is not allowed, or absent (not a number), never signals,
    // and neither does a level whose direction the snapshot's indicator
    // values shut (they are the same on every bar judged).
    const std::array<bool, 2> directionOpen{indicatorGatesOpen(snapshot, TradeSide::long_, config),
                                            indicatorGatesOpen(snapshot, TradeSide::short_, config)};
    std::array<bool, 4> watched{};
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        watched[k] = settings.allowedLevels.contains(candidates[k].type) && !std::isnan(candidates[k].price) &&
                     directionOpen[candidates[k].direction == TradeSide::long_ ? 0 : 1];
    }
    if (std::none_of(watched.begin(), watched.end(), [](bool watching) { return watching; })) {
        return std::nullopt;
    }
    CandleGates candleGates;

    for (std::int64_t j = first; j < end; ++j) {
        if (signalsToday >= settings.maxSignalsPerDay) {
            break;
        }
        const auto index = static_cast<std::size_t>(j);
        const Candle& candle = dayCandles[index];
        if (!ascending) {
            const std::int64_t minute = minuteOfDayUTC(candle.timestamp);
            if (!(windowStart <= minute && minute <= windowEnd)) {
                continue;
            }
        }
        const SnapshotView bar = barView(dayCandles, index);
        const double atr = bar.snapshot().atr14;
        if (!(atr > 0)) {
            continue;
        }
        advanceLevels(candle, states, watched);

        // The gates depend on the bar and the direction only, so the two
        // levels of a direction held on the same bar share one answer.
        std::array<std::optional<bool>, 2> gatesOpen{};
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            if (signalsToday >= settings.maxSignalsPerDay) {
                break;
            }
            const CandidateLevel& level = candidates[k];
            LevelState& state = states[k];
            if (!watched[k]) {
                continue;
            }

            if (state.signalEmitted) {
                if (!settings.allowReentry || j - state.lastSignalBar.value_or(0) < settings.reentryCooldownBars) {
                    continue;
                }
                resetLevelState(state);
            }

            bool tryEmit = false;
            if (reclaimModel) {
                switch (state.phase) {
                case LevelPhase::watching:
                    if (state.broke) {
                        state.phase = LevelPhase::broke;
                        state.breakBarIndex = j;
                    }
                    break;
                case LevelPhase::broke:
                    if (std::fabs(candle.close - level.price) <= settings.pullbackProximityATR * atr) {
                        state.phase = LevelPhase::pullback;
                        state.pullbackBars = 0;
                    } else if (j - state.breakBarIndex.value_or(j) > settings.maxPullbackBars) {
                        resetLevelState(state);
                    }
                    break;
                case LevelPhase::pullback:
                    state.pullbackBars += 1;
                    if (beyondLevel(level.direction, candle.close, level.price)) {
                        state.phase = LevelPhase::reclaim;
                        tryEmit = true;
                    } else if (state.pullbackBars > settings.maxPullbackBars) {
                        resetLevelState(state);
                    }
                    break;
                case LevelPhase::reclaim:
                    tryEmit = true;
                    break;
                }
            } else {
                tryEmit = state.acceptanceCount >= settings.holdCandlesRequired;
            }
            if (!tryEmit) {
                continue;
            }

            const std::size_t side = level.direction == TradeSide::long_ ? 0 : 1;
            auto& emittedPrices = emittedLevelPrices[side];
            const double proximity = settings.proximityATR * atr;
            const bool tooClose = std::any_of(emittedPrices.begin(), emittedPrices.end(), [&](double price) {
                return std::fabs(price - level.price) < proximity;
            });
            if (tooClose) {
                continue;
            }
            if (!gatesOpen[side]) {
                gatesOpen[side] = candleGates.open(bar, candle, level.direction, config);
            }
            if (!*gatesOpen[side]) {
                continue;
            }
            const auto recent = recentCandles(dayCandles, index, settings.paMomentumLookback);
            auto signal = buildSignal(bar, candle, level, state, recent, config);
            if (!signal) {
                continue;
            }
            state.signalEmitted = true;
            state.lastSignalBar = j;
            emittedPrices.push_back(level.price);
            signalsToday += 1;

            const std::pair key{signal->timestamp, signal->side};
            const bool isNew = std::find(emittedSignalKeys.begin(), emittedSignalKeys.end(), key) ==
                               emittedSignalKeys.end();
            if (isNew) {
                emittedSignalKeys.push_back(key);
                if (j == count - 1 && (!result || signal->confidence > result->confidence)) {
                    result = std::move(signal);
                }
            }
        }
    }
    return result;
}

std::optional<TradeSignal> V10BreakoutAcceptanceEngine::evaluate(const MarketStateSnapshot& snapshot,
                                                                 const StrategyConfig& config) const {
    const auto last = snapshot.candleSeries.latest();
    if (!last) {
        return std::nullopt;
    }
    // Only a signal of the last bar is returned, and every replayed bar is
    // judged with this snapshot's ATR. A last bar outside the entry window is
    // never judged, and with no positive ATR no bar is: the replay cannot
    // return anything, so it is not run.
    const auto& settings = config.breakoutAcceptance;
    const std::int64_t minute = minuteOfDayUTC(last->timestamp);
    const auto [windowStart, windowEnd] = entryWindow(settings);
    if (minute < windowStart || minute > windowEnd || !(snapshot.atr14 > 0)) {
        return std::nullopt;
    }
    const auto day = candlesOfDay(snapshot.candleSeries, last->timestamp);
    const MarketStateSnapshot* indicators = &snapshot;
    const bool ascending = day.owned.empty();
    auto result = replayDay(
        snapshot, day.candles, config,
        [indicators](std::span<const Candle> dayCandles, std::size_t j) {
            return SnapshotView{indicators, dayCandles.first(j + 1), dayCandles[j].timestamp};
        },
        ascending);
    if (result) {
        result->id = newId();
    }
    return result;
}

std::optional<TradeSignal> V10BreakoutAcceptanceEngine::evaluateDay(const MarketStateSnapshot& snapshot,
                                                                    std::span<const Candle> dayCandles,
                                                                    const StrategyConfig& config,
                                                                    const BarViewMaker& barView,
                                                                    bool ascending) const {
    auto result = replayDay(snapshot, dayCandles, config, barView, ascending);
    if (result) {
        result->id = newId();
    }
    return result;
}

void V10BreakoutAcceptanceEngine::updateLevelStates(const Candle& candle,
                                                    const std::array<CandidateLevel, 4>& /*candidates*/,
                                                    std::array<LevelState, 4>& states) {
    advanceLevels(candle, states);
}

std::span<const Candle> V10BreakoutAcceptanceEngine::recentCandles(std::span<const Candle> dayCandles,
                                                                   std::size_t index, std::int64_t lookback) {
    if (index == 0 || lookback <= 0) {
        return {};
    }
    const std::size_t end = std::min(index, dayCandles.size());
    const std::size_t take = static_cast<std::size_t>(std::min<std::int64_t>(lookback, static_cast<std::int64_t>(end)));
    return dayCandles.subspan(end - take, take);
}

std::optional<TradeSignal> V10BreakoutAcceptanceEngine::buildSignal(const SnapshotView& bar, const Candle& candle,
                                                                    const CandidateLevel& level,
                                                                    const LevelState& state,
                                                                    std::span<const Candle> recent,
                                                                    const StrategyConfig& config) {
    const auto& s = bar.snapshot();
    const auto& settings = config.breakoutAcceptance;
    const TradeSide direction = level.direction;
    const bool isLong = direction == TradeSide::long_;
    const double close = candle.close;
    const double vwap = s.vwap;
    const double atr = s.atr14;

    const auto gated = gateBias(bar, candle, direction, config);
    if (!gated) {
        return std::nullopt;
    }
    const TrendBias bias = *gated;

    // Score and reasons.
    std::vector<std::string> reasons;
    double w = 0.5;
    if (s.mri) {
        const double magnitude = std::fabs(*s.mri);
        if (magnitude <= 1.5) {
            reasons.push_back("MRI green (" + fixedText(*s.mri, 1) + ")");
            w = 0.6;
        } else if (magnitude <= 3) {
            reasons.push_back("MRI yellow (" + fixedText(*s.mri, 1) + ")");
        }
    }
    reasons.emplace_back("VWAP aligned");
    w += 0.1;
    if (isLong && bias == TrendBias::bullish) {
        reasons.emplace_back("Bullish regime");
        w += 0.15;
    }
    if (!isLong && bias == TrendBias::bearish) {
        reasons.emplace_back("Bearish regime");
        w += 0.15;
    }
    if (bias == TrendBias::neutral) {
        reasons.emplace_back("Neutral regime");
        w += 0.05;
    }
    if (s.volRatio && *s.volRatio >= settings.volumeAccelMultiplier) {
        reasons.push_back("Vol " + fixedText(*s.volRatio, 1) + "x");
        w += 0.1;
    } else if (settings.requireVolume) {
        return std::nullopt;
    }
    if (s.roc10 && (isLong ? *s.roc10 > 0.05 : *s.roc10 < -0.05)) {
        reasons.push_back("Momentum " + fixedText(*s.roc10, 2));
        w += 0.05;
    }
    if (s.rsi14 && (isLong ? (45 < *s.rsi14 && *s.rsi14 < 65) : (35 < *s.rsi14 && *s.rsi14 < 55))) {
        w += 0.05;
    }
    if (state.breakoutHigh && state.breakoutLow) {
        const double range = *state.breakoutHigh - *state.breakoutLow;
        if (range > 0) {
            const double depth = isLong ? (*state.breakoutHigh - close) / range : (close - *state.breakoutLow) / range;
            if (depth > 0.786) {
                return std::nullopt;
            }
            if (settings.pullbackFibMin <= depth && depth <= settings.pullbackFibMax) {
                reasons.emplace_back("Clean pullback");
                w += 0.1;
            }
        }
    }

    if (settings.usePriceActionScoring) {
        auto quality = candleQualityScore(candle, direction, s.bodyRatio, atr);
        auto momentum = momentumScore(candle, recent, direction, s.volRatio, s.rsiSlope);
        auto pullback = pullbackScore(candle, state, direction, vwap);
        auto trend = trendScore(bar, direction);
        const double weightSum = settings.paCandleQualityWeight + settings.paMomentumWeight +
                                 settings.paPullbackWeight + settings.paTrendWeight;
        const double divisor = weightSum > 0.0001 ? weightSum : 0.0001;
        const double total = (quality.score * settings.paCandleQualityWeight +
                              momentum.score * settings.paMomentumWeight +
                              pullback.score * settings.paPullbackWeight + trend.score * settings.paTrendWeight) /
                             divisor;
        auto belowMinimum = [](double minimum, double score) { return minimum > 0 && score < minimum; };
        if (belowMinimum(settings.paMinCandleQuality, quality.score) ||
            belowMinimum(settings.paMinMomentumScore, momentum.score) ||
            belowMinimum(settings.paMinPullbackScore, pullback.score) ||
            belowMinimum(settings.paMinTrendScore, trend.score) || belowMinimum(settings.paMinTotalScore, total)) {
            return std::nullopt;
        }
        if (settings.paRequireVWAPHold && (isLong ? close <= vwap : close >= vwap)) {
            return std::nullopt;
        }
        reasons.clear();
        append(reasons, std::move(quality.reasons));
        append(reasons, std::move(momentum.reasons));
        append(reasons, std::move(pullback.reasons));
        append(reasons, std::move(trend.reasons));
        w = total * 0.7 + 0.3;
    } else if (s.bodyRatio && *s.bodyRatio > 0.5) {
        reasons.emplace_back("Strong body");
        w += 0.05;
    }

    // Finish.
    const double confidence = std::min(w, 1.0);
    if (confidence < config.premiumExit.minConfidence) {
        return std::nullopt;
    }
    // The stop lies stopATRMultiplier ATRs beyond the structure the trade
    // leans on (for a long, below the lower of the level and the VWAP), and
    // never nearer the close than minATRDistance ATRs. Taking the nearer of
    // the two instead would put every stop minATRDistance from the close
    // (the structural stop always lies farther, since a signal's close is
    // beyond both the level and the VWAP), so the stop the signal names
    // ("ATR × 1.50") would never be where it stands, and the first target,
    // a fraction of that tiny risk, could not pay a fill's slippage.
    const double anchor = isLong ? std::min(level.price, vwap) : std::max(level.price, vwap);
    const double structural = isLong ? anchor - settings.stopATRMultiplier * atr : anchor + settings.stopATRMultiplier * atr;
    const double nearest = isLong ? close - settings.minATRDistance * atr : close + settings.minATRDistance * atr;
    const bool fromClose = isLong ? nearest < structural : nearest > structural;
    const double stop = fromClose ? nearest : structural;
    const double offset = close - stop;
    if (offset == 0 || std::isnan(offset)) {
        return std::nullopt;
    }
    const double risk = std::fabs(offset);
    const double sign = directionSign(direction);

    const std::string label = std::string(settings.entryModel == EntryModel::reclaimHoldAfterPullback ? "Reclaim"
                                                                                                        : "Break+hold") +
                              " " + std::string(level.name) + " at " + fixedText(level.price, 2);
    reasons.insert(reasons.begin(), label);

    TradeSignal signal;
    signal.strategyType = StrategyType::breakoutAcceptance;
    signal.side = direction;
    signal.timestamp = candle.timestamp;
    signal.symbol = s.symbol;
    signal.triggerLevel = KeyLevel{level.type, level.price};
    signal.entryModel = settings.entryModel;
    signal.stopModel = StopModel::atrBased(settings.stopATRMultiplier);
    // The targets are multiples of this same stop's distance.
    signal.stopPrice = stop;
    if (atr > 0) {
        signal.stopDistanceATR = risk / atr;
    }
    signal.stopAnchor = fromClose ? std::string("entry") : anchor == vwap ? std::string("VWAP") : std::string(level.name);
    signal.targets = {
        Target{"T1", close + sign * risk * config.risk.target1RR, config.risk.target1RR},
        Target{"T2", close + sign * risk * config.risk.target2RR, config.risk.target2RR},
    };
    signal.reasons = std::move(reasons);
    signal.confidence = confidence;
    signal.state = SignalState::confirmed;
    return signal;
}

std::pair<V10::BreakoutRegime, double> V10BreakoutAcceptanceEngine::classifyRegime(
    const SnapshotView& bar, const BreakoutAcceptanceConfig& settings) {
    const auto& s = bar.snapshot();
    const double atrRatio = s.atrRatio.value_or(1.0);
    if (atrRatio > settings.highVolATRMultiplier) {
        return {BreakoutRegime::highVolatility, std::min(0.5 * atrRatio, 1.0)};
    }
    const double slope = s.vwapSlope;
    if (s.emaStackBull <= 1 && s.emaStackBear <= 1 && std::fabs(slope) < settings.choppyVWAPSlopeThreshold) {
        return {BreakoutRegime::choppy,
                1 - std::fabs(slope) / std::max(settings.choppyVWAPSlopeThreshold, 0.001)};
    }
    const double close = bar.candles.empty() ? 0 : bar.candles.back().close;
    if (s.emaStackBull >= 2 && slope > 0 && s.vwap < close) {
        return {BreakoutRegime::trendUp,
                std::min(static_cast<double>(s.emaStackBull) / 3 * 0.5 + std::min(slope, 0.05) / 0.05 * 0.3 + 0.2,
                         1.0)};
    }
    if (s.emaStackBear >= 2 && slope < 0 && close < s.vwap) {
        return {BreakoutRegime::trendDown,
                std::min(static_cast<double>(s.emaStackBear) / 3 * 0.5 +
                             std::min(std::fabs(slope), 0.05) / 0.05 * 0.3 + 0.2,
                         1.0)};
    }
    return {BreakoutRegime::undetermined, 0.3};
}

V10::TrendBias V10BreakoutAcceptanceEngine::trendBias(const SnapshotView& bar) {
    const auto& s = bar.snapshot();
    if (!s.ema9 || !s.ema20) {
        return TrendBias::neutral;
    }
    int bullish = 0;
    int bearish = 0;
    bullish += *s.ema9 > *s.ema20 ? 1 : 0;
    bearish += *s.ema9 <= *s.ema20 ? 1 : 0;
    if (s.ema50) {
        bullish += *s.ema20 > *s.ema50 ? 1 : 0;
        bearish += *s.ema20 <= *s.ema50 ? 1 : 0;
    }
    if (!bar.candles.empty()) {
        const double close = bar.candles.back().close;
        bullish += close > s.vwap ? 1 : 0;
        bearish += close < s.vwap ? 1 : 0;
    }
    bullish += s.vwapSlope > 0 ? 1 : 0;
    bearish += s.vwapSlope < 0 ? 1 : 0;
    if (bullish >= 3) {
        return TrendBias::bullish;
    }
    if (bearish >= 3) {
        return TrendBias::bearish;
    }
    return TrendBias::neutral;
}

V10::Score V10BreakoutAcceptanceEngine::candleQualityScore(const Candle& candle, TradeSide direction,
                                                           std::optional<double> bodyRatio, double atr) {
    Score result;
    const bool isLong = direction == TradeSide::long_;
    if (atr > 0) {
        const double x = std::fabs(candle.close - candle.open) / atr;
        result.score += std::min(2 * x, 1.0) * 0.25;
        if (x >= 0.3) {
            result.reasons.push_back("Body " + fixedText(x, 2) + " ATR");
        }
    }
    result.score += bodyRatio ? std::min(*bodyRatio / 0.6, 1.0) * 0.15 : 0.125;
    const double range = candle.high - candle.low;
    if (range > 0) {
        double position = (candle.close - candle.low) / range;
        if (!isLong) {
            position = 1 - position;
        }
        result.score += position * 0.15;
        if (position > 0.7) {
            result.reasons.emplace_back("Close near extreme");
        }
    }
    if (isLong && candle.close > candle.open) {
        result.reasons.emplace_back("Bullish body");
        result.score += 0.15;
    } else if (!isLong && candle.close < candle.open) {
        result.reasons.emplace_back("Bearish body");
        result.score += 0.15;
    }
    result.score += 0.075;
    return result;
}

V10::Score V10BreakoutAcceptanceEngine::momentumScore(const Candle& candle, std::span<const Candle> recent,
                                                      TradeSide direction, std::optional<double> volRatio,
                                                      std::optional<double> rsiSlope) {
    if (recent.empty()) {
        return Score{{"No prior bars"}, 0.5};
    }
    Score result;
    const bool isLong = direction == TradeSide::long_;
    if (isLong) {
        double highest = recent.front().high;
        for (const auto& bar : recent) {
            highest = std::max(highest, bar.high);
        }
        if (candle.high > highest) {
            result.reasons.emplace_back("New swing high");
            result.score = 0.3;
        }
    } else {
        double lowest = recent.front().low;
        for (const auto& bar : recent) {
            lowest = std::min(lowest, bar.low);
        }
        if (candle.low < lowest) {
            result.reasons.emplace_back("New swing low");
            result.score = 0.3;
        }
    }
    int directional = 0;
    for (const auto& bar : recent.last(std::min<std::size_t>(3, recent.size()))) {
        directional += (isLong ? bar.close > bar.open : bar.close < bar.open) ? 1 : 0;
    }
    result.score += static_cast<double>(directional) / 3 * 0.2;
    if (directional >= 2) {
        result.reasons.push_back(std::to_string(directional) + "/3 directional bars");
    }
    if (volRatio && *volRatio >= 1) {
        result.score += std::min(*volRatio / 1.5, 1.0) * 0.15;
        if (*volRatio >= 1.2) {
            result.reasons.push_back("Vol " + fixedText(*volRatio, 1) + "x");
        }
    }
    if (rsiSlope && (isLong ? *rsiSlope > 0 : *rsiSlope < 0)) {
        result.reasons.emplace_back("RSI aligned");
        result.score += 0.1;
    }
    result.score += 0.125;
    return result;
}

V10::Score V10BreakoutAcceptanceEngine::pullbackScore(const Candle& candle, const LevelState& state,
                                                      TradeSide direction, double vwap) {
    if (!state.breakoutHigh || !state.breakoutLow) {
        return Score{{"No breakout range"}, 0.5};
    }
    const double high = *state.breakoutHigh;
    const double low = *state.breakoutLow;
    const double range = high - low;
    if (!(range > 0)) {
        return Score{{"Zero breakout range"}, 0.5};
    }
    Score result;
    const bool isLong = direction == TradeSide::long_;
    const double close = candle.close;
    const double m = isLong ? (high - close) / range : (close - low) / range;
    if (0 <= m && m <= 1) {
        result.score += std::max(1 - std::fabs(m - 0.4) / 0.4, 0.0) * 0.35;
        if (0.3 <= m && m <= 0.55) {
            result.reasons.push_back("Fib " + fixedText(m * 100, 0) + "%");
        }
    }
    if (isLong ? vwap < close : close < vwap) {
        result.reasons.emplace_back("Holds VWAP");
        result.score += 0.3;
    }
    if (isLong ? close >= high - 0.2 * range : close <= low + 0.2 * range) {
        result.reasons.emplace_back("Reclaiming");
        result.score += 0.2;
    }
    const double barRange = candle.high - candle.low > 0 ? candle.high - candle.low : 0;
    if (barRange / range < 0.7) {
        result.score += 0.15;
    }
    return result;
}

V10::Score V10BreakoutAcceptanceEngine::trendScore(const SnapshotView& bar, TradeSide direction) {
    const auto& s = bar.snapshot();
    const bool isLong = direction == TradeSide::long_;
    Score result;
    const std::int32_t stack = isLong ? s.emaStackBull : s.emaStackBear;
    result.score = static_cast<double>(stack) / 3 * 0.35;
    if (stack >= 2) {
        result.reasons.push_back("EMA stack " + std::to_string(stack) + "/3");
    }
    if (isLong ? s.vwapSlope > 0 : s.vwapSlope < 0) {
        result.score += std::min(std::fabs(s.vwapSlope) / 0.03, 1.0) * 0.25;
        if (std::fabs(s.vwapSlope) > 0.01) {
            result.reasons.emplace_back("VWAP slope aligned");
        }
    }
    if (s.mri) {
        const double magnitude = std::fabs(*s.mri);
        if (magnitude <= 1.5) {
            result.score += 0.2;
        } else if (magnitude <= 3) {
            result.score += 0.1;
        }
    }
    if (s.ema200) {
        const double close = bar.candles.empty() ? 0 : bar.candles.back().close;
        if (isLong ? close > *s.ema200 : close < *s.ema200) {
            result.reasons.emplace_back("With EMA200");
            result.score += 0.2;
        }
    }
    return result;
}

} // namespace SignalKit
