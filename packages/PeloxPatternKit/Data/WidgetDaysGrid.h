// The activity grid of the days-grid widget without a user interface: one
// column per calendar week from the week of the first recorded day to the week
// of the last, seven cells each (the first weekday on top), a cell holding the
// day's activity or nothing for a day without a record. The shade of a level,
// the tile's spoken sentence, and the week widget's texts sit beside it.
// Pure; any thread.
#pragma once

#include "PeloxPatternKit/Data/WidgetCalendar.h"
#include "platform/Clock/Instant.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace PeloxPatternKit {

struct WidgetDayActivity {
    Clock::Instant date{};
    // 0 (a recorded day without activity) to 4.
    int level = 0;

    // Clamps the level into 0...4.
    WidgetDayActivity(Clock::Instant date, int level);

    bool operator==(const WidgetDayActivity&) const = default;
};

namespace WidgetDaysGrid {

using Week = std::array<std::optional<WidgetDayActivity>, 7>;

// `days` in ascending date order: the first and last entries bound the weeks.
// Two entries of one day: the earlier in the list wins.
std::vector<Week> weeks(std::span<const WidgetDayActivity> days, const WidgetCalendar& calendar);

// The opacity of the success colour for a level of 1 to 4 (0.25 + 0.1875 ×
// level); none for level 0, which takes the neutral fill.
std::optional<double> levelOpacity(int level);

// "<value> <unit> <detail>" (those present), or "No activity yet".
std::string accessibilityLabel(const std::optional<std::string>& value, const std::string& unit,
                               const std::optional<std::string>& detail);

} // namespace WidgetDaysGrid

namespace WidgetWeekText {

// "day due now" for one, else "days due now".
std::string dueUnit(int due);
// "Next: <title>".
std::optional<std::string> nextDetail(const std::optional<std::string>& nextTitle);
// Shown in place of the next item: "All done for this week", or "Nothing due
// this week" when nothing was due.
std::string noNextItemText(int total);
// "<total> <unit> this week, <done> done", then ". Next: <title>".
std::string accessibilityLabel(int total, const std::string& unit, int done,
                               const std::optional<std::string>& nextTitle);
// "Mark “<title>” done".
std::string completeAccessibilityLabel(const std::string& nextTitle);

} // namespace WidgetWeekText

} // namespace PeloxPatternKit
