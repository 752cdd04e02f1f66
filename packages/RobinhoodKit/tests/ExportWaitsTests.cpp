/*
 * Checks how long an export waits before it tries again, from the attempt number or from the
 * server's Retry-After header once that is parsed.
 */
#include "RobinhoodKit/RobinhoodExportWaits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RobinhoodKit {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

TEST(RobinhoodExportWaits, DoublesFromTwoSecondsOrTakesTheBrokersWaitCappedAtTwoMinutes) {
    struct Case {
        int attempt;
        std::optional<milliseconds> retryAfter;
        milliseconds expected;
    };
    // The wait is two seconds doubled for each earlier attempt: attempt 6 gives 64 s, and attempt
    // 7 would give 128 s but is capped at 120 s. Attempt 40 must reach the cap without
    // overflowing. A wait from the broker replaces the doubling even when shorter, so 1500 ms
    // beats 32 s and zero means no wait.
    const std::vector<Case> cases{
        {1, std::nullopt, 2s},  {2, std::nullopt, 4s},  {3, std::nullopt, 8s},   {4, std::nullopt, 16s},
        {5, std::nullopt, 32s}, {6, std::nullopt, 64s}, {7, std::nullopt, 120s}, {40, std::nullopt, 120s},
        {1, 30s, 30s},          {5, 1500ms, 1500ms},    {1, 0ms, 0ms},           {2, 300s, 120s},
        {3, 120s, 120s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RobinhoodExportWaits::retryDelay(c.attempt, c.retryAfter), c.expected)
            << "attempt " << c.attempt << " retry-after " << (c.retryAfter ? std::to_string(c.retryAfter->count()) : "none");
    }
}

TEST(RobinhoodExportWaits, ReadsOnlyTheSecondsFormOfRetryAfter) {
    // Spaces and tabs around the number are trimmed, a newline is not. Fractions round to the
    // nearest millisecond: 0.0004 s gives 0 and 0.0006 s gives 1. Signs, units, nan, inf and dates
    // give no value.
    const std::vector<std::pair<std::optional<std::string>, std::optional<milliseconds>>> cases{
        {"30", 30s},
        {" \t2.5\t ", 2500ms},
        {"0.0004", 0ms},
        {"0.0006", 1ms},
        {"1e2", 100s},
        {"0", 0ms},
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"30s", std::nullopt},
        {"3 0", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"Wed, 21 Oct 2026 07:28:00 GMT", std::nullopt},
        {"\n30", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = RobinhoodExportWaits::parseRetryAfterSeconds(
            text ? std::optional<std::string_view>(*text) : std::nullopt);
        EXPECT_EQ(parsed, expected) << (text ? "\"" + *text + "\"" : "no header");
    }
}

} // namespace
} // namespace RobinhoodKit
