/*
 * Turns amounts and counts into display text and back, and plugs both directions into Qt's spin
 * boxes. Each box formats through textFromValue() and reads typed text through a parser that
 * returns nothing when it finds no usable number. That empty result leaves the current value in
 * place in valueFromText() and counts as unfinished typing in validate().
 */
#include "PeloxDesignSystem/FormattedSpinBoxes.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace PeloxDesignSystem {

namespace FormattedSpinText {

QString money(double value, int decimals, const QLocale& locale) {
    return DisplayFormat::money(value, locale, decimals);
}

std::optional<double> parseMoney(const QString& text, const QLocale& locale) {
    // Parsing uses the locale that DisplayFormat shows numbers in, so a box can read back its own
    // text.
    const QLocale shown = DisplayFormat::shownLocale(locale);
    const QChar decimalPoint = shown.decimalPoint().isEmpty() ? QLatin1Char('.') : shown.decimalPoint().front();
    QString number;
    bool negative = false;
    bool seenPoint = false;
    for (const QChar c : text) {
        if (c.isDigit()) {
            // Digits of other scripts are turned into ASCII ones, so the number can be read in the
            // C locale below.
            number += QChar(QLatin1Char('0' + c.digitValue()));
        } else if (c == QLatin1Char('-') || c == QChar(0x2212)) {
            // Both the hyphen and the Unicode minus sign count, at any position: "5-" reads as -5.
            negative = true;
        } else if ((c == decimalPoint || (decimalPoint != QLatin1Char('.') && c == QLatin1Char('.') &&
                                          !shown.groupSeparator().contains(c))) &&
                   !seenPoint) {
            // A plain dot also works as the decimal point unless the locale groups with it: with a
            // comma point and dot grouping, "1.234,50" becomes 1234.50. Later points are skipped,
            // so "1.2.3" reads as 1.23.
            number += QLatin1Char('.');
            seenPoint = true;
        }
        // Grouping, the dollar sign, spaces and anything else are skipped.
    }
    // Text such as "$", "-" or "." holds no digits to read.
    if (number.isEmpty() || number == QLatin1String(".")) {
        return std::nullopt;
    }
    bool ok = false;
    const double magnitude = QLocale::c().toDouble(number, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

QString count(int value, const QString& singular, const QString& plural, const QLocale& locale) {
    // Only exactly 1 takes the singular; 0 and -1 take the plural.
    const QString unit = value == 1 ? singular : (plural.isEmpty() ? singular + QLatin1Char('s') : plural);
    // Both arguments go into one arg() call, so a percent sign followed by a digit in the unit is
    // not taken for a placeholder.
    return QStringLiteral("%1 %2").arg(DisplayFormat::shownLocale(locale).toString(value), unit);
}

std::optional<int> parseCount(const QString& text, const QLocale& locale) {
    QString digits;
    bool negative = false;
    for (const QChar c : text) {
        if (c.isDigit()) {
            digits += QChar(QLatin1Char('0' + c.digitValue()));
        } else if ((c == QLatin1Char('-') || c == QChar(0x2212)) && digits.isEmpty()) {
            // A minus counts only before the first digit, so a hyphen later in the unit does not
            // change the sign.
            negative = true;
        }
    }
    Q_UNUSED(locale);
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    // Fails above 2147483647. The sign is applied afterwards, so the negation cannot overflow.
    const int value = digits.toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace FormattedSpinText

MoneySpinBox::MoneySpinBox(QWidget* parent) : QDoubleSpinBox(parent) {}

QString MoneySpinBox::textFromValue(double value) const {
    return FormattedSpinText::money(value, decimals(), locale());
}

double MoneySpinBox::valueFromText(const QString& text) const {
    return FormattedSpinText::parseMoney(text, locale()).value_or(value());
}

// Never answers Invalid, so no keystroke is refused. With a minimum of 100, typing "5" is
// Intermediate and can still grow into "500".
QValidator::State MoneySpinBox::validate(QString& input, int& position) const {
    Q_UNUSED(position);
    const auto amount = FormattedSpinText::parseMoney(input, locale());
    if (!amount) {
        return QValidator::Intermediate;
    }
    return *amount >= minimum() && *amount <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

CountSpinBox::CountSpinBox(QString singular, QString plural, QWidget* parent)
    : QSpinBox(parent), m_singular(std::move(singular)), m_plural(std::move(plural)) {}

QString CountSpinBox::textFromValue(int value) const {
    return FormattedSpinText::count(value, m_singular, m_plural, locale());
}

int CountSpinBox::valueFromText(const QString& text) const {
    return FormattedSpinText::parseCount(text, locale()).value_or(value());
}

// The parser ignores the unit, so "5" and "5 bars" are equally acceptable when 5 is in range.
QValidator::State CountSpinBox::validate(QString& input, int& position) const {
    Q_UNUSED(position);
    const auto number = FormattedSpinText::parseCount(input, locale());
    if (!number) {
        return QValidator::Intermediate;
    }
    return *number >= minimum() && *number <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

} // namespace PeloxDesignSystem

#include "moc_FormattedSpinBoxes.cpp"
