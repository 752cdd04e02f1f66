/*
 * Checks the functions that turn raw admin records into what the console displays: cards, badges,
 * filtered lists, counts and times. The current instant, time zone and locale are passed in where
 * a result depends on them, so no test relies on the machine's own clock or settings. Many cases
 * sit on either side of a limit, which pins down whether the limit itself is included. A recurring
 * rule is that a figure without a source shows the no-data text or an empty badge and not an
 * invented number.
 */
#include "PeloxAdminKit/Console/AdminFigures.h"
#include "PeloxAdminKit/Console/AdminRequests.h"

#include "platform/Coding/Iso8601.h"

#include <gtest/gtest.h>

using namespace PeloxAdminKit;

namespace {

// Calling value() on a failed parse throws, so a mistyped literal fails its test at once and does
// not pass on as a wrong time.
Clock::Instant figureTime(const char* text) {
    return Coding::parseIso8601(text, Coding::FractionalSeconds::allowed).value();
}

// Each entry gets a new id. The time may be left out where a test looks only at level, category or
// text.
SystemLogEntry figureEntry(LogLevel level, const char* category, const char* message, Clock::Instant at = {}) {
    SystemLogEntry entry;
    entry.id = QUuid::createUuid();
    entry.level = level;
    entry.category = QString::fromLatin1(category);
    entry.message = QString::fromLatin1(message);
    entry.timestamp = at;
    return entry;
}

} // namespace

TEST(AdminFigures, TrendBadgesShowOnlyAPositiveChange) {
    // The sign comes from the direction and the number must be above zero: down by 5 gives -5%,
    // while down by -3 gives nothing and does not turn into a rise. Values over 100 are not
    // capped.
    const std::pair<Trend, const char*> cases[] = {{Trend::up(12), "+12%"}, {Trend::down(5), "-5%"},  {Trend::up(150), "+150%"},
                                                   {Trend::up(0), ""},      {Trend::down(-3), ""},   {Trend::neutral(), ""}};
    for (const auto& [trend, text] : cases) {
        EXPECT_EQ(trendBadgeText(trend), QString::fromLatin1(text));
    }
}

TEST(AdminFigures, OverviewCardsShowTheBackEndsFiguresWithoutAFixedTrend) {
    const auto now = figureTime("2026-03-01T12:00:00Z");
    // Default figures stand for a console that has loaded nothing yet: health starts at 100%, the
    // API reads Unknown in gray, and the last sync reads Never.
    AdminStats fresh;
    const auto before = overviewStatCards(fresh, now);
    ASSERT_EQ(before.size(), 6u);
    EXPECT_EQ(before[0].value, QStringLiteral("0"));
    EXPECT_EQ(trendBadgeText(before[0].trend), QString());
    EXPECT_EQ(before[2].value, QStringLiteral("Unknown"));
    EXPECT_EQ(before[2].color, AdminColor::gray);
    EXPECT_EQ(before[3].value, QStringLiteral("100%"));
    EXPECT_EQ(before[4].color, AdminColor::gray);
    EXPECT_EQ(before[5].value, QStringLiteral("Never"));
    for (const auto& card : before) {
        EXPECT_EQ(trendBadgeText(card.trend), QString()) << card.title.toStdString();
    }
    struct Case {
        int health;
        qint64 errors;
        Trend::Direction healthTrend;
        AdminColor errorColor;
        Trend::Direction errorTrend;
    };
    // The two rows straddle both limits. Health of 94 points down and 95 points up; a single error
    // turns the card red with a downward trend, while zero errors leaves it gray and neutral.
    const Case cases[] = {{94, 1, Trend::Direction::down, AdminColor::red, Trend::Direction::down},
                          {95, 0, Trend::Direction::up, AdminColor::gray, Trend::Direction::neutral}};
    for (const auto& c : cases) {
        AdminStats stats;
        stats.systemHealth = c.health;
        stats.errorCount = c.errors;
        stats.apiStatus = APIStatus::connected;
        // The age is worked out against the instant passed in, so five minutes before it reads
        // exactly as 5 minutes ago.
        stats.lastSync = now - std::chrono::minutes(5);
        const auto cards = overviewStatCards(stats, now);
        EXPECT_EQ(cards[3].trend.direction, c.healthTrend);
        EXPECT_EQ(cards[4].color, c.errorColor);
        EXPECT_EQ(cards[4].trend.direction, c.errorTrend);
        EXPECT_EQ(cards[2].color, AdminColor::green);
        EXPECT_EQ(cards[5].value, QStringLiteral("5 minutes ago"));
    }
}

TEST(AdminFigures, DatabaseCardsSumTheCountsAndHaveNoMadeUpSize) {
    DatabaseStats stats;
    auto cards = databaseCards(stats);
    EXPECT_EQ(cards[0].value, QStringLiteral("0"));
    EXPECT_EQ(cards[1].value, QStringLiteral("0"));
    EXPECT_EQ(cards[2].value, noDataText());
    // The first card counts tables, here 2, and the second adds their rows: 1234567 + 1 = 1234568,
    // written without digit grouping. The third had no data to show even before this.
    stats.tables = {{QUuid::createUuid(), "a", 1234567, 0, {}}, {QUuid::createUuid(), "b", 1, 0, {}}};
    cards = databaseCards(stats);
    EXPECT_EQ(cards[0].value, QStringLiteral("2"));
    EXPECT_EQ(cards[1].value, QStringLiteral("1234568"));
}

TEST(AdminFigures, FlagCategoriesSortByUnicodeAndFilterExactly) {
    std::vector<FeatureFlag> flags;
    // The repeated beta must collapse into one category but still count as two flags when
    // filtered.
    for (const auto* category : {"beta", "Alpha", "Zeta", "beta", "general"}) {
        FeatureFlag flag;
        flag.id = QUuid::createUuid();
        flag.category = QString::fromLatin1(category);
        flags.push_back(flag);
    }
    // Capitals sort before small letters, so Zeta comes ahead of beta, where an alphabetical sort
    // ignoring case would reverse them. All is put in front and is there even without flags.
    EXPECT_EQ(flagCategories(flags), (QStringList{"All", "Alpha", "Zeta", "beta", "general"}));
    EXPECT_EQ(flagCategories({}), QStringList{"All"});
    EXPECT_EQ(filteredFlags(flags, QStringLiteral("beta")).size(), 2u);
    // Case matters here, unlike in the log search: General does not find general.
    EXPECT_EQ(filteredFlags(flags, QStringLiteral("General")).size(), 0u);
    EXPECT_EQ(filteredFlags(flags, QStringLiteral("All")).size(), 5u);
}

TEST(AdminFigures, LogSearchLevelAndCountsFollowTheirRules) {
    const std::vector<SystemLogEntry> logs{figureEntry(LogLevel::info, "Auth", "User authentication successful"),
                                           figureEntry(LogLevel::warning, "API", "Rate limit approaching threshold"),
                                           figureEntry(LogLevel::error, "Database", "Connection timeout occurred")};
    struct Case {
        const char* search;
        std::optional<LogLevel> level;
        size_t expected;
    };
    // Search ignores case and is not trimmed: one space is found in all three messages, two spaces
    // in none. Search and level must both match, so auth combined with the error level finds
    // nothing, because the only auth entry is an info one.
    const Case cases[] = {{"", std::nullopt, 3},        {"auth", std::nullopt, 1}, {"TIMEOUT", std::nullopt, 1},
                          {"", LogLevel::error, 1},     {"auth", LogLevel::error, 0}, {" ", std::nullopt, 3},
                          {"  ", std::nullopt, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(filteredLogs(logs, QString::fromLatin1(c.search), c.level).size(), c.expected) << c.search;
    }
    // No level means the total over all levels.
    EXPECT_EQ(levelCount(logs, std::nullopt), 3);
    EXPECT_EQ(levelCount(logs, LogLevel::info), 1);
    EXPECT_EQ(levelCount(logs, LogLevel::debug), 0);
    EXPECT_EQ(sortedMetadataKeys({{"b", "1"}, {"A", "2"}, {"a", "3"}}), (QStringList{"A", "a", "b"}));
    // The estimate is a flat amount per entry: 3 x 500 = 1500 with the flag set and 3 x 200 = 600
    // without it.
    EXPECT_EQ(estimatedExportBytes(3, true), 1500);
    EXPECT_EQ(estimatedExportBytes(3, false), 600);
}

TEST(AdminFigures, LogTimesAreTheTimeOfDayWithSecondsInTheLocaleAndZone) {
    const QTimeZone kolkata("Asia/Kolkata");
    const QTimeZone newYork("America/New_York");
    // New York is four hours behind UTC on this date, as summer time has begun, giving 15:57:04.
    // Kolkata is five and a half hours ahead, giving 01:27:04 on the next day, which the text does
    // not reveal.
    const auto at = figureTime("2026-03-10T19:57:04Z");
    struct Case {
        const char* name;
        QTimeZone zone;
        QLocale locale;
        const char* expected;
    };
    const Case cases[] = {
        {"English, 12 hours", newYork, QLocale(QLocale::English, QLocale::UnitedStates), "3:57:04 PM"},
        {"the C locale reads as English", newYork, QLocale::c(), "3:57:04 PM"},
        {"German, 24 hours", newYork, QLocale(QLocale::German, QLocale::Germany), "15:57:04"},
        {"the zone named, no date", kolkata, QLocale(QLocale::German, QLocale::Germany), "01:27:04"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(logTimeText(at, c.zone, c.locale), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(AdminFigures, DateRangesAreInclusiveAndTodayStartsAtLocalMidnight) {
    const QTimeZone kolkata("Asia/Kolkata");
    const auto now = figureTime("2026-03-10T12:00:00Z"); // 17:30 in Kolkata
    const auto midnight = figureTime("2026-03-09T18:30:00Z");
    // The entries sit at the edges: local midnight itself, one second before it, exactly 7 x 86400
    // = 604800 seconds ago, and one second more than 30 days ago.
    const std::vector<SystemLogEntry> logs{
        figureEntry(LogLevel::info, "a", "midnight", midnight), figureEntry(LogLevel::info, "a", "before", midnight - std::chrono::seconds(1)),
        figureEntry(LogLevel::info, "a", "week", now - std::chrono::seconds(604800)),
        figureEntry(LogLevel::info, "a", "old", now - std::chrono::seconds(2592001))};
    EXPECT_EQ(logsInRange(logs, LogDateRange::all, now, kolkata).size(), 4u);
    // Only the midnight entry is from today. Using the UTC day would give a different start, since
    // Kolkata's midnight falls at 18:30 UTC on the day before.
    EXPECT_EQ(logsInRange(logs, LogDateRange::today, now, kolkata).size(), 1u);
    // The entry exactly one week old still counts, which gives 3; the month adds none, because the
    // oldest entry misses it by a second.
    EXPECT_EQ(logsInRange(logs, LogDateRange::week, now, kolkata).size(), 3u);
    EXPECT_EQ(logsInRange(logs, LogDateRange::month, now, kolkata).size(), 3u);
}

TEST(AdminFigures, DetailFiguresWithoutASourceSayNoData) {
    AdminStats none;
    for (const auto& figure : realTimeMetrics(none)) {
        EXPECT_EQ(figure.value, noDataText()) << figure.title.toStdString();
        EXPECT_EQ(trendBadgeText(figure.trend), QString());
    }
    for (const auto& service : serviceStatuses(none)) {
        EXPECT_EQ(service.status, ServiceStatus::unknown);
    }
    EXPECT_TRUE(activeAlerts(none).empty());
    for (const auto& figure : analyticsCards(none)) {
        EXPECT_EQ(figure.value, noDataText());
        EXPECT_TRUE(figure.change.isEmpty());
    }
    // Now there are sources: a connected API makes the first service operational, a 45 ms round
    // trip counts as healthy, and 12 errors raise a single alert.
    AdminStats measured;
    measured.apiStatus = APIStatus::connected;
    measured.roundTripMilliseconds = 45;
    measured.errorCount = 12;
    measured.totalRecords = 45678;
    EXPECT_EQ(serviceStatuses(measured).front().status, ServiceStatus::operational);
    EXPECT_EQ(performanceFigures(measured).front().isHealthy, true);
    // No verdict is different from unhealthy: a figure that was not measured leaves this empty and
    // not false.
    EXPECT_EQ(performanceFigures(measured)[1].isHealthy, std::nullopt);
    ASSERT_EQ(activeAlerts(measured).size(), 1u);
    EXPECT_EQ(activeAlerts(measured).front().severity, AlertSeverity::error);
    // A failing API needs no counted errors to raise an alert, and its alert is critical, above
    // the error severity used for logged errors.
    AdminStats failing;
    failing.apiStatus = APIStatus::error;
    EXPECT_EQ(serviceStatuses(failing).front().status, ServiceStatus::down);
    EXPECT_EQ(activeAlerts(failing).front().severity, AlertSeverity::critical);
    EXPECT_TRUE(isRisingChange(QStringLiteral("+234")));
    EXPECT_FALSE(isRisingChange(QStringLiteral("5%")));
}

TEST(AdminFigures, NewUsersTodayCountTheNewestProfilesOfTheLocalDay) {
    const QTimeZone utc = QTimeZone::utc();
    const auto now = figureTime("2026-03-10T12:00:00Z");
    AdminStats stats;
    stats.activeUsers = 8;
    std::vector<AdminUser> users;
    // With now at 12:00 UTC the profiles date from 11:00, 01:00 and 23:00 the day before, so two
    // of the three fall on today.
    for (const auto& at : {now - std::chrono::hours(1), now - std::chrono::hours(11), now - std::chrono::hours(13)}) {
        AdminUser user;
        user.createdAt = at;
        users.push_back(user);
    }
    const auto figures = userAnalytics(stats, users, now, utc);
    EXPECT_EQ(figures.front().value, QStringLiteral("2"));
    // The share is taken of the active users: 2 of 8 is 25 percent.
    EXPECT_DOUBLE_EQ(figures.front().percentage.value(), 25.0);
    EXPECT_EQ(figures[1].value, noDataText());
    // An empty list is read as not loaded, so it gives the no-data text and not a zero.
    EXPECT_EQ(userAnalytics(stats, {}, now, utc).front().value, noDataText());
}

TEST(AdminFigures, SystemHealthThresholds) {
    // The limits are inclusive: up to 5 errors keeps 100, 6 to 10 gives 95, and from 11 on it is
    // 85.
    const std::pair<qint64, int> cases[] = {{0, 100}, {5, 100}, {6, 95}, {10, 95}, {11, 85}};
    for (const auto& [errors, health] : cases) {
        EXPECT_EQ(systemHealth(errors), health) << errors;
    }
}
