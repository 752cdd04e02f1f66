// An option recommendation as display values: the best pick and its
// alternates, ranked rows for the alternates, the score on a 0-100 scale with
// its tier, the breakdown and the rationale. Built in one step; the state
// holder compares a new value with the stored one field by field.
#pragma once

#include "Corvak/OptionsPicker/OptionPickDisplay.h"
#include "PeloxPatternKit/Templates/RankedListWidget.h"
#include "options-expression/OptionRecommendation.h"

#include <QString>

#include <optional>
#include <vector>

namespace Corvak {

enum class ScoreTier { strong, fair, weak };

// "Strong", "Fair", "Weak".
QString title(ScoreTier tier);
// Of a total already clamped to 0...1: strong from 0.7, fair from 0.4.
ScoreTier scoreTier(double clampedTotal);

struct RecommendationDisplay {
    OptionPickDisplay best;
    std::vector<OptionPickDisplay> alternates;
    std::vector<PeloxPatternKit::WidgetRankedRow> alternateRows;
    // The total clamped to 0...1, times 100; absent without a breakdown.
    std::optional<double> score;
    std::optional<ScoreTier> scoreTier;
    std::optional<OptionsExpressionKit::ScoreBreakdown> breakdown;
    QString rationale;
    // False when the best candidate is the engine's "N/A" placeholder.
    bool hasPick = false;

    RecommendationDisplay() = default;
    explicit RecommendationDisplay(const OptionsExpressionKit::OptionRecommendation& recommendation);

    // The ranked row of the alternate at zero-based index; the best pick is
    // number 1, so the first alternate shows "2.circle".
    static PeloxPatternKit::WidgetRankedRow alternateRow(std::size_t index, const OptionPickDisplay& pick);

    bool operator==(const RecommendationDisplay&) const = default;
};

} // namespace Corvak
