// What the month widget shows, computed without a user interface: the cells
// of a month grid (six weeks counted from the start of the week that holds
// the month's first day, with the weeks that hold no day of the month
// dropped), the month title, the weekday letters, which upcoming items fit a
// tile and the texts that are spoken for the tile, its items and its days.
//
// The caller owns "today" and the marks; the marking function is asked once
// for every produced day, the neighbouring months' days included. Everything
// here is pure and may run on any thread.
#pragma once

#include "PeloxPatternKit/Data/WidgetCalendar.h"
#include "platform/Clock/Instant.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace PeloxPatternKit {

struct WidgetMonthDay {
    enum class Mark { none, overdue, upcoming, done };

    Clock::Instant date{};
    int dayNumber = 0;
    bool isInMonth = false;
    bool isToday = false;
    Mark mark = Mark::none;
    std::optional<std::string> detail;

    bool operator==(const WidgetMonthDay&) const = default;
};

struct WidgetMonthItem {
    std::string id;
    std::string title;
    std::string detail;
    Clock::Instant date{};
    bool isOverdue = false;

    bool operator==(const WidgetMonthItem&) const = default;
};

namespace WidgetMonthLayout {

using Marking = std::function<std::pair<WidgetMonthDay::Mark, std::optional<std::string>>(Clock::Instant)>;
using Weeks = std::vector<std::vector<WidgetMonthDay>>;

// The grid of the month holding `month`: 42 days from the start of the week
// that holds the month's first day, cut into weeks of seven, the weeks without
// a day of the month left out. Days the calendar cannot count are skipped
// (the later days move up a place); no weeks when it cannot count the month.
Weeks weeks(Clock::Instant month, Clock::Instant today, const WidgetCalendar& calendar, const Marking& marking);

// The stand-alone month name, followed by a blank and the year when the year
// is not today's.
std::string title(Clock::Instant month, Clock::Instant today, const WidgetCalendar& calendar);

// The very short weekday symbols from the calendar's first weekday on.
std::vector<std::string> letters(const WidgetCalendar& calendar);

// How many upcoming items a tile lists: none in the narrowest tile, four
// across a whole row, else three, or two when an alert line takes the room.
enum class TileWidth { narrow, standard, fullRow };
std::size_t itemLimit(TileWidth width, bool hasAlert);

// The height of one grid row for a grid of `height` points and `rows` weeks
// (at least one), 2 points between rows, never below 8.
double rowHeight(double height, std::size_t rows);
// Today's disc: the row height, at most 28 points.
double todayDiscDiameter(double rowHeight);

// "<value> <unit>" (the unit alone without a value), the headline and the
// alert, those present, joined by ". ".
std::string tileAccessibilityLabel(const std::optional<std::string>& value, const std::string& unit,
                                   const std::optional<std::string>& headline,
                                   const std::optional<std::string>& alert);
// "<title>, <detail>", with ", overdue" for a late item.
std::string itemAccessibilityLabel(const WidgetMonthItem& item);
// The spoken date of a day followed by ": <detail>" when the day has one.
std::string dayAccessibilityLabel(const std::string& spokenDate, const std::optional<std::string>& detail);

} // namespace WidgetMonthLayout

} // namespace PeloxPatternKit
