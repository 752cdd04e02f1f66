// The texts of the ranked list and queue widgets: the ranked list's footer
// (rows beyond those drawn, and the footnote), the narrowest tile's one line,
// and the spoken sentences of both cards. Pure; any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace PeloxPatternKit {

namespace WidgetRankedText {

// "<hidden> more" for the rows beyond those drawn (counting to the total when
// it is known), and the footnote, joined by " · "; none when neither exists.
std::optional<std::string> footer(std::size_t rowCount, std::optional<int> total, std::size_t drawnLimit,
                                  const std::optional<std::string>& footnote);

// How many of the leading items, stacked from the top at the given heights,
// fit whole in `available` points; an item the edge would cut, and every one
// after it, does not count.
std::size_t wholeItemsThatFit(std::span<const int> heights, int available);

// The narrowest tile's one text: the alert, else the first row's title, else
// the nothing-yet message without a total and the empty message with one.
std::string compactBody(const std::optional<std::string>& alert, const std::optional<std::string>& firstTitle,
                        std::optional<int> total, const std::string& nothingYetMessage,
                        const std::string& emptyMessage);

// The nothing-yet message or "<total> <unit>", the alert, and "First: " with
// the titles of the first `namedLimit` rows joined by ", ", joined by ". ".
std::string accessibilityLabel(std::optional<int> total, const std::string& unit,
                               const std::optional<std::string>& alert, std::span<const std::string> titles,
                               std::size_t namedLimit, const std::string& nothingYetMessage);

} // namespace WidgetRankedText

namespace WidgetQueueText {

// "<count> <unit>. First: <name>, <reason>", or "All caught up" when no one waits.
std::string accessibilityLabel(std::size_t count, const std::string& unit, const std::optional<std::string>& firstName,
                               const std::optional<std::string>& firstReason);

} // namespace WidgetQueueText

} // namespace PeloxPatternKit
