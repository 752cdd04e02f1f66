/*
 * Checks the timer's state and the texts and ring values derived from it, without building a
 * widget. One fixed moment serves as the current time throughout, so running states are written as
 * offsets from it and the results are exact. The state tests cover the raw seconds left; the table
 * then feeds a state and a duration through the ring, clock, toggle and sentence functions
 * together. The remaining cases deal with fractions and with values that are not usable times.
 */
#include "PeloxPatternKit/Data/WidgetTimerState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace PeloxPatternKit {
namespace {

using namespace std::chrono_literals;

const Clock::Instant now = Clock::fromEpochMilliseconds(1'798'000'000'000);

TEST(WidgetTimerStateTest, RemainingByState) {
    EXPECT_EQ(WidgetTimerState::idle().remaining(now), std::nullopt);
    EXPECT_DOUBLE_EQ(*WidgetTimerState::running(now + 90s).remaining(now), 90);
    EXPECT_DOUBLE_EQ(*WidgetTimerState::running(now + 1500ms).remaining(now), 1.5);
    // A running timer past its end reports 0, not -5; only paused seconds are passed on as stored.
    EXPECT_DOUBLE_EQ(*WidgetTimerState::running(now - 5s).remaining(now), 0);
    // A paused state keeps its seconds as stored, even below zero.
    EXPECT_DOUBLE_EQ(*WidgetTimerState::paused(-4).remaining(now), -4);
    EXPECT_TRUE(WidgetTimerState::running(now).isRunning());
    EXPECT_FALSE(WidgetTimerState::paused(3).isRunning());
    EXPECT_EQ(WidgetTimerState::running(now + 1s), WidgetTimerState::running(now + 1s));
    EXPECT_NE(WidgetTimerState::running(now + 1s), WidgetTimerState::running(now + 2s));
    // A timer paused with nothing left is still a different state from one that is not running.
    EXPECT_NE(WidgetTimerState::paused(0), WidgetTimerState::idle());
}

TEST(WidgetTimerTest, CardShowsTheTimeLeftAtAMoment) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* name;
        WidgetTimerState state;
        double duration;
        std::optional<std::string> detail;
        // The ring's length, then the seconds left held between 0 and that length. Paused at 5400
        // of 1500 gives a full {1500, 1500}, while the clock still reads 90:00. A duration of
        // zero, below zero or not a number gives length 1, so the length can be divided by.
        WidgetTimer::Ring ring;
        const char* clock;
        const char* toggle;
        // The sentence rounds minutes up while the clock text shows exact seconds: 61 s is "1:01"
        // but "2 minutes left", and 60 s is 1 minute.
        const char* sentence;
    };
    const Row rows[] = {
        {"idle shows the full period", WidgetTimerState::idle(), 1500, "Pre-market checklist", {1500, 1500}, "25:00",
         "Start", "Opening range, not running"},
        {"running, 61 seconds rounds up to 2 minutes", WidgetTimerState::running(now + 61s), 1500, std::nullopt,
         {1500, 61}, "1:01", "Pause", "Opening range, running, 2 minutes left"},
        {"running, a whole minute", WidgetTimerState::running(now + 60s), 1500, "Watch the 9:45 bar", {1500, 60}, "1:00",
         "Pause", "Opening range, running, 1 minutes left. Watch the 9:45 bar"},
        {"past its end", WidgetTimerState::running(now - 30s), 1500, std::nullopt, {1500, 0}, "0:00", "Pause",
         "Opening range, running, 0 minutes left"},
        {"paused below zero counts as zero", WidgetTimerState::paused(-12), 1500, std::nullopt, {1500, 0}, "0:00",
         "Resume", "Opening range, paused, 0 minutes left"},
        {"paused beyond the period fills the ring", WidgetTimerState::paused(5400), 1500, std::nullopt, {1500, 1500},
         "90:00", "Resume", "Opening range, paused, 90 minutes left"},
        {"zero duration while idle: empty ring of one second", WidgetTimerState::idle(), 0, std::nullopt, {1, 0}, "0:00",
         "Start", "Opening range, not running"},
        {"negative duration while idle", WidgetTimerState::idle(), -20, std::nullopt, {1, 0}, "0:00", "Start",
         "Opening range, not running"},
        {"duration not a number", WidgetTimerState::idle(), nan, std::nullopt, {1, 0}, "0:00", "Start",
         "Opening range, not running"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto left = WidgetTimer::timeLeft(row.state, row.duration, now);
        EXPECT_EQ(WidgetTimer::ring(row.state, row.duration, now), row.ring);
        EXPECT_EQ(WidgetTimer::clockText(left), row.clock);
        EXPECT_EQ(WidgetTimer::toggleTitle(row.state), row.toggle);
        EXPECT_EQ(WidgetTimer::accessibilityLabel("Opening range", row.state, row.duration, row.detail, now),
                  row.sentence);
    }
}

// Seconds are cut, not rounded, so 59.9 stays "0:59". Minutes do not roll over into hours, and
// negative or infinite input reads as "0:00".
TEST(WidgetTimerTest, ClockTextDropsFractionsAndOddInput) {
    EXPECT_EQ(WidgetTimer::clockText(59.9), "0:59");
    EXPECT_EQ(WidgetTimer::clockText(3600), "60:00");
    EXPECT_EQ(WidgetTimer::clockText(-1), "0:00");
    EXPECT_EQ(WidgetTimer::clockText(std::numeric_limits<double>::infinity()), "0:00");
}

} // namespace
} // namespace PeloxPatternKit
