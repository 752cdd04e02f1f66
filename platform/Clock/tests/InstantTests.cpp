/*
 * Checks the conversions between Instant and plain numbers: seconds in a double counted from 1970
 * or 2001, and whole milliseconds and microseconds. Fixed cases pin down rounding, sign and
 * refusal; a large sample then goes out to a double and back for both origins. Integer
 * microseconds serve as the exact yardstick, because a double cannot hold a fraction such as 0.1
 * exactly.
 */
#include "platform/Clock/Instant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

namespace {

using Clock::Instant;

struct SecondsCase {
    double seconds;
    std::int64_t microseconds;
};

TEST(Instant, EpochSecondsReadAsTheNearestMicrosecond) {
    // Near 8,000,000,000 s neighbouring doubles lie about 0.95 microseconds apart, so a literal is
    // stored less than half a microsecond off and rounding to the nearest recovers it, where
    // cutting off could land one too low.
    const SecondsCase cases[] = {
        {0.0, 0},
        {1.5, 1'500'000},
        {-1.5, -1'500'000},
        {0.000001, 1},
        {-0.000001, -1},
        {0.0000014, 1},
        {0.0000016, 2},
        {-0.0000014, -1},
        {1'700'000'000.123456, 1'700'000'000'123'456},
        {-1'700'000'000.654321, -1'700'000'000'654'321},
        {8'000'000'000.999999, 8'000'000'000'999'999},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(::testing::Message() << std::setprecision(17) << row.seconds << " s");
        const auto instant = Clock::fromEpochSeconds(row.seconds);
        ASSERT_TRUE(instant.has_value());
        EXPECT_EQ(Clock::toEpochMicroseconds(*instant), row.microseconds);
    }
}

TEST(Instant, RefusesSecondsThatNameNoInstant) {
    // NaN compares false with any limit, so it needs a case of its own beside the infinities and
    // the finite values out of range.
    for (const double seconds : {std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 Clock::maxConvertibleSeconds * 2,
                                 -Clock::maxConvertibleSeconds * 2}) {
        EXPECT_FALSE(Clock::fromEpochSeconds(seconds).has_value()) << seconds;
        EXPECT_FALSE(Clock::fromReferenceDateSeconds(seconds).has_value()) << seconds;
    }
}

TEST(Instant, ReferenceDateSecondsCountFrom2001) {
    const Instant reference{std::chrono::sys_days{std::chrono::year{2001} / 1 / 1}};
    EXPECT_EQ(Clock::fromReferenceDateSeconds(0.0), reference);
    EXPECT_EQ(Clock::toReferenceDateSeconds(reference), 0.0);
    EXPECT_EQ(Clock::toEpochSeconds(reference), static_cast<double>(Clock::referenceDateOffsetSeconds));

    const Instant later = reference + std::chrono::hours{24} + std::chrono::microseconds{250};
    EXPECT_EQ(Clock::toReferenceDateSeconds(later), 86'400.000250);
    EXPECT_EQ(Clock::fromReferenceDateSeconds(86'400.000250), later);
    EXPECT_EQ(Clock::fromReferenceDateSeconds(-0.5), reference - std::chrono::milliseconds{500});
}

TEST(Instant, EpochMillisecondsRoundDownToTheEarlierMillisecond) {
    EXPECT_EQ(Clock::toEpochMilliseconds(Clock::fromEpochMicroseconds(1'999)), 1);
    // One microsecond before 1970 belongs to millisecond -1; plain integer division would give 0.
    EXPECT_EQ(Clock::toEpochMilliseconds(Clock::fromEpochMicroseconds(-1)), -1);
    EXPECT_EQ(Clock::fromEpochMilliseconds(-1'250), Clock::fromEpochMicroseconds(-1'250'000));
}

// Any instant within 2^33 seconds of the origin survives the trip through a
// double of seconds, for both origins.
TEST(Instant, SecondsInADoubleRoundTripEveryMicrosecond) {
    // Just below 2^33 s doubles are 2^-20 s apart, finer than a microsecond; from 2^33 on the gap
    // doubles to about 1.9 microseconds and neighbouring instants could share one double.
    constexpr std::int64_t limit = (std::int64_t{1} << 33) * 1'000'000 - 1;
    std::mt19937_64 generator(20240607);
    std::uniform_int_distribution<std::int64_t> anyMicrosecond(-limit, limit);
    std::vector<std::int64_t> samples{0, 1, -1, 999'999, -999'999, limit, -limit};
    for (int i = 0; i < 100'000; ++i) {
        samples.push_back(anyMicrosecond(generator));
    }

    for (const auto microseconds : samples) {
        const auto instant = Clock::fromEpochMicroseconds(microseconds);
        ASSERT_EQ(Clock::fromEpochSeconds(Clock::toEpochSeconds(instant)), instant) << microseconds;
        // Moving the sample by the offset keeps its distance from 2001 equal to its distance from
        // 1970, so it stays within the same limit.
        const auto shifted = instant + std::chrono::seconds{Clock::referenceDateOffsetSeconds};
        ASSERT_EQ(Clock::fromReferenceDateSeconds(Clock::toReferenceDateSeconds(shifted)), shifted) << microseconds;
    }
}

} // namespace
