/*
 * Decides how many ranked rows a card draws and names, and builds the texts around them. The
 * limits come from the card's width class; the drawn limit feeds the overflow count and the spoken
 * limit feeds the summary. Both pass through rankedRowsTaken, which keeps them within the rows
 * that exist.
 */
#include "PeloxPatternKit/Data/RankedBarsLayout.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"

#include <algorithm>
#include <vector>

namespace PeloxPatternKit {

RankedBarsLimits rankedBarsLimits(WidgetBrick brick) {
    switch (brick) {
        case WidgetBrick::sixth: return {0, 1, false, false};
        case WidgetBrick::regular:
        case WidgetBrick::medium: return {3, 3, false, false};
        case WidgetBrick::fullRow: return {8, 8, true, true};
    }
    return {3, 3, false, false};
}

std::size_t rankedRowsTaken(std::size_t count, int limit) {
    // The negative limit is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // count and take every row.
    return std::min(count, static_cast<std::size_t>(std::max(limit, 0)));
}

std::optional<std::size_t> rankedOverflow(std::size_t count, const RankedBarsLimits& limits) {
    const std::size_t taken = rankedRowsTaken(count, limits.drawn);
    if (!limits.hasOverflowLine || taken == count) {
        return std::nullopt;
    }
    // With 11 rows on a full-row card 8 are taken and 3 remain.
    return count - taken;
}

std::string rankedOverflowText(std::size_t hidden) {
    return std::to_string(hidden) + " more";
}

std::string rankedBarsSpokenLabel(const std::optional<std::string>& value, const std::string& unit,
                                  const std::optional<std::string>& caption, std::span<const SpokenRankedRow> rows,
                                  int spokenLimit, const std::string& emptyMessage) {
    if (!value) {
        return unit + ": " + (rows.empty() ? emptyMessage : std::string("not measured"));
    }
    // Stays unset without rows, so the join adds no "Ranked: " part.
    std::optional<std::string> ranked;
    if (!rows.empty()) {
        std::vector<std::optional<std::string>> named;
        // first() requires a count no larger than the span, which rankedRowsTaken guarantees.
        for (const SpokenRankedRow& row : rows.first(rankedRowsTaken(rows.size(), spokenLimit))) {
            named.emplace_back(row.title + " " + row.value);
        }
        ranked = "Ranked: " + joinPresent(named, ", ");
    }
    return joinPresent({*value + " " + unit, caption, ranked}, ". ");
}

} // namespace PeloxPatternKit
