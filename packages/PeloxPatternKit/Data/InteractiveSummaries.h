// The spoken summaries of the filterable distribution and of the column
// comparison: one sentence on the whole card, while the legend entries and
// columns inside stay reachable and speak for themselves.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace PeloxPatternKit {

struct SpokenSegment {
    std::string label;
    // The segment's display text: its value text, else its value as a whole number.
    std::string displayText;
};

// With a value: "<value> <unit>", the context when present (even empty), and
// the segments ("<label> <displayText>" joined by ", "), joined by ". "; the
// segment part is there even when it is empty, so the sentence then ends in
// ". ". Without a value: "<unit>: <emptyMessage>".
std::string distributionSpokenLabel(const std::optional<std::string>& value, const std::string& unit,
                                    const std::optional<std::string>& context, std::span<const SpokenSegment> segments,
                                    const std::string& emptyMessage);

// With a value: "<value> <unit>" and, when present, ". " and the caption (at
// every width; the columns are not summarised). Without: "<unit>: <emptyMessage>".
std::string columnComparisonSpokenLabel(const std::optional<std::string>& value, const std::string& unit,
                                        const std::optional<std::string>& caption, const std::string& emptyMessage);

} // namespace PeloxPatternKit
