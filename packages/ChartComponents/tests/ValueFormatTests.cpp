// Which value formats from chart JSON are used, and what they print.
#include <gtest/gtest.h>

#include "ChartComponents/ValueFormat.h"

namespace ChartComponents {
namespace {

// A plain C string ends at its first NUL, so a format with a NUL inside cannot be a row here and
// has its own test below.
struct FormatCase {
    const char* format;
    bool accepted;
};

TEST(ValueFormatTests, AcceptsExactlyOneFloatingPointConversionAndNothingElsePrintfReads) {
    // Accepted formats read exactly one double. The rejected ones would read another argument (*
    // or a second conversion), expect another type (%d, %s, %Lf), write through a pointer (%n), or
    // use a three-digit width or precision. A doubled percent sign is literal text, but a single
    // one at the end is an unfinished conversion.
    const FormatCase cases[] = {
        {"%.0f", true},          {"%.1f sales", true},   {"Avg %8.2f pts", true}, {"%+.3e", true},
        {"%g", true},            {"%A", true},           {"%.0f%%", true},        {"%-05.1F", true},
        {"", false},             {"sales", false},       {"%d", false},           {"%s", false},
        {"%n", false},           {"%.0f %.0f", false},   {"%*.1f", false},        {"%.*f", false},
        {"%lf", false},          {"%Lf", false},         {"%.1f %s", false},      {"%", false},
        {"%.1", false},          {"%100f", false},       {"%.100f", false},       {"100%", false},
        {"%1$f", false},         {"%'f", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueFormat::isAcceptable(c.format), c.accepted) << c.format;
}

TEST(ValueFormatTests, RejectedFormatsFallBackToTheDefault) {
    EXPECT_EQ(ValueFormat::format("%.0f sales", 96.4), "96 sales");
    EXPECT_EQ(ValueFormat::format("%.0f%%", 12.6), "13%");
    EXPECT_EQ(ValueFormat::format("%s", 2.25), ValueFormat::format(ValueFormat::defaultFormat, 2.25));
    // The default prints one decimal. 2.25 is exact in binary, so the tie rounds to the even digit
    // and gives 2.2.
    EXPECT_EQ(ValueFormat::format("%n", 2.25), "2.2");
    EXPECT_EQ(ValueFormat::format("%.1f and %.1f", 7), "7.0");
}

TEST(ValueFormatTests, ANulInsideTheFormatIsRejected) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length; as a C string the text would end after %.1f and look
    // acceptable.
    EXPECT_FALSE(ValueFormat::isAcceptable("%.1f\0%s"sv));
}

} // namespace
} // namespace ChartComponents
