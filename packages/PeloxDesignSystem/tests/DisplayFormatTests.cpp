// The shown form of each kind of value, one table per kind, in United States
// English, the C locale (which reads as English) and German. Every zone is
// named, so the machine's zone (Asia/Kolkata in the single-process pass) does
// not change a result.
#include "PeloxDesignSystem/DisplayFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace PeloxDesignSystem::DisplayFormat {
namespace {

// Each table below compares finished text. A row calls the display function while the table is
// being built, and expectAll then compares that result with the expected text under the row's
// name. Moments are given as UTC fields and become Clock::Instant values, which have no date or
// hour until a zone is applied, so a display function either takes a zone or, in its market form,
// uses New York time. The wall-clock test goes both ways, from instant to reading and back. The
// locales here are constants shared by the tables.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);
// QLocale::c() is a locale of its own, and its number conversion leaves out group separators by
// default. The rows that use it expect the same text as the English ones, such as $1,234.50 with
// its comma.
const QLocale cLocale = QLocale::c();
const QLocale french(QLocale::French, QLocale::France);
const QLocale turkish(QLocale::Turkish, QLocale::Turkey);

// No-break spaces as the locales write them.
QString nb(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('~'), QChar(0x00A0)); }

// A row's local time follows from these UTC fields by applying the zone's offset: utc(2026, 3, 5,
// 19, 5) is 14:05 in New York, five hours behind. The fields must form a real date and time,
// because an invalid QDateTime has no meaningful epoch value.
Clock::Instant utc(int year, int month, int day, int hour, int minute) {
    const QDateTime at(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
    return Clock::fromEpochMilliseconds(at.toMSecsSinceEpoch());
}

// The actual text is computed where the row is written, so the locale that shapes it is the one
// passed to the call in that cell.
struct TextCase {
    const char* name;
    QLocale locale;
    QString actual;
    QString expected;
};

// EXPECT_EQ does not stop the loop, so one run reports every row that differs. Failures in
// different tables point at the same line here, and the name is what leads back to the row.
void expectAll(const std::vector<TextCase>& cases) {
    for (const auto& test : cases) {
        EXPECT_EQ(test.actual, test.expected) << test.name;
    }
}

// A QDate already is a calendar day and needs no zone, while an instant must be given one first.
// An invalid date gives empty text, unlike an amount that is not a number, which shows a dash.
TEST(DisplayFormat, Dates) {
    // The day has a single digit, so the expected texts also show that it is not padded in either
    // language.
    const QDate day(2026, 3, 5);
    // 03:30 UTC on March 6 is still March 5 in New York and already 09:00 in Kolkata.
    const auto lateEvening = utc(2026, 3, 6, 3, 30);
    // QTimeZone looks the id up in the zone data available to it, so the Kolkata rows depend on
    // that data being present.
    const QTimeZone kolkata(QByteArrayLiteral("Asia/Kolkata"));
    // März is not shortened and takes no point, while Jan. is and does, so German needs both rows.
    // The German dates hold no ~, so nb() only decodes them.
    expectAll({
        {"English date", english, date(day, english), "Mar 5, 2026"},
        {"C reads as English", cLocale, date(day, cLocale), "Mar 5, 2026"},
        {"German date", german, date(day, german), nb("5. März 2026")},
        {"German short month with its point", german, date(QDate(2026, 1, 9), german), nb("9. Jan. 2026")},
        {"the date in the market zone", english, date(lateEvening, marketZone(), english), "Mar 5, 2026"},
        {"the date in another zone", english, date(lateEvening, kolkata, english), "Mar 6, 2026"},
        {"an invalid date is empty", english, date(QDate(), english), ""},
        {"English day and month", english, dayMonth(day, english), "Mar 5"},
        {"C reads as English", cLocale, dayMonth(day, cLocale), "Mar 5"},
        {"German day and month", german, dayMonth(day, german), nb("5. März")},
        {"day and month in the market zone", english, dayMonth(lateEvening, marketZone(), english), "Mar 5"},
    });
}

// The two instants lie on either side of the March clock change. New York is five hours behind UTC
// for the first and four for the second, yet the suffix is ET both times.
TEST(DisplayFormat, Times) {
    const auto winter = utc(2026, 3, 5, 19, 5);  // 14:05 EST, 00:35 IST the next day
    const auto summer = utc(2026, 7, 1, 13, 30); // 09:30 EDT, the open
    // With whole hours alone 19:05 UTC would read 00:05; the extra half hour gives 00:35. The
    // shift also passes midnight, so rows that show a date must move to March 6.
    const QTimeZone kolkata(QByteArrayLiteral("Asia/Kolkata"));
    expectAll({
        {"English time, 12 hours", english, time(winter, marketZone(), english), "2:05 PM"},
        {"C reads as English", cLocale, time(winter, marketZone(), cLocale), "2:05 PM"},
        {"German time, 24 hours", german, time(winter, marketZone(), german), "14:05"},
        {"half-hour zone", german, time(winter, kolkata, german), "00:35"},
        {"market time carries the zone", english, marketTime(winter, english), "2:05 PM ET"},
        {"market time in daylight saving", english, marketTime(summer, english), "9:30 AM ET"},
        {"German market time", german, marketTime(summer, german), "09:30 ET"},
        {"English date and time", english, dateTime(winter, marketZone(), english), "Mar 5, 2026, 2:05 PM"},
        {"German date and time", german, dateTime(winter, kolkata, german), nb("6. März 2026, 00:35")},
        {"short date and time", english, shortDateTime(winter, marketZone(), english), "Mar 5, 2:05 PM"},
        {"German short date and time", german, shortDateTime(winter, kolkata, german), nb("6. März, 00:35")},
        {"market date and time", english, marketDateTime(summer, english), "Jul 1, 2026, 9:30 AM ET"},
        {"German market date and time", german, marketDateTime(winter, german), nb("5. März 2026, 14:05 ET")},
    });
}

// The nine seconds show that seconds are padded to 09 even in English, where the hour 2 is not.
// The time-of-day rows pass a QTime, which belongs to no zone and is shown as it stands.
TEST(DisplayFormat, TimesWithSecondsAndTimesOfDay) {
    // 19:05:09 UTC: 14:05:09 in New York, 00:35:09 the next day in Kolkata.
    const auto winter = Clock::fromEpochMilliseconds(
        QDateTime(QDate(2026, 3, 5), QTime(19, 5, 9), QTimeZone::utc()).toMSecsSinceEpoch());
    const QTimeZone kolkata(QByteArrayLiteral("Asia/Kolkata"));
    // Finnish separates hours, minutes and seconds with points, which shows that the separator
    // comes from the locale. English and German both use a colon and could not tell that apart
    // from a fixed one.
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    // The pattern row expects Qt format letters and not a time: h with AP is the unpadded 12-hour
    // form, and mm and ss are padded, which fits 2:05:09 PM.
    expectAll({
        {"English time with seconds", english, timeWithSeconds(winter, marketZone(), english), "2:05:09 PM"},
        {"C reads as English", cLocale, timeWithSeconds(winter, marketZone(), cLocale), "2:05:09 PM"},
        {"German time with seconds", german, timeWithSeconds(winter, marketZone(), german), "14:05:09"},
        {"in the zone named", german, timeWithSeconds(winter, kolkata, german), "00:35:09"},
        {"the locale's own separator", finnish, timeWithSeconds(winter, marketZone(), finnish), "14.05.09"},
        {"English pattern with seconds", english, timeWithSecondsPattern(english), "h:mm:ss AP"},
        {"market time with seconds", english, marketTimeWithSeconds(winter, english), "2:05:09 PM ET"},
        {"German market time with seconds", german, marketTimeWithSeconds(winter, german), "14:05:09 ET"},
        {"English time of day", english, time(QTime(9, 45), english), "9:45 AM"},
        {"C time of day", cLocale, time(QTime(8, 30), cLocale), "8:30 AM"},
        {"German time of day", german, time(QTime(9, 45), german), "09:45"},
        {"an invalid time of day is empty", english, time(QTime(), english), ""},
    });
}

// A reading holds New York's date and time fields under a UTC spec, so it is not the instant
// itself: 14:30 UTC in January reads as 09:30. UTC has no clock changes, so a reading can hold any
// hour, even one that New York skips.
TEST(DisplayFormat, MarketWallClockReadingsForDateTimeEditors) {
    const QDateTime utcReading(QDate(2026, 1, 15), QTime(9, 30), QTimeZone::utc());
    const struct {
        const char* name;
        Clock::Instant instant;
        QDateTime reading;
    } cases[] = {
        {"the winter open", utc(2026, 1, 15, 14, 30), utcReading},
        {"the summer open", utc(2026, 7, 1, 13, 30), QDateTime(QDate(2026, 7, 1), QTime(9, 30), QTimeZone::utc())},
        {"late evening is the day before", utc(2026, 3, 6, 3, 30),
         QDateTime(QDate(2026, 3, 5), QTime(22, 30), QTimeZone::utc())},
    };
    // These pairs can be checked in both directions because none of them falls in a repeated or
    // skipped hour. Those hours have no one-to-one way back and are checked separately below.
    for (const auto& c : cases) {
        // QDateTime's equality compares moments and not specs, so a reading matches when its
        // fields, taken as UTC, are the expected ones.
        EXPECT_EQ(marketWallClock(c.instant), c.reading) << c.name;
        EXPECT_EQ(fromMarketWallClock(c.reading), c.instant) << c.name;
    }
    // The autumn hour that repeats: both instants read 1:30, and the reading
    // stands for the first of them (still daylight time), whatever the
    // computer's zone.
    const QDateTime repeated(QDate(2026, 11, 1), QTime(1, 30), QTimeZone::utc());
    // New York leaves daylight time at 06:00 UTC that day, so 05:30 less four hours and 06:30 less
    // five hours both give 01:30.
    EXPECT_EQ(marketWallClock(utc(2026, 11, 1, 5, 30)), repeated);
    EXPECT_EQ(marketWallClock(utc(2026, 11, 1, 6, 30)), repeated);
    // Going there and back is therefore not exact for the second instant: 06:30 UTC reads as 01:30
    // and returns as 05:30 UTC.
    EXPECT_EQ(fromMarketWallClock(repeated), utc(2026, 11, 1, 5, 30));
    // The hours either side of it are not ambiguous.
    EXPECT_EQ(fromMarketWallClock(QDateTime(QDate(2026, 11, 1), QTime(0, 30), QTimeZone::utc())),
              utc(2026, 11, 1, 4, 30));
    // This reading lies after the change and adds five hours, giving 07:30 UTC, while 00:30 lies
    // before it and adds four, giving 04:30.
    EXPECT_EQ(fromMarketWallClock(QDateTime(QDate(2026, 11, 1), QTime(2, 30), QTimeZone::utc())),
              utc(2026, 11, 1, 7, 30));
    // A reading given in another spec stands for the same wall clock.
    EXPECT_EQ(fromMarketWallClock(utcReading.toTimeZone(QTimeZone(QByteArrayLiteral("Asia/Kolkata")))),
              utc(2026, 1, 15, 14, 30));
    // 2:30 on the spring-forward night does not exist in New York: it reads as 3:30 EDT.
    EXPECT_EQ(fromMarketWallClock(QDateTime(QDate(2026, 3, 8), QTime(2, 30), QTimeZone::utc())),
              utc(2026, 3, 8, 7, 30));
}

// The sign depends on what is shown, not on the raw number: -0.004 rounds to 0.00 and loses its
// minus, and 0.004 gets no plus from signedMoney.
TEST(DisplayFormat, Money) {
    // NaN compares false with every number, so tests for a negative or zero amount do not catch it
    // and it needs a case of its own.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    expectAll({
        {"English amount", english, money(1234.5, english), "$1,234.50"},
        {"C reads as English", cLocale, money(1234.5, cLocale), "$1,234.50"},
        {"negative with a minus, not parentheses", english, money(-12.5, english), "-$12.50"},
        {"German amount", german, money(-1234.56, german), nb("-1.234,56~$")},
        {"an amount that shows as zero has no minus", english, money(-0.004, english), "$0.00"},
        {"not a number shows the dash", english, money(nan, english), "\u2014"},
        {"signed gain", english, signedMoney(12.5, english), "+$12.50"},
        {"signed loss", english, signedMoney(-12.5, english), "-$12.50"},
        {"signed zero has no sign", english, signedMoney(0.004, english), "$0.00"},
        {"German signed gain", german, signedMoney(708.4, german), nb("+708,40~$")},
        {"whole dollars", english, wholeMoney(104250.4, english), "$104,250"},
        {"German whole dollars", german, wholeMoney(100000, german), nb("100.000~$")},
    });
}

// Stocks and option premiums share one form with two decimals at any size, so 470.4 gains a zero.
TEST(DisplayFormat, Prices) {
    expectAll({
        {"a stock price", english, price(474.57, english), "$474.57"},
        {"always two digits", english, price(470.4, english), "$470.40"},
        {"an option premium", english, price(0.07, english), "$0.07"},
        {"grouped above a thousand", english, price(5123.4, english), "$5,123.40"},
        {"German price", german, price(474.57, german), nb("474,57~$")},
        {"C reads as English", cLocale, price(1.5, cLocale), "$1.50"},
    });
}

TEST(DisplayFormat, Percentages) {
    // -0.0004 is -0.04 percent, which rounds to 0.0 and so drops its minus. An editor's suffix can
    // only follow the number, so Turkish, which writes %12,3, gets an empty one.
    expectAll({
        {"a fraction in percent", english, percent(0.123, english), "12.3%"},
        {"negative", english, percent(-0.031, english), "-3.1%"},
        {"rounds to zero without a minus", english, percent(-0.0004, english), "0.0%"},
        {"whole percent", english, percent(0.55, english, 0), "55%"},
        {"German percent", german, percent(0.123, german), nb("12,3~%")},
        {"French percent", french, percent(0.123, french), nb("12,3~%")},
        {"Turkish sign first", turkish, percent(0.123, turkish), "%12,3"},
        {"grouped", english, percent(12.5, english), "1,250.0%"},
        {"percent points", english, percentPoints(12.34, english), "12.3%"},
        {"an editor's suffix", english, percentSuffix(english), "%"},
        {"German editor's suffix", german, percentSuffix(german), nb("~%")},
        {"no suffix where the sign comes first", turkish, percentSuffix(turkish), ""},
        {"German percent points", german, percentPoints(-4.5, german, 2), nb("-4,50~%")},
        {"signed gain", english, signedPercent(0.052, english), "+5.2%"},
        {"signed loss", german, signedPercent(-0.1011, german, 2), nb("-10,11~%")},
        {"signed zero has no sign", english, signedPercent(0.0, english), "0.0%"},
        {"C reads as English", cLocale, signedPercent(0.052, cLocale), "+5.2%"},
    });
}

// Unlike a price, a strike shows only the decimals it has: 450, 452.5 or 201.25. The flag true
// gives Call and false gives Put, and std::nullopt leaves out the expiry together with its middle
// dot.
TEST(DisplayFormat, OptionContracts) {
    // A broker symbol is a root padded to six characters, then yymmdd, C or P, and the strike in
    // thousandths over eight digits: 251219 is December 19, 2025 and 00452500 is 452.5. Text of
    // another form loses only its outer spaces.
    expectAll({
        {"without expiry", english, optionContract("SPY", 450, true, std::nullopt, english), "SPY $450 Call"},
        {"with expiry", english, optionContract("SPY", 450, false, QDate(2026, 3, 20), english),
         "SPY $450 Put \u00B7 Mar 20, 2026"},
        {"half strike", english, optionContract("QQQ", 452.5, true, std::nullopt, english), "QQQ $452.5 Call"},
        {"cents strike", english, optionContract("IWM", 201.25, true, std::nullopt, english), "IWM $201.25 Call"},
        {"German", german, optionContract("SPY", 452.5, true, QDate(2026, 3, 20), german),
         nb("SPY 452,5~$ Call \u00B7 20. März 2026")},
        {"a broker symbol", english, optionSymbol("SPY   251219C00600000", english), "SPY $600 Call \u00B7 Dec 19, 2025"},
        {"a broker put with a fraction", english, optionSymbol("QQQ   260320P00452500", english),
         "QQQ $452.5 Put \u00B7 Mar 20, 2026"},
        {"not a symbol stays as written", english, optionSymbol("  AAPL ", english), "AAPL"},
    });
}

} // namespace
} // namespace PeloxDesignSystem::DisplayFormat
