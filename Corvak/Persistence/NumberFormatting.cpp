#include "Corvak/Persistence/NumberFormatting.h"

#include "PeloxDesignSystem/DisplayFormat.h"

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
    if (!std::isfinite(value)) {
        const QLocale locale;
        return locale.toString(value) + locale.percent();
    }
    return signed_ ? PeloxDesignSystem::DisplayFormat::signedPercent(value, QLocale(), decimals)
                   : PeloxDesignSystem::DisplayFormat::percent(value, QLocale(), decimals);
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

QString formatProfitFactor(double value) {
    return std::isinf(value) && value > 0 ? QStringLiteral("∞") : formatNumberTwoDecimals(value);
}

QString formatDollars(double value, int decimals) { return PeloxDesignSystem::DisplayFormat::money(value, QLocale(), decimals); }

QString formatDollarsWhole(double value) { return formatDollars(value, 0); }

QString formatRunDate(Clock::Instant instant) {
    return PeloxDesignSystem::DisplayFormat::date(instant, PeloxDesignSystem::DisplayFormat::localZone());
}

QString formatWholeNumber(std::int64_t value) { return QString::number(value); }

} // namespace Corvak
