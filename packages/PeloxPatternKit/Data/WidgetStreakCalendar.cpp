/*
 * Turns a streak length and a set of active days into a week-by-week grid, and that grid into the
 * bars that join days of one kind. Instants are reduced to the start of their day by the given
 * calendar before they are compared, so plain instant comparison is day comparison. The bars are
 * read from the finished grid alone, so the grid has to be built first. No state is kept between
 * calls.
 */
#include "PeloxPatternKit/Data/WidgetStreakCalendar.h"

#include <algorithm>

namespace PeloxPatternKit::WidgetStreakCalendar {

using Kind = WidgetStreakCell::Kind;

Weeks weeks(std::optional<int> streak, bool isActiveToday, const std::set<Clock::Instant>& activeDays, int weekCount,
            Clock::Instant today, const WidgetCalendar& calendar) {
    if (weekCount < 1) {
        return {};
    }
    const auto todayStart = calendar.startOfDay(today);
    if (!todayStart) {
        return {};
    }
    // Several instants of one day collapse into one entry here; a day the calendar cannot resolve
    // is dropped.
    std::set<Clock::Instant> active;
    for (const auto& day : activeDays) {
        if (const auto start = calendar.startOfDay(day)) {
            active.insert(*start);
        }
    }

    const auto weekStart = calendar.startOfWeek(*todayStart);
    if (!weekStart) {
        return {};
    }
    // The current week is the last row, so 4 weeks start 21 days before its first day.
    const auto gridStart = calendar.addingDays(*weekStart, -7LL * (weekCount - 1));
    if (!gridStart) {
        return {};
    }

    const auto lastActive =
        isActiveToday ? *todayStart : calendar.addingDays(*todayStart, -1).value_or(*todayStart);
    // A streak of 5 shifts by -4, which makes five days counting lastActive. A streak of 0 shifts
    // by +1, so the range is empty.
    const long long streakShift = streak ? 1 - std::max(*streak, 0) : 1;
    const auto streakStart = calendar.addingDays(lastActive, streakShift).value_or(lastActive);
    // Needed besides the empty range: if the shift fails, streakStart falls back to lastActive,
    // which would mark one day for a streak of 0.
    const bool hasStreak = streak && *streak >= 1;

    Weeks grid;
    grid.reserve(static_cast<std::size_t>(weekCount));
    for (int w = 0; w < weekCount; ++w) {
        std::vector<WidgetStreakCell> row;
        row.reserve(7);
        for (int d = 0; d < 7; ++d) {
            // A date the calendar cannot give is skipped, so a row may hold fewer than seven
            // cells.
            const auto date = calendar.addingDays(*gridStart, 7LL * w + d);
            if (!date) {
                continue;
            }
            const auto start = calendar.startOfDay(*date);
            if (!start) {
                continue;
            }
            const bool isToday = *start == *todayStart;
            Kind kind = Kind::missed;
            // The order decides: a future day is upcoming even if listed as active, an unknown
            // streak hides the active days too, and today is pending only when neither the streak
            // nor the active set covers it.
            if (*start > *todayStart) {
                kind = Kind::upcoming;
            } else if (!streak) {
                kind = Kind::unknown;
            } else if (hasStreak && *start >= streakStart && *start <= lastActive) {
                kind = Kind::streak;
            } else if (active.contains(*start)) {
                kind = Kind::active;
            } else if (isToday) {
                kind = Kind::pending;
            }
            row.push_back(WidgetStreakCell{*start, kind, isToday});
        }
        grid.push_back(std::move(row));
    }
    return grid;
}

std::string accessibilityLabel(std::optional<int> streak, const std::string& unit,
                               const std::optional<std::string>& detail) {
    if (streak) {
        auto text = std::to_string(*streak) + " " + unit;
        if (detail) {
            text += ". " + *detail;
        }
        return text;
    }
    return detail.value_or("Streak not known yet");
}

Geometry Geometry::forCanvas(double width, double height, std::size_t rows) {
    const auto count = static_cast<double>(std::max<std::size_t>(rows, 1));
    // Seven columns have six gaps. For 300 × 126 and 4 rows, the width allows about 39.4 and the
    // height (126 - 14 - 12) / 4 = 25, so cells are 25 and originX is 50.5.
    const double byWidth = (width - 6 * cellGap) / 7;
    const double byHeight = (height - lettersHeight - cellGap * (count - 1)) / count;
    const double size = std::max(std::min(byWidth, byHeight), 4.0);
    return Geometry{size, (width - (7 * size + 6 * cellGap)) / 2};
}

std::vector<Run> runs(const Weeks& weeks, double cellSize) {
    std::vector<Run> result;
    const double round = cellSize / 2;
    for (std::size_t r = 0; r < weeks.size(); ++r) {
        const auto& row = weeks[r];
        for (const Kind kind : {Kind::active, Kind::streak}) {
            std::size_t c = 0;
            while (c < row.size()) {
                if (row[c].kind != kind) {
                    ++c;
                    continue;
                }
                const std::size_t lo = c;
                while (c < row.size() && row[c].kind == kind) {
                    ++c;
                }
                const std::size_t hi = c;
                // A run continues only if it touches the edge of its row and the neighbouring
                // week's adjoining cell has the same kind.
                const bool continuesFromPrevious =
                    r > 0 && lo == 0 && !weeks[r - 1].empty() && weeks[r - 1].back().kind == kind;
                const bool continuesIntoNext =
                    hi == row.size() && r + 1 < weeks.size() && !weeks[r + 1].empty() && weeks[r + 1].front().kind == kind;
                result.push_back(Run{r, lo, hi, kind, continuesFromPrevious ? 2.0 : round,
                                     continuesIntoNext ? 2.0 : round});
            }
        }
    }
    return result;
}

} // namespace PeloxPatternKit::WidgetStreakCalendar
