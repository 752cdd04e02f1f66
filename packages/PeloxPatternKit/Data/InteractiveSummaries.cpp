/*
 * Builds one spoken sentence per card from its value, unit and optional texts. In both functions a
 * missing value takes the short form and drops the context, segments or caption.
 */
#include "PeloxPatternKit/Data/InteractiveSummaries.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"

#include <vector>

namespace PeloxPatternKit {

std::string distributionSpokenLabel(const std::optional<std::string>& value, const std::string& unit,
                                    const std::optional<std::string>& context, std::span<const SpokenSegment> segments,
                                    const std::string& emptyMessage) {
    if (!value) {
        return unit + ": " + emptyMessage;
    }
    std::vector<std::optional<std::string>> segmentTexts;
    segmentTexts.reserve(segments.size());
    for (const SpokenSegment& segment : segments) {
        segmentTexts.emplace_back(segment.label + " " + segment.displayText);
    }
    // The inner join becomes one part of the outer one: value 42, unit h, no context and segments
    // A 30 and B 12 give "42 h. A 30, B 12".
    return joinPresent({*value + " " + unit, context, joinPresent(segmentTexts, ", ")}, ". ");
}

std::string columnComparisonSpokenLabel(const std::optional<std::string>& value, const std::string& unit,
                                        const std::optional<std::string>& caption, const std::string& emptyMessage) {
    if (!value) {
        return unit + ": " + emptyMessage;
    }
    return joinPresent({*value + " " + unit, caption}, ". ");
}

} // namespace PeloxPatternKit
