#include "signals/time/MarketCalendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using SignalKit::MarketCalendar;

year_month_day ymd(int y, unsigned m, unsigned d) {
    return year_month_day{year{y}, month{m}, day{d}};
}

std::vector<std::string> keys(const std::vector<year_month_day>& days) {
    std::vector<std::string> result;
    for (const auto& d : days) {
        result.push_back(MarketCalendar::dayKeyString(d));
    }
    return result;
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

TEST(MarketCalendar, HolidayRulesHoldInAnyYear) {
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
    // The unplanned closures belong to their own year only.
    EXPECT_EQ(keys(MarketCalendar::holidays(2001)).size(), 13u);
    EXPECT_EQ(keys(MarketCalendar::holidays(2031)).size(), 10u);
    // The key set and the per-year rules agree over the listed years.
    std::size_t listed = 0;
    for (int y = 1990; y <= 2100; ++y) {
        for (const auto& date : MarketCalendar::holidays(y)) {
            EXPECT_TRUE(MarketCalendar::holidays().contains(MarketCalendar::dayKeyString(date)));
            ++listed;
        }
    }
    EXPECT_EQ(listed, MarketCalendar::holidays().size());
}

TEST(MarketCalendar, TradingDaysSkipWeekendsAndHolidaysMovedAsTheExchangeDoes) {
    struct Case {
        year_month_day day;
        bool trading;
    };
    const Case cases[] = {
        {ymd(2021, 7, 5), false},   // 4 July on a Sunday: Monday off
        {ymd(2020, 7, 3), false},   // 4 July on a Saturday: Friday off
        {ymd(2022, 12, 26), false}, // Christmas on a Sunday
        {ymd(2027, 12, 24), false}, // Christmas on a Saturday: Friday off
        {ymd(2021, 12, 31), true},  // New Year on a Saturday is not made up
        {ymd(2022, 1, 3), true},
        {ymd(2023, 1, 2), false},   // New Year on a Sunday
        {ymd(2027, 1, 1), false},
        {ymd(2021, 6, 18), true},   // Juneteenth before 2022
        {ymd(2023, 6, 19), false},
        {ymd(2026, 6, 19), false},
        {ymd(2012, 10, 29), false}, // the storm closure
        {ymd(2031, 4, 11), false},  // Good Friday
        {ymd(2024, 3, 28), true},
        {ymd(2026, 11, 27), true},  // the Friday after Thanksgiving trades
        {ymd(2026, 3, 6), true},
        {ymd(2026, 3, 7), false},   // Saturday
        {ymd(2026, 3, 8), false},   // Sunday
        {ymd(1985, 12, 25), false}, // outside the listed years the rules still hold
        {ymd(2120, 7, 4), false},
        {ymd(2120, 7, 5), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarketCalendar::isTradingDay(c.day), c.trading) << MarketCalendar::dayKeyString(c.day);
    }
}

TEST(MarketCalendar, NextTradingDaySkipsWeekendsAndHolidays) {
    EXPECT_EQ(MarketCalendar::nextTradingDay(ymd(2024, 6, 14)), ymd(2024, 6, 17)); // Friday to Monday
    EXPECT_EQ(MarketCalendar::nextTradingDay(ymd(2024, 6, 18)), ymd(2024, 6, 20)); // over Juneteenth
    EXPECT_EQ(MarketCalendar::nextTradingDay(ymd(2024, 3, 28)), ymd(2024, 4, 1));  // over Good Friday
    EXPECT_EQ(MarketCalendar::nextTradingDay(ymd(2024, 6, 11)), ymd(2024, 6, 12));
    EXPECT_EQ(MarketCalendar::previousTradingDay(ymd(2026, 1, 20)), ymd(2026, 1, 16)); // over MLK and a weekend
    EXPECT_EQ(MarketCalendar::previousTradingDay(ymd(2026, 7, 6)), ymd(2026, 7, 2));   // over the observed 4 July
    EXPECT_EQ(MarketCalendar::previousTradingDay(ymd(2024, 6, 12)), ymd(2024, 6, 11));
}

TEST(MarketCalendar, CountsDaysInNewYorkTime) {
    const MarketCalendar calendar;
    // 2024-06-21 03:30 UTC is still 20 June in New York.
    const auto instant = Clock::Instant{sys_days{ymd(2024, 6, 21)} + hours{3} + minutes{30}};
    EXPECT_EQ(calendar.dayKeyString(instant), "2024-06-20");
    EXPECT_EQ(calendar.weekday(instant), 5);
}

} // namespace
