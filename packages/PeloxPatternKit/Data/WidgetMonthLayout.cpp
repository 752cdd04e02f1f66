/*
 * Lays out a month as weeks of day cells and supplies the sizes, limits and texts that go with it.
 * Date arithmetic is left to the calendar, whose answers may be missing, and the grid is built
 * around that: a month it cannot place gives no weeks, and a day it cannot reach gives no cell.
 * The caller's marking function colours each cell as it is made. The remaining functions are
 * independent of the grid and of each other.
 */
#include "PeloxPatternKit/Data/WidgetMonthLayout.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"

#include <algorithm>

namespace PeloxPatternKit::WidgetMonthLayout {

Weeks weeks(Clock::Instant month, Clock::Instant today, const WidgetCalendar& calendar, const Marking& marking) {
    const auto monthStart = calendar.startOfMonth(month);
    if (!monthStart) {
        return {};
    }
    const auto gridStart = calendar.startOfWeek(*monthStart);
    if (!gridStart) {
        return {};
    }
    const auto todayStart = calendar.startOfDay(today);

    std::vector<WidgetMonthDay> days;
    days.reserve(42);
    // Six weeks are enough for a seven-day week: at most 6 leading days and 31 days of the month
    // take 37 cells.
    for (int offset = 0; offset < 42; ++offset) {
        const auto date = calendar.addingDays(*gridStart, offset);
        if (!date) {
            continue;
        }
        // Calling an empty std::function would throw, so a missing marking function gives plain
        // cells.
        auto [mark, detail] = marking ? marking(*date) : std::pair{WidgetMonthDay::Mark::none, std::optional<std::string>{}};
        days.push_back(WidgetMonthDay{
            .date = *date,
            .dayNumber = static_cast<int>(static_cast<unsigned>(calendar.day(*date).day())),
            .isInMonth = calendar.isSameMonth(*date, month),
            .isToday = todayStart.has_value() && calendar.isSameDay(*date, *todayStart),
            .mark = mark,
            .detail = std::move(detail),
        });
    }

    Weeks result;
    for (std::size_t start = 0; start < days.size(); start += 7) {
        // Skipped days can leave fewer than 42 cells, so the last week may be short.
        const auto end = std::min(days.size(), start + 7);
        std::vector<WidgetMonthDay> week(days.begin() + static_cast<std::ptrdiff_t>(start),
                                         days.begin() + static_cast<std::ptrdiff_t>(end));
        // Weeks are dropped only after cutting, so the remaining rows keep their places. A 28-day
        // month that starts on the first weekday keeps 4 rows; a 31-day month that starts on the
        // last weekday keeps all 6.
        if (std::any_of(week.begin(), week.end(), [](const WidgetMonthDay& day) { return day.isInMonth; })) {
            result.push_back(std::move(week));
        }
    }
    return result;
}

std::string title(Clock::Instant month, Clock::Instant today, const WidgetCalendar& calendar) {
    const auto shown = calendar.day(month);
    const auto current = calendar.day(today);
    const auto index = static_cast<unsigned>(shown.month());
    const auto& names = calendar.standaloneMonthNames();
    // Months count from 1 and the names from 0. A month without a name gives an empty text, and
    // the title is then the year alone or nothing.
    std::string text = index >= 1 && index <= names.size() ? names[index - 1] : std::string();
    if (shown.year() != current.year()) {
        if (!text.empty()) {
            text.push_back(' ');
        }
        text += std::to_string(static_cast<int>(shown.year()));
    }
    return text;
}

std::vector<std::string> letters(const WidgetCalendar& calendar) {
    return calendar.weekdayLettersFromFirstWeekday();
}

std::size_t itemLimit(TileWidth width, bool hasAlert) {
    switch (width) {
    case TileWidth::narrow:
        return 0;
    case TileWidth::standard:
        return hasAlert ? 2 : 3;
    case TileWidth::fullRow:
        return 4;
    }
    return 0;
}

double rowHeight(double height, std::size_t rows) {
    const auto count = static_cast<double>(std::max<std::size_t>(rows, 1));
    // Five rows in 100 points share 92 after four gaps, 18.4 each. Six rows in 40 points would get
    // 5 and are raised to 8, so together with their gaps they need 58 and outgrow the given
    // height.
    return std::max((height - 2 * (count - 1)) / count, 8.0);
}

double todayDiscDiameter(double rowHeight) {
    return std::min(rowHeight, 28.0);
}

std::string tileAccessibilityLabel(const std::optional<std::string>& value, const std::string& unit,
                                   const std::optional<std::string>& headline,
                                   const std::optional<std::string>& alert) {
    return joinPresent({value ? *value + " " + unit : unit, headline, alert}, ". ");
}

std::string itemAccessibilityLabel(const WidgetMonthItem& item) {
    return item.title + ", " + item.detail + (item.isOverdue ? ", overdue" : "");
}

std::string dayAccessibilityLabel(const std::string& spokenDate, const std::optional<std::string>& detail) {
    return detail ? spokenDate + ": " + *detail : spokenDate;
}

} // namespace PeloxPatternKit::WidgetMonthLayout
