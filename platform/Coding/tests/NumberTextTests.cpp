// The locale-free number texts of files, the clipboard and fixed patterns:
// they write a point under a comma-decimal process locale and round as printf
// does in the C locale.
#include "platform/Coding/NumberText.h"

#include "testing/CommaDecimalLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

TEST(NumberTextTests, FixedAndPrintfTextsWriteAPointUnderACommaDecimalLocale) {
    // The object has to live until the end of the test, because the last check still expects the
    // comma.
    const Testing::CommaDecimalLocale german;
    ASSERT_TRUE(german.isActive()) << Testing::CommaDecimalLocale::name << " is not installed (scripts/install-deps)";
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.2f", 1.5);
    // Without this check the cases could pass merely because the C library wrote a point anyway.
    ASSERT_STREQ(printed, "1,50") << "the fixture must make the C library write a comma";

    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // The texts are produced while this array is initialized, with the comma locale already
    // active; the loop below just compares them. The last row starts at offset 149 of 153
    // characters, leaving the final two digits and ".0".
    const Case cases[] = {
        {"two decimals", Coding::fixedText(1234.5, 2), "1234.50"},
        {"no decimals, no point", Coding::fixedText(-30.2, 0), "-30"},
        {"six decimals of a CSV real", Coding::fixedText(-0.25, 6), "-0.250000"},
        {"a negative that rounds to zero keeps printf's sign", Coding::fixedText(-0.001, 2), "-0.00"},
        {"not a number", Coding::fixedText(std::nan(""), 2), "nan"},
        {"infinity", Coding::fixedText(-std::numeric_limits<double>::infinity(), 2), "-inf"},
        {"the largest double", Coding::fixedText(std::numeric_limits<double>::max(), 1).substr(0, 4), "1797"},
        {"a sign and a percent sign", Coding::printfText("%+.2f%%", 12.5), "+12.50%"},
        {"a dollar sign", Coding::printfText("$%.2f", 575), "$575.00"},
        {"a suffix", Coding::printfText("%.1fM", 1.26), "1.3M"},
        {"exponent form", Coding::printfText("%.2e", 12345.0), "1.23e+04"},
        // 2^500 has 151 digits, past the first buffer.
        {"a long text", Coding::printfText("%.1f", std::ldexp(1.0, 500)).substr(0, 5), "32733"},
        {"a long text's end", Coding::printfText("%.1f", std::ldexp(1.0, 500)).substr(149), "76.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.expected) << c.name;
    }
    // The thread's own locale comes back after printfText.
    std::snprintf(printed, sizeof printed, "%.1f", 2.5);
    // A comma here shows that printfText left no point-writing locale behind on this thread.
    EXPECT_STREQ(printed, "2,5");
}

// Runs without the comma fixture, so snprintf itself supplies the expected text. The values
// include exact ties, such as 0.125 at two decimals, and near ties such as 2.675, whose double
// lies slightly below it and gives 2.67. -0.5 at zero decimals checks the sign of a result that
// rounds to zero.
TEST(NumberTextTests, FixedTextRoundsAsPrintfDoesInTheCLocale) {
    for (const double value : {12.345, 0.125, 2.675, -0.5, 1e-9, 123456.789, 999.995, 0.375}) {
        for (int decimals = 0; decimals <= 6; ++decimals) {
            char printed[64];
            std::snprintf(printed, sizeof printed, "%.*f", decimals, value);
            EXPECT_EQ(Coding::fixedText(value, decimals), printed) << value << " with " << decimals;
        }
    }
}

} // namespace
