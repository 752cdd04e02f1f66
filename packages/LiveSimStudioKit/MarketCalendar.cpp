#include "LiveSimStudioKit/MarketCalendar.h"

#include <algorithm>
#include <array>

namespace LiveSimStudioKit {

namespace {

using namespace std::chrono;

year_month_day nthWeekday(int y, unsigned m, weekday wd, unsigned n) {
    return year_month_day{year_month_weekday{year{y}, month{m}, wd[n]}};
}

year_month_day shifted(year_month_day date, int days) {
    return year_month_day{sys_days{date} + std::chrono::days{days}};
}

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
    return SignalKit::MarketCalendar::dayKeyString(date);
}

std::vector<MarketCalendar::Day> MarketCalendar::holidays(int year) {
    return SignalKit::MarketCalendar::holidays(year);
}

bool MarketCalendar::isHoliday(Day date) {
    return SignalKit::MarketCalendar::isHoliday(date);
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
    return SignalKit::MarketCalendar::isTradingDay(date);
}

MarketCalendar::Day MarketCalendar::previousTradingDay(Day date) {
    return SignalKit::MarketCalendar::previousTradingDay(date);
}

MarketCalendar::Day MarketCalendar::nextTradingDay(Day date) {
    return SignalKit::MarketCalendar::nextTradingDay(date);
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
                                                          Clock::Instant effectiveEnd,
                                                          const DayText& dayText) const {
    if (day(requestedStart) == day(effectiveStart) && day(requestedEnd) == day(effectiveEnd)) {
        return std::nullopt;
    }
    const auto count = tradingDays(requestedStart, requestedEnd).size();
    if (count == 1) {
        return "Adjusted to " + dayText(day(effectiveStart)) + " (only trading day in range)";
    }
    return "Adjusted to " + std::to_string(count) + " trading days: " + dayText(day(effectiveStart)) + " - " +
           dayText(day(effectiveEnd));
}

std::string MarketCalendar::shortDayText(Day date) {
    const unsigned month = static_cast<unsigned>(date.month());
    std::string text = month >= 1 && month <= 12 ? monthAbbreviations[month - 1] : "?";
    return text + " " + std::to_string(static_cast<unsigned>(date.day()));
}

} // namespace LiveSimStudioKit
