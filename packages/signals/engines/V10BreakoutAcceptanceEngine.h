// The breakout engine the application runs: breaks of the day's four key
// levels (prior-day high and low, opening-range high and low) in the level's
// own direction, each level moving through a small state machine while the
// day's bars are replayed, then a gauntlet of filters (body, regime, MRI, VWAP
// side, trend, momentum, RSI, TSI, volume, pullback depth) and an optional
// weighted price-action score. The stop lies stopATRMultiplier ATRs beyond the
// level or VWAP (whichever is nearer the stop side), at least minATRDistance
// ATRs from the close; the signal carries its price, and two targets follow
// as reward-to-risk multiples of the distance from the close to it.
//
// Every call replays the current UTC day of the snapshot's last candle, from
// bar orSettleBars to the last bar, applying the daily limits (signals per
// day, one signal per level, re-entry cool-down) without keeping anything
// between calls, and returns at most one signal: one produced on the last
// bar. Replayed bars are judged with the day's candles up to that bar and the
// current snapshot's indicator values. All day and time-of-day decisions use
// UTC.
//
// Each replayed bar is judged through a SnapshotView of the shared candles, so
// a call costs time linear in the day's bars and copies no candles. The replay
// itself (evaluateDay) takes the way a bar's view is made as an argument,
// which lets a benchmark run the same rules over copied snapshots.
#pragma once

#include "signals/engines/SignalEngine.h"
#include "signals/market/KeyLevel.h"
#include "signals/market/SnapshotView.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SignalKit {

class V10BreakoutAcceptanceEngine final : public SignalEngine {
public:
    struct CandidateLevel {
        std::string_view name;
        KeyLevelType type = KeyLevelType::pdh;
        double price = 0;
        TradeSide direction = TradeSide::long_;
        bool operator==(const CandidateLevel&) const = default;
    };

    enum class LevelPhase { watching, broke, pullback, reclaim };

    struct LevelState {
        double price = 0;
        TradeSide direction = TradeSide::long_;
        bool broke = false;
        std::int64_t acceptanceCount = 0;
        std::optional<double> breakoutHigh;
        std::optional<double> breakoutLow;
        bool signalEmitted = false;
        LevelPhase phase = LevelPhase::watching;
        std::optional<std::int64_t> breakBarIndex;
        std::int64_t pullbackBars = 0;
        std::optional<std::int64_t> lastSignalBar;
    };

    enum class BreakoutRegime { trendUp, trendDown, choppy, highVolatility, undetermined };
    enum class TrendBias { bullish, bearish, neutral };

    struct Score {
        std::vector<std::string> reasons;
        double score = 0;
    };

    // The candles of one UTC day: a view of the series when the day's candles
    // lie together (a series in time order), a copy of the matching candles
    // otherwise.
    struct DayCandles {
        std::vector<Candle> owned;
        std::span<const Candle> candles;
    };

    // Makes the view under which day bar j is judged: the day's candles up to
    // that bar over a snapshot with the evaluated snapshot's indicator values
    // (the replay reads those once per day and per direction).
    using BarViewMaker = std::function<SnapshotView(std::span<const Candle> dayCandles, std::size_t j)>;

    explicit V10BreakoutAcceptanceEngine(std::shared_ptr<UuidSource> ids = nullptr) : SignalEngine(std::move(ids)) {}

    StrategyType strategyType() const override { return StrategyType::breakoutAcceptance; }
    std::optional<TradeSignal> evaluate(const MarketStateSnapshot& snapshot,
                                        const StrategyConfig& config) const override;

    // The engine keeps no loss record; this does nothing.
    void recordDailyLoss() const {}

    // The replay of one day for the snapshot's last bar. When the caller knows
    // the day's candles are in time order (`ascending`), the bars outside the
    // entry window are found by binary search instead of one by one; the
    // answer is the same.
    std::optional<TradeSignal> evaluateDay(const MarketStateSnapshot& snapshot, std::span<const Candle> dayCandles,
                                           const StrategyConfig& config, const BarViewMaker& barView,
                                           bool ascending = false) const;

    static DayCandles candlesOfDay(const CandleSeries& series, Clock::Instant date);
    static std::array<CandidateLevel, 4> candidateLevels(const MarketStateSnapshot& snapshot);
    static void updateLevelStates(const Candle& candle, const std::array<CandidateLevel, 4>& candidates,
                                  std::array<LevelState, 4>& states);
    static std::span<const Candle> recentCandles(std::span<const Candle> dayCandles, std::size_t index,
                                                 std::int64_t lookback);
    static std::optional<TradeSignal> buildSignal(const SnapshotView& bar, const Candle& candle,
                                                  const CandidateLevel& level, const LevelState& state,
                                                  std::span<const Candle> recent, const StrategyConfig& config);
    static std::pair<BreakoutRegime, double> classifyRegime(const SnapshotView& bar,
                                                            const BreakoutAcceptanceConfig& settings);
    static TrendBias trendBias(const SnapshotView& bar);
    static Score candleQualityScore(const Candle& candle, TradeSide direction, std::optional<double> bodyRatio,
                                    double atr);
    static Score momentumScore(const Candle& candle, std::span<const Candle> recent, TradeSide direction,
                               std::optional<double> volRatio, std::optional<double> rsiSlope);
    static Score pullbackScore(const Candle& candle, const LevelState& state, TradeSide direction, double vwap);
    static Score trendScore(const SnapshotView& bar, TradeSide direction);

    // Minute of the UTC day of an instant, 0 to 1439.
    static std::int64_t minuteOfDayUTC(Clock::Instant instant);

private:
    // The replay of evaluateDay over any way of making a bar's view (a
    // lambda that inlines into the loop, or a BarViewMaker); the signal comes
    // back without an id.
    template <typename BarView>
    static std::optional<TradeSignal> replayDay(const MarketStateSnapshot& snapshot,
                                                std::span<const Candle> dayCandles, const StrategyConfig& config,
                                                const BarView& barView, bool ascending);
};

} // namespace SignalKit
