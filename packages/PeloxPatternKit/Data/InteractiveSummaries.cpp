#include "PeloxPatternKit/Data/InteractiveSummaries.h"

#include "PeloxPatternKit/Data/SpokenText.h"

#include <vector>

namespace PeloxPatternKit {

std::string distributionSpokenLabel(const std::optional<std::string>& value, const std::string& unit,
                                    const std::optional<std::string>& context, std::span<const SpokenSegment> segments,
                                    const std::string& emptyMessage) {
    if (!value) {
        return unit + ": " + emptyMessage;
    }
    std::vector<std::string> segmentTexts;
    segmentTexts.reserve(segments.size());
    for (const SpokenSegment& segment : segments) {
        segmentTexts.push_back(segment.label + " " + segment.displayText);
    }
    std::vector<std::string> parts{*value + " " + unit};
    if (context) {
        parts.push_back(*context);
    }
    parts.push_back(joinedText(segmentTexts, ", "));
    return joinedText(parts, ". ");
}

std::string columnComparisonSpokenLabel(const std::optional<std::string>& value, const std::string& unit,
                                        const std::optional<std::string>& caption, const std::string& emptyMessage) {
    if (!value) {
        return unit + ": " + emptyMessage;
    }
    std::string label = *value + " " + unit;
    if (caption) {
        label += ". " + *caption;
    }
    return label;
}

} // namespace PeloxPatternKit
