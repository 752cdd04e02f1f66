#pragma once

// The compact calendar card's week and what it shows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CardGridOverview {

struct CalendarDayData {
    std::string id;
    std::string weekdayLabel;
    std::int64_t dayNumber = 0;
    bool isToday = false;
    std::int64_t eventCount = 0;
    bool operator==(const CalendarDayData&) const = default;
};

struct CompactCalendarData {
    std::string monthTitle;
    std::vector<CalendarDayData> days;

    bool operator==(const CompactCalendarData&) const = default;
    // The week's events; negative counts add nothing and the sum saturates
    // instead of overflowing.
    std::int64_t totalEvents() const;
    static const CompactCalendarData& sample();
};

// At most three dots, none for a count of 0 or less.
int calendarDotCount(std::int64_t eventCount);
// "1 event", "7 events"; none without events.
std::optional<std::string> calendarEventCountText(std::int64_t total);

} // namespace CardGridOverview
