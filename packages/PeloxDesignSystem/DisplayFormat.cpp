/*
 * Turns instants, dates, amounts, percentages and option contracts into display text for a locale.
 * Date and time texts come from the locale's own Qt patterns, edited here to drop or add fields,
 * after the instant has been moved into the wanted zone. Amounts are formatted from their absolute
 * value and get their sign afterwards, so rounding decides whether a sign appears at all;
 * percentages take their layout from ICU. A separate pair of functions converts between instants
 * and New York wall-clock readings labelled as UTC, including the two days a year when the clocks
 * change.
 */
#include "PeloxDesignSystem/DisplayFormat.h"

#include "options-data/OptionSymbolParser.h"

#include <QByteArray>
#include <QDateTime>
#include <QRegularExpression>

#include <unicode/locid.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace PeloxDesignSystem::DisplayFormat {

namespace {

// Passed to toCurrencyString() so that amounts read as dollars in each locale, which still decides
// where the symbol stands.
const QString dollarSign = QStringLiteral("$");

QDateTime inZone(Clock::Instant instant, const QTimeZone& zone) {
    return QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant), zone);
}

// True when a written number shows no digit other than zero.
bool showsZero(const QString& text, const QLocale& locale) {
    // Locales may use their own digits, so the test compares with the locale's zero; separators
    // and symbols are skipped. At two digits, -0.004 is written as 0.00 and counts as zero, which
    // lets callers drop the minus sign.
    const QString zero = locale.zeroDigit();
    for (const QChar c : text) {
        if (c.isDigit() && (zero.isEmpty() ? c != QLatin1Char('0') : c != zero.front())) {
            return false;
        }
    }
    return true;
}

// The locale's long date pattern without its weekday field and what joins it
// to the rest ("dddd, MMMM d, yyyy" -> "MMMM d, yyyy").
QString withoutWeekday(QString pattern) {
    const qsizetype at = pattern.indexOf(QLatin1String("dddd"));
    if (at < 0) {
        return pattern;
    }
    qsizetype end = at + 4;
    // Stops at a letter, which begins the next field, or at a quote, which opens literal text that
    // must stay whole. In "dddd, MMMM d, yyyy" it halts at the first M, so "dddd, " goes.
    while (end < pattern.size() && !pattern.at(end).isLetter() && pattern.at(end) != QLatin1Char('\'')) {
        ++end;
    }
    // A weekday written last takes the separator before it instead.
    qsizetype begin = at;
    // For example, "yyyy MMMM d, dddd" becomes "yyyy MMMM d".
    if (end == pattern.size()) {
        while (begin > 0 && !pattern.at(begin - 1).isLetter() && pattern.at(begin - 1) != QLatin1Char('\'')) {
            --begin;
        }
    }
    pattern.remove(begin, end - begin);
    return pattern;
}

// The pattern without its year field and the separators that join it to the
// rest ("MMM d, yyyy" -> "MMM d", "d. MMM yyyy" -> "d. MMM").
QString withoutYear(QString pattern) {
    const qsizetype at = pattern.indexOf(QLatin1Char('y'));
    if (at < 0) {
        return pattern;
    }
    qsizetype end = at;
    while (end < pattern.size() && pattern.at(end) == QLatin1Char('y')) {
        ++end;
    }
    qsizetype begin = at;
    // Where the year stands decides which separators go with it. At the end, those before it go:
    // "MMM d, yyyy" gives "MMM d". At the start, those after it go: "yyyy. MMM d." gives "MMM d.".
    // In the middle, those after it go and those before it stay.
    if (end == pattern.size()) {
        while (begin > 0 && !pattern.at(begin - 1).isLetter() && pattern.at(begin - 1) != QLatin1Char('\'')) {
            --begin;
        }
    } else if (begin == 0) {
        while (end < pattern.size() && !pattern.at(end).isLetter() && pattern.at(end) != QLatin1Char('\'')) {
            ++end;
        }
    } else {
        // A year between two fields keeps one separator.
        while (end < pattern.size() && !pattern.at(end).isLetter() && pattern.at(end) != QLatin1Char('\'')) {
            ++end;
        }
    }
    pattern.remove(begin, end - begin);
    return pattern.trimmed();
}

// The caller clears both flags for an amount that shows as zero. Unsigned styles pass false for
// positive, so only the minus can appear there.
QString signedText(const QString& magnitude, bool negative, bool positive, const QLocale& locale) {
    if (negative) {
        return locale.negativeSign() + magnitude;
    }
    return positive ? locale.positiveSign() + magnitude : magnitude;
}

// A value in percent, without sign, written by the locale's percent pattern.
// QLocale knows the percent sign but not where it stands, so the pattern comes
// from ICU's data for the same language and territory.
QString percentMagnitude(double points, const QLocale& shown, int fractionDigits) {
    // A fraction length below zero is an error to ICU, so it is raised to zero.
    const int digits = std::max(fractionDigits, 0);
    // Formatters are built once for each locale name and digit count, then reused. Each thread has
    // its own map, so no lock is needed.
    thread_local std::map<std::pair<QString, int>, icu::number::LocalizedNumberFormatter> formatters;
    const auto key = std::make_pair(shown.name(), digits);
    auto found = formatters.find(key);
    if (found == formatters.end()) {
        const QByteArray name = key.first.toLatin1();
        found = formatters
                    .emplace(key, icu::number::NumberFormatter::withLocale(icu::Locale(name.constData()))
                                      .unit(icu::MeasureUnit::getPercent())
                                      .precision(icu::number::Precision::fixedFraction(digits)))
                    .first;
    }
    // ICU calls do nothing once the status holds a failure, so one check after both steps is
    // enough. The percent unit adds the sign without multiplying, so 12.3 is written as 12.3%.
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = found->second.formatDouble(points, status).toString(status);
    if (U_FAILURE(status)) {
        // The fallback puts the sign straight after the number, whatever the locale's own order.
        return shown.toString(points, 'f', digits) + shown.percent();
    }
    // Both types hold UTF-16 units, and the explicit length means the buffer needs no terminator.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString strikeText(double strike, const QLocale& locale) {
    const QLocale shown = shownLocale(locale);
    // Rounding to whole cents first keeps binary fractions from upsetting the remainder tests. A
    // strike of 450 gives 45000 cents and no decimals, 452.5 gives 45250 and one, 452.25 gives
    // 45225 and two.
    const double cents = std::round(strike * 100.0);
    const bool whole = std::fmod(cents, 100.0) == 0;
    const bool tenths = std::fmod(cents, 10.0) == 0;
    return money(strike, shown, whole ? 0 : (tenths ? 1 : 2));
}

} // namespace

// Applying this twice changes nothing, so functions here can pass an already resolved locale to
// one another.
QLocale shownLocale(const QLocale& locale) {
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

QTimeZone marketZone() {
    static const QTimeZone zone(QByteArrayLiteral("America/New_York"));
    // Without the zone in the system's time zone data, this is New York's standard time all year,
    // with no daylight saving.
    return zone.isValid() ? zone : QTimeZone(-5 * 3600);
}

QTimeZone localZone() { return QTimeZone::systemTimeZone(); }

QString datePattern(const QLocale& locale) {
    // For the pattern "dddd, MMMM d, yyyy", this step leaves "MMMM d, yyyy" and the next shortens
    // it to "MMM d, yyyy".
    QString pattern = withoutWeekday(shownLocale(locale).dateFormat(QLocale::LongFormat));
    pattern.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    return pattern;
}

QString dayMonthPattern(const QLocale& locale) { return withoutYear(datePattern(locale)); }

QString timePattern(const QLocale& locale) {
    // Some locales' short form carries seconds: drop them with the separator before them.
    static const QRegularExpression seconds(QStringLiteral("[:.]\\s*ss?(\\.z+)?"));
    // For example, "h:mm:ss AP" becomes "h:mm AP".
    return shownLocale(locale).timeFormat(QLocale::ShortFormat).remove(seconds);
}

QString timeWithSecondsPattern(const QLocale& locale) {
    // The seconds follow the minutes with the separator that comes before
    // the minutes ("h:mm AP" -> "h:mm:ss AP", "HH.mm" -> "HH.mm.ss").
    QString pattern = timePattern(locale);
    const qsizetype minutes = pattern.indexOf(QLatin1String("mm"));
    // A pattern without two-digit minutes is returned as it is, with no seconds.
    if (minutes < 0) {
        return pattern;
    }
    QString separator = QStringLiteral(":");
    if (minutes > 0 && !pattern.at(minutes - 1).isLetter() && pattern.at(minutes - 1) != QLatin1Char('\'')) {
        separator = pattern.at(minutes - 1);
    }
    // In "HH.mm" the minutes start at 3 and the separator is the dot at 2, so ".ss" goes in at 5.
    pattern.insert(minutes + 2, separator + QStringLiteral("ss"));
    return pattern;
}

QString date(const QDate& day, const QLocale& locale) {
    // An invalid date gives an empty string; dayMonth() and the time-of-day overload of time() do
    // the same.
    return day.isValid() ? shownLocale(locale).toString(day, datePattern(locale)) : QString();
}

QString date(Clock::Instant instant, const QTimeZone& zone, const QLocale& locale) {
    // The zone decides the day: 02:00 UTC on March 5 is still March 4 in New York.
    return date(inZone(instant, zone).date(), locale);
}

QString time(Clock::Instant instant, const QTimeZone& zone, const QLocale& locale) {
    return shownLocale(locale).toString(inZone(instant, zone).time(), timePattern(locale));
}

QString time(const QTime& timeOfDay, const QLocale& locale) {
    return timeOfDay.isValid() ? shownLocale(locale).toString(timeOfDay, timePattern(locale)) : QString();
}

QString timeWithSeconds(Clock::Instant instant, const QTimeZone& zone, const QLocale& locale) {
    return shownLocale(locale).toString(inZone(instant, zone).time(), timeWithSecondsPattern(locale));
}

QString dateTime(Clock::Instant instant, const QTimeZone& zone, const QLocale& locale) {
    return date(instant, zone, locale) + QStringLiteral(", ") + time(instant, zone, locale);
}

QString dayMonth(const QDate& day, const QLocale& locale) {
    return day.isValid() ? shownLocale(locale).toString(day, dayMonthPattern(locale)) : QString();
}

QString dayMonth(Clock::Instant instant, const QTimeZone& zone, const QLocale& locale) {
    return dayMonth(inZone(instant, zone).date(), locale);
}

QString shortDateTime(Clock::Instant instant, const QTimeZone& zone, const QLocale& locale) {
    return dayMonth(instant, zone, locale) + QStringLiteral(", ") + time(instant, zone, locale);
}

QString marketTime(Clock::Instant instant, const QLocale& locale) {
    // The suffix is the same in winter and summer, since ET covers both standard and daylight
    // time.
    return time(instant, marketZone(), locale) + QStringLiteral(" ET");
}

QString marketTimeWithSeconds(Clock::Instant instant, const QLocale& locale) {
    return timeWithSeconds(instant, marketZone(), locale) + QStringLiteral(" ET");
}

QString marketDateTime(Clock::Instant instant, const QLocale& locale) {
    return dateTime(instant, marketZone(), locale) + QStringLiteral(" ET");
}

// A winter instant of 14:30 UTC reads 9:30 in New York and comes back as 9:30 UTC. The result is a
// reading, not the original moment, so it must go through fromMarketWallClock() before being used
// as an instant.
QDateTime marketWallClock(Clock::Instant instant) {
    const auto market = QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant), marketZone());
    return QDateTime(market.date(), market.time(), QTimeZone::utc());
}

Clock::Instant fromMarketWallClock(const QDateTime& wallClock) {
    const auto reading = wallClock.toTimeZone(QTimeZone::utc());
    // The reading as if New York kept each of the offsets it has around that
    // day; the earliest instant that reads back the same wins, so the autumn
    // hour that repeats stands for its first pass (daylight time).
    const QDateTime asUtc(reading.date(), reading.time(), QTimeZone::utc());
    std::optional<qint64> earliest;
    for (const int days : {-1, 1}) {
        // The day before and the day after give both offsets around a clock change; on other days
        // they agree and the same candidate is simply tried twice. With an offset of -5 hours,
        // 9:30 gives 14:30 UTC.
        const int offset = marketZone().offsetFromUtc(asUtc.addDays(days));
        const qint64 candidate = asUtc.toMSecsSinceEpoch() - qint64(offset) * 1000;
        const QDateTime back = QDateTime::fromMSecsSinceEpoch(candidate, marketZone());
        // Reading the candidate back rejects an offset not in force at that moment. For 1:30 on
        // the autumn change day, 5:30 and 6:30 UTC both pass, and the earlier is kept.
        if (back.date() == reading.date() && back.time() == reading.time() && (!earliest || candidate < *earliest)) {
            earliest = candidate;
        }
    }
    if (earliest) {
        return Clock::fromEpochMilliseconds(*earliest);
    }
    // Reached when neither offset reads back. On the spring change day 2:30 does not exist: the
    // candidates read 3:30 and 1:30. The reading is then taken as 3:30 daylight time, which is
    // 7:30 UTC.
    QDateTime market(reading.date(), reading.time(), marketZone());
    if (!market.isValid() || market.time() != reading.time() || market.date() != reading.date()) {
        // Inside the spring-forward gap (Qt moves such a reading by itself,
        // in a direction of its own): the clock read an hour later then.
        market = QDateTime(reading.date(), reading.time().addSecs(3600), marketZone());
    }
    return Clock::fromEpochMilliseconds(market.toMSecsSinceEpoch());
}

// Qt writes some locales' negative amounts in parentheses; the minus sign is
// always written before the amount instead.
QString money(double value, const QLocale& locale, int fractionDigits) {
    const QLocale shown = shownLocale(locale);
    // NaN shows as a dash in the money and percentage functions alike.
    if (std::isnan(value)) {
        return QStringLiteral("\u2014");
    }
    const QString magnitude = shown.toCurrencyString(std::abs(value), dollarSign, fractionDigits);
    // The sign is decided from the finished text: -0.004 gives $0.00 without a minus, while -0.006
    // gives -$0.01.
    return signedText(magnitude, value < 0 && !showsZero(magnitude, shown), false, shown);
}

QString signedMoney(double value, const QLocale& locale) {
    const QLocale shown = shownLocale(locale);
    if (std::isnan(value)) {
        return QStringLiteral("\u2014");
    }
    const QString magnitude = shown.toCurrencyString(std::abs(value), dollarSign, 2);
    // Zero is judged after rounding here too, so a tiny gain shows neither plus nor minus.
    const bool zero = showsZero(magnitude, shown);
    return signedText(magnitude, value < 0 && !zero, value > 0 && !zero, shown);
}

QString wholeMoney(double value, const QLocale& locale) { return money(value, locale, 0); }

QString price(double value, const QLocale& locale) { return money(value, locale, 2); }

QString percentPoints(double points, const QLocale& locale, int fractionDigits) {
    const QLocale shown = shownLocale(locale);
    if (std::isnan(points)) {
        return QStringLiteral("\u2014");
    }
    const QString magnitude = percentMagnitude(std::abs(points), shown, fractionDigits);
    return signedText(magnitude, points < 0 && !showsZero(magnitude, shown), false, shown);
}

QString percent(double fraction, const QLocale& locale, int fractionDigits) {
    // NaN survives the multiplication, so percentPoints() still turns it into a dash.
    return percentPoints(fraction * 100.0, locale, fractionDigits);
}

QString signedPercent(double fraction, const QLocale& locale, int fractionDigits) {
    const QLocale shown = shownLocale(locale);
    if (std::isnan(fraction)) {
        return QStringLiteral("\u2014");
    }
    const QString magnitude = percentMagnitude(std::abs(fraction) * 100.0, shown, fractionDigits);
    const bool zero = showsZero(magnitude, shown);
    return signedText(magnitude, fraction < 0 && !zero, fraction > 0 && !zero, shown);
}

QString percentSuffix(const QLocale& locale) {
    // Formats a sample 1 and keeps what follows its last digit. If the sign comes first, the text
    // ends in the digit and the suffix is empty.
    const QString one = percentMagnitude(1, shownLocale(locale), 0);
    qsizetype end = one.size();
    while (end > 0 && !one.at(end - 1).isDigit()) {
        --end;
    }
    return one.mid(end);
}

QString optionContract(const QString& underlying, double strike, bool isCall, const std::optional<QDate>& expiry,
                       const QLocale& locale) {
    QString text = underlying + QLatin1Char(' ') + strikeText(strike, locale) + QLatin1Char(' ')
        + (isCall ? QStringLiteral("Call") : QStringLiteral("Put"));
    // A missing or invalid expiry leaves the text ending after Call or Put.
    if (expiry && expiry->isValid()) {
        text += QStringLiteral(" \u00B7 ") + date(*expiry, locale);
    }
    return text;
}

QString optionSymbol(const QString& symbol, const QLocale& locale) {
    const auto key = OptionsDataKit::OptionSymbolParser::parse(symbol.toStdString());
    if (!key) {
        return symbol.trimmed();
    }
    const auto ymd = key->expiryYYYYMMDD;
    // Splits the number by decimal places: 20251219 gives 2025, then 202512 % 100 = 12, then 19.
    const QDate expiry(static_cast<int>(ymd / 10000), static_cast<int>(ymd / 100 % 100), static_cast<int>(ymd % 100));
    // The parsed strike is in thousandths, so 600000 becomes 600 and shows as $600 in US English.
    // A date that does not exist in the calendar is passed on as no expiry.
    return optionContract(QString::fromStdString(key->symbol), static_cast<double>(key->strikeX1000) / 1000.0,
                          key->right == OptionsDataKit::OptionRight::call,
                          expiry.isValid() ? std::optional<QDate>(expiry) : std::nullopt, locale);
}

} // namespace PeloxDesignSystem::DisplayFormat
