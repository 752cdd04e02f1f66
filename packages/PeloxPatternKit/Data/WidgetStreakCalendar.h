// The streak widget's calendar without a user interface: the grid of the last
// weeks (the current week last), every day classed by its relation to the
// streak, and the geometry the tile draws it with (cell size, columns, and the
// bars that join runs of streak and active days, rounded where a run goes on
// in the next or previous week).
//
// A streak of n days covers the n days that end with the last active day:
// today when today already counts, else yesterday. Days after today are
// upcoming; without a streak every other day is unknown. Pure; any thread.
#pragma once

#include "PeloxPatternKit/Data/WidgetCalendar.h"
#include "platform/Clock/Instant.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace PeloxPatternKit {

struct WidgetStreakCell {
    enum class Kind { streak, active, missed, pending, upcoming, unknown };

    Clock::Instant date{};
    Kind kind = Kind::unknown;
    bool isToday = false;

    bool operator==(const WidgetStreakCell&) const = default;
};

namespace WidgetStreakCalendar {

using Weeks = std::vector<std::vector<WidgetStreakCell>>;

// `weekCount` weeks ending with the week that holds today, oldest first. A
// negative streak counts as 0; none means the streak is not known.
Weeks weeks(std::optional<int> streak, bool isActiveToday, const std::set<Clock::Instant>& activeDays, int weekCount,
            Clock::Instant today, const WidgetCalendar& calendar);

// "<streak> <unit>", then ". <detail>"; without a streak the detail, else
// "Streak not known yet".
std::string accessibilityLabel(std::optional<int> streak, const std::string& unit,
                               const std::optional<std::string>& detail);

inline constexpr double cellGap = 4;
inline constexpr double lettersHeight = 14;

// Where the cells of a canvas of width × height with `rows` weeks lie.
struct Geometry {
    double cellSize = 0;
    double originX = 0;

    static Geometry forCanvas(double width, double height, std::size_t rows);
    double columnX(std::size_t column) const { return originX + (cellSize + cellGap) * static_cast<double>(column); }
    double rowY(std::size_t row) const { return lettersHeight + (cellSize + cellGap) * static_cast<double>(row); }
};

// One bar over consecutive cells [lo, hi) of a row of the same kind (streak
// or active). The top corners take the start radius and the bottom corners
// the end radius: 2 where the run continues from the previous week's last
// cell or into the next week's first cell, half the cell otherwise.
struct Run {
    std::size_t row = 0;
    std::size_t lo = 0;
    std::size_t hi = 0;
    WidgetStreakCell::Kind kind = WidgetStreakCell::Kind::streak;
    double startRadius = 0;
    double endRadius = 0;

    bool operator==(const Run&) const = default;
};

// The runs of a grid, row by row, active runs before streak runs in each row.
std::vector<Run> runs(const Weeks& weeks, double cellSize);

} // namespace WidgetStreakCalendar

} // namespace PeloxPatternKit
