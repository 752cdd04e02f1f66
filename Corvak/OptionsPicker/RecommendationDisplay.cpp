#include "Corvak/OptionsPicker/RecommendationDisplay.h"

#include "Corvak/OptionsPicker/OptionsPickerFormat.h"

#include <algorithm>

namespace Corvak {

QString title(ScoreTier tier) {
    switch (tier) {
    case ScoreTier::strong:
        return QStringLiteral("Strong");
    case ScoreTier::fair:
        return QStringLiteral("Fair");
    case ScoreTier::weak:
        break;
    }
    return QStringLiteral("Weak");
}

ScoreTier scoreTier(double clampedTotal) {
    if (clampedTotal >= 0.7)
        return ScoreTier::strong;
    if (clampedTotal >= 0.4)
        return ScoreTier::fair;
    return ScoreTier::weak;
}

RecommendationDisplay::RecommendationDisplay(const OptionsExpressionKit::OptionRecommendation& recommendation)
    : best(recommendation.best),
      breakdown(recommendation.scoreBreakdown),
      rationale(QString::fromStdString(recommendation.rationale)),
      hasPick(recommendation.best.symbol != "N/A") {
    alternates.reserve(recommendation.alternates.size());
    alternateRows.reserve(recommendation.alternates.size());
    for (const auto& candidate : recommendation.alternates) {
        alternates.emplace_back(candidate);
        alternateRows.push_back(alternateRow(alternateRows.size(), alternates.back()));
    }
    if (breakdown) {
        const double clamped = std::clamp(breakdown->total, 0.0, 1.0);
        score = clamped * 100.0;
        scoreTier = Corvak::scoreTier(clamped);
    }
}

PeloxPatternKit::WidgetRankedRow RecommendationDisplay::alternateRow(std::size_t index, const OptionPickDisplay& pick) {
    return PeloxPatternKit::WidgetRankedRow{
        .id = QString::fromStdString(pick.candidate.symbol),
        .title = strikeText(pick.parsed.strike) + (pick.parsed.isCall ? QStringLiteral(" Call") : QStringLiteral(" Put"))
            + valueSeparator + pick.parsed.expirationString,
        .detail = QStringLiteral("Delta ") + pick.deltaText + valueSeparator + pick.spreadText + QStringLiteral(" spread"),
        .marker = std::nullopt,
        .symbol = QString::number(index + 2) + QStringLiteral(".circle"),
        .trailing = pick.midText + QStringLiteral(" mid"),
    };
}

} // namespace Corvak
