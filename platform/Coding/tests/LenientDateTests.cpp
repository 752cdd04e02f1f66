// The lenient reader of the cache files: numbers as seconds or milliseconds,
// numeric text, ISO 8601 with and without fractions, and plain dates.
#include "platform/Coding/LenientDate.h"

#include <gtest/gtest.h>

namespace {

// Both constants are microseconds since 1970 in UTC, the unit the results are compared in. They
// lie 14.5 hours apart, which is 52,200 seconds.
constexpr std::int64_t march5At1430 = 1'709'649'000'000'000; // 2024-03-05T14:30:00Z
constexpr std::int64_t march5Midnight = 1'709'596'800'000'000;

TEST(LenientDateTests, TextsAreReadAsNumbersThenIsoDateTimesThenDates) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> expected;
    };
    // A number up to 100000000000 counts as seconds and a larger one as milliseconds, so
    // 1709649000123 is read as 1709649000.123 seconds. A date-time must name its zone, and 15:30
    // at +01:00 equals 14:30 UTC; a plain date means midnight UTC. 1e300 is numeric but far
    // outside the range of dates, so it is refused like text.
    const Case cases[] = {
        {"1709649000", march5At1430},
        {"  1709649000 \r\n", march5At1430},
        {"1709649000123", march5At1430 + 123'000},
        {"1709649000.5", march5At1430 + 500'000},
        {"+1709649000", march5At1430},
        {"1.709649e9", 1'709'649'000'000'000},
        {"-1", -1'000'000},
        {"100000000000", 100'000'000'000'000'000},     // at the limit: still seconds
        {"100000000001", 100'000'000'001'000},         // above it: milliseconds
        {"2024-03-05T14:30:00.123+0000", march5At1430 + 123'000},
        {"2024-03-05T14:30:00Z", march5At1430},
        {"2024-03-05T15:30:00+0100", march5At1430},
        {"2024-03-05T15:30:00.5+01:00", march5At1430 + 500'000},
        {"\t2024-03-05T14:30:00Z\n", march5At1430},
        {"2024-03-05", march5Midnight},
        {"", std::nullopt},
        {" \n\t", std::nullopt},
        {"2024-02-30", std::nullopt},
        {"2024-03-05T14:30", std::nullopt},
        {"2024-03-05T14:30:00", std::nullopt},
        {"05/03/2024", std::nullopt},
        {"yesterday", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e300", std::nullopt},
        {"+-5", std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE("\"" + testCase.text + "\"");
        // The explicit string_view selects the reader for text, as the same function name also
        // accepts a Json value.
        const auto result = Coding::readLenientDate(std::string_view(testCase.text));
        if (testCase.expected) {
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(Clock::toEpochMicroseconds(*result), *testCase.expected);
        } else {
            ASSERT_FALSE(result.has_value());
            // The error carries the input as given, including surrounding whitespace, not the
            // trimmed form.
            EXPECT_EQ(result.error().text, testCase.text);
        }
    }
}

TEST(LenientDateTests, JsonValuesAreReadByKind) {
    struct Case {
        Coding::Json value;
        std::optional<std::int64_t> expected;
    };
    // Strings follow the text rules, and the seconds limit holds for integers and reals alike. A
    // boolean is refused rather than read as 0 or 1. The fraction .25 is exact in binary, so the
    // expected microseconds involve no rounding.
    const Case cases[] = {
        {Coding::Json(1709649000), march5At1430},
        {Coding::Json(1709649000123LL), march5At1430 + 123'000},
        {Coding::Json(1709649000.25), march5At1430 + 250'000},
        {Coding::Json(100000000000.0), 100'000'000'000'000'000},
        {Coding::Json("1709649000"), march5At1430},
        {Coding::Json("2024-03-05"), march5Midnight},
        {Coding::Json(true), std::nullopt},
        {Coding::Json(nullptr), std::nullopt},
        {Coding::Json::array(), std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.value.dump());
        const auto result = Coding::readLenientDate(testCase.value);
        if (testCase.expected) {
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(Clock::toEpochMicroseconds(*result), *testCase.expected);
        } else {
            EXPECT_FALSE(result.has_value());
        }
    }
}

} // namespace
