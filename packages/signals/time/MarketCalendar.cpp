#include "signals/time/MarketCalendar.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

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

// Closures the standing rules do not produce.
constexpr std::array<std::string_view, 10> unplannedClosures = {
    "2001-09-11", "2001-09-12", "2001-09-13", "2001-09-14", "2004-06-11",
    "2007-01-02", "2012-10-29", "2012-10-30", "2018-12-05", "2025-01-09"};

constexpr int firstListedYear = 1990;
constexpr int lastListedYear = 2100;

std::set<std::string> buildHolidays() {
    std::set<std::string> keys;
    for (int y = firstListedYear; y <= lastListedYear; ++y) {
        for (const auto& date : MarketCalendar::holidays(y)) {
            keys.insert(MarketCalendar::dayKeyString(date));
        }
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

std::vector<year_month_day> MarketCalendar::holidays(int y) {
    std::vector<year_month_day> result;
    const year_month_day newYear{year{y}, January, std::chrono::day{1}};
    const std::chrono::weekday newYearWeekday{sys_days{newYear}};
    if (newYearWeekday == Sunday) {
        result.push_back(year_month_day{sys_days{newYear} + days{1}});
    } else if (newYearWeekday != Saturday) {
        result.push_back(newYear);
    }
    if (y >= 1998) {
        result.push_back(nthWeekday(y, 1, Monday, 3));
    }
    result.push_back(nthWeekday(y, 2, Monday, 3));
    result.push_back(year_month_day{sys_days{easterSunday(y)} - days{2}});
    result.push_back(lastWeekday(y, 5, Monday));
    if (y >= 2022) {
        result.push_back(observed(year_month_day{year{y}, June, std::chrono::day{19}}));
    }
    result.push_back(observed(year_month_day{year{y}, July, std::chrono::day{4}}));
    result.push_back(nthWeekday(y, 9, Monday, 1));
    result.push_back(nthWeekday(y, 11, Thursday, 4));
    // Christmas on a Saturday is taken on Friday December 24 of the same year.
    result.push_back(observed(year_month_day{year{y}, December, std::chrono::day{25}}));
    const std::string yearPrefix = dayKeyString(newYear).substr(0, 5);
    for (const auto key : unplannedClosures) {
        if (key.substr(0, 5) == yearPrefix) {
            const unsigned monthNumber = static_cast<unsigned>((key[5] - '0') * 10 + (key[6] - '0'));
            const unsigned dayNumber = static_cast<unsigned>((key[8] - '0') * 10 + (key[9] - '0'));
            result.push_back(year_month_day{year{y}, month{monthNumber}, std::chrono::day{dayNumber}});
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

bool MarketCalendar::isHoliday(year_month_day date) {
    const int y = static_cast<int>(date.year());
    if (y >= firstListedYear && y <= lastListedYear) {
        return holidays().contains(dayKeyString(date));
    }
    const auto list = holidays(y);
    return std::binary_search(list.begin(), list.end(), date);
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

year_month_day MarketCalendar::previousTradingDay(year_month_day date) {
    auto previous = sys_days{date} - days{1};
    while (!isTradingDay(year_month_day{previous})) {
        previous -= days{1};
    }
    return year_month_day{previous};
}

} // namespace SignalKit
