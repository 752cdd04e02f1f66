#include "signals/time/MarketCalendar.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using SignalKit::MarketCalendar;

year_month_day ymd(int y, unsigned m, unsigned d) {
    return year_month_day{year{y}, month{m}, day{d}};
}

TEST(MarketCalendar, KnowsTheHolidaysOfAYear) {
    // 2024: New Year, MLK, Presidents, Good Friday, Memorial, Juneteenth,
    // Independence, Labor, Thanksgiving, Christmas.
    const char* expected[] = {"2024-01-01", "2024-01-15", "2024-02-19", "2024-03-29", "2024-05-27",
                              "2024-06-19", "2024-07-04", "2024-09-02", "2024-11-28", "2024-12-25"};
    int found = 0;
    for (const auto& key : MarketCalendar::holidays()) {
        if (key.starts_with("2024-")) {
            ASSERT_LT(found, 10);
            EXPECT_EQ(key, expected[found]);
            ++found;
        }
    }
    EXPECT_EQ(found, 10);
}

TEST(MarketCalendar, MovesWeekendHolidaysAsTheExchangeDoes) {
    struct Case {
        year_month_day day;
        bool holiday;
    };
    const Case cases[] = {
        {ymd(2021, 7, 5), true},   // 4 July on a Sunday: Monday off
        {ymd(2020, 7, 3), true},   // 4 July on a Saturday: Friday off
        {ymd(2022, 12, 26), true}, // Christmas on a Sunday
        {ymd(2021, 12, 31), false},// New Year on a Saturday is not made up
        {ymd(2023, 1, 2), true},   // New Year on a Sunday
        {ymd(2021, 6, 18), false}, // Juneteenth before 2022
        {ymd(2023, 6, 19), true},
        {ymd(2012, 10, 29), true}, // the storm closure
        {ymd(2024, 3, 28), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarketCalendar::isHoliday(c.day), c.holiday) << MarketCalendar::dayKeyString(c.day);
    }
}

TEST(MarketCalendar, NextTradingDaySkipsWeekendsAndHolidays) {
    EXPECT_EQ(MarketCalendar::nextTradingDay(ymd(2024, 6, 14)), ymd(2024, 6, 17)); // Friday to Monday
    EXPECT_EQ(MarketCalendar::nextTradingDay(ymd(2024, 6, 18)), ymd(2024, 6, 20)); // over Juneteenth
    EXPECT_EQ(MarketCalendar::nextTradingDay(ymd(2024, 3, 28)), ymd(2024, 4, 1));  // over Good Friday
    EXPECT_EQ(MarketCalendar::nextTradingDay(ymd(2024, 6, 11)), ymd(2024, 6, 12));
}

TEST(MarketCalendar, CountsDaysInNewYorkTime) {
    const MarketCalendar calendar;
    // 2024-06-21 03:30 UTC is still 20 June in New York.
    const auto instant = Clock::Instant{sys_days{ymd(2024, 6, 21)} + hours{3} + minutes{30}};
    EXPECT_EQ(calendar.dayKeyString(instant), "2024-06-20");
    EXPECT_EQ(calendar.weekday(instant), 5);
}

} // namespace
