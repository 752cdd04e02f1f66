/*
 * Composes the footer, the one-line text and the spoken sentences of list cards, and counts how
 * many stacked items fit a height. Counts, titles and limits come from the caller, and no state is
 * kept between calls. An unknown total is kept apart from a total of 0, and the two lead to
 * different texts.
 */
#include "PeloxPatternKit/Data/WidgetListText.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"

#include <algorithm>

namespace PeloxPatternKit {

namespace WidgetRankedText {

std::optional<std::string> footer(std::size_t rowCount, std::optional<int> total, std::size_t drawnLimit,
                                  const std::optional<std::string>& footnote) {
    std::optional<std::string> more;
    if (rowCount > 0) {
        const auto shown = static_cast<long long>(std::min(drawnLimit, rowCount));
        // Signed arithmetic lets a total below the drawn rows go negative and simply yield no
        // "more" part. With 5 rows, a limit of 3 and a total of 12, 9 are hidden; without a total,
        // 2 are.
        const long long hidden = (total ? *total : static_cast<long long>(rowCount)) - shown;
        if (hidden >= 1) {
            more = std::to_string(hidden) + " more";
        }
    }
    if (!more && !footnote) {
        return std::nullopt;
    }
    return joinPresent({more, footnote}, " \u00B7 ");
}

std::size_t wholeItemsThatFit(std::span<const int> heights, int available) {
    std::size_t count = 0;
    long long bottom = 0;
    for (const int height : heights) {
        // Negative heights count as 0, and the wide sum cannot overflow int. Heights of 20, 20, 20
        // in 50 reach 20, 40 and 60, so 2 fit; an item ending exactly on the edge still counts.
        bottom += std::max(0, height);
        if (bottom > available) {
            break;
        }
        ++count;
    }
    return count;
}

std::string compactBody(const std::optional<std::string>& alert, const std::optional<std::string>& firstTitle,
                        std::optional<int> total, const std::string& nothingYetMessage,
                        const std::string& emptyMessage) {
    if (alert) {
        return *alert;
    }
    if (firstTitle) {
        return *firstTitle;
    }
    return total ? emptyMessage : nothingYetMessage;
}

std::string accessibilityLabel(std::optional<int> total, const std::string& unit,
                               const std::optional<std::string>& alert, std::span<const std::string> titles,
                               std::size_t namedLimit, const std::string& nothingYetMessage) {
    std::optional<std::string> first;
    // Capping at the number of titles keeps the loop in bounds; a limit of 0 or no titles leaves
    // out the "First: " part altogether.
    const auto named = std::min(namedLimit, titles.size());
    if (named > 0) {
        std::string list;
        for (std::size_t i = 0; i < named; ++i) {
            list += (i == 0 ? "" : ", ") + titles[i];
        }
        first = "First: " + list;
    }
    return joinPresent({total ? std::to_string(*total) + " " + unit : nothingYetMessage, alert, first},
                                   ". ");
}

} // namespace WidgetRankedText

namespace WidgetQueueText {

std::string accessibilityLabel(std::size_t count, const std::string& unit, const std::optional<std::string>& firstName,
                               const std::optional<std::string>& firstReason) {
    // The name is dereferenced below, so both a count and a name are needed to get past this
    // point.
    if (count == 0 || !firstName) {
        return "All caught up";
    }
    return std::to_string(count) + " " + unit + ". First: " + *firstName + ", " + firstReason.value_or("");
}

} // namespace WidgetQueueText

} // namespace PeloxPatternKit
