// The New York trading-day calendar: which calendar days the US equity and
// option markets trade, counted in the market's own zone. A trading day is a
// weekday that is not an exchange holiday.
//
// Holidays follow the exchange's standing rules: New Year's Day (a Sunday
// moves to Monday, a Saturday is not made up), Martin Luther King Jr. Day
// (third Monday of January, from 1998), Washington's Birthday (third Monday of
// February), Good Friday, Memorial Day (last Monday of May), Juneteenth (from
// 2022), Independence Day, Labor Day (first Monday of September), Thanksgiving
// (fourth Thursday of November) and Christmas; a fixed holiday on a Saturday
// is taken the Friday before, one on a Sunday the Monday after. The unplanned
// closures since 2000 (September 2001, national days of mourning, the 2012
// storm) are listed as well. The rules answer for any year; the key set is
// built once, for 1990 to 2100, and keyed by "yyyy-MM-dd" day keys.
//
// Stateless apart from the zone; safe to share between threads.
#pragma once

#include "signals/time/MarketTimeZone.h"

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace SignalKit {

class MarketCalendar {
public:
    explicit MarketCalendar(MarketTimeZone zone = MarketTimeZone::newYork()) : zone_(zone) {}

    const MarketTimeZone& timeZone() const { return zone_; }

    // The calendar day of an instant in the market's zone.
    std::chrono::year_month_day day(Clock::Instant instant) const;
    // 1 for Sunday through 7 for Saturday, in the market's zone.
    int weekday(Clock::Instant instant) const { return zone_.weekday(instant); }

    // "yyyy-MM-dd": four, two and two zero-padded digits.
    static std::string dayKeyString(std::chrono::year_month_day day);
    std::string dayKeyString(Clock::Instant instant) const { return dayKeyString(day(instant)); }

    // The day keys of every market holiday from 1990 to 2100.
    static const std::set<std::string>& holidays();
    // The market holidays of one year, any year, in date order.
    static std::vector<std::chrono::year_month_day> holidays(int year);
    static bool isHoliday(std::chrono::year_month_day day);

    static bool isTradingDay(std::chrono::year_month_day day);
    bool isTradingDay(Clock::Instant instant) const { return isTradingDay(day(instant)); }

    // The first trading day after `day` (never `day` itself).
    static std::chrono::year_month_day nextTradingDay(std::chrono::year_month_day day);
    // The last trading day before `day` (never `day` itself).
    static std::chrono::year_month_day previousTradingDay(std::chrono::year_month_day day);

private:
    MarketTimeZone zone_;
};

} // namespace SignalKit
