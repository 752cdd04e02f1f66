// Fixed date patterns for file stamps and exports.
#include "platform/Coding/DatePattern.h"

#include <gtest/gtest.h>

namespace {

using Coding::DatePattern;

constexpr std::int64_t march5At1430 = 1'709'649'000'000'000; // 2024-03-05T14:30:00Z
// 14 hours 30 minutes, or 52,200 seconds, before the instant above.
constexpr std::int64_t march5Midnight = 1'709'596'800'000'000;
// Midnight UTC on 29 February 2024, five days before march5Midnight.
constexpr std::int64_t leapDay2024 = 1'709'164'800'000'000;

Clock::Instant at(std::int64_t microseconds) {
    return Clock::fromEpochMicroseconds(microseconds);
}

// Shared by two tests that read it in opposite directions: parsing goes from text to expected,
// formatting from expected to text.
struct PatternCase {
    std::string pattern;
    std::int32_t offset;
    std::string text;
    // In the parsing test an empty value means the text must be refused. The formatting test
    // dereferences it unchecked, so its cases must set it.
    std::optional<std::int64_t> expected;
};

TEST(DatePatternTests, PatternsParseWholeTextsWithFixedWidthFields) {
    // The offset is in seconds east of UTC: 09:30 at -5 hours is 14:30 UTC. A pattern without a
    // date counts from 1 January 1970, so 14:30 is 52,200 seconds. Quoted parts are literal text,
    // and two quotes together stand for one. The refused text 2024O305 has a letter O in place of
    // a zero.
    const std::vector<PatternCase> cases = {
        {"yyyyMMdd", 0, "20240305", march5Midnight},
        {"yyyyMMdd", 0, "20240229", leapDay2024},
        {"yyyyMMdd", 0, "20230229", std::nullopt},
        {"yyyyMMdd", 0, "2024035", std::nullopt},
        {"yyyyMMdd", 0, "202403051", std::nullopt},
        {"yyyyMMdd", 0, "2024O305", std::nullopt},
        {"yyyy-MM-dd HH:mm:ss", 0, "2024-03-05 14:30:00", march5At1430},
        {"yyyy-MM-dd HH:mm:ss", 0, "2024-03-05T14:30:00", std::nullopt},
        {"yyyy-MM-dd HH:mm:ss", 0, "2024-3-05 14:30:00", std::nullopt},
        {"yyyy-MM-dd HH:mm:ss", 0, "2024-03-05 24:00:00", std::nullopt},
        {"MM/dd/yy", 0, "03/05/24", march5Midnight},
        {"MM/dd/yy", 0, "02/29/23", std::nullopt},
        {"yyyy-MM-dd'T'HH:mm:ss.SSS", -5 * 3600, "2024-03-05T09:30:00.250", march5At1430 + 250'000},
        {"yyyy-MM-dd'T'HH:mm:ss.SSS", -5 * 3600, "2024-03-05T09:30:00.25", std::nullopt},
        {"HH:mm", 0, "14:30", 52'200'000'000},
        {"'day' dd 'of' MM yyyy ''", 0, "day 05 of 03 2024 '", march5Midnight},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.pattern + " / " + testCase.text);
        const auto pattern = DatePattern::make(testCase.pattern, testCase.offset);
        // Checked apart from the parse, so that a refused pattern is not mistaken for a refused
        // text.
        ASSERT_TRUE(pattern.has_value());
        const auto parsed = pattern->parse(testCase.text);
        if (testCase.expected) {
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(Clock::toEpochMicroseconds(*parsed), *testCase.expected);
        } else {
            EXPECT_FALSE(parsed.has_value());
        }
    }
}

TEST(DatePatternTests, PatternsFormatInTheirOffset) {
    // At +10 hours 14:30 UTC is already 00:30 on the next day. 250,999 microseconds print as .250,
    // cut and not rounded. One second before 1970 is 00:59:59 at +1 hour, so instants with
    // negative counts must round down to the right minute.
    const std::vector<PatternCase> cases = {
        {"yyyyMMdd", 0, "20240305", march5At1430},
        {"yyyyMMdd", 10 * 3600, "20240306", march5At1430},
        {"MM/dd/yy", 0, "03/05/24", march5At1430},
        {"yyyy-MM-dd'T'HH:mm:ss.SSS", -5 * 3600, "2024-03-05T09:30:00.250", march5At1430 + 250'999},
        {"dd.MM.yyyy HH:mm", 3600, "01.01.1970 00:59", -1'000'000},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.pattern);
        const auto pattern = DatePattern::make(testCase.pattern, testCase.offset);
        ASSERT_TRUE(pattern.has_value());
        EXPECT_EQ(pattern->format(at(*testCase.expected)), testCase.text);
    }
}

// Field letters are exact in case and count: YYYY, a single M or d, yyy and EEE are all refused.
// The error comes from make, before there is a pattern to parse or format with.
TEST(DatePatternTests, UnsupportedPatternsAreRefusedWhenMade) {
    const std::pair<std::string, DatePattern::Error> cases[] = {
        {"YYYY-MM-dd", DatePattern::Error::unsupportedField},
        {"M/d/yy", DatePattern::Error::unsupportedField},
        {"yyyyMMdd EEE", DatePattern::Error::unsupportedField},
        {"yyy", DatePattern::Error::unsupportedField},
        {"yyyy-MM-dd'T", DatePattern::Error::unterminatedQuote},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text);
        const auto pattern = DatePattern::make(text);
        ASSERT_FALSE(pattern.has_value());
        EXPECT_EQ(pattern.error(), error);
    }
}

TEST(DatePatternTests, FormattedTextsParseBackToTheInstantAtThePatternsPrecision) {
    struct Case {
        std::string pattern;
        // Microseconds in the smallest unit the pattern writes; anything finer is lost in the
        // text.
        std::int64_t resolution;
    };
    const Case patterns[] = {{"yyyyMMdd", 86'400'000'000},
                             {"yyyy-MM-dd'T'HH:mm:ss.SSS", 1'000},
                             {"yy-MM-dd HH:mm:ss", 1'000'000}};
    // The last one is -4:30, an offset that is not a whole number of hours.
    const std::int32_t offsets[] = {0, 3600, -4 * 3600 - 1800};
    // A fixed seed gives the same instants on every run, so a failure can be repeated.
    std::uint64_t state = 99;
    for (const auto& entry : patterns) {
        for (const auto offset : offsets) {
            SCOPED_TRACE(entry.pattern + " at " + std::to_string(offset));
            const auto pattern = DatePattern::make(entry.pattern, offset);
            ASSERT_TRUE(pattern.has_value());
            for (int i = 0; i < 300; ++i) {
                // Unsigned arithmetic wraps modulo 2^64 by definition, which this generator
                // depends on.
                state = state * 6364136223846793005ULL + 1442695040888963407ULL;
                // 2000-2099, where a two-digit year reads back.
                std::int64_t local = 946'684'800'000'000 + static_cast<std::int64_t>(state >> 12) % 3'155'000'000'000'000;
                // Cuts the local time, not the UTC instant, because the pattern writes local
                // fields. For yyyyMMdd at +1 hour the instant that reads back is local midnight,
                // 23:00 UTC on the day before.
                local -= local % entry.resolution;
                // Local time minus the offset gives UTC. The offset is widened first, since 3600
                // times 1,000,000 does not fit in 32 bits.
                const auto instant = at(local - std::int64_t{offset} * 1'000'000);
                const auto text = pattern->format(instant);
                const auto parsed = pattern->parse(text);
                ASSERT_TRUE(parsed.has_value()) << text;
                ASSERT_EQ(*parsed, instant) << text;
            }
        }
    }
}

} // namespace
