// The spin boxes' texts and what they read back, in United States English and
// German, and one box each set from typed text.
#include "PeloxDesignSystem/FormattedSpinBoxes.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace PeloxDesignSystem {
namespace {

// Amounts and counts are first written and read back as plain text, without a widget, and then
// through one money box and one count box. Reading gives std::nullopt when the text holds no
// number. The box test puts text in the line edit and has the box interpret it, which covers the
// way from typing to value.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

QString nb(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('~'), QChar(0x00A0)); }

TEST(FormattedSpinText, MoneyIsWrittenAsEveryScreenWritesIt) {
    struct Case {
        double value;
        int decimals;
        QLocale locale;
        QString expected;
    };
    const std::vector<Case> cases{
        {100'000, 0, english, QStringLiteral("$100,000")},
        {5, 2, english, QStringLiteral("$5.00")},
        {-12.5, 2, english, QStringLiteral("-$12.50")},
        {100'000, 0, german, nb("100.000~$")},
        {5, 2, german, nb("5,00~$")},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(FormattedSpinText::money(test.value, test.decimals, test.locale), test.expected) << test.value;
    }
}

// An optional result keeps "no number" apart from an amount of zero, so a lone $ does not read as
// 0. The locale decides what a point means: 100.000 is a hundred thousand in German.
TEST(FormattedSpinText, TypedMoneyReadsBackWithOrWithoutSignAndGrouping) {
    struct Case {
        const char* text;
        QLocale locale;
        std::optional<double> expected;
    };
    const std::vector<Case> cases{
        {"$100,000", english, 100'000},
        {"100000", english, 100'000},
        {"$5.25", english, 5.25},
        {"-$12.50", english, -12.5},
        {"100.000 $", german, 100'000},
        {"5,25 $", german, 5.25},
        {"5,25", german, 5.25},
        {"$", english, std::nullopt},
        {"", german, std::nullopt},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(FormattedSpinText::parseMoney(QString::fromUtf8(test.text), test.locale), test.expected)
            << test.text;
    }
    // What a box writes reads back as the same amount.
    for (const double value : {0.0, 1.5, 999.99, 1'234'567.0}) {
        for (const auto& locale : {english, german}) {
            // Exact equality holds because these values need no more than two decimals; 999.999
            // would be written as 1,000.00 and come back changed.
            EXPECT_EQ(FormattedSpinText::parseMoney(FormattedSpinText::money(value, 2, locale), locale), value);
        }
    }
}

// With an empty plural the noun takes an s, so bar gives bars, and zero counts as plural.
TEST(FormattedSpinText, CountsTakeTheSingularForOne) {
    const QString bar = QStringLiteral("bar");
    EXPECT_EQ(FormattedSpinText::count(1, bar, {}, english), QStringLiteral("1 bar"));
    EXPECT_EQ(FormattedSpinText::count(0, bar, {}, english), QStringLiteral("0 bars"));
    EXPECT_EQ(FormattedSpinText::count(5, bar, {}, english), QStringLiteral("5 bars"));
    EXPECT_EQ(FormattedSpinText::count(2, QStringLiteral("day"), QStringLiteral("days"), german),
              QStringLiteral("2 days"));
    EXPECT_EQ(FormattedSpinText::parseCount(QStringLiteral("12 bars"), english), 12);
    EXPECT_EQ(FormattedSpinText::parseCount(QStringLiteral("bars"), english), std::nullopt);
}

TEST(FormattedSpinBoxes, BoxesShowTheirFormAndTakeTypedValues) {
    MoneySpinBox money;
    money.setLocale(english);
    // A Qt spin box bounds a new value by the range in force, so the range has to be set before
    // the value.
    money.setRange(1000, 100'000'000);
    money.setDecimals(0);
    money.setValue(100'000);
    EXPECT_EQ(money.text(), QStringLiteral("$100,000"));
    money.findChild<QLineEdit*>()->setText(QStringLiteral("250000"));
    // Makes the box read its text now, without waiting for Enter or a loss of focus.
    money.interpretText();
    EXPECT_EQ(money.value(), 250'000);

    CountSpinBox bars(QStringLiteral("bar"), {});
    bars.setLocale(english);
    bars.setRange(1, 10);
    bars.setValue(1);
    EXPECT_EQ(bars.text(), QStringLiteral("1 bar"));
    bars.setValue(3);
    EXPECT_EQ(bars.text(), QStringLiteral("3 bars"));
}

} // namespace
} // namespace PeloxDesignSystem
