/*
 * Checks in which dated section an item belongs, seen from a clock that stands still and a time
 * zone. Pinned items come first whatever their date; then the local calendar day decides today and
 * yesterday, then windows of seven and thirty days, then the months of this year and the last, and
 * whole years before that. Local wall-clock times are turned into instants by one helper, and
 * another runs the tables of cases through the grouping. The last test checks the order in which
 * the sections sort.
 */
#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"
#include "platform/Clock/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents::Outline;
using namespace std::chrono;
using Kind = OutlineDateGroup::Kind;

// An unknown zone name fails the test but doesn't stop it: UTC stands in, so that no empty
// optional is read. Mismatches reported after such a failure may only follow from it.
SignalKit::MarketTimeZone bucketZone(const char* name) {
    auto zone = SignalKit::MarketTimeZone::named(name);
    EXPECT_TRUE(zone.has_value()) << name;
    return zone.value_or(SignalKit::MarketTimeZone::utc());
}

// Reads the day and time as wall-clock time in the given zone. In Asia/Kolkata, which is 5:30
// ahead of UTC, 1 March 00:10 becomes 28 February 18:40 UTC.
Clock::Instant bucketLocal(const SignalKit::MarketTimeZone& zone, year_month_day day, int hour, int minute,
                           int second = 0) {
    return zone.toInstant(SignalKit::LocalTime{local_days{day} + hours(hour) + minutes(minute) + seconds(second)});
}

struct BucketCase {
    const char* name;
    std::optional<Clock::Instant> date;
    bool pinned;
    Kind kind;
    std::string title;
};

// Every case is run even after a failure, and each message carries the case's name, since the line
// number is the same for all of them.
void checkBuckets(const OutlineCalendar& calendar, const std::vector<BucketCase>& cases) {
    for (const BucketCase& test : cases) {
        const OutlineDateGroup group = outlineDateGroup(test.date, test.pinned, calendar);
        EXPECT_EQ(group.kind, test.kind) << test.name;
        EXPECT_EQ(group.title(), test.title) << test.name;
    }
}

TEST(OutlineDateGroupTests, BucketsAroundMidnightInAHalfHourZone) {
    const auto zone = bucketZone("Asia/Kolkata");
    Clock::ManualClock clock(bucketLocal(zone, 2026y / March / 1, 0, 10));
    const OutlineCalendar calendar{&clock, zone};
    // Now is 1 March 00:10, so the seven-day mark lies at 22 February 00:10 and is itself outside
    // the window: one second later is inside. The thirty-day mark is 30 January 00:10, which
    // leaves 20 January to its month. A date ahead of now lands in "Previous 7 Days", as there is
    // no bucket for the future. Months reach back through last year; from two years back only the
    // year counts.
    checkBuckets(calendar, {
        {"pinned without a date", std::nullopt, true, Kind::pinned, "Pinned"},
        {"no date", std::nullopt, false, Kind::noDate, "No Date"},
        {"local midnight is today", bucketLocal(zone, 2026y / March / 1, 0, 0), false, Kind::today, "Today"},
        {"a minute before midnight is yesterday", bucketLocal(zone, 2026y / February / 28, 23, 59), false,
         Kind::yesterday, "Yesterday"},
        {"yesterday's midnight", bucketLocal(zone, 2026y / February / 28, 0, 0), false, Kind::yesterday,
         "Yesterday"},
        {"the day before yesterday", bucketLocal(zone, 2026y / February / 27, 23, 59), false, Kind::previous7Days,
         "Previous 7 Days"},
        {"exactly seven days back is not within seven days", bucketLocal(zone, 2026y / February / 22, 0, 10), false,
         Kind::previous30Days, "Previous 30 Days"},
        {"a second later is", bucketLocal(zone, 2026y / February / 22, 0, 10, 1), false, Kind::previous7Days,
         "Previous 7 Days"},
        {"three days ahead", bucketLocal(zone, 2026y / March / 4, 9, 0), false, Kind::previous7Days,
         "Previous 7 Days"},
        {"forty days back lands in its month", bucketLocal(zone, 2026y / January / 20, 12, 0), false, Kind::month,
         "January 2026"},
        {"last year lands in its month", bucketLocal(zone, 2025y / June / 15, 8, 0), false, Kind::month, "June 2025"},
        {"two years back lands in its year", bucketLocal(zone, 2024y / December / 31, 23, 59), false, Kind::year,
         "2024"},
    });
}

TEST(OutlineDateGroupTests, TheZoneDecidesTheDay) {
    const auto kolkata = bucketZone("Asia/Kolkata");
    Clock::ManualClock clock(bucketLocal(kolkata, 2026y / March / 1, 0, 10));
    // 18:00 UTC is 23:30 in Kolkata, still 28 February, while now is 00:10 on 1 March there, so
    // the date is yesterday. In UTC now is 18:40 on 28 February, the same day, so it is today.
    const Clock::Instant evening = sys_days{2026y / February / 28} + hours(18);
    EXPECT_EQ(outlineDateGroup(evening, false, {&clock, kolkata}).kind, Kind::yesterday);
    EXPECT_EQ(outlineDateGroup(evening, false, {&clock, SignalKit::MarketTimeZone::utc()}).kind, Kind::today);
}

TEST(OutlineDateGroupTests, MonthEndsAndMonthStarts) {
    const auto zone = bucketZone("Asia/Kolkata");
    Clock::ManualClock clock(bucketLocal(zone, 2026y / March / 31, 23, 30));
    const OutlineCalendar calendar{&clock, zone};
    // Thirty days back from 31 March 23:30 is 1 March 23:30.
    checkBuckets(calendar, {
        {"first of the month before the thirty-day mark", bucketLocal(zone, 2026y / March / 1, 0, 0), false,
         Kind::month, "March 2026"},
        {"first of the month after the mark", bucketLocal(zone, 2026y / March / 1, 23, 31), false,
         Kind::previous30Days, "Previous 30 Days"},
        {"last minute of February", bucketLocal(zone, 2026y / February / 28, 23, 59), false, Kind::month,
         "February 2026"},
        {"new year's eve of last year", bucketLocal(zone, 2025y / December / 31, 23, 59), false, Kind::month,
         "December 2025"},
    });
    const OutlineDateGroup february = outlineDateGroup(bucketLocal(zone, 2026y / February / 14, 9, 0), false, calendar);
    // The month starts at local midnight: 18:30 UTC the day before.
    EXPECT_EQ(february.monthStart, sys_days{2026y / January / 31} + hours(18) + minutes(30));
    // Two dates of one month must give equal groups, or the month would fall apart into several
    // sections. The second date is the very first instant of February, so the start of the month
    // belongs to it.
    EXPECT_EQ(february, outlineDateGroup(bucketLocal(zone, 2026y / February / 1, 0, 0), false, calendar));
}

TEST(OutlineDateGroupTests, SevenDaysBackIsCountedInCalendarDaysAcrossAClockChange) {
    const auto zone = bucketZone("America/New_York");
    // Daylight saving began on 8 March 2026, so the week back holds 167 hours.
    Clock::ManualClock clock(bucketLocal(zone, 2026y / March / 9, 12, 0));
    const OutlineCalendar calendar{&clock, zone};
    // Now is 12:00 daylight time, and the mark is 2 March 12:00 standard time. Counting 168 hours
    // back would give 11:00 instead, and 11:30 would wrongly fall inside the week.
    checkBuckets(calendar, {
        {"just after the same wall-clock time a week back", bucketLocal(zone, 2026y / March / 2, 12, 1), false,
         Kind::previous7Days, "Previous 7 Days"},
        {"an hour before it (168 hours back would include it)", bucketLocal(zone, 2026y / March / 2, 11, 30), false,
         Kind::previous30Days, "Previous 30 Days"},
    });
}

TEST(OutlineDateGroupTests, DateGroupOrder) {
    const auto zone = SignalKit::MarketTimeZone::utc();
    Clock::ManualClock clock(sys_days{2026y / June / 15} + hours(12));
    const OutlineCalendar calendar{&clock, zone};
    // Listed in the order the sections should appear. With now at 15 June 12:00, the 12th lies in
    // the seven days and 30 May in the thirty. Months and years run from newer to older, and items
    // without a date come last. The thisMonth group is built by hand, as none of the dates used
    // here leads to it.
    const std::vector<OutlineDateGroup> expected = {
        outlineDateGroup(std::nullopt, true, calendar),
        outlineDateGroup(sys_days{2026y / June / 15}, false, calendar),
        outlineDateGroup(sys_days{2026y / June / 14}, false, calendar),
        outlineDateGroup(sys_days{2026y / June / 12}, false, calendar),
        outlineDateGroup(sys_days{2026y / May / 30}, false, calendar),
        OutlineDateGroup{Kind::thisMonth},
        outlineDateGroup(sys_days{2026y / March / 3}, false, calendar),
        outlineDateGroup(sys_days{2025y / November / 3}, false, calendar),
        outlineDateGroup(sys_days{2024y / January / 3}, false, calendar),
        outlineDateGroup(sys_days{2019y / January / 3}, false, calendar),
        outlineDateGroup(std::nullopt, false, calendar),
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (std::size_t j = 0; j < expected.size(); ++j) {
            // Each pair is compared both ways and each group with itself, where i < j is false.
            // This shows a strict order: no group is less than itself, and of two different ones
            // exactly one comes first.
            EXPECT_EQ(expected[i] < expected[j], i < j) << expected[i].title() << " vs " << expected[j].title();
        }
    }
}

} // namespace
