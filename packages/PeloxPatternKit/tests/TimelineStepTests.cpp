// The timeline's state names, its colour rules and the spoken label of a row.
#include "PeloxPatternKit/Data/TimelineStep.h"

#include <gtest/gtest.h>

namespace PeloxPatternKit {
namespace {

// Each accepted string is checked in both directions: parsing gives the state, and toString gives
// back the same string. Matching is exact, so "Active" fails on its capital and "pending " on its
// trailing space.
TEST(TimelineStepStateTest, RawValuesAreExactAndCaseSensitive) {
    struct Case {
        const char* raw;
        std::optional<TimelineStepState> state;
    };
    const Case cases[] = {
        {"pending", TimelineStepState::pending},     {"active", TimelineStepState::active},
        {"completed", TimelineStepState::completed}, {"failed", TimelineStepState::failed},
        {"skipped", TimelineStepState::skipped},     {"Active", std::nullopt},
        {"", std::nullopt},                          {"done", std::nullopt},
        {"pending ", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timelineStepStateFromString(c.raw), c.state) << c.raw;
        // Rejected strings hold nullopt, so there is no state to turn back into text, and
        // dereferencing it would be undefined.
        if (c.state) {
            EXPECT_EQ(toString(*c.state), c.raw);
        }
    }
}

TEST(TimelineStepStateTest, EachStateHasItsSymbolAndSpokenName) {
    struct Case {
        TimelineStepState state;
        std::string_view symbol;
        std::string_view spoken;
    };
    const Case cases[] = {
        {TimelineStepState::pending, "circle", "Waiting"},
        {TimelineStepState::active, "record.circle", "In progress"},
        {TimelineStepState::completed, "checkmark.circle.fill", "Completed"},
        {TimelineStepState::failed, "xmark.circle.fill", "Failed"},
        {TimelineStepState::skipped, "minus.circle", "Skipped"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(symbolName(c.state), c.symbol);
        EXPECT_EQ(accessibilityName(c.state), c.spoken);
    }
}

// Raising contrast does different things by state. Pending moves two of its colours up a step,
// active stays identical, and completed, failed and skipped keep their colours while the opacity
// goes from 0.6 to 1.0.
TEST(TimelineStepLookTest, ColoursFollowStateAndContrast) {
    using C = TimelineColor;
    using S = TimelineStepState;
    struct Case {
        S state;
        bool increased;
        // Filled by position, so reordering the members of TimelineStepLook can silently swap two
        // colours in every row below.
        TimelineStepLook look;
    };
    const Case cases[] = {
        {S::pending, false, {C::tertiaryText, C::separator, 1.0, C::secondaryText, false, C::secondaryText}},
        {S::pending, true, {C::secondaryText, C::separator, 1.0, C::text, false, C::secondaryText}},
        {S::active, false, {C::accent, C::separator, 1.0, C::text, true, C::accent}},
        {S::active, true, {C::accent, C::separator, 1.0, C::text, true, C::accent}},
        {S::completed, false, {C::success, C::success, 0.6, C::text, false, C::secondaryText}},
        {S::completed, true, {C::success, C::success, 1.0, C::text, false, C::secondaryText}},
        {S::failed, false, {C::danger, C::danger, 0.6, C::text, false, C::danger}},
        {S::failed, true, {C::danger, C::danger, 1.0, C::text, false, C::danger}},
        // A skipped step's rail reads as done.
        {S::skipped, false, {C::secondaryText, C::success, 0.6, C::text, false, C::secondaryText}},
        {S::skipped, true, {C::secondaryText, C::success, 1.0, C::text, false, C::secondaryText}},
    };
    for (const Case& c : cases) {
        // The whole look is compared at once, so the state and contrast are streamed to tell which
        // row failed.
        EXPECT_EQ(timelineStepLook(c.state, c.increased), c.look)
            << toString(c.state) << (c.increased ? " increased" : " standard");
    }
}

// The label takes title, spoken state name and status in that order, and an empty part takes its
// separator with it. With no title and no status only "Failed" is left. The detail is not spoken:
// "cc -O2 main.c" is missing from the first expected label.
TEST(TimelineStepTest, SpokenLabelJoinsTheNonEmptyParts) {
    struct Case {
        TimelineStep step;
        std::string label;
    };
    const Case cases[] = {
        {{"b", "Build", TimelineStepState::active, "Compiling", "cc -O2 main.c"}, "Build, In progress, Compiling"},
        {{"b", "Build", TimelineStepState::active, "", std::nullopt}, "Build, In progress"},
        {{"f", "", TimelineStepState::failed, "", std::nullopt}, "Failed"},
        {{"t", "", TimelineStepState::completed, "12 passed", std::nullopt}, "Completed, 12 passed"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timelineAccessibilityLabel(c.step), c.label);
    }
}

// A detail block needs text: both a missing detail and an empty one show nothing. Equality is
// stricter and keeps those two apart.
TEST(TimelineStepTest, EmptyDetailShowsNoBlockAndEqualityCoversEveryField) {
    TimelineStep step{"s", "Sync", TimelineStepState::pending, "", std::nullopt};
    EXPECT_FALSE(step.showsDetail());
    // The optional now holds a value, so a check for presence alone would wrongly show an empty
    // block.
    step.detail = "";
    EXPECT_FALSE(step.showsDetail());
    step.detail = "log";
    EXPECT_TRUE(step.showsDetail());

    const TimelineStep base{"s", "Sync", TimelineStepState::pending, "queued", std::nullopt};
    TimelineStep other = base;
    EXPECT_EQ(other, base);
    other.detail = "";
    EXPECT_NE(other, base);  // an empty detail is not a missing one
    // Starting again from base leaves the status as the only difference in the next comparison.
    other = base;
    other.status = "running";
    EXPECT_NE(other, base);
}

} // namespace
} // namespace PeloxPatternKit
