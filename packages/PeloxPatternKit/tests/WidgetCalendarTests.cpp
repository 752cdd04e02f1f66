/*
 * Checks the date arithmetic behind three calendar views: a month grid, a streak calendar and a
 * grid of recorded days. Each takes a WidgetCalendar, which pairs a time zone with a first
 * weekday, and returns weeks of seven cells starting on that weekday. The tests build instants
 * from local dates, pass them in, and turn cell instants back into dates with the same calendar
 * before comparing, so zone and clock changes are part of what is tested. The streak tests go one
 * step further and feed the weeks into runs, which joins neighbouring cells into bars.
 */
#include "PeloxPatternKit/Data/WidgetCalendar.h"
#include "PeloxPatternKit/Data/WidgetDaysGrid.h"
#include "PeloxPatternKit/Data/WidgetMonthLayout.h"
#include "PeloxPatternKit/Data/WidgetStreakCalendar.h"

#include <gtest/gtest.h>

#include <chrono>

namespace PeloxPatternKit {
namespace {

using namespace std::chrono;
using Mark = WidgetMonthDay::Mark;
using Kind = WidgetStreakCell::Kind;

// Weekdays are numbered from Sunday as 1 to Saturday as 7, not from 0 as in std::chrono::weekday's
// C encoding.
constexpr int sunday = 1;
constexpr int monday = 2;

WidgetCalendar newYork(int firstWeekday = sunday) {
    return WidgetCalendar(SignalKit::MarketTimeZone::newYork(), firstWeekday);
}

// A wall-clock time in the calendar's zone.
Clock::Instant at(const WidgetCalendar& calendar, int y, unsigned m, unsigned d, int hour = 12, int minute = 0) {
    // Hours and minutes are added to the day's midnight as elapsed time, so 12 means noon on a day
    // of 24 hours. The dates passed in these tests are not clock-change days.
    return calendar.startOfDay(year_month_day{year{y}, month{m}, day{d}}) + hours{hour} + minutes{minute};
}

year_month_day ymd(int y, unsigned m, unsigned d) {
    return year_month_day{year{y}, month{m}, day{d}};
}

// A marking answers for one day with a mark and an optional detail text. This one leaves each day
// plain, for tests that look at dates alone.
WidgetMonthLayout::Marking noMarks() {
    return [](Clock::Instant) { return std::pair{Mark::none, std::optional<std::string>{}}; };
}

TEST(WidgetMonthLayoutTest, GridCoversTheMonthFromTheWeekOfItsFirstDay) {
    // Expected rows worked out independently from the Gregorian calendar.
    struct Row {
        int year;
        unsigned month;
        int firstWeekday;
        // Serves as the trace label in failures; it is not checked against the grid.
        const char* startsOn;
        std::size_t weeks;
        // The first and last cells of the grid, which may belong to the neighbouring months.
        year_month_day first;
        year_month_day last;
    };
    // The row count is the leading days plus the month's length, rounded up to whole weeks.
    // February 2026 starts on a Sunday: 0 + 28 fills four Sunday weeks, but under Monday weeks 6 +
    // 28 = 34 needs five rows, from 26 January to 1 March. March 2026 under Monday weeks has 6 +
    // 31 = 37 days and needs six.
    const Row rows[] = {
        {2026, 2, sunday, "Sun, 28 days: exactly four weeks", 4, ymd(2026, 2, 1), ymd(2026, 2, 28)},
        {2026, 2, monday, "Sun under a Monday week", 5, ymd(2026, 1, 26), ymd(2026, 3, 1)},
        {2026, 3, monday, "Sun, 31 days, Monday week", 6, ymd(2026, 2, 23), ymd(2026, 4, 5)},
        {2026, 6, sunday, "Mon", 5, ymd(2026, 5, 31), ymd(2026, 7, 4)},
        {2026, 6, monday, "Mon under a Monday week", 5, ymd(2026, 6, 1), ymd(2026, 7, 5)},
        {2026, 9, sunday, "Tue", 5, ymd(2026, 8, 30), ymd(2026, 10, 3)},
        {2026, 4, sunday, "Wed", 5, ymd(2026, 3, 29), ymd(2026, 5, 2)},
        {2026, 1, sunday, "Thu, from the previous year", 5, ymd(2025, 12, 28), ymd(2026, 1, 31)},
        {2026, 5, sunday, "Fri, 31 days", 6, ymd(2026, 4, 26), ymd(2026, 6, 6)},
        {2026, 8, sunday, "Sat, 31 days: six weeks", 6, ymd(2026, 7, 26), ymd(2026, 9, 5)},
        {2024, 2, sunday, "leap February, Thu", 5, ymd(2024, 1, 28), ymd(2024, 3, 2)},
        {2032, 2, monday, "leap February ends on the last cell", 5, ymd(2032, 1, 26), ymd(2032, 2, 29)},
        {2027, 1, sunday, "into the next year's first month", 6, ymd(2026, 12, 27), ymd(2027, 2, 6)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.startsOn);
        const auto calendar = newYork(row.firstWeekday);
        const auto today = at(calendar, 2026, 12, 18);
        // The month is chosen by an instant inside it, here noon on the 15th, so the grid must
        // find the first of the month itself.
        const auto weeks = WidgetMonthLayout::weeks(at(calendar, row.year, row.month, 15), today, calendar, noMarks());
        // Ends the test on a wrong count, since front and back below need at least one week.
        ASSERT_EQ(weeks.size(), row.weeks);
        EXPECT_EQ(calendar.day(weeks.front().front().date), row.first);
        EXPECT_EQ(calendar.day(weeks.back().back().date), row.last);
        for (const auto& week : weeks) {
            ASSERT_EQ(week.size(), 7u);
            EXPECT_EQ(calendar.weekday(week.front().date), row.firstWeekday);
            for (const auto& day : week) {
                const auto shown = calendar.day(day.date);
                // Cells carry the first instant of their local day, so views can compare them with
                // startOfDay directly.
                EXPECT_EQ(day.date, calendar.startOfDay(shown));
                // std::chrono::day converts explicitly to unsigned only, hence the two casts.
                EXPECT_EQ(day.dayNumber, static_cast<int>(static_cast<unsigned>(shown.day())));
                // The year is compared as well as the month, so a day counts as inside only when
                // both match the requested month.
                EXPECT_EQ(day.isInMonth, shown.year() == year{row.year} && shown.month() == month{row.month});
            }
        }
    }
}

TEST(WidgetMonthLayoutTest, DaysStartAtMidnightAcrossClockChanges) {
    // New York moves its clocks on 8 March and 1 November 2026: midnight moves
    // in UTC, but every cell still starts its own day, one day after the last.
    const auto calendar = newYork();
    for (const unsigned monthNumber : {3u, 11u}) {
        const auto weeks = WidgetMonthLayout::weeks(at(calendar, 2026, monthNumber, 10), at(calendar, 2026, 12, 1),
                                                    calendar, noMarks());
        // Declared outside the week loop, so the step from the last cell of one row to the first
        // of the next is checked too.
        std::optional<year_month_day> previous;
        for (const auto& week : weeks) {
            for (const auto& day : week) {
                const auto shown = calendar.day(day.date);
                // Local time since the epoch leaves no remainder after whole days only at
                // midnight.
                EXPECT_EQ(calendar.timeZone().toLocal(day.date).time_since_epoch() % days{1}, Clock::Duration{0});
                if (previous) {
                    // Subtracts calendar dates, not instants: 8 March 2026 lasts 23 hours in New
                    // York, so the instants of two neighbouring midnights would not differ by a
                    // full 24 hours.
                    EXPECT_EQ(sys_days{shown} - sys_days{*previous}, days{1});
                }
                previous = shown;
            }
        }
    }
}

TEST(WidgetMonthLayoutTest, MarksTodayAndAsksForEveryProducedDay) {
    const auto calendar = newYork();
    // At 23:30 in New York it is already 1 August in UTC, so a comparison made in UTC would mark
    // the wrong cell.
    const auto today = at(calendar, 2026, 7, 31, 23, 30);
    std::vector<year_month_day> asked;
    // Both returns must have exactly the same type for the lambda's return type to be deduced,
    // which is why the empty optional is spelled out.
    const auto marking = [&](Clock::Instant date) {
        asked.push_back(calendar.day(date));
        if (calendar.day(date) == ymd(2026, 8, 3)) {
            return std::pair{Mark::overdue, std::optional<std::string>("Roll the SPY spread")};
        }
        return std::pair{Mark::none, std::optional<std::string>{}};
    };
    const auto weeks = WidgetMonthLayout::weeks(at(calendar, 2026, 8, 1), today, calendar, marking);
    // Today is a leading day of the neighbouring month: still marked today.
    EXPECT_EQ(asked.size(), 42u);
    const auto& leadingWeek = weeks.front();
    const auto todayCell = std::find_if(leadingWeek.begin(), leadingWeek.end(), [](const auto& d) { return d.isToday; });
    // The iterator is dereferenced next, so a week without today has to end the test here.
    ASSERT_NE(todayCell, leadingWeek.end());
    EXPECT_EQ(calendar.day(todayCell->date), ymd(2026, 7, 31));
    EXPECT_FALSE(todayCell->isInMonth);
    // Row 0 runs from 26 July to 1 August, so row 1 starts on Sunday 2 August and its index 1 is
    // Monday the 3rd, the day the marking singles out.
    const auto& marked = weeks[1][1];
    EXPECT_EQ(calendar.day(marked.date), ymd(2026, 8, 3));
    EXPECT_EQ(marked.mark, Mark::overdue);
    EXPECT_EQ(marked.detail, "Roll the SPY spread");
    // Counted over the whole grid, so a second cell marked today in another row would show up.
    int todays = 0;
    for (const auto& week : weeks) {
        todays += static_cast<int>(std::count_if(week.begin(), week.end(), [](const auto& d) { return d.isToday; }));
    }
    EXPECT_EQ(todays, 1);
}

TEST(WidgetMonthLayoutTest, CalendarThatCannotCountTheMonthGivesNoWeeks) {
    const auto calendar = newYork();
    // The year reached lies beyond 32767, the largest that std::chrono::year can hold. The layout
    // must answer with an empty list, not with wrapped dates.
    const auto farFuture = Clock::Instant{} + years{40000};
    EXPECT_TRUE(WidgetMonthLayout::weeks(farFuture, farFuture, calendar, noMarks()).empty());
}

TEST(WidgetMonthLayoutTest, TitleNamesTheYearOnlyOutsideTodaysYear) {
    const auto calendar = newYork();
    // The last minute of 2026, so the January title two minutes later differs only because the
    // local year has changed.
    const auto today = at(calendar, 2026, 12, 31, 23, 59);
    EXPECT_EQ(WidgetMonthLayout::title(at(calendar, 2026, 2, 1), today, calendar), "February");
    EXPECT_EQ(WidgetMonthLayout::title(at(calendar, 2027, 1, 1, 0, 1), today, calendar), "January 2027");
    EXPECT_EQ(WidgetMonthLayout::title(at(calendar, 1999, 12, 31), today, calendar), "December 1999");
    // A locale's own stand-alone names are used as given.
    const WidgetCalendar german(SignalKit::MarketTimeZone::utc(), monday,
                                {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
                                 "Oktober", "November", "Dezember"},
                                {"S", "M", "D", "M", "D", "F", "S"});
    EXPECT_EQ(WidgetMonthLayout::title(at(german, 2026, 3, 4), at(german, 2026, 1, 1), german), "März");
    // A calendar with fewer month names than months has no name for the rest.
    const WidgetCalendar shortNames(SignalKit::MarketTimeZone::utc(), sunday, {"One", "Two"}, {});
    EXPECT_EQ(WidgetMonthLayout::title(at(shortNames, 2026, 5, 4), at(shortNames, 2026, 1, 1), shortNames), "");
    // May is the fifth month and only two names are given, so the name is empty. Outside today's
    // year the title is then the bare year, without a leading space.
    EXPECT_EQ(WidgetMonthLayout::title(at(shortNames, 2025, 5, 4), at(shortNames, 2026, 1, 1), shortNames), "2025");
}

// Symbols are handed over Sunday first and rotated to the calendar's first weekday. Values out of
// range are clamped to 1 to 7: 0 behaves like Sunday and 9 like Saturday.
TEST(WidgetMonthLayoutTest, LettersStartOnTheFirstWeekday) {
    const std::vector<std::string> symbols{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    struct Row {
        int firstWeekday;
        std::vector<std::string> letters;
    };
    const Row rows[] = {
        {1, {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}},
        {2, {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}},
        {7, {"Sa", "Su", "Mo", "Tu", "We", "Th", "Fr"}},
        {0, {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}},
        {9, {"Sa", "Su", "Mo", "Tu", "We", "Th", "Fr"}},
    };
    for (const auto& row : rows) {
        const WidgetCalendar calendar(SignalKit::MarketTimeZone::utc(), row.firstWeekday, {}, symbols);
        EXPECT_EQ(WidgetMonthLayout::letters(calendar), row.letters) << row.firstWeekday;
    }
}

TEST(WidgetMonthLayoutTest, ItemLimitsRowHeightAndSpokenTexts) {
    using WidgetMonthLayout::TileWidth;
    EXPECT_EQ(WidgetMonthLayout::itemLimit(TileWidth::narrow, false), 0u);
    EXPECT_EQ(WidgetMonthLayout::itemLimit(TileWidth::standard, false), 3u);
    // Setting the flag costs the standard tile one item, 2 where it has 3 without it.
    EXPECT_EQ(WidgetMonthLayout::itemLimit(TileWidth::standard, true), 2u);
    EXPECT_EQ(WidgetMonthLayout::itemLimit(TileWidth::fullRow, true), 4u);

    // Five rows have four gaps of 2 between them: (110 - 8) / 5 = 20.4. Zero rows return the full
    // height without dividing, and six rows in 30 would be 20 / 6, so the minimum of 8 applies.
    EXPECT_DOUBLE_EQ(WidgetMonthLayout::rowHeight(110, 5), 20.4);
    EXPECT_DOUBLE_EQ(WidgetMonthLayout::rowHeight(110, 0), 110);
    EXPECT_DOUBLE_EQ(WidgetMonthLayout::rowHeight(30, 6), 8);
    // The disc follows the given size up to a cap of 28: 40 is cut to 28, while 12 stays 12.
    EXPECT_DOUBLE_EQ(WidgetMonthLayout::todayDiscDiameter(40), 28);
    EXPECT_DOUBLE_EQ(WidgetMonthLayout::todayDiscDiameter(12), 12);

    // Parts are joined by a full stop and a space, and absent ones leave no separator behind, as
    // the next check shows.
    EXPECT_EQ(WidgetMonthLayout::tileAccessibilityLabel(std::string("14"), "trading days", std::string("2 left"),
                                                        std::string("FOMC on Wednesday")),
              "14 trading days. 2 left. FOMC on Wednesday");
    EXPECT_EQ(WidgetMonthLayout::tileAccessibilityLabel(std::nullopt, "trading days", std::nullopt, std::nullopt),
              "trading days");
    EXPECT_EQ(WidgetMonthLayout::itemAccessibilityLabel({"a", "CPI print", "8:30", {}, true}),
              "CPI print, 8:30, overdue");
    EXPECT_EQ(WidgetMonthLayout::itemAccessibilityLabel({"a", "CPI print", "8:30", {}, false}), "CPI print, 8:30");
    EXPECT_EQ(WidgetMonthLayout::dayAccessibilityLabel("Friday, July 31", std::string("Expiry")),
              "Friday, July 31: Expiry");
    EXPECT_EQ(WidgetMonthLayout::dayAccessibilityLabel("Friday, July 31", std::nullopt), "Friday, July 31");
}

// One letter per cell: S streak, A active, M missed, P pending, U upcoming, ? unknown.
std::string kinds(const std::vector<WidgetStreakCell>& week) {
    std::string text;
    for (const auto& cell : week) {
        switch (cell.kind) {
        case Kind::streak: text += 'S'; break;
        case Kind::active: text += 'A'; break;
        case Kind::missed: text += 'M'; break;
        case Kind::pending: text += 'P'; break;
        case Kind::upcoming: text += 'U'; break;
        case Kind::unknown: text += '?'; break;
        }
    }
    return text;
}

TEST(WidgetStreakCalendarTest, ClassesEveryDayOfTheCurrentWeek) {
    const auto calendar = newYork();
    // Wednesday 30 December 2026, late in the evening; the week runs Sunday
    // 27 December to Saturday 2 January.
    const auto today = at(calendar, 2026, 12, 30, 23, 30);
    // One minute before midnight: an active instant counts for its local day whatever the time.
    const std::set<Clock::Instant> lateMonday{at(calendar, 2026, 12, 28, 23, 59)};
    const std::set<Clock::Instant> mondayAndToday{at(calendar, 2026, 12, 28), at(calendar, 2026, 12, 30, 0, 5)};
    struct Row {
        const char* name;
        std::optional<int> streak;
        bool activeToday;
        std::set<Clock::Instant> active;
        const char* expected;
    };
    // Today is index 3. A streak of 3 covers Monday to Wednesday if today is active, and Sunday to
    // Tuesday with today pending if not. Streak days win over active ones. An unknown streak
    // leaves the days up to today unknown, even the active Monday, and 40 days fill just the cells
    // shown.
    const Row rows[] = {
        {"unknown streak", std::nullopt, false, lateMonday, "????UUU"},
        {"no streak: active, missed, pending", 0, false, lateMonday, "MAMPUUU"},
        {"negative streak counts as none", -2, false, lateMonday, "MAMPUUU"},
        {"three days ending today", 3, true, {}, "MSSSUUU"},
        {"three days ending yesterday", 3, false, {}, "SSSPUUU"},
        {"today active outside the streak", 3, false, {at(calendar, 2026, 12, 30, 7)}, "SSSAUUU"},
        {"streak days stay streak when active", 1, true, mondayAndToday, "MAMSUUU"},
        {"longer than the grid", 40, true, {}, "SSSSUUU"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto weeks = WidgetStreakCalendar::weeks(row.streak, row.activeToday, row.active, 1, today, calendar);
        ASSERT_EQ(weeks.size(), 1u);
        EXPECT_EQ(kinds(weeks[0]), row.expected);
        EXPECT_EQ(calendar.day(weeks[0][0].date), ymd(2026, 12, 27));
        EXPECT_TRUE(weeks[0][3].isToday);
        EXPECT_EQ(std::count_if(weeks[0].begin(), weeks[0].end(), [](const auto& c) { return c.isToday; }), 1);
    }
}

TEST(WidgetStreakCalendarTest, StreakRunsAcrossMonthAndYearEnds) {
    const auto calendar = newYork(monday);
    // Saturday 2 January 2027; with Monday weeks the last row is 28 Dec - 3 Jan.
    const auto today = at(calendar, 2027, 1, 2, 9);
    // Nine days ending on 2 January begin on 25 December, a Friday. That is index 4 of the third
    // row, giving three streak cells there and six in the last row before the upcoming Sunday.
    const auto weeks = WidgetStreakCalendar::weeks(9, true, {}, 4, today, calendar);
    ASSERT_EQ(weeks.size(), 4u);
    EXPECT_EQ(calendar.day(weeks[0][0].date), ymd(2026, 12, 7));
    EXPECT_EQ(kinds(weeks[0]), "MMMMMMM");
    EXPECT_EQ(kinds(weeks[1]), "MMMMMMM");
    EXPECT_EQ(kinds(weeks[2]), "MMMMSSS");
    EXPECT_EQ(kinds(weeks[3]), "SSSSSSU");

    const auto runs = WidgetStreakCalendar::runs(weeks, 20);
    ASSERT_EQ(runs.size(), 2u);
    // The earlier bar continues into the next week: square-ish bottom corners;
    // the later bar continues from it: square-ish top corners.
    EXPECT_EQ(runs[0], (WidgetStreakCalendar::Run{2, 4, 7, Kind::streak, 10, 2}));
    EXPECT_EQ(runs[1], (WidgetStreakCalendar::Run{3, 0, 6, Kind::streak, 2, 10}));
}

TEST(WidgetStreakCalendarTest, RunsJoinOnlyCellsOfOneKind) {
    const auto calendar = newYork();
    // Thursday 31 December 2026: two active days, a gap, then a streak of two
    // ending yesterday; the streak starts a row, but the row before ends missed.
    const auto today = at(calendar, 2026, 12, 31);
    // 29 December is both active and part of the streak, which runs over the 29th and 30th; it
    // must come out as streak.
    const std::set<Clock::Instant> active{at(calendar, 2026, 12, 20), at(calendar, 2026, 12, 21),
                                          at(calendar, 2026, 12, 26), at(calendar, 2026, 12, 29)};
    const auto weeks = WidgetStreakCalendar::weeks(2, false, active, 2, today, calendar);
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_EQ(kinds(weeks[0]), "AAMMMMA");
    EXPECT_EQ(kinds(weeks[1]), "MMSSPUU");
    const auto runs = WidgetStreakCalendar::runs(weeks, 10);
    // Missed, pending and upcoming cells form no run. The lone active Saturday becomes a run from
    // 6 to 7, and with cells of 10 each free end is rounded by 5.
    const std::vector<WidgetStreakCalendar::Run> expected{
        {0, 0, 2, Kind::active, 5, 5},
        {0, 6, 7, Kind::active, 5, 5},
        {1, 2, 4, Kind::streak, 5, 5},
    };
    EXPECT_EQ(runs, expected);
}

TEST(WidgetStreakCalendarTest, NoWeeksWhenNoneAskedOrTheCalendarCannotCount) {
    const auto calendar = newYork();
    // Asking for zero weeks is valid and returns an empty list, even with a known streak.
    EXPECT_TRUE(WidgetStreakCalendar::weeks(3, true, {}, 0, at(calendar, 2026, 6, 1), calendar).empty());
    EXPECT_TRUE(WidgetStreakCalendar::weeks(3, true, {}, 4, Clock::Instant{} + years{40000}, calendar).empty());
}

TEST(WidgetStreakCalendarTest, GeometryAndSpokenLabel) {
    // The cell size is the smaller of two fits, with gaps of 4 and 14 kept above the rows. Height
    // gives (120 - 14 - 3 * 4) / 4 = 23.5 and width (220 - 6 * 4) / 7 = 28, so height decides. The
    // grid is then 188.5 wide and is centred at (220 - 188.5) / 2 = 15.75.
    const auto fits = WidgetStreakCalendar::Geometry::forCanvas(220, 120, 4);
    EXPECT_DOUBLE_EQ(fits.cellSize, 23.5);
    EXPECT_DOUBLE_EQ(fits.originX, 15.75);
    EXPECT_DOUBLE_EQ(fits.columnX(6), 15.75 + 27.5 * 6);
    EXPECT_DOUBLE_EQ(fits.rowY(3), 14 + 27.5 * 3);
    // Here the width decides: (100 - 24) / 7. The cells use it up completely, so the origin is 0.
    const auto byWidth = WidgetStreakCalendar::Geometry::forCanvas(100, 300, 1);
    EXPECT_DOUBLE_EQ(byWidth.cellSize, 76.0 / 7);
    EXPECT_DOUBLE_EQ(byWidth.originX, 0);
    // In 20 pixels the six gaps alone need 24, so the minimum cell size of 4 takes over.
    EXPECT_DOUBLE_EQ(WidgetStreakCalendar::Geometry::forCanvas(20, 20, 4).cellSize, 4);

    EXPECT_EQ(WidgetStreakCalendar::accessibilityLabel(5, "green days", std::string("Best 12")),
              "5 green days. Best 12");
    // A negative count is spoken as given, unlike in the weeks, where it is treated as no streak.
    EXPECT_EQ(WidgetStreakCalendar::accessibilityLabel(-1, "green days", std::nullopt), "-1 green days");
    // Without a count the unit is dropped as well: the note stands alone, and a fixed sentence
    // replaces it when there is none.
    EXPECT_EQ(WidgetStreakCalendar::accessibilityLabel(std::nullopt, "green days", std::string("Sync pending")),
              "Sync pending");
    EXPECT_EQ(WidgetStreakCalendar::accessibilityLabel(std::nullopt, "green days", std::nullopt),
              "Streak not known yet");
}

TEST(WidgetDaysGridTest, WeeksRunFromTheFirstToTheLastRecordedWeek) {
    const auto calendar = newYork();
    // Friday 18 Dec, Wednesday 23 Dec and Saturday 2 Jan: three weeks.
    const std::vector<WidgetDayActivity> days{
        {at(calendar, 2026, 12, 18, 23, 50), 2},
        {at(calendar, 2026, 12, 23, 1), 0},
        {at(calendar, 2026, 12, 23, 20), 4},
        {at(calendar, 2027, 1, 2), 9},
    };
    const auto weeks = WidgetDaysGrid::weeks(days, calendar);
    ASSERT_EQ(weeks.size(), 3u);
    // Writes a week as text, a dot for a day without a record and the level's digit otherwise.
    // Levels stay within 0 to 4, so one character is enough.
    const auto levels = [](const WidgetDaysGrid::Week& week) {
        std::string text;
        for (const auto& cell : week) {
            text += cell ? static_cast<char>('0' + cell->level) : '.';
        }
        return text;
    };
    EXPECT_EQ(levels(weeks[0]), ".....2.");
    // The first entry of a day wins over a later one.
    EXPECT_EQ(levels(weeks[1]), "...0...");
    // The recorded 9 appears as 4 because levels are clamped when the activity is built.
    EXPECT_EQ(levels(weeks[2]), "......4");
}

TEST(WidgetDaysGridTest, OneDayFillsItsWeekdayRowUnderEitherFirstWeekday) {
    for (const int first : {sunday, monday}) {
        const auto calendar = newYork(first);
        const std::vector<WidgetDayActivity> days{{at(calendar, 2026, 3, 11), 3}};
        const auto weeks = WidgetDaysGrid::weeks(days, calendar);
        ASSERT_EQ(weeks.size(), 1u);
        // 11 March 2026 is a Wednesday: index 3 when the week starts on Sunday, index 2 when it
        // starts on Monday.
        const std::size_t wednesday = first == sunday ? 3 : 2;
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(weeks[0][i].has_value(), i == wednesday) << first << " " << i;
        }
    }
}

TEST(WidgetDaysGridTest, WeeksAcrossAClockChangeKeepTheirDays) {
    const auto calendar = newYork();
    // Clocks move forward on Sunday 8 March 2026.
    const std::vector<WidgetDayActivity> days{{at(calendar, 2026, 3, 7, 23), 1}, {at(calendar, 2026, 3, 9, 0, 30), 2},
                                              {at(calendar, 2026, 3, 21, 23, 59), 3}};
    const auto weeks = WidgetDaysGrid::weeks(days, calendar);
    ASSERT_EQ(weeks.size(), 3u);
    EXPECT_EQ(weeks[0][6]->level, 1);
    EXPECT_EQ(weeks[1][1]->level, 2);
    EXPECT_EQ(weeks[2][6]->level, 3);
    EXPECT_TRUE(WidgetDaysGrid::weeks({}, calendar).empty());
}

TEST(WidgetDaysGridTest, LevelsClampAndShade) {
    EXPECT_EQ(WidgetDayActivity({}, -3).level, 0);
    EXPECT_EQ(WidgetDayActivity({}, 9).level, 4);
    EXPECT_EQ(WidgetDayActivity({}, 2).level, 2);
    // Level 0 has no opacity at all, which is different from an opacity of zero. From level 1 on
    // the steps are even, 0.25 + 0.1875 * level, reaching 1.0 at level 4.
    EXPECT_EQ(WidgetDaysGrid::levelOpacity(0), std::nullopt);
    EXPECT_DOUBLE_EQ(*WidgetDaysGrid::levelOpacity(1), 0.4375);
    EXPECT_DOUBLE_EQ(*WidgetDaysGrid::levelOpacity(2), 0.625);
    EXPECT_DOUBLE_EQ(*WidgetDaysGrid::levelOpacity(3), 0.8125);
    EXPECT_DOUBLE_EQ(*WidgetDaysGrid::levelOpacity(4), 1.0);
}

} // namespace
} // namespace PeloxPatternKit
