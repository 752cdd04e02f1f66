#include "LiveSimStudioKit/MarketCalendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LiveSimStudioKit;
using namespace std::chrono;

namespace {

const MarketCalendar calendar;

MarketCalendar::Day dayOf(int y, unsigned m, unsigned d) {
    return year_month_day{year{y}, month{m}, day{d}};
}

// A New York wall-clock time.
Clock::Instant ny(int y, unsigned m, unsigned d, int hour = 12, int minute = 0) {
    return calendar.dateAt(dayOf(y, m, d), hour, minute);
}

Clock::Instant utc(int y, unsigned m, unsigned d, int hour, int minute) {
    return Clock::Instant{sys_days{dayOf(y, m, d)} + hours{hour} + minutes{minute}};
}

std::vector<std::string> keys(const std::vector<MarketCalendar::Day>& days) {
    std::vector<std::string> result;
    for (const auto& d : days) {
        result.push_back(MarketCalendar::dayKeyString(d));
    }
    return result;
}

} // namespace

TEST(MarketCalendarTests, HolidaysFollowTheExchangeRulesInAnyYear) {
    EXPECT_EQ(keys(MarketCalendar::holidays(2026)),
              (std::vector<std::string>{"2026-01-01", "2026-01-19", "2026-02-16", "2026-04-03", "2026-05-25",
                                        "2026-06-19", "2026-07-03", "2026-09-07", "2026-11-26", "2026-12-25"}));
    // New Year on a Saturday is not made up; Juneteenth on a Sunday moves to Monday.
    EXPECT_EQ(keys(MarketCalendar::holidays(2022)),
              (std::vector<std::string>{"2022-01-17", "2022-02-21", "2022-04-15", "2022-05-30", "2022-06-20",
                                        "2022-07-04", "2022-09-05", "2022-11-24", "2022-12-26"}));
    // Before 2022 Juneteenth is a trading day; Christmas on a Saturday is taken on the Friday.
    EXPECT_EQ(keys(MarketCalendar::holidays(2021)),
              (std::vector<std::string>{"2021-01-01", "2021-01-18", "2021-02-15", "2021-04-02", "2021-05-31",
                                        "2021-07-05", "2021-09-06", "2021-11-25", "2021-12-24"}));
    EXPECT_EQ(keys(MarketCalendar::holidays(2031)).size(), 10u);
    EXPECT_TRUE(MarketCalendar::isHoliday(dayOf(2031, 4, 11)));  // Good Friday
    EXPECT_TRUE(MarketCalendar::isHoliday(dayOf(2012, 10, 29))); // the storm
}

TEST(MarketCalendarTests, TradingDaysSkipWeekendsAndHolidays) {
    struct Case {
        MarketCalendar::Day day;
        bool trading;
    };
    const std::vector<Case> cases = {
        {dayOf(2026, 3, 6), true},    {dayOf(2026, 3, 7), false},  {dayOf(2026, 3, 8), false},
        {dayOf(2027, 1, 1), false},   {dayOf(2021, 6, 18), true},  {dayOf(2021, 12, 31), true},
        {dayOf(2022, 1, 3), true},    {dayOf(2023, 1, 2), false},  {dayOf(2027, 12, 24), false},
        {dayOf(2026, 11, 27), true},  {dayOf(2020, 7, 3), false},  {dayOf(2026, 6, 19), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarketCalendar::isTradingDay(c.day), c.trading) << MarketCalendar::dayKeyString(c.day);
    }
    const auto december = calendar.tradingDays(ny(2026, 12, 21), ny(2026, 12, 31));
    ASSERT_EQ(december.size(), 8u);
    EXPECT_EQ(december[3], calendar.startOfDay(dayOf(2026, 12, 24)));
    EXPECT_EQ(december[4], calendar.startOfDay(dayOf(2026, 12, 28)));
    EXPECT_TRUE(calendar.tradingDays(ny(2026, 3, 9), ny(2026, 3, 6)).empty());
}

TEST(MarketCalendarTests, EarlyClosesEndAtOnePm) {
    struct Case {
        MarketCalendar::Day day;
        Clock::Instant close;
    };
    const std::vector<Case> cases = {
        {dayOf(2026, 11, 27), utc(2026, 11, 27, 18, 0)}, // the Friday after Thanksgiving
        {dayOf(2026, 12, 24), utc(2026, 12, 24, 18, 0)}, // Christmas Eve on a Thursday
        {dayOf(2025, 7, 3), utc(2025, 7, 3, 17, 0)},     // July 3 on a Thursday, daylight time
        {dayOf(2026, 7, 2), utc(2026, 7, 2, 20, 0)},     // July 3 is the holiday itself
        {dayOf(2023, 12, 22), utc(2023, 12, 22, 21, 0)}, // Christmas Eve on a Sunday
        {dayOf(2026, 3, 6), utc(2026, 3, 6, 21, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calendar.marketClose(calendar.startOfDay(c.day)), c.close) << MarketCalendar::dayKeyString(c.day);
    }
    const auto range = calendar.tradingRange(ny(2026, 11, 23), ny(2026, 11, 28));
    ASSERT_TRUE(range);
    EXPECT_EQ(range->end, utc(2026, 11, 27, 18, 0));
}

TEST(MarketCalendarTests, SessionsKeepNewYorkWallClockAcrossDaylightSaving) {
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
    EXPECT_FALSE(calendar.tradingRange(ny(2026, 3, 7), ny(2026, 3, 8)));

    const auto single = calendar.tradingRange(ny(2026, 3, 7), ny(2026, 3, 9));
    ASSERT_TRUE(single);
    EXPECT_EQ(single->start, utc(2026, 3, 9, 13, 30));
    EXPECT_EQ(single->end, utc(2026, 3, 9, 20, 0));
    EXPECT_EQ(calendar.adjustmentNote(ny(2026, 3, 7), ny(2026, 3, 9), single->start, single->end),
              "Adjusted to Mar 9 (only trading day in range)");

    const auto week = calendar.tradingRange(ny(2026, 3, 2, 8, 0), ny(2026, 3, 6, 18, 0));
    ASSERT_TRUE(week);
    EXPECT_FALSE(calendar.adjustmentNote(ny(2026, 3, 2, 8, 0), ny(2026, 3, 6, 18, 0), week->start, week->end));

    const auto fromSunday = calendar.tradingRange(ny(2026, 3, 1), ny(2026, 3, 6));
    ASSERT_TRUE(fromSunday);
    EXPECT_EQ(calendar.adjustmentNote(ny(2026, 3, 1), ny(2026, 3, 6), fromSunday->start, fromSunday->end),
              "Adjusted to 5 trading days: Mar 2 - Mar 6");
}
