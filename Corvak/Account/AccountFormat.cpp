#include "Corvak/Account/AccountFormat.h"

#include "Corvak/AccountHistory/AccountNumberMask.h"
#include "Corvak/Persistence/NumberFormatting.h"
#include "PeloxDesignSystem/DisplayFormat.h"

#include "options-data/OptionSymbolParser.h"
#include "platform/Coding/NumberText.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Corvak::AccountFormat {

namespace {

bool isMinorWord(const QString& piece) {
    static const QSet<QString> words{QStringLiteral("TO"),  QStringLiteral("OR"),  QStringLiteral("OF"),
                                     QStringLiteral("ON"),  QStringLiteral("AND"), QStringLiteral("THE")};
    return words.contains(piece);
}

} // namespace

QString displayLabel(const QString& value) {
    if (value.isEmpty() || value == placeholder) {
        return placeholder;
    }
    QStringList words;
    const auto pieces = value.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    for (int i = 0; i < pieces.size(); ++i) {
        const QString piece = pieces[i].toUpper();
        if (i > 0 && isMinorWord(piece)) {
            words << piece.toLower();
        } else if (piece.size() > 2) {
            words << piece.left(1) + piece.mid(1).toLower();
        } else {
            words << piece;
        }
    }
    return words.join(QLatin1Char(' '));
}

CellLines instrumentLines(const QString& symbol, const QString& description) {
    if (const auto key = OptionsDataKit::OptionSymbolParser::parse(symbol.toStdString())) {
        // The two parts of the one form every screen names a contract in
        // ("SPY $500 Call · Jun 20, 2025"), on the two lines of a row.
        const auto ymd = key->expiryYYYYMMDD;
        const QDate expiry(static_cast<int>(ymd / 10000), static_cast<int>(ymd / 100 % 100), static_cast<int>(ymd % 100));
        const QString contract = PeloxDesignSystem::DisplayFormat::optionContract(
            QString::fromStdString(key->symbol), static_cast<double>(key->strikeX1000) / 1000.0,
            key->right == OptionsDataKit::OptionRight::call);
        return {contract, expiry.isValid() ? PeloxDesignSystem::DisplayFormat::date(expiry) : QString()};
    }
    return {symbol, description != symbol ? description : QString()};
}

CellLines descriptionLines(const QString& description) {
    const auto middle = description.size() / 2;
    qsizetype best = -1;
    for (qsizetype at = description.indexOf(QLatin1Char(' ')); at >= 0; at = description.indexOf(QLatin1Char(' '), at + 1)) {
        if (best < 0 || std::abs(at - middle) < std::abs(best - middle)) {
            best = at;
        }
    }
    if (best < 0) {
        return {description, {}};
    }
    return {description.left(best).trimmed(), description.mid(best + 1).trimmed()};
}

QString quantityText(double value) {
    const double rounded = std::round(value * 100.0) / 100.0;
    return QLocale().toString(rounded == 0 ? 0.0 : rounded, 'f', QLocale::FloatingPointShortest);
}

// The locale dollars are written in (the C locale has no currency convention
// of its own; dollars then read as in US English).
QLocale currencyLocale() {
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

// Qt writes some locales' negative amounts in parentheses; these screens
// always show a minus sign.
QString currency(double value, int decimals) {
    return formatDollars(value, decimals);
}

QString currencyText(double value) {
    return currency(value, 2);
}

QString signedCurrencyText(double value) {
    // Nothing gained or lost (an option that expired worthless) reads as no
    // sign at all: a zero is neither up nor down.
    if (std::isnan(value) || std::round(value * 100) == 0) {
        return currencyText(0.0);
    }
    const QString text = currencyText(value);
    return text.startsWith(currencyLocale().negativeSign()) ? text : currencyLocale().positiveSign() + text;
}

QString wholeDollarsText(double value) {
    return currency(value, 0);
}

QString signedPercentText(double percentagePoints) {
    const double value = std::isnan(percentagePoints) ? 0.0 : percentagePoints;
    const QLocale locale;
    namespace Shown = PeloxDesignSystem::DisplayFormat;
    // A change too small for one digit takes two, so a loss never reads as
    // "+0.0%" beside its red amount; the sign is the value's own.
    QString magnitude = Shown::percentPoints(std::abs(value), locale);
    if (value != 0 && magnitude == Shown::percentPoints(0.0, locale)) {
        magnitude = Shown::percentPoints(std::abs(value), locale, 2);
    }
    return (value < 0 ? locale.negativeSign() : locale.positiveSign()) + magnitude;
}

QString dateTimeText(Clock::Instant instant) {
    return PeloxDesignSystem::DisplayFormat::marketDateTime(instant);
}

QString tableTimeText(Clock::Instant instant) {
    // No comma between the day and the time: the column is kept whole, and
    // its width is the table's.
    namespace Shown = PeloxDesignSystem::DisplayFormat;
    return Shown::dayMonth(instant, Shown::marketZone()) + QLatin1Char(' ') + Shown::time(instant, Shown::marketZone());
}

CellLines tableTimeLines(Clock::Instant instant) {
    namespace Shown = PeloxDesignSystem::DisplayFormat;
    return {Shown::dayMonth(instant, Shown::marketZone()), Shown::time(instant, Shown::marketZone())};
}

QString timeColumnTitle() {
    return QStringLiteral("Time (ET)");
}

QString dayText(Clock::Instant instant, bool withYear) {
    // The account's days are the market's: a day read on the computer's own
    // clock would turn a Friday evening in New York into Saturday elsewhere.
    namespace Shown = PeloxDesignSystem::DisplayFormat;
    return withYear ? Shown::date(instant, Shown::marketZone()) : Shown::dayMonth(instant, Shown::marketZone());
}

QString relativeText(Clock::Instant then, Clock::Instant now) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - then).count();
    const bool past = seconds >= 0;
    const auto magnitude = past ? seconds : -seconds;
    const auto phrase = [past](qint64 count, const char* unit) {
        const QString text = QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(unit)).arg(count == 1 ? "" : "s");
        return past ? text + QStringLiteral(" ago") : QStringLiteral("in ") + text;
    };
    if (magnitude < 60) {
        return QStringLiteral("now");
    }
    if (magnitude < 3600) {
        return phrase(magnitude / 60, "minute");
    }
    if (magnitude < 86400) {
        return phrase(magnitude / 3600, "hour");
    }
    if (magnitude < 2 * 86400) {
        return past ? QStringLiteral("yesterday") : QStringLiteral("tomorrow");
    }
    if (magnitude < 7 * 86400) {
        return phrase(magnitude / 86400, "day");
    }
    if (magnitude < 30 * 86400) {
        return phrase(magnitude / (7 * 86400), "week");
    }
    return phrase(magnitude / (30 * 86400), "month");
}

QString countText(qint64 value) {
    return QString::number(value);
}

QString maskedAccountText(const std::optional<QString>& number) {
    return displayMaskedAccountNumber(number);
}

QStringList filterValues(const QStringList& values) {
    QStringList distinct = QSet<QString>(values.begin(), values.end()).values();
    distinct.removeAll(placeholder);
    std::sort(distinct.begin(), distinct.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return distinct;
}

QString decimalText(double value) {
    return QString::fromStdString(Coding::formatDouble(value).value_or("0.0"));
}

} // namespace Corvak::AccountFormat
