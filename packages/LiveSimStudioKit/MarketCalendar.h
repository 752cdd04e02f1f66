// US equity market hours in New York time: which days trade, when a day's
// regular session opens and closes, the latest session at a moment, the
// sessions a date range covers, and a short note when a requested range had
// to be clipped to trading days.
//
// Which days trade is SignalKit's New York calendar (the exchange's standing
// holiday rules for any year and the unplanned closures); this calendar adds
// the sessions on top of it.
//
// Early closes end the session at 13:00: July 3 when it falls Monday to
// Thursday, the Friday after Thanksgiving, and December 24 when it falls
// Monday to Thursday.
//
// The session opens at 9:30 New York wall-clock time whatever the offset from
// UTC, so daylight saving moves the open between 13:30 and 14:30 UTC. Days are
// returned as the start of the day (midnight) in New York.
//
// A small value; safe to share between threads.
#pragma once

#include "platform/Clock/Instant.h"
#include "signals/time/MarketCalendar.h"
#include "signals/time/MarketTimeZone.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

struct TradingRange {
    Clock::Instant start{};
    Clock::Instant end{};

    bool operator==(const TradingRange&) const = default;
};

class MarketCalendar {
public:
    using Day = std::chrono::year_month_day;

    static constexpr int openHour = 9;
    static constexpr int openMinute = 30;
    static constexpr int closeHour = 16;
    static constexpr int earlyCloseHour = 13;

    explicit MarketCalendar(SignalKit::MarketTimeZone zone = SignalKit::MarketTimeZone::newYork()) : zone_(zone) {}

    const SignalKit::MarketTimeZone& timeZone() const { return zone_; }

    // The New York calendar day of an instant, and the instant its day starts.
    Day day(Clock::Instant instant) const;
    Clock::Instant startOfDay(Day day) const;
    Clock::Instant startOfDay(Clock::Instant instant) const { return startOfDay(day(instant)); }

    // "yyyy-MM-dd".
    static std::string dayKeyString(Day day);
    std::string dayKey(Clock::Instant instant) const { return dayKeyString(day(instant)); }

    // The exchange holidays of one year, in date order.
    static std::vector<Day> holidays(int year);
    static bool isHoliday(Day day);
    static bool isEarlyClose(Day day);
    static bool isTradingDay(Day day);
    bool isTradingDay(Clock::Instant instant) const { return isTradingDay(day(instant)); }

    // The nearest trading day strictly before or after a day.
    static Day previousTradingDay(Day day);
    static Day nextTradingDay(Day day);

    // The trading days from the day of `from` to the day of `to`, both
    // included, each as the start of its day; empty when `from`'s day lies
    // after `to`'s.
    std::vector<Clock::Instant> tradingDays(Clock::Instant from, Clock::Instant to) const;

    // The New York day of `date` at a wall-clock time.
    Clock::Instant dateAt(Clock::Instant date, int hour, int minute) const;
    Clock::Instant dateAt(Day day, int hour, int minute) const;
    Clock::Instant marketOpen(Clock::Instant date) const { return dateAt(date, openHour, openMinute); }
    // 16:00, or 13:00 on an early-close day.
    Clock::Instant marketClose(Clock::Instant date) const;

    // The start of the most recent trading day whose session has opened at
    // `moment` (9:30:00 itself counts); a moment after the close still gives
    // that day.
    Clock::Instant latestTradingDay(Clock::Instant moment) const;

    // The open of the first and the close of the last trading day of a range;
    // absent when it holds no trading day.
    std::optional<TradingRange> tradingRange(Clock::Instant from, Clock::Instant to) const;

    // How a note names a New York day: the screens pass the user's locale
    // day-and-month form ("Mar 9", "9. März").
    using DayText = std::function<std::string(Day)>;

    // Absent when the requested range covers the same days as the effective
    // one; otherwise "Adjusted to Mar 9 (only trading day in range)" or
    // "Adjusted to 5 trading days: Mar 2 - Mar 6", the days named by `dayText`.
    std::optional<std::string> adjustmentNote(Clock::Instant requestedStart, Clock::Instant requestedEnd,
                                              Clock::Instant effectiveStart, Clock::Instant effectiveEnd,
                                              const DayText& dayText = shortDayText) const;

    // "Mar 9": the English month abbreviation and the day of the month.
    static std::string shortDayText(Day day);

private:
    SignalKit::MarketTimeZone zone_;
};

} // namespace LiveSimStudioKit
