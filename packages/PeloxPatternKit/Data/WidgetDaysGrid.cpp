/*
 * Lays dated activity levels out in week columns and builds the texts of the grid and week
 * widgets. weeks takes its range from the first and last entries, indexes the records by the start
 * of their day, then steps through the range with the calendar and looks up each cell. All days
 * and weeks come from the calendar passed in, so its zone and first weekday decide which cell a
 * record lands in.
 */
#include "PeloxPatternKit/Data/WidgetDaysGrid.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"

#include <algorithm>
#include <map>

namespace PeloxPatternKit {

WidgetDayActivity::WidgetDayActivity(Clock::Instant date, int level) : date(date), level(std::clamp(level, 0, 4)) {}

namespace WidgetDaysGrid {

std::vector<Week> weeks(std::span<const WidgetDayActivity> days, const WidgetCalendar& calendar) {
    if (days.empty()) {
        return {};
    }
    const auto firstDay = calendar.startOfDay(days.front().date);
    const auto lastDay = calendar.startOfDay(days.back().date);
    if (!firstDay || !lastDay) {
        return {};
    }
    auto weekStart = calendar.startOfWeek(*firstDay);
    if (!weekStart) {
        return {};
    }
    std::map<Clock::Instant, WidgetDayActivity> byDay;
    for (const auto& day : days) {
        if (const auto start = calendar.startOfDay(day.date)) {
            // Keyed by the start of the day, so a record made at any hour finds its cell.
            // try_emplace leaves an existing entry alone, which is what lets the earlier record
            // win.
            byDay.try_emplace(*start, day);
        }
    }

    std::vector<Week> result;
    while (*weekStart <= *lastDay) {
        Week week;
        for (int i = 0; i < 7; ++i) {
            const auto date = calendar.addingDays(*weekStart, i);
            // Brought back to the start of the day because adding days keeps the wall-clock time,
            // and the lookup needs exactly the key stored above.
            const auto start = date ? calendar.startOfDay(*date) : std::nullopt;
            // Skips the cell but not its index, so the other days stay in their rows.
            if (!start) {
                continue;
            }
            if (const auto found = byDay.find(*start); found != byDay.end()) {
                week[static_cast<std::size_t>(i)] = found->second;
            }
        }
        result.push_back(week);
        weekStart = calendar.addingDays(*weekStart, 7);
        // The loop condition dereferences weekStart, so the walk has to stop here when the next
        // week cannot be counted.
        if (!weekStart) {
            break;
        }
    }
    return result;
}

std::optional<double> levelOpacity(int level) {
    if (level <= 0) {
        return std::nullopt;
    }
    // Level 1 gives 0.4375 and level 4 gives 1; the cap keeps higher levels from passing full
    // opacity.
    return 0.25 + 0.1875 * std::min(level, 4);
}

std::string accessibilityLabel(const std::optional<std::string>& value, const std::string& unit,
                               const std::optional<std::string>& detail) {
    if (!value) {
        return "No activity yet";
    }
    return joinPresent({value, unit, detail}, " ");
}

} // namespace WidgetDaysGrid

namespace WidgetWeekText {

std::string dueUnit(int due) {
    return due == 1 ? "day due now" : "days due now";
}

std::optional<std::string> nextDetail(const std::optional<std::string>& nextTitle) {
    if (!nextTitle) {
        return std::nullopt;
    }
    return "Next: " + *nextTitle;
}

// Meant for a week with no next item: only then does a total other than 0 mean that everything is
// done.
std::string noNextItemText(int total) {
    return total != 0 ? "All done for this week" : "Nothing due this week";
}

// A total of 5, the unit "days due", 3 done and the title "Read" give "5 days due this week, 3
// done. Next: Read".
std::string accessibilityLabel(int total, const std::string& unit, int done,
                               const std::optional<std::string>& nextTitle) {
    auto text = std::to_string(total) + " " + unit + " this week, " + std::to_string(done) + " done";
    if (nextTitle) {
        text += ". Next: " + *nextTitle;
    }
    return text;
}

std::string completeAccessibilityLabel(const std::string& nextTitle) {
    return "Mark \u201C" + nextTitle + "\u201D done";
}

} // namespace WidgetWeekText

} // namespace PeloxPatternKit
