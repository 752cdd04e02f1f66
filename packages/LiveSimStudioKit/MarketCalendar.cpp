#include "LiveSimStudioKit/MarketCalendar.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace LiveSimStudioKit {

namespace {

using namespace std::chrono;

year_month_day nthWeekday(int y, unsigned m, weekday wd, unsigned n) {
    return year_month_day{year_month_weekday{year{y}, month{m}, wd[n]}};
}

year_month_day lastWeekday(int y, unsigned m, weekday wd) {
    return year_month_day{year_month_weekday_last{year{y}, month{m}, wd[last]}};
}

year_month_day shifted(year_month_day date, int days) {
    return year_month_day{sys_days{date} + std::chrono::days{days}};
}

// The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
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
    const int monthNumber = (h + l - 7 * m + 114) / 31;
    const int dayNumber = ((h + l - 7 * m + 114) % 31) + 1;
    return year_month_day{year{y}, month{static_cast<unsigned>(monthNumber)}, day{static_cast<unsigned>(dayNumber)}};
}

// A fixed-date holiday moved off the weekend: Saturday to Friday, Sunday to Monday.
year_month_day observed(year_month_day date) {
    const weekday wd{sys_days{date}};
    if (wd == Saturday) {
        return shifted(date, -1);
    }
    if (wd == Sunday) {
        return shifted(date, 1);
    }
    return date;
}

// Closures the standing rules do not produce: September 2001, national days
// of mourning, the 2012 storm.
constexpr std::array<std::string_view, 10> unplannedClosures = {
    "2001-09-11", "2001-09-12", "2001-09-13", "2001-09-14", "2004-06-11",
    "2007-01-02", "2012-10-29", "2012-10-30", "2018-12-05", "2025-01-09"};

bool isMondayToThursday(year_month_day date) {
    const weekday wd{sys_days{date}};
    return wd == Monday || wd == Tuesday || wd == Wednesday || wd == Thursday;
}

constexpr std::array<const char*, 12> monthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

MarketCalendar::Day MarketCalendar::day(Clock::Instant instant) const {
    return Day{floor<days>(zone_.toLocal(instant))};
}

Clock::Instant MarketCalendar::startOfDay(Day date) const {
    return zone_.toInstant(SignalKit::LocalTime{local_days{date}.time_since_epoch()});
}

std::string MarketCalendar::dayKeyString(Day date) {
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::vector<MarketCalendar::Day> MarketCalendar::holidays(int y) {
    std::vector<Day> result;
    const year_month_day newYear{year{y}, January, std::chrono::day{1}};
    const weekday newYearWeekday{sys_days{newYear}};
    if (newYearWeekday == Sunday) {
        result.push_back(shifted(newYear, 1));
    } else if (newYearWeekday != Saturday) {
        result.push_back(newYear);
    }
    if (y >= 1998) {
        result.push_back(nthWeekday(y, 1, Monday, 3));
    }
    result.push_back(nthWeekday(y, 2, Monday, 3));
    result.push_back(shifted(easterSunday(y), -2));
    result.push_back(lastWeekday(y, 5, Monday));
    if (y >= 2022) {
        result.push_back(observed(year_month_day{year{y}, June, std::chrono::day{19}}));
    }
    result.push_back(observed(year_month_day{year{y}, July, std::chrono::day{4}}));
    result.push_back(nthWeekday(y, 9, Monday, 1));
    result.push_back(nthWeekday(y, 11, Thursday, 4));
    // Christmas on a Saturday is taken on Friday December 24 of the same year.
    result.push_back(observed(year_month_day{year{y}, December, std::chrono::day{25}}));
    for (const auto key : unplannedClosures) {
        if (key.substr(0, 4) == dayKeyString(newYear).substr(0, 4)) {
            const int month = (key[5] - '0') * 10 + (key[6] - '0');
            const int dayNumber = (key[8] - '0') * 10 + (key[9] - '0');
            result.push_back(year_month_day{year{y}, std::chrono::month{static_cast<unsigned>(month)},
                                            std::chrono::day{static_cast<unsigned>(dayNumber)}});
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

bool MarketCalendar::isHoliday(Day date) {
    const auto list = holidays(static_cast<int>(date.year()));
    return std::binary_search(list.begin(), list.end(), date);
}

bool MarketCalendar::isEarlyClose(Day date) {
    if (!isTradingDay(date)) {
        return false;
    }
    const int y = static_cast<int>(date.year());
    const year_month_day july3{year{y}, July, std::chrono::day{3}};
    const year_month_day christmasEve{year{y}, December, std::chrono::day{24}};
    if (date == july3 && isMondayToThursday(july3)) {
        return true;
    }
    if (date == christmasEve && isMondayToThursday(christmasEve)) {
        return true;
    }
    return date == shifted(nthWeekday(y, 11, Thursday, 4), 1);
}

bool MarketCalendar::isTradingDay(Day date) {
    const weekday wd{sys_days{date}};
    return wd != Saturday && wd != Sunday && !isHoliday(date);
}

MarketCalendar::Day MarketCalendar::previousTradingDay(Day date) {
    auto cursor = shifted(date, -1);
    while (!isTradingDay(cursor)) {
        cursor = shifted(cursor, -1);
    }
    return cursor;
}

MarketCalendar::Day MarketCalendar::nextTradingDay(Day date) {
    auto cursor = shifted(date, 1);
    while (!isTradingDay(cursor)) {
        cursor = shifted(cursor, 1);
    }
    return cursor;
}

std::vector<Clock::Instant> MarketCalendar::tradingDays(Clock::Instant from, Clock::Instant to) const {
    std::vector<Clock::Instant> result;
    const auto first = sys_days{day(from)};
    const auto last = sys_days{day(to)};
    for (auto cursor = first; cursor <= last; cursor += days{1}) {
        if (isTradingDay(Day{cursor})) {
            result.push_back(startOfDay(Day{cursor}));
        }
    }
    return result;
}

Clock::Instant MarketCalendar::dateAt(Day date, int hour, int minute) const {
    const auto local = local_days{date} + hours{hour} + minutes{minute};
    return zone_.toInstant(SignalKit::LocalTime{std::chrono::duration_cast<Clock::Duration>(local.time_since_epoch())});
}

Clock::Instant MarketCalendar::dateAt(Clock::Instant date, int hour, int minute) const {
    return dateAt(day(date), hour, minute);
}

Clock::Instant MarketCalendar::marketClose(Clock::Instant date) const {
    const Day d = day(date);
    return dateAt(d, isEarlyClose(d) ? earlyCloseHour : closeHour, 0);
}

Clock::Instant MarketCalendar::latestTradingDay(Clock::Instant moment) const {
    const Day today = day(moment);
    if (isTradingDay(today) && moment >= dateAt(today, openHour, openMinute)) {
        return startOfDay(today);
    }
    return startOfDay(previousTradingDay(today));
}

std::optional<TradingRange> MarketCalendar::tradingRange(Clock::Instant from, Clock::Instant to) const {
    const auto days = tradingDays(from, to);
    if (days.empty()) {
        return std::nullopt;
    }
    return TradingRange{marketOpen(days.front()), marketClose(days.back())};
}

std::optional<std::string> MarketCalendar::adjustmentNote(Clock::Instant requestedStart, Clock::Instant requestedEnd,
                                                          Clock::Instant effectiveStart,
                                                          Clock::Instant effectiveEnd) const {
    if (day(requestedStart) == day(effectiveStart) && day(requestedEnd) == day(effectiveEnd)) {
        return std::nullopt;
    }
    const auto count = tradingDays(requestedStart, requestedEnd).size();
    if (count == 1) {
        return "Adjusted to " + shortDayText(day(effectiveStart)) + " (only trading day in range)";
    }
    return "Adjusted to " + std::to_string(count) + " trading days: " + shortDayText(day(effectiveStart)) + " - " +
           shortDayText(day(effectiveEnd));
}

std::string MarketCalendar::shortDayText(Day date) {
    const unsigned month = static_cast<unsigned>(date.month());
    std::string text = month >= 1 && month <= 12 ? monthAbbreviations[month - 1] : "?";
    return text + " " + std::to_string(static_cast<unsigned>(date.day()));
}

} // namespace LiveSimStudioKit
