#include "Corvak/Persistence/NumberFormatting.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace Corvak {

namespace {

// True when a formatted number shows no digit other than zero.
bool showsZero(const QString& text, const QLocale& locale) {
    const QChar zero = locale.zeroDigit().isEmpty() ? QLatin1Char('0') : locale.zeroDigit().front();
    for (const QChar c : text) {
        if (c.isDigit() && c != zero) {
            return false;
        }
    }
    return true;
}

QString percentText(double value, int decimals, bool signed_) {
    const QLocale locale;
    if (!std::isfinite(value)) {
        return locale.toString(value) + locale.percent();
    }
    QString number = locale.toString(value * 100.0, 'f', decimals);
    if (showsZero(number, locale)) {
        number = locale.toString(0.0, 'f', decimals); // never "-0.0"
    } else if (signed_ && value > 0) {
        number.prepend(locale.positiveSign());
    }
    return number + locale.percent();
}

} // namespace

QString formatSignedPercentOneDecimal(double value) { return percentText(value, 1, true); }

QString formatPercentOneDecimal(double value) { return percentText(value, 1, false); }

QString formatPercentWhole(double value) { return percentText(value, 0, false); }

QString formatNumberTwoDecimals(double value) {
    const QLocale locale;
    const QString text = locale.toString(value, 'f', 2);
    return showsZero(text, locale) ? locale.toString(0.0, 'f', 2) : text;
}

// Qt writes some locales' negative amounts in parentheses; the minus sign is
// always written before the dollar sign instead.
QString formatDollars(double value, int decimals) {
    const QLocale current;
    const QLocale locale = current.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : current;
    const QString magnitude = locale.toCurrencyString(std::abs(value), QStringLiteral("$"), decimals);
    const bool negative = value < 0 && magnitude != locale.toCurrencyString(0.0, QStringLiteral("$"), decimals);
    return negative ? locale.negativeSign() + magnitude : magnitude;
}

QString formatDollarsWhole(double value) { return formatDollars(value, 0); }

QString formatRunDate(Clock::Instant instant) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant));
    return QLocale().toString(local.date(), QStringLiteral("MMM d, yyyy"));
}

QString formatWholeNumber(std::int64_t value) { return QString::number(value); }

} // namespace Corvak
