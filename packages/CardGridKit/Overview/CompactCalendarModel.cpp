/*
 * Sums a week's events and turns counts into the dots and the label the card shows.
 */
#include "CardGridKit/Overview/CompactCalendarModel.h"

#include <algorithm>
#include <limits>

namespace CardGridOverview {

std::int64_t CompactCalendarData::totalEvents() const {
    std::int64_t total = 0;
    for (const CalendarDayData& day : days) {
        if (day.eventCount <= 0) continue;
        // Tested before adding, since signed overflow is undefined; the subtraction itself cannot
        // overflow because the count is positive here.
        if (total > std::numeric_limits<std::int64_t>::max() - day.eventCount) return std::numeric_limits<std::int64_t>::max();
        total += day.eventCount;
    }
    return total;
}

const CompactCalendarData& CompactCalendarData::sample() {
    static const CompactCalendarData data = [] {
        const char* labels[] = {"M", "T", "W", "T", "F", "S", "S"};
        const std::int64_t events[] = {1, 0, 3, 2, 0, 0, 1};
        CompactCalendarData week{"June", {}};
        // The index serves as the id because the labels T and S repeat. Index 2 is today, day 12,
        // and the counts add up to 7.
        for (int i = 0; i < 7; ++i) week.days.push_back({std::to_string(i), labels[i], i + 10, i == 2, events[i]});
        return week;
    }();
    return data;
}

int calendarDotCount(std::int64_t eventCount) {
    // Clamped in 64 bits before narrowing, so a huge count gives 3 and not a truncated value.
    return static_cast<int>(std::clamp<std::int64_t>(eventCount, 0, 3));
}

std::optional<std::string> calendarEventCountText(std::int64_t total) {
    if (total < 1) return std::nullopt;
    return std::to_string(total) + (total == 1 ? " event" : " events");
}

} // namespace CardGridOverview
