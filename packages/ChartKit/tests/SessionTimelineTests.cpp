// The intraday axis that leaves out the hours without bars: positions of
// keys across sessions, and keys read back from positions.
#include "ChartKit/Axes/SessionTimeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace ChartKit {
namespace {

constexpr double minute = 60;
constexpr double hour = 3600;
// 14:30 UTC, the open in New York winter time, on two trading days.
constexpr double dayOne = 1'767'018'600; // 2025-12-29
constexpr double dayTwo = dayOne + 24 * hour;

std::vector<double> session(double open, int bars) {
    std::vector<double> keys;
    for (int i = 0; i < bars; ++i) {
        keys.push_back(open + i * minute);
    }
    return keys;
}

TEST(SessionTimeline, OneSessionKeepsRealTime) {
    const auto timeline = SessionTimeline::fromKeys(session(dayOne, 390), minute);
    EXPECT_FALSE(timeline.skipsTime());
    for (const double key : {dayOne, dayOne + 100 * minute, dayOne + 389 * minute, dayOne + 500 * minute}) {
        EXPECT_EQ(timeline.position(key), key);
        EXPECT_EQ(timeline.key(key), key);
    }
}

TEST(SessionTimeline, ThePauseBetweenSessionsShowsAsOneBar) {
    auto keys = session(dayOne, 390);
    const auto second = session(dayTwo, 390);
    keys.insert(keys.end(), second.begin(), second.end());
    const auto timeline = SessionTimeline::fromKeys(keys, minute);
    ASSERT_TRUE(timeline.skipsTime());
    const double close = dayOne + 389 * minute;
    const double nextOpen = close + minute; // where the second session's first bar stands
    struct Case {
        const char* name;
        double key;
        double position;
    };
    const Case cases[] = {
        {"the first bar", dayOne, dayOne},
        {"the last bar of the first day", close, close},
        {"the night, one bar after the close", close + 5 * hour, close + minute},
        {"the next open follows one bar later", dayTwo, nextOpen},
        {"inside the second day", dayTwo + 30 * minute, nextOpen + 30 * minute},
        {"after the last bar keeps going", dayTwo + 400 * minute, nextOpen + 400 * minute},
        {"before the first bar keeps going", dayOne - hour, dayOne - hour},
    };
    for (const auto& test : cases) {
        EXPECT_DOUBLE_EQ(timeline.position(test.key), test.position) << test.name;
    }
    // Positions read back as the times they stand for.
    EXPECT_DOUBLE_EQ(timeline.key(nextOpen + 30 * minute), dayTwo + 30 * minute);
    EXPECT_DOUBLE_EQ(timeline.key(close), close);
    EXPECT_DOUBLE_EQ(timeline.key(close + 30), close + 30);
    for (const double key : keys) {
        EXPECT_DOUBLE_EQ(timeline.key(timeline.position(key)), key);
    }
}

TEST(SessionTimeline, ShortGapsAndBadKeysStayAsTheyAre) {
    // A 20-minute halt is shorter than the pause that is left out.
    std::vector<double> keys = session(dayOne, 30);
    keys.push_back(std::numeric_limits<double>::quiet_NaN());
    keys.push_back(dayOne + 50 * minute);
    const auto timeline = SessionTimeline::fromKeys(keys, minute);
    EXPECT_FALSE(timeline.skipsTime());
    EXPECT_EQ(timeline.position(dayOne + 50 * minute), dayOne + 50 * minute);
    EXPECT_TRUE(std::isnan(timeline.position(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(SessionTimeline().position(dayOne), dayOne);
    EXPECT_EQ(SessionTimeline().key(dayOne), dayOne);
}

} // namespace
} // namespace ChartKit
