/*
 * Holds the decisions and texts of the content widgets as functions without state, grouped by
 * template. The limits depend on the brick alone, and a return after a switch gives the regular
 * brick's answer for a value outside the four cases. The texts are assembled from the caller's
 * strings, with joinPresent taking the optional parts, so a widget can pass on what it has without
 * testing each piece.
 */
#include "PeloxPatternKit/Data/WidgetContentRules.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"

#include <algorithm>
#include <cctype>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTypographyRole;

// Compares the whole text, so a value that merely contains the placeholder counts as an ordinary
// figure.
bool isPlaceholderValue(std::string_view value) {
    return value == widgetPlaceholder;
}

namespace SummaryRules {

// Names the same two cases as isWideBrick, so a new wide class has to be added in both places.
int columnLimit(WidgetBrick brick) {
    return brick == WidgetBrick::medium || brick == WidgetBrick::fullRow ? 4 : 3;
}

std::string compactLine(const std::vector<WidgetStatItem>& stats) {
    std::string line;
    // Starts at 1 because the first item is the metric shown above this line. Items "7 Total", "2
    // Open" and "5 Done" give "2 open · 5 done"; a single item gives an empty line.
    for (std::size_t i = 1; i < stats.size(); ++i) {
        if (i > 1) {
            line += " \u00B7 ";
        }
        line += stats[i].value + " " + lowercased(stats[i].label);
    }
    return line;
}

std::string spokenLabel(const std::vector<WidgetStatItem>& stats, const std::optional<std::string>& next,
                        const std::optional<std::string>& nextDetail) {
    std::vector<std::optional<std::string>> parts;
    for (const WidgetStatItem& item : stats) {
        parts.emplace_back(item.value + " " + item.label);
    }
    if (next) {
        parts.emplace_back("Next: " + *next);
        // The detail is spoken only along with a next text; without one it is dropped even when
        // given.
        parts.push_back(nextDetail);
    }
    return joinPresent(parts, ", ");
}

} // namespace SummaryRules

namespace QuoteRules {

// Lengths are in characters, not in the bytes that size() would count. 60 characters still start
// at display, 61 at title and 141 at headline. Every list ends with body, the role that
// lastResortLineLimit then applies to.
std::vector<DesignTypographyRole> candidateRoles(std::string_view text) {
    const std::size_t length = characterCount(text);
    if (length <= 60) {
        return {DesignTypographyRole::display, DesignTypographyRole::title, DesignTypographyRole::headline,
                DesignTypographyRole::body};
    }
    if (length <= 140) {
        return {DesignTypographyRole::title, DesignTypographyRole::headline, DesignTypographyRole::body};
    }
    return {DesignTypographyRole::headline, DesignTypographyRole::body};
}

int lastResortLineLimit(WidgetBrick brick) {
    return brick == WidgetBrick::fullRow ? 6 : 4;
}

bool isSideBySide(WidgetBrick brick) {
    return isWideBrick(brick);
}

// A missing quotation does not silence the source: the result is then "No quote yet" followed by
// the source.
std::string spokenLabel(const std::optional<std::string>& text, const std::optional<std::string>& source) {
    return joinPresent({text.value_or("No quote yet"), source}, ", ");
}

} // namespace QuoteRules

namespace SpotlightRules {

int tagLimit(WidgetBrick brick) {
    switch (brick) {
    case WidgetBrick::sixth: return 0;
    case WidgetBrick::regular: return 2;
    case WidgetBrick::medium:
    case WidgetBrick::fullRow: return 4;
    }
    return 2;
}

int detailLineLimit(WidgetBrick brick) {
    switch (brick) {
    case WidgetBrick::sixth: return 0;
    case WidgetBrick::fullRow: return 6;
    case WidgetBrick::regular:
    case WidgetBrick::medium: return 2;
    }
    return 2;
}

std::string spokenLabel(const std::optional<std::string>& title, const std::optional<std::string>& detail,
                        const std::optional<std::string>& context) {
    return joinPresent({title, detail, context}, ". ");
}

} // namespace SpotlightRules

namespace NoteRules {

int lineLimit(WidgetBrick brick) {
    return brick == WidgetBrick::fullRow ? 10 : 4;
}

} // namespace NoteRules

namespace LauncherRules {

int columns(WidgetBrick brick) {
    switch (brick) {
    case WidgetBrick::sixth:
    case WidgetBrick::regular: return 2;
    case WidgetBrick::medium: return 4;
    case WidgetBrick::fullRow: return 6;
    }
    return 2;
}

std::vector<std::vector<std::optional<std::size_t>>> rows(std::size_t itemCount, int columns) {
    std::vector<std::vector<std::optional<std::size_t>>> grid;
    // Must come before the cast and the loop: 0 columns would never advance start, and a negative
    // count would become a huge unsigned one.
    if (columns <= 0) {
        return grid;
    }
    const auto perRow = static_cast<std::size_t>(columns);
    for (std::size_t start = 0; start < itemCount; start += perRow) {
        std::vector<std::optional<std::size_t>> row;
        // Runs to the full row width, past the last item if need be, so all rows have equal
        // length. Five items in 4 columns give 0 1 2 3, then 4 and three empty cells.
        for (std::size_t i = start; i < start + perRow; ++i) {
            row.push_back(i < itemCount ? std::optional(i) : std::nullopt);
        }
        grid.push_back(std::move(row));
    }
    return grid;
}

std::string tooltip(std::string_view title, const std::optional<std::string>& detail) {
    return detail ? std::string(title) + ": " + *detail : std::string(title);
}

} // namespace LauncherRules

namespace PersonRules {

std::string dayWording(long long daysSince) {
    return daysSince == 1 ? "1 day ago" : std::to_string(daysSince) + " days ago";
}

// Returns the same placeholder that isPlaceholderValue looks for, so an unknown count is
// recognised as one.
std::string dayCount(std::optional<int> daysSince) {
    return daysSince ? std::to_string(*daysSince) : std::string(widgetPlaceholder);
}

std::optional<Cadence> cadence(std::optional<int> cadenceDays, std::optional<int> daysSince, bool hasNextCheckIn) {
    // The total is at least 1 once this passes, so it can serve as a divisor. The next check-in
    // only decides whether there is a bar; its date plays no part.
    if (!cadenceDays || *cadenceDays < 1 || !daysSince || !hasNextCheckIn) {
        return std::nullopt;
    }
    const auto total = static_cast<double>(*cadenceDays);
    // With a cadence of 14 days, 5 days give 5 of 14, and 20 days are capped at 14 of 14.
    return Cadence{total, std::min(total, static_cast<double>(*daysSince))};
}

std::string spokenLabel(std::string_view name, std::string_view lastContact, const std::optional<std::string>& nextCheckIn) {
    std::string label = std::string(name) + ", " + std::string(lastContact);
    if (nextCheckIn) {
        label += ". " + *nextCheckIn;
    }
    return label;
}

bool isContactLink(std::string_view url) {
    // The scheme is everything before the first colon and is compared as a whole, so "MAILTO:x"
    // passes, while "tel" without a colon and "hotel:x" do not.
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    std::string scheme(url.substr(0, colon));
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "tel" || scheme == "sms" || scheme == "mailto";
}

} // namespace PersonRules

} // namespace PeloxPatternKit
