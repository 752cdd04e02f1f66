/*
 * Checks that code input is reduced to its leading ASCII digits, cut at the chosen length, and
 * that only supported lengths are accepted.
 */
#include "PeloxPatternKit/Data/DigitCode.h"

#include <gtest/gtest.h>

namespace PeloxPatternKit {
namespace {

// Too few digits stay short, with no padding: "ab12cd34" gives "1234" even for six. Some literals
// are split in two because a hex escape takes in each hex digit after it, so "\xA2" followed
// directly by 7 would be read as one escape.
TEST(DigitCodeTest, KeepsTheLeadingAsciiDigits) {
    struct Row { const char* in; DigitCodeLength length; const char* out; };
    const Row rows[] = {
        {"12 34-56 78", DigitCodeLength::four, "1234"},
        {"12 34-56 78", DigitCodeLength::six, "123456"},
        {"12 34-56 78", DigitCodeLength::five, "12345"},
        {"ab12cd34", DigitCodeLength::six, "1234"},
        {"1234567", DigitCodeLength::six, "123456"},
        {"+1 (555) 0\r\n1", DigitCodeLength::six, "155501"},
        {"", DigitCodeLength::four, ""},
        {"abc", DigitCodeLength::four, ""},
        {"\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93", DigitCodeLength::four, ""},        // full-width 1 2 3
        {"\xD9\xA1\xD9\xA2" "7", DigitCodeLength::four, "7"},                       // Arabic-Indic 1 2, then 7
        {"\xE0\xA5\xA7" "4\xC2\xB2", DigitCodeLength::four, "4"},                   // Devanagari 1, superscript 2
        {"-1.5e3", DigitCodeLength::six, "153"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(sanitizeDigitCode(row.in, row.length), row.out) << row.in;
    }
    // A clean value is its own filtered form, so writing it back changes nothing.
    EXPECT_EQ(sanitizeDigitCode("9876", DigitCodeLength::four), "9876");
}

// Counts outside the range give no length and aren't moved to the nearest one.
TEST(DigitCodeTest, LengthsAreFourFiveOrSix) {
    EXPECT_EQ(digitCodeLength(4), DigitCodeLength::four);
    EXPECT_EQ(digitCodeLength(6), DigitCodeLength::six);
    EXPECT_EQ(digitCodeLength(3), std::nullopt);
    EXPECT_EQ(digitCodeLength(7), std::nullopt);
    EXPECT_EQ(digitCount(DigitCodeLength::five), 5);
}

} // namespace
} // namespace PeloxPatternKit
