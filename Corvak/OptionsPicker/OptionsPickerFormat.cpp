#include "Corvak/OptionsPicker/OptionsPickerFormat.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include <QLocale>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdlib>

namespace Corvak {

namespace {

// The locale's own symbol when its currency is the dollar; elsewhere the
// unambiguous "US$", since QLocale names only the locale's own currency.
QString dollarText(double value, int fractionDigits) {
    // The untranslated C locale has no money format; US English stands in.
    const QLocale current;
    const QLocale locale = current.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : current;
    const QString symbol = locale.currencySymbol(QLocale::CurrencyIsoCode) == QLatin1String("USD")
        ? locale.currencySymbol(QLocale::CurrencySymbol)
        : QStringLiteral("US$");
    return locale.toCurrencyString(value, symbol, fractionDigits);
}

} // namespace

QString priceText(std::optional<double> value) {
    if (!value)
        return missingValueText;
    return dollarText(*value, 2);
}

QString strikeText(std::optional<double> value) {
    if (!value)
        return missingValueText;
    // The fewest digits (0 to 2) that show the value rounded to cents.
    const auto cents = std::llround(std::fabs(*value) * 100.0);
    const int digits = cents % 100 == 0 ? 0 : (cents % 10 == 0 ? 1 : 2);
    return dollarText(*value, digits);
}

QString compactCountText(std::optional<std::int64_t> value) {
    if (!value)
        return missingValueText;
    const QLocale locale;
    static constexpr std::array<const char*, 4> suffixes{"K", "M", "B", "T"};
    const double magnitude = std::fabs(static_cast<double>(*value));
    if (magnitude < 1000.0)
        return locale.toString(static_cast<qlonglong>(*value));
    double scaled = static_cast<double>(*value);
    std::size_t index = 0;
    scaled /= 1000.0;
    // Move up a unit when rounding to one digit would show 1000 of this one
    // (999,960 reads 1M, not 1000K).
    while (index + 1 < suffixes.size() && std::round(std::fabs(scaled) * 10.0) >= 10000.0) {
        scaled /= 1000.0;
        ++index;
    }
    const double rounded = std::round(scaled * 10.0) / 10.0;
    const int digits = std::fmod(std::fabs(rounded), 1.0) == 0.0 ? 0 : 1;
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(rounded, 'f', digits) + QLatin1String(suffixes[index]);
}

QString monthDayText(QDate date) {
    return QLocale().toString(date, QStringLiteral("MMM d"));
}

QString weekdayMonthDayText(QDate date) {
    return QLocale().toString(date, QStringLiteral("ddd, MMM d"));
}

std::optional<QDate> dayFromParts(int year, int month, int day) {
    const QDate start(year, 1, 1);
    if (!start.isValid())
        return std::nullopt;
    const QDate result = start.addMonths(month - 1).addDays(day - 1);
    if (!result.isValid())
        return std::nullopt;
    return result;
}

std::optional<QDate> parseISODay(const QString& text) {
    const QStringList pieces = text.left(10).split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (pieces.size() != 3)
        return std::nullopt;
    std::array<int, 3> numbers{};
    for (int index = 0; index < 3; ++index) {
        bool ok = false;
        numbers[static_cast<std::size_t>(index)] = pieces[index].toInt(&ok, 10);
        if (!ok)
            return std::nullopt;
    }
    return dayFromParts(numbers[0], numbers[1], numbers[2]);
}

QString formatPercentDigits(int fractionDigits, double value) {
    return PeloxDesignSystem::DisplayFormat::percent(value, QLocale(), fractionDigits);
}

} // namespace Corvak
