// Spin boxes whose text is the shown form of their value. A money box writes
// its amount as DisplayFormat writes money ("$100,000", "5.00 $" in German)
// and reads back what a person types, with or without the dollar sign and the
// grouping; a count box writes its unit in the singular for one ("1 bar",
// "5 bars"). Both follow the widget's locale.
#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>

#include <optional>

namespace PeloxDesignSystem {

namespace FormattedSpinText {

// The amount a money box shows for `value` with `decimals` fraction digits.
QString money(double value, int decimals, const QLocale& locale);
// The amount a person typed: digits with the locale's (or a plain '.')
// decimal point, grouping, a dollar sign and a minus sign anywhere; nothing
// when no number is left.
std::optional<double> parseMoney(const QString& text, const QLocale& locale);
// "1 bar", "5 bars", "0 bars"; an empty plural takes the singular with "s".
QString count(int value, const QString& singular, const QString& plural, const QLocale& locale);
// The number of a count text ("12 bars" -> 12).
std::optional<int> parseCount(const QString& text, const QLocale& locale);

} // namespace FormattedSpinText

class MoneySpinBox final : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit MoneySpinBox(QWidget* parent = nullptr);

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& position) const override;
};

class CountSpinBox final : public QSpinBox {
    Q_OBJECT
public:
    CountSpinBox(QString singular, QString plural, QWidget* parent = nullptr);

    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& position) const override;

private:
    QString m_singular;
    QString m_plural;
};

} // namespace PeloxDesignSystem
