// Date axes tick and read in New York time whatever the machine's zone:
// intraday times, days, months and years as the range needs, with clock
// changes honoured.
#include "ChartKit/Axes/DateTicks.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace {

using ChartKit::DateTickStep;
using ChartKit::DateTickUnit;

// Month names and the AM/PM form come from this locale, so the expected labels do not depend on
// the machine's settings.
const QLocale english(QLocale::English, QLocale::UnitedStates);

// Seconds of a New York wall-clock time.
double newYork(int year, int month, int day, int hour = 0, int minute = 0) {
    // The zone supplies the offset for the date: 9:30 on 10 March 2025 is summer time, four hours
    // behind UTC, and so becomes 13:30 UTC.
    return static_cast<double>(
        QDateTime(QDate(year, month, day), QTime(hour, minute), ChartKit::newYorkTimeZone()).toSecsSinceEpoch());
}

// States an expected instant without going through New York's rules, so the clock-change tests do
// not rely on the conversion they check.
double utc(int year, int month, int day, int hour, int minute = 0) {
    return static_cast<double>(QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc())
                                   .toSecsSinceEpoch());
}

// Locale data may separate the time from AM/PM with a no-break space.
QString plain(QString text) {
    return text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
}

// Labels in tick order, with plain spaces, as standard strings that compare directly with the
// expected lists.
std::vector<std::string> labels(const ChartKit::DateTicks& ticks) {
    std::vector<std::string> result;
    for (const ChartKit::DateTick& tick : ticks.ticks) {
        result.push_back(plain(tick.label).toStdString());
    }
    return result;
}

std::vector<double> positions(const ChartKit::DateTicks& ticks) {
    std::vector<double> result;
    for (const ChartKit::DateTick& tick : ticks.ticks) {
        result.push_back(tick.seconds);
    }
    return result;
}

// One range and the outcome expected for it. Both ends are seconds since the epoch, and the labels
// are the complete list in order, so an extra or a missing tick fails too.
struct Case {
    std::string name;
    double from;
    double to;
    int desired;
    DateTickStep step;
    std::vector<std::string> labels;
};

// The cases also fix how labels read: midnight shows its date instead of a time, and among months
// only the first tick and January carry the year. Ticks start at the first round time inside the
// range, so a day from 9:30 begins at 10:00 and a week from Monday morning begins on Tuesday.
std::vector<Case> cases() {
    return {
        {"a trading day", newYork(2025, 3, 10, 9, 30), newYork(2025, 3, 10, 16), 8, {DateTickUnit::hour, 1},
         {"10:00 AM", "11:00 AM", "12:00 PM", "1:00 PM", "2:00 PM", "3:00 PM", "4:00 PM"}},
        {"the first hour", newYork(2025, 3, 10, 9, 30), newYork(2025, 3, 10, 10, 30), 8, {DateTickUnit::minute, 10},
         {"9:30 AM", "9:40 AM", "9:50 AM", "10:00 AM", "10:10 AM", "10:20 AM", "10:30 AM"}},
        {"the spring clock change skips 2 AM", newYork(2025, 3, 9), newYork(2025, 3, 9, 6), 8,
         {DateTickUnit::hour, 1}, {"Mar 9", "1:00 AM", "3:00 AM", "4:00 AM", "5:00 AM", "6:00 AM"}},
        {"a trading week", newYork(2025, 3, 3, 9, 30), newYork(2025, 3, 7, 16), 8, {DateTickUnit::day, 1},
         {"Mar 4", "Mar 5", "Mar 6", "Mar 7"}},
        {"half a year", newYork(2024, 11, 15), newYork(2025, 6, 1), 8, {DateTickUnit::month, 1},
         {"Dec 2024", "Jan 2025", "Feb", "Mar", "Apr", "May", "Jun"}},
        {"a quarter century", newYork(2000, 1, 1), newYork(2025, 1, 1), 6, {DateTickUnit::year, 5},
         {"2000", "2005", "2010", "2015", "2020", "2025"}},
    };
}

TEST(DateTicks, TicksSitOnRoundNewYorkTimesForTheRange) {
    for (const Case& c : cases()) {
        const ChartKit::DateTicks ticks = ChartKit::dateTicks(c.from, c.to, c.desired, ChartKit::newYorkTimeZone(), english);
        EXPECT_EQ(ticks.step, c.step) << c.name;
        EXPECT_EQ(labels(ticks), c.labels) << c.name;
        // Both ends belong to the range: the trading day has a tick at its very end, 4:00 PM, and
        // the quarter century one at its very start.
        for (const double seconds : positions(ticks)) {
            EXPECT_GE(seconds, c.from) << c.name;
            EXPECT_LE(seconds, c.to) << c.name;
        }
    }
}

TEST(DateTicks, TheMachinesTimeZoneChangesNothing) {
    // Kept so that the process gets its zone back; later tests in the same run would otherwise see
    // Tokyo.
    const QByteArray previous = qgetenv("TZ");
    std::vector<std::vector<double>> before;
    std::vector<std::vector<std::string>> beforeLabels;
    for (const Case& c : cases()) {
        const auto ticks = ChartKit::dateTicks(c.from, c.to, c.desired, ChartKit::newYorkTimeZone(), english);
        before.push_back(positions(ticks));
        beforeLabels.push_back(labels(ticks));
    }
    qputenv("TZ", "Asia/Tokyo");
    // Makes the C library take up the changed variable; setting it alone need not affect
    // conversions at once.
    tzset();
    std::vector<std::vector<double>> after;
    std::vector<std::vector<std::string>> afterLabels;
    // cases() is called again on purpose: the range ends are then also computed under the other
    // zone, and must come out the same.
    for (const Case& c : cases()) {
        const auto ticks = ChartKit::dateTicks(c.from, c.to, c.desired, ChartKit::newYorkTimeZone(), english);
        after.push_back(positions(ticks));
        afterLabels.push_back(labels(ticks));
    }
    // Taken while the Tokyo zone is still set. 13:35 UTC is 9:35 in New York but 22:35 in Tokyo,
    // so a text in the machine's zone would differ.
    const QString readOut = plain(ChartKit::dateTimeText(utc(2025, 3, 10, 13, 35), ChartKit::newYorkTimeZone(), english));
    // A null value means the variable was not set at all, which differs from set but empty, so it
    // is removed again instead of being written back.
    if (previous.isNull()) {
        qunsetenv("TZ");
    } else {
        qputenv("TZ", previous);
    }
    tzset();
    EXPECT_EQ(after, before);
    EXPECT_EQ(afterLabels, beforeLabels);
    EXPECT_EQ(readOut, QStringLiteral("Mar 10, 9:35 AM"));
}

TEST(DateTicks, ClockChangesKeepTicksAnHourApartInRealTime) {
    // Spring: 1 AM EST is 06:00 UTC and 3 AM EDT 07:00 UTC.
    const auto spring = ChartKit::dateTicks(newYork(2025, 3, 9), newYork(2025, 3, 9, 6), 8,
                                            ChartKit::newYorkTimeZone(), english);
    ASSERT_GE(spring.ticks.size(), 3u);
    // Tick 0 is midnight, 05:00 UTC. The next two are one real hour apart although their labels
    // jump from 1 AM to 3 AM.
    EXPECT_EQ(spring.ticks[1].seconds, utc(2025, 3, 9, 6));
    EXPECT_EQ(spring.ticks[2].seconds, utc(2025, 3, 9, 7));

    // Autumn: 1 AM happens twice; its tick is the first (EDT, 05:00 UTC), and
    // 2 AM EST follows two hours later.
    const auto autumn = ChartKit::dateTicks(newYork(2025, 11, 2), utc(2025, 11, 2, 9), 8,
                                            ChartKit::newYorkTimeZone(), english);
    // Five real hours, from 04:00 to 09:00 UTC, give five ticks and not six, because the second 1
    // AM, at 06:00 UTC, gets none.
    EXPECT_EQ(labels(autumn), (std::vector<std::string>{"Nov 2", "1:00 AM", "2:00 AM", "3:00 AM", "4:00 AM"}));
    ASSERT_GE(autumn.ticks.size(), 3u);
    EXPECT_EQ(autumn.ticks[1].seconds, utc(2025, 11, 2, 5));
    EXPECT_EQ(autumn.ticks[2].seconds, utc(2025, 11, 2, 7));
}

TEST(DateTicks, TheStepIsTheSmallestGivingFewerTicksThanDesired) {
    struct StepCase {
        double seconds;
        int desired;
        DateTickStep expected;
    };
    // The limit is strict. Two days in steps of 6 hours would make 8 ticks, which is not fewer
    // than 8, so 12 hours with 4 is expected. In the last row no step can give fewer than 0 ticks,
    // and the one-minute step is still the answer.
    const std::vector<StepCase> steps{
        {300, 8, {DateTickUnit::minute, 1}},
        {3600, 8, {DateTickUnit::minute, 10}},
        {2 * 86400, 8, {DateTickUnit::hour, 12}},
        {40 * 86400, 8, {DateTickUnit::week, 1}},
        {3 * 365 * 86400, 8, {DateTickUnit::month, 6}},
        {200 * 365.25 * 86400, 8, {DateTickUnit::year, 50}},
        {1, 0, {DateTickUnit::minute, 1}},
    };
    for (const StepCase& c : steps) {
        EXPECT_EQ(ChartKit::dateTickStep(c.seconds, c.desired), c.expected) << c.seconds;
    }
}

TEST(DateTicks, RangesThatAreEmptyOrNotNumbersHaveNoTicks) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double day = newYork(2025, 3, 10);
    // The ends are reversed here, 100 seconds apart. The next two need a check of their own, since
    // a comparison with NaN is false and an infinite end would never be reached by stepping.
    EXPECT_TRUE(ChartKit::dateTicks(day + 100, day, 8).ticks.empty());
    EXPECT_TRUE(ChartKit::dateTicks(nan, day, 8).ticks.empty());
    EXPECT_TRUE(ChartKit::dateTicks(day, inf, 8).ticks.empty());
    EXPECT_TRUE(ChartKit::dateTimeText(nan).isEmpty());
}

} // namespace
