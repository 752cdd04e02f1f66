#include "signals/time/MarketCalendar.h"

#include <array>
#include <cstdio>

namespace SignalKit {

namespace {

using namespace std::chrono;

year_month_day nthWeekday(int y, unsigned m, weekday wd, unsigned n) {
    return year_month_day{year_month_weekday{year{y}, month{m}, wd[n]}};
}

year_month_day lastWeekday(int y, unsigned m, weekday wd) {
    return year_month_day{year_month_weekday_last{year{y}, month{m}, wd[last]}};
}

// Anonymous Gregorian algorithm (Meeus/Jones/Butcher).
year_month_day easterSunday(int y) {
    const int a = y % 19;
    const int b = y / 100;
    const int c = y % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = ((h + l - 7 * m + 114) % 31) + 1;
    return year_month_day{year{y}, std::chrono::month{static_cast<unsigned>(month)},
                          std::chrono::day{static_cast<unsigned>(day)}};
}

// A fixed-date holiday moved off the weekend: Saturday to Friday, Sunday to Monday.
year_month_day observed(year_month_day date) {
    const weekday wd{sys_days{date}};
    if (wd == Saturday) {
        return year_month_day{sys_days{date} - days{1}};
    }
    if (wd == Sunday) {
        return year_month_day{sys_days{date} + days{1}};
    }
    return date;
}

std::set<std::string> buildHolidays() {
    std::set<std::string> keys;
    auto add = [&](year_month_day date) { keys.insert(MarketCalendar::dayKeyString(date)); };
    for (int y = 1990; y <= 2100; ++y) {
        const year_month_day newYear{year{y}, January, day{1}};
        const weekday newYearWeekday{sys_days{newYear}};
        if (newYearWeekday == Sunday) {
            add(year_month_day{sys_days{newYear} + days{1}});
        } else if (newYearWeekday != Saturday) {
            add(newYear);
        }
        if (y >= 1998) {
            add(nthWeekday(y, 1, Monday, 3));
        }
        add(nthWeekday(y, 2, Monday, 3));
        add(year_month_day{sys_days{easterSunday(y)} - days{2}});
        add(lastWeekday(y, 5, Monday));
        if (y >= 2022) {
            add(observed(year_month_day{year{y}, June, day{19}}));
        }
        add(observed(year_month_day{year{y}, July, day{4}}));
        add(nthWeekday(y, 9, Monday, 1));
        add(nthWeekday(y, 11, Thursday, 4));
        add(observed(year_month_day{year{y}, December, day{25}}));
    }
    // Closures the standing rules do not produce.
    constexpr std::array unplanned = {"2001-09-11", "2001-09-12", "2001-09-13", "2001-09-14", "2004-06-11",
                                      "2007-01-02", "2012-10-29", "2012-10-30", "2018-12-05", "2025-01-09"};
    for (const char* key : unplanned) {
        keys.insert(key);
    }
    return keys;
}

} // namespace

year_month_day MarketCalendar::day(Clock::Instant instant) const {
    return year_month_day{floor<days>(zone_.toLocal(instant))};
}

std::string MarketCalendar::dayKeyString(year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

const std::set<std::string>& MarketCalendar::holidays() {
    static const std::set<std::string> keys = buildHolidays();
    return keys;
}

bool MarketCalendar::isHoliday(year_month_day date) {
    return holidays().contains(dayKeyString(date));
}

bool MarketCalendar::isTradingDay(year_month_day date) {
    const std::chrono::weekday wd{sys_days{date}};
    return wd != Saturday && wd != Sunday && !isHoliday(date);
}

year_month_day MarketCalendar::nextTradingDay(year_month_day date) {
    auto next = sys_days{date} + days{1};
    while (!isTradingDay(year_month_day{next})) {
        next += days{1};
    }
    return year_month_day{next};
}

} // namespace SignalKit
