// The table cells: relative due texts (whole 24-hour periods, also across a
// change of the clocks), date lines and colours, currency text in the
// user's locale with a dash when it cannot be written, badges and lines.
#include "PeloxComponents/ComponentRegistry/TableCells.h"
#include "PeloxComponents/PlatformDesign/AppleDesignSystem.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QFontMetricsF>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace PeloxComponents;
namespace Colors = AppleDesignSystem::SystemColors;

// The count comes from elapsed seconds divided by 86400 and cut towards zero, not from calendar
// days. 23 hours after 10:30 is already the next date, yet still reads "Today", as does 86399
// seconds; 25 hours is 90000 seconds and gives 1.
TEST(TableDateCell, RelativeTextCountsWhole24HourPeriods) {
    const QDateTime now(QDate(2026, 3, 4), QTime(10, 30), Qt::UTC);
    struct Case {
        qint64 seconds;
        const char* expected;
    };
    const Case cases[] = {
        {23 * 3600, "Today"}, {-10 * 3600, "Today"},       {25 * 3600, "1d left"},
        {-25 * 3600, "1d overdue"}, {0, "Today"},          {86400, "1d left"},
        {-86400, "1d overdue"},     {86399, "Today"},      {40 * 86400 + 5, "40d left"},
        {-400 * 86400, "400d overdue"},
    };
    for (const auto& testCase : cases) {
        // The offset is streamed so that a failure names the row of the table it came from.
        EXPECT_EQ(relativeDueText(now.addSecs(testCase.seconds), now), testCase.expected) << testCase.seconds;
    }
}

TEST(TableDateCell, ADaylightSavingChangeDoesNotShiftTheCount) {
    const QTimeZone berlin("Europe/Berlin");
    // Without time zone data the zone is invalid and the dates below would prove nothing, so the
    // test stops here.
    ASSERT_TRUE(berlin.isValid());
    // 29 March 2026: clocks go from 02:00 to 03:00; midnight to midnight is 23 hours.
    const QDateTime before(QDate(2026, 3, 29), QTime(0, 0), berlin);
    const QDateTime after(QDate(2026, 3, 30), QTime(0, 0), berlin);
    // The two midnights are 82800 seconds apart, less than 86400, so no whole day has passed
    // although the date has changed.
    EXPECT_EQ(wholeDaysBetween(before, after), 0);
    EXPECT_EQ(relativeDueText(after, before), "Today");
    // One more hour makes exactly 86400 seconds, the smallest distance that counts as a day.
    EXPECT_EQ(relativeDueText(after.addSecs(3600), before), "1d left");
    // Backwards the distance is -82800 seconds. Cutting towards zero gives 0, where rounding down
    // would give -1 and an overdue text.
    EXPECT_EQ(wholeDaysBetween(after, before), 0);
}

// The first flag asks for the second, relative line; the second flag alone picks the error colour.
// The wording of the relative line comes from the date, so text and colour can disagree.
TEST(TableDateCell, LinesAndColoursFollowTheDateAndTheOverdueFlagAlone) {
    const QDateTime now(QDate(2026, 3, 4), QTime(10, 30), Qt::UTC);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const ThemeColor error = AppleDesignSystem::SystemPalette::red();

    // Both flags are set on purpose: a missing date must win over them and leave a single dash
    // line.
    const auto none = dateCellLines(std::nullopt, true, true, now, english);
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].text, "—");
    EXPECT_EQ(none[0].color, Colors::tertiaryLabel()) << "no date is never shown as overdue";

    const QDateTime due = now.addSecs(3 * 86400);
    const auto future = dateCellLines(due, true, true, now, english);
    // The lines are read by index below, so a wrong count has to end the test first.
    ASSERT_EQ(future.size(), 2);
    // The abbreviated date style every screen shows.
    EXPECT_EQ(future[0].text, english.toString(due.toLocalTime().date(), QStringLiteral("MMM d, yyyy")));
    EXPECT_EQ(future[0].font, FontRole::caption);
    EXPECT_EQ(future[0].color, error);
    EXPECT_EQ(future[1].text, "3d left");
    EXPECT_EQ(future[1].font, FontRole::caption2);
    EXPECT_EQ(future[1].color, error) << "a future date marked overdue is drawn as overdue";

    // The date has passed but the flag is off, so the text says overdue while both lines keep
    // their ordinary label colours.
    const auto past = dateCellLines(now.addSecs(-2 * 86400), true, false, now, english);
    EXPECT_EQ(past[0].color, Colors::secondaryLabel());
    EXPECT_EQ(past[1].text, "2d overdue");
    EXPECT_EQ(past[1].color, Colors::tertiaryLabel());

    // With the relative flag off only the date line remains.
    EXPECT_EQ(dateCellLines(due, false, false, now, english).size(), 1);
}

TEST(TableCurrencyCell, WritesTheLocalesMoneyAndADashWhenItCannot) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale indian(QLocale::English, QLocale::India);
    struct Case {
        std::optional<double> amount;
        QLocale locale;
        // No value here means that the amount cannot be written, which the cell shows as a dash.
        std::optional<QString> expected;
    };
    // Expected texts come from toCurrencyString where sign placement or digit grouping is left to
    // Qt's locale data, and are spelled out elsewhere. The C locale must give the dollar form, and
    // NaN and infinity count as unwritable just like a missing amount.
    const Case cases[] = {
        {1234.5, american, "$1,234.50"},
        {0, american, "$0.00"},
        {-12.25, american, american.toCurrencyString(-12.25)},
        {1234.5, german, QStringLiteral("1.234,50\u00A0€")},
        {1234567.0, indian, indian.toCurrencyString(1234567.0)},
        {1234.5, QLocale::c(), "$1,234.50"},
        {std::nullopt, american, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), american, std::nullopt},
        {std::numeric_limits<double>::infinity(), german, std::nullopt},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(currencyCellText(testCase.amount, testCase.locale), testCase.expected)
            << testCase.locale.name().toStdString();
    }
    // The cell itself must turn the missing text into a dash and report it through showsDash().
    CurrencyCell broken(std::numeric_limits<double>::quiet_NaN(), Colors::label());
    EXPECT_TRUE(broken.showsDash());
    EXPECT_EQ(broken.text(), "—");
    CurrencyCell zero(0.0, Colors::label());
    EXPECT_FALSE(zero.showsDash()) << "zero is an amount, not a missing one";
}

TEST(TableStatusBadge, AnAbsentIconGivesTheDotAndAnEmptyOneASymbol) {
    const ThemeColor green(QColor(0, 200, 0));
    const StatusBadgeLook dot = statusBadgeLook("Active", green, std::nullopt);
    // No icon leaves the symbol unset, which is how the look asks for the dot.
    EXPECT_EQ(dot.symbol, std::nullopt);
    EXPECT_EQ(dot.ink, green);
    EXPECT_EQ(dot.fill, green.opacity(0.2));
    EXPECT_EQ(dot.textFont, ThemeFont::system(11, FontWeight::medium));
    EXPECT_EQ(dot.cornerRadius, 8);
    // An unset optional never equals a QString, so this holds only if the symbol is present though
    // empty.
    EXPECT_EQ(statusBadgeLook("Active", green, QString()).symbol, QString());
}

TEST(TableTextCell, KeepsToItsLineLimitAndCutsTheLastLine) {
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    // Measuring with the same font keeps the width check valid even where Qt substitutes another
    // face.
    const QFontMetricsF metrics(font);
    const QString longText = QStringLiteral("A rather long text that cannot possibly fit into a narrow column");
    const QStringList one = tableCellLines(longText, font, 120, 1);
    ASSERT_EQ(one.size(), 1);
    EXPECT_TRUE(one[0].endsWith(u'…')) << one[0].toStdString();
    // The limit includes the ellipsis, so the text has to be cut far enough to make room for it.
    EXPECT_LE(metrics.horizontalAdvance(one[0]), 120);
    const QStringList two = tableCellLines(longText, font, 120, 2);
    ASSERT_EQ(two.size(), 2);
    EXPECT_TRUE(two[1].endsWith(u'…'));
    // Only the last permitted line is cut; the one before it breaks without an ellipsis.
    EXPECT_FALSE(two[0].endsWith(u'…'));
    // The limit is a maximum: text that fits gives one line, not three padded ones.
    EXPECT_EQ(tableCellLines("Short", font, 120, 3), QStringList{"Short"});
    IconCell icon(QStringLiteral("star"), Colors::label(), 64);
    EXPECT_EQ(icon.size(), QSize(30, 30));
}

} // namespace
