#include "PeloxPatternKit/Data/RankedBarsLayout.h"

#include "PeloxPatternKit/Data/SpokenText.h"

#include <algorithm>
#include <vector>

namespace PeloxPatternKit {

std::size_t rankedRowsTaken(std::size_t count, int limit) {
    return std::min(count, static_cast<std::size_t>(std::max(limit, 0)));
}

std::optional<std::size_t> rankedOverflow(std::size_t count, const RankedBarsLimits& limits) {
    const std::size_t taken = rankedRowsTaken(count, limits.drawn);
    if (!limits.hasOverflowLine || taken == count) {
        return std::nullopt;
    }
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
    std::vector<std::string> parts{*value + " " + unit};
    if (caption) {
        parts.push_back(*caption);
    }
    if (!rows.empty()) {
        std::vector<std::string> named;
        for (const SpokenRankedRow& row : rows.first(rankedRowsTaken(rows.size(), spokenLimit))) {
            named.push_back(row.title + " " + row.value);
        }
        parts.push_back("Ranked: " + joinedText(named, ", "));
    }
    return joinedText(parts, ". ");
}

} // namespace PeloxPatternKit
