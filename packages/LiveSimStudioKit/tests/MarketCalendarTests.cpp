/*
 * Checks the studio's market calendar: which days trade, when a session opens and closes, and how
 * a requested span is cut down to sessions. Inputs are mostly New York wall-clock times, turned
 * into instants by the calendar itself, while the expected session times are written in UTC and
 * worked out by plain date arithmetic. An error in the time zone handling therefore cannot cancel
 * itself out. The dates are chosen around holidays, early closes and the clock changes of 2026.
 */
#include "LiveSimStudioKit/MarketCalendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LiveSimStudioKit;
using namespace std::chrono;

namespace {

const MarketCalendar calendar;

// The date is not checked: an impossible day such as 31 February would be built without complaint,
// so callers pass real dates only.
MarketCalendar::Day dayOf(int y, unsigned m, unsigned d) {
    return year_month_day{year{y}, month{m}, day{d}};
}

// A New York wall-clock time.
Clock::Instant ny(int y, unsigned m, unsigned d, int hour = 12, int minute = 0) {
    // The default of noon lies inside regular and shortened sessions alike, so tests that care
    // only about the day can leave the time out.
    return calendar.dateAt(dayOf(y, m, d), hour, minute);
}

// Does not use the calendar, which keeps the expected values independent of the code under test.
Clock::Instant utc(int y, unsigned m, unsigned d, int hour, int minute) {
    return Clock::Instant{sys_days{dayOf(y, m, d)} + hours{hour} + minutes{minute}};
}

} // namespace

TEST(MarketCalendarTests, TradingDaysFollowTheSharedNewYorkCalendar) {
    // The holiday rules themselves are tested with SignalKit's calendar; here
    // the studio's calendar must give the same answers, inside and outside the
    // years SignalKit keeps as keys.
    for (const int year : {1985, 2021, 2026, 2120}) {
        EXPECT_EQ(MarketCalendar::holidays(year), SignalKit::MarketCalendar::holidays(year)) << year;
    }
    EXPECT_TRUE(MarketCalendar::isHoliday(dayOf(2120, 12, 25)));
    // Christmas 2027 falls on a Saturday, so the Friday before it is the holiday.
    EXPECT_FALSE(MarketCalendar::isTradingDay(dayOf(2027, 12, 24)));
    // Monday 19 January 2026 is a holiday, so the step back from Tuesday passes it and the weekend
    // and lands on Friday. The next line steps over Good Friday in the same way.
    EXPECT_EQ(MarketCalendar::previousTradingDay(dayOf(2026, 1, 20)), dayOf(2026, 1, 16));
    EXPECT_EQ(MarketCalendar::nextTradingDay(dayOf(2026, 4, 2)), dayOf(2026, 4, 6));

    // Nine weekdays less Christmas Day give eight. The shortened 24th still counts and sits at
    // index 3, with Monday the 28th right after it.
    const auto december = calendar.tradingDays(ny(2026, 12, 21), ny(2026, 12, 31));
    ASSERT_EQ(december.size(), 8u);
    EXPECT_EQ(december[3], calendar.startOfDay(dayOf(2026, 12, 24)));
    EXPECT_EQ(december[4], calendar.startOfDay(dayOf(2026, 12, 28)));
    // A span whose end lies before its start gives an empty list, not an error.
    EXPECT_TRUE(calendar.tradingDays(ny(2026, 3, 9), ny(2026, 3, 6)).empty());
}

TEST(MarketCalendarTests, EarlyClosesEndAtOnePm) {
    struct Case {
        MarketCalendar::Day day;
        Clock::Instant close;
    };
    // One o'clock in New York is 18:00 UTC in winter and 17:00 in summer. The last three rows are
    // full days closing at 16:00, or 20:00 and 21:00 UTC: a holiday or weekend nearby does not
    // move the early close to another day.
    const std::vector<Case> cases = {
        {dayOf(2026, 11, 27), utc(2026, 11, 27, 18, 0)}, // the Friday after Thanksgiving
        {dayOf(2026, 12, 24), utc(2026, 12, 24, 18, 0)}, // Christmas Eve on a Thursday
        {dayOf(2025, 7, 3), utc(2025, 7, 3, 17, 0)},     // July 3 on a Thursday, daylight time
        {dayOf(2026, 7, 2), utc(2026, 7, 2, 20, 0)},     // July 3 is the holiday itself
        {dayOf(2023, 12, 22), utc(2023, 12, 22, 21, 0)}, // Christmas Eve on a Sunday
        {dayOf(2026, 3, 6), utc(2026, 3, 6, 21, 0)},
    };
    for (const auto& c : cases) {
        // The start of the day is passed in, so the close has to come from the date and not from
        // the time given.
        EXPECT_EQ(calendar.marketClose(calendar.startOfDay(c.day)), c.close) << MarketCalendar::dayKeyString(c.day);
    }
    // The span runs to a Saturday, so its end falls back to Friday's early close.
    const auto range = calendar.tradingRange(ny(2026, 11, 23), ny(2026, 11, 28));
    ASSERT_TRUE(range);
    EXPECT_EQ(range->end, utc(2026, 11, 27, 18, 0));
}

TEST(MarketCalendarTests, SessionsKeepNewYorkWallClockAcrossDaylightSaving) {
    // Daylight time begins on Sunday 8 March 2026, so the 9:30 open moves from 14:30 to 13:30 UTC
    // over that weekend. It ends on 1 November, which puts Monday's 16:00 close at 21:00 UTC.
    EXPECT_EQ(calendar.marketOpen(ny(2026, 3, 6)), utc(2026, 3, 6, 14, 30));
    EXPECT_EQ(calendar.marketOpen(ny(2026, 3, 9)), utc(2026, 3, 9, 13, 30));
    EXPECT_EQ(calendar.marketOpen(ny(2026, 10, 30)), utc(2026, 10, 30, 13, 30));
    EXPECT_EQ(calendar.marketClose(ny(2026, 11, 2)), utc(2026, 11, 2, 21, 0));
    // The day of an instant is New York's: 01:00 UTC on Saturday is still Friday there.
    EXPECT_TRUE(calendar.isTradingDay(utc(2026, 3, 7, 1, 0)));
}

TEST(MarketCalendarTests, LatestTradingDayIsTheLastSessionThatHasOpened) {
    struct Case {
        Clock::Instant moment;
        MarketCalendar::Day expected;
    };
    // The switch comes exactly at the open: on Tuesday 20 January 9:29 still gives Friday the
    // 16th, as Monday is a holiday, and 9:30 gives the 20th. After the close the day stays the
    // same.
    const std::vector<Case> cases = {
        {ny(2026, 7, 4, 12, 0), dayOf(2026, 7, 2)},
        {ny(2026, 1, 19, 10, 0), dayOf(2026, 1, 16)},
        {ny(2026, 1, 20, 9, 29), dayOf(2026, 1, 16)},
        {ny(2026, 1, 20, 9, 30), dayOf(2026, 1, 20)},
        {ny(2026, 1, 20, 20, 0), dayOf(2026, 1, 20)},
        {ny(2026, 3, 7, 12, 0), dayOf(2026, 3, 6)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calendar.latestTradingDay(c.moment), calendar.startOfDay(c.expected))
            << MarketCalendar::dayKeyString(c.expected);
    }
}

TEST(MarketCalendarTests, TradingRangesAndTheirAdjustmentNotes) {
    // A Saturday and a Sunday hold no session, so there is no range.
    EXPECT_FALSE(calendar.tradingRange(ny(2026, 3, 7), ny(2026, 3, 8)));

    const auto single = calendar.tradingRange(ny(2026, 3, 7), ny(2026, 3, 9));
    ASSERT_TRUE(single);
    EXPECT_EQ(single->start, utc(2026, 3, 9, 13, 30));
    EXPECT_EQ(single->end, utc(2026, 3, 9, 20, 0));
    EXPECT_EQ(calendar.adjustmentNote(ny(2026, 3, 7), ny(2026, 3, 9), single->start, single->end),
              "Adjusted to Mar 9 (only trading day in range)");

    const auto week = calendar.tradingRange(ny(2026, 3, 2, 8, 0), ny(2026, 3, 6, 18, 0));
    ASSERT_TRUE(week);
    // Cutting 8:00 to 18:00 down to session hours is not worth a note, because the first and last
    // day stay as requested.
    EXPECT_FALSE(calendar.adjustmentNote(ny(2026, 3, 2, 8, 0), ny(2026, 3, 6, 18, 0), week->start, week->end));

    // The span starts on a Sunday, so the first day moves to Monday 2 March and the note gives the
    // count and both ends.
    const auto fromSunday = calendar.tradingRange(ny(2026, 3, 1), ny(2026, 3, 6));
    ASSERT_TRUE(fromSunday);
    EXPECT_EQ(calendar.adjustmentNote(ny(2026, 3, 1), ny(2026, 3, 6), fromSunday->start, fromSunday->end),
              "Adjusted to 5 trading days: Mar 2 - Mar 6");
}
