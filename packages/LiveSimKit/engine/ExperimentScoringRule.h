// The rule that ranks experiment presets and optimizer results. Every score is
// "higher is better": maxDrawdown scores the negated drawdown, so a smaller
// drawdown ranks higher. Of equal scores the earlier one wins. Stored as its
// raw string, matched exactly.
#pragma once

#include "platform/Coding/Enumeration.h"

#include <string_view>

namespace LiveSimKit {

enum class ExperimentScoringRule { profitFactor, sharpeRatio, winRate, totalPnL, maxDrawdown };

constexpr auto codingEnumeration(ExperimentScoringRule) {
    return Coding::stringEnumeration<ExperimentScoringRule>(
        "ExperimentScoringRule", {{ExperimentScoringRule::profitFactor, "profitFactor"},
                                  {ExperimentScoringRule::sharpeRatio, "sharpeRatio"},
                                  {ExperimentScoringRule::winRate, "winRate"},
                                  {ExperimentScoringRule::totalPnL, "totalPnL"},
                                  {ExperimentScoringRule::maxDrawdown, "maxDrawdown"}});
}

// The score of a result under a rule, for every kind of result that carries
// the five figures a rule can name (a run of an experiment, a run of the
// optimizer): the figure itself, the drawdown negated.
template<typename Result>
constexpr double scoreUnder(ExperimentScoringRule rule, const Result& result) {
    switch (rule) {
    case ExperimentScoringRule::profitFactor:
        return result.profitFactor;
    case ExperimentScoringRule::sharpeRatio:
        return result.sharpeRatio;
    case ExperimentScoringRule::winRate:
        return result.winRate;
    case ExperimentScoringRule::totalPnL:
        return result.totalPnL;
    case ExperimentScoringRule::maxDrawdown:
        return -result.maxDrawdown;
    }
    return 0;
}

// "Profit Factor", "Sharpe Ratio", "Win Rate", "Total P&L", "Max Drawdown".
constexpr std::string_view displayName(ExperimentScoringRule rule) {
    switch (rule) {
    case ExperimentScoringRule::profitFactor:
        return "Profit Factor";
    case ExperimentScoringRule::sharpeRatio:
        return "Sharpe Ratio";
    case ExperimentScoringRule::winRate:
        return "Win Rate";
    case ExperimentScoringRule::totalPnL:
        return "Total P&L";
    case ExperimentScoringRule::maxDrawdown:
        return "Max Drawdown";
    }
    return {};
}

} // namespace LiveSimKit
