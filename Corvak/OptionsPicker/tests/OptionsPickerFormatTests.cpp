#include "Corvak/OptionsPicker/OptionsPickerFormat.h"

#include "UsEnglishLocale.h"

#include <gtest/gtest.h>

namespace {

using Corvak::parseISODay;

class OptionsPickerFormatTests : public OptionsPickerTest::UsEnglishLocale {};

TEST_F(OptionsPickerFormatTests, NumbersReadAsTheScreensShowThem) {
    struct Case {
        QString actual;
        const char* expected;
    };
    const Case cases[] = {
        {Corvak::priceText(1.5), "$1.50"},
        {Corvak::priceText(1234.567), "$1,234.57"},
        {Corvak::priceText(0), "$0.00"},
        {Corvak::priceText(std::nullopt), "\u2014"},
        {Corvak::strikeText(450), "$450"},
        {Corvak::strikeText(452.5), "$452.5"},
        {Corvak::strikeText(452.25), "$452.25"},
        {Corvak::strikeText(452.999), "$453"},
        {Corvak::strikeText(std::nullopt), "\u2014"},
        {Corvak::compactCountText(950), "950"},
        {Corvak::compactCountText(0), "0"},
        {Corvak::compactCountText(1000), "1K"},
        {Corvak::compactCountText(1234), "1.2K"},
        {Corvak::compactCountText(999'960), "1M"},
        {Corvak::compactCountText(2'500'000), "2.5M"},
        {Corvak::compactCountText(7'000'000'000), "7B"},
        {Corvak::compactCountText(-1234), "-1.2K"},
        {Corvak::compactCountText(std::nullopt), "\u2014"},
        {Corvak::formatPercentDigits(0, 0.08), "8%"},
        {Corvak::formatPercentDigits(1, 0.025), "2.5%"},
        {Corvak::formatPercentDigits(1, 0.01), "1.0%"},
        {Corvak::formatPercentDigits(2, -0.1234), "-12.34%"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, QString::fromUtf8(expected));
}

TEST_F(OptionsPickerFormatTests, DatesReadFromDayTexts) {
    struct Case {
        const char* text;
        std::optional<QDate> expected;
    };
    const Case cases[] = {
        {"2025-01-17", QDate(2025, 1, 17)},
        {"2025-01-17:3", QDate(2025, 1, 17)},
        {"2025-1-7", QDate(2025, 1, 7)},
        // Month and day roll over as a calendar adds them.
        {"2025-13-01", QDate(2026, 1, 1)},
        {"2025-02-30", QDate(2025, 3, 2)},
        {"2025/01/17", std::nullopt},
        {"2025-01", std::nullopt},
        {"2025-ab-17", std::nullopt},
        {"", std::nullopt},
        {"weekly", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseISODay(QString::fromUtf8(text)), expected) << text;

    EXPECT_EQ(Corvak::monthDayText(QDate(2025, 1, 17)), "Jan 17");
    EXPECT_EQ(Corvak::weekdayMonthDayText(QDate(2025, 1, 17)), "Fri, Jan 17");
}

TEST_F(OptionsPickerFormatTests, TextsFollowALocaleChangeWhileRunning) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Prices keep the dollar even where the locale's own money is not.
    EXPECT_TRUE(Corvak::priceText(1.5).contains("1,50"));
    EXPECT_TRUE(Corvak::priceText(1.5).contains("US$"));
    EXPECT_EQ(Corvak::compactCountText(1234), "1,2K");
    // German writes a no-break space before the percent sign.
    EXPECT_EQ(Corvak::formatPercentDigits(1, 0.025), QStringLiteral("2,5\u00A0%"));
}

} // namespace
