// The tier-B optimization bundle: a JSON file, written outside the system,
// holding the result of a search for good strategy settings for one symbol,
// timeframe and date range: the best breakout, mean-reversion and combined
// presets with their statistics, ranked further candidates and the rules the
// search applied. The system only reads it; its three best presets head the
// preset list (PresetCatalog.h).
//
// Decoding is all or nothing. Every root key but "baseConfig" is required
// (the candidate lists too, written as [] when empty); dates are ISO 8601
// with a zone and without fractional seconds; an override object may leave
// out either configuration; "avoidWinRateBand" is a two-element array whose
// lower bound does not exceed its upper bound. Values are not validated
// beyond their types.
//
// Also here: the search depth the studio keeps in its preferences and run
// records, and the progress record of a search.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "signals/config/BreakoutAcceptanceConfig.h"
#include "signals/config/MeanReversionConfig.h"
#include "signals/config/OptionExpressionConfig.h"
#include "signals/config/StrategyConfig.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace LiveSimStudioKit {

struct StrategyConfigOverrides {
    std::optional<SignalKit::BreakoutAcceptanceConfig> breakoutAcceptance;
    std::optional<SignalKit::MeanReversionConfig> meanReversion;

    // The base with each present configuration replacing its part whole.
    SignalKit::StrategyConfig applied(SignalKit::StrategyConfig base) const;

    bool operator==(const StrategyConfigOverrides&) const = default;

    using Self = StrategyConfigOverrides;
    static constexpr std::string_view codingTypeName = "StrategyConfigOverrides";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("breakoutAcceptance", &Self::breakoutAcceptance),
        Coding::field("meanReversion", &Self::meanReversion));
};

struct TierBMetricsSnapshot {
    std::int64_t totalTrades = 0;
    double winRate = 0;
    double profitFactor = 0;
    double maxDrawdown = 0;
    double totalPnL = 0;

    bool operator==(const TierBMetricsSnapshot&) const = default;

    using Self = TierBMetricsSnapshot;
    static constexpr std::string_view codingTypeName = "TierBMetricsSnapshot";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("totalTrades", &Self::totalTrades), Coding::field("winRate", &Self::winRate),
        Coding::field("profitFactor", &Self::profitFactor), Coding::field("maxDrawdown", &Self::maxDrawdown),
        Coding::field("totalPnL", &Self::totalPnL));
};

struct TierBOptimizedPreset {
    std::string name;
    StrategyConfigOverrides overrides;
    TierBMetricsSnapshot metrics;

    bool operator==(const TierBOptimizedPreset&) const = default;

    using Self = TierBOptimizedPreset;
    static constexpr std::string_view codingTypeName = "TierBOptimizedPreset";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("name", &Self::name), Coding::field("overrides", &Self::overrides),
        Coding::field("metrics", &Self::metrics));
};

struct TierBOptimizationConstraints {
    double minWinRate = 0;
    double preferredWinRate = 0;
    double minProfitFactor = 0;
    std::int64_t minTrades = 0;
    double maxDrawdownPct = 0;
    SignalKit::ClosedRange avoidWinRateBand;

    bool operator==(const TierBOptimizationConstraints&) const = default;

    using Self = TierBOptimizationConstraints;
    static constexpr std::string_view codingTypeName = "TierBOptimizationConstraints";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("minWinRate", &Self::minWinRate), Coding::field("preferredWinRate", &Self::preferredWinRate),
        Coding::field("minProfitFactor", &Self::minProfitFactor), Coding::field("minTrades", &Self::minTrades),
        Coding::field("maxDrawdownPct", &Self::maxDrawdownPct),
        Coding::field("avoidWinRateBand", &Self::avoidWinRateBand));
};

struct TierBOptimizationBundle {
    std::int64_t version = 0;
    Clock::Instant createdAt{};
    std::string symbol;
    std::string timeframe;
    Clock::Instant startDate{};
    Clock::Instant endDate{};
    std::optional<SignalKit::StrategyConfig> baseConfig;
    TierBOptimizedPreset breakout;
    TierBOptimizedPreset meanReversion;
    TierBOptimizedPreset combined;
    std::vector<TierBOptimizedPreset> topBreakout;
    std::vector<TierBOptimizedPreset> topMeanReversion;
    TierBOptimizationConstraints constraints;

    bool operator==(const TierBOptimizationBundle&) const = default;

    using Self = TierBOptimizationBundle;
    static constexpr std::string_view codingTypeName = "TierBOptimizationBundle";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("version", &Self::version), Coding::field("createdAt", &Self::createdAt),
        Coding::field("symbol", &Self::symbol), Coding::field("timeframe", &Self::timeframe),
        Coding::field("startDate", &Self::startDate), Coding::field("endDate", &Self::endDate),
        Coding::field("baseConfig", &Self::baseConfig), Coding::field("breakout", &Self::breakout),
        Coding::field("meanReversion", &Self::meanReversion), Coding::field("combined", &Self::combined),
        Coding::field("topBreakout", &Self::topBreakout), Coding::field("topMeanReversion", &Self::topMeanReversion),
        Coding::field("constraints", &Self::constraints));
};

// The bundle in a file's bytes, or the decoding error's text.
tl::expected<TierBOptimizationBundle, std::string> decodeTierBBundle(std::string_view bytes);
tl::expected<std::string, std::string> encodeTierBBundle(const TierBOptimizationBundle& bundle);

enum class TierBOptimizationDepth { quick, standard, comprehensive };

constexpr auto codingEnumeration(TierBOptimizationDepth) {
    return Coding::stringEnumeration<TierBOptimizationDepth>("TierBOptimizationDepth",
                                                             {{TierBOptimizationDepth::quick, "quick"},
                                                              {TierBOptimizationDepth::standard, "standard"},
                                                              {TierBOptimizationDepth::comprehensive, "comprehensive"}});
}

std::string_view toString(TierBOptimizationDepth depth);
// Exact raw values only: "Quick" gives none.
std::optional<TierBOptimizationDepth> tierBOptimizationDepthFromString(std::string_view text);

struct TierBOptimizationProgress {
    enum class Phase { breakout, meanReversion };

    Phase phase = Phase::breakout;
    std::int64_t current = 0;
    std::int64_t total = 0;
    std::optional<double> bestScore;

    bool operator==(const TierBOptimizationProgress&) const = default;
};

} // namespace LiveSimStudioKit
