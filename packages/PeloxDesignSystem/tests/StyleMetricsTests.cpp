// The plain values of the card, list, field, disclosure, label and progress
// styles, and the quiet-fill contrast pick.
#include "PeloxDesignSystem/Tokens/DesignContrast.h"
#include "PeloxDesignSystem/Tokens/OvalynLabelSize.h"
#include "PeloxDesignSystem/Tokens/ProgressTrackState.h"
#include "PeloxDesignSystem/Tokens/StyleMetrics.h"

#include <gtest/gtest.h>

using namespace PeloxDesignSystem;

namespace {

constexpr auto comfortable = DesignDensity::comfortable;
constexpr auto compact = DesignDensity::compact;

// The last row decides the order: disabled and pressed gives 0.45, not the pressed 0.78 or 0.7,
// and not a product such as 0.45 x 0.78.
TEST(StyleOpacityTest, DisabledWinsOverPressed) {
    struct Row { bool enabled; bool pressed; double card; double accessory; };
    const Row rows[] = {
        {true, false, 1.0, 1.0},
        {true, true, 0.78, 0.7},
        {false, false, 0.45, 0.45},
        {false, true, 0.45, 0.45},
    };
    for (const Row& row : rows) {
        // The doubles are compared exactly, so these functions have to return the listed constants
        // and not compute them from factors.
        EXPECT_EQ(cardButtonOpacity(row.enabled, row.pressed), row.card) << row.enabled << row.pressed;
        EXPECT_EQ(listAccessoryOpacity(row.enabled, row.pressed), row.accessory) << row.enabled << row.pressed;
    }
}

// At comfortable density text has a vertical inset of 10 and icons 8; compact brings both to 6,
// while the horizontal insets stay 12 and 8.
TEST(ListAccessoryInsetsTest, CompactEvensTheHeightOfTextAndIcons) {
    using C = ListAccessoryContent;
    struct Row { C content; DesignDensity density; StyleInsets expected; };
    const Row rows[] = {
        {C::text, comfortable, {12, 10}}, {C::icon, comfortable, {8, 8}},
        {C::text, compact, {12, 6}},      {C::icon, compact, {8, 6}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(listAccessoryInsets(row.content, row.density), row.expected);
    }
    EXPECT_EQ(selectionCheckmarkSide(comfortable), 24);
    EXPECT_EQ(selectionCheckmarkSide(compact), 16);
}

// A title takes its room from the vertical inset alone: 18 becomes 10 at comfortable density and
// 10 becomes 6 at compact, with 20 and 14 kept at the sides.
TEST(TextFieldMetricsTest, TitleTightensTheBoxAndRadiusFollowsDensity) {
    struct Row { DesignDensity density; bool title; StyleInsets expected; };
    const Row rows[] = {
        {comfortable, false, {20, 18}}, {comfortable, true, {20, 10}},
        {compact, false, {14, 10}},     {compact, true, {14, 6}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(textFieldInsets(row.density, row.title), row.expected);
    }
    // Either flag is enough by itself to show the title; it stays away when both are false.
    EXPECT_FALSE(textFieldShowsTitle(false, false));
    EXPECT_TRUE(textFieldShowsTitle(true, false));
    EXPECT_TRUE(textFieldShowsTitle(false, true));
    // The radius passed in counts at compact density, where 7 comes back as 7. Comfortable ignores
    // it and answers 30.
    EXPECT_EQ(textFieldCornerRadius(compact, 7), 7);
    EXPECT_EQ(textFieldCornerRadius(comfortable, 7), 30);
}

// Showing the clear button takes 4 from the vertical inset at both densities, 14 to 10 and 8 to 4,
// which makes up for part of the button's height. The horizontal inset stays 14.
TEST(SearchFieldMetricsTest, ClearButtonTakesVerticalInset) {
    EXPECT_EQ(searchFieldInsets(comfortable, false), (StyleInsets{14, 14}));
    EXPECT_EQ(searchFieldInsets(comfortable, true), (StyleInsets{14, 10}));
    EXPECT_EQ(searchFieldInsets(compact, false), (StyleInsets{14, 8}));
    EXPECT_EQ(searchFieldInsets(compact, true), (StyleInsets{14, 4}));
}

// The three causes do not add up: with all of them set the width is still 1.5. The second value of
// the result follows focus alone, so a border shown for contrast is untinted.
TEST(FocusBorderTest, FocusOrEitherContrastShowsItAndFocusPicksTheTint) {
    struct Row { bool focused; bool contrast; bool preview; FocusBorder expected; };
    const Row rows[] = {
        {false, false, false, {0, false}},  {true, false, false, {1.5, true}},
        {false, true, false, {1.5, false}}, {false, false, true, {1.5, false}},
        {true, true, true, {1.5, true}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(focusBorder(row.focused, row.contrast, row.preview), row.expected)
            << row.focused << row.contrast << row.preview;
    }
}

// The first flag picks up or down and the second adds the Small suffix. Mini and small are the
// compact sizes and share one row of values; extraLarge repeats the values of large.
TEST(DisclosureMetricsTest, ChevronNameAndSideByDirectionAndControlSize) {
    EXPECT_EQ(chevronGlyphName(true, true), "OvalynChevronUpSmall");
    EXPECT_EQ(chevronGlyphName(false, true), "OvalynChevronDownSmall");
    EXPECT_EQ(chevronGlyphName(true, false), "OvalynChevronUp");
    EXPECT_EQ(chevronGlyphName(false, false), "OvalynChevronDown");
    struct Row { ControlSize size; bool compact; double side; TextTreatment label; };
    using R = DesignTypographyRole;
    const Row rows[] = {
        {ControlSize::mini, true, 20, {R::caption, -0.24}},   {ControlSize::small, true, 20, {R::caption, -0.24}},
        {ControlSize::regular, false, 24, {R::body, -0.28}},  {ControlSize::large, false, 24, {R::action, -0.32}},
        {ControlSize::extraLarge, false, 24, {R::action, -0.32}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(isCompactControlSize(row.size), row.compact);
        EXPECT_EQ(disclosureChevronSide(row.size), row.side);
        EXPECT_EQ(textLabelTreatment(row.size), row.label);
    }
}

// Each state has two strings: a lower-case raw value that must survive the trip to text and back,
// and a capitalised one that is spoken. Changing the spoken form must not touch the raw one.
TEST(ProgressTrackStateTest, RawValuesProgressAndAccessibilityValues) {
    struct Row { ProgressTrackState state; const char* raw; double progress; const char* spoken; };
    const Row rows[] = {
        {ProgressTrackState::inactive, "inactive", 0.0, "Inactive"},
        {ProgressTrackState::active, "active", 0.5, "Active"},
        {ProgressTrackState::completed, "completed", 1.0, "Completed"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(toString(row.state), row.raw);
        EXPECT_EQ(progressTrackStateFromString(row.raw), row.state);
        EXPECT_EQ(progressValue(row.state), row.progress);
        EXPECT_EQ(accessibilityValue(row.state), row.spoken);
    }
    // Parsing is exact and sensitive to case, so a spoken value such as "Completed" is not
    // accepted as a raw one.
    EXPECT_EQ(progressTrackStateFromString("Completed"), std::nullopt);
    EXPECT_EQ(progressTrackStateFromString("Active"), std::nullopt);
    EXPECT_EQ(progressTrackStateFromString(""), std::nullopt);
}

// Increased contrast changes the active state alone, from 0.3 to 0.7 of the success colour. It
// stays below 1, so active can still be told from completed.
TEST(ProgressTrackStateTest, StateColoursByContrast) {
    using S = ProgressTrackColor::Source;
    struct Row { ProgressTrackState state; ProgressTrackColor standard; ProgressTrackColor increased; };
    const Row rows[] = {
        {ProgressTrackState::inactive, {S::cardBackground, 1}, {S::cardBackground, 1}},
        {ProgressTrackState::active, {S::success, 0.3}, {S::success, 0.7}},
        {ProgressTrackState::completed, {S::success, 1}, {S::success, 1}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(progressTrackColor(row.state, false), row.standard) << toString(row.state);
        EXPECT_EQ(progressTrackColor(row.state, true), row.increased) << toString(row.state);
    }
}

// The role and tracking of large, medium and small match what textLabelTreatment gives for the
// large, regular and small control sizes, so a change to one table probably concerns the other.
TEST(OvalynLabelSizeTest, RolesTrackingAndRawValues) {
    using R = DesignTypographyRole;
    struct Row { OvalynLabelSize size; const char* raw; R role; double tracking; };
    const Row rows[] = {
        {OvalynLabelSize::large, "large", R::action, -0.32},
        {OvalynLabelSize::medium, "medium", R::body, -0.28},
        {OvalynLabelSize::small, "small", R::caption, -0.24},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(toString(row.size), row.raw);
        EXPECT_EQ(ovalynLabelSizeFromString(row.raw), row.size);
        EXPECT_EQ(role(row.size), row.role);
        EXPECT_EQ(tracking(row.size), row.tracking);
    }
    // The raw values are matched by case, and "regular" is a control size but no label size.
    EXPECT_EQ(ovalynLabelSizeFromString("Large"), std::nullopt);
    EXPECT_EQ(ovalynLabelSizeFromString("regular"), std::nullopt);
}

// Three outcomes are covered: a fill that is too faint is raised, one that already stands apart
// comes back unchanged, and one that can never stand apart ends at full opacity.
TEST(DistinguishableFillTest, QuietFillIsRaisedOnlyUntilItStandsApart) {
    using DesignContrast::Rgb;
    const Rgb white{1, 1, 1};
    // Channels run from 0 to 1. The divisor is written 255.0 because 28 / 255 in integers would be
    // 0.
    const Rgb darkCard{28 / 255.0, 28 / 255.0, 30 / 255.0};
    const Rgb systemGrey{120 / 255.0, 120 / 255.0, 128 / 255.0};
    // The light secondary fill (grey at 0.16) nearly vanishes on white; it is
    // raised to the first step that stands apart.
    EXPECT_FALSE(DesignContrast::fillStandsApart(systemGrey, 0.16, white));
    const double raised = DesignContrast::distinguishableFillOpacity(systemGrey, 0.16, white);
    // A sum of decimal steps need not be exactly 0.22 in a double, hence the tolerance. With the
    // two checks below, 0.22 passes and 0.20 fails, which shows that the search did not overshoot
    // by a step of 0.02.
    EXPECT_NEAR(raised, 0.22, 1e-9);
    EXPECT_TRUE(DesignContrast::fillStandsApart(systemGrey, raised, white));
    EXPECT_FALSE(DesignContrast::fillStandsApart(systemGrey, raised - 0.02, white));
    // The dark one (grey at 0.32) already reads on a dark card and is kept.
    EXPECT_EQ(DesignContrast::distinguishableFillOpacity(systemGrey, 0.32, darkCard), 0.32);
    // A fill the colour of its surface never stands apart: the search stops at 1.
    EXPECT_EQ(DesignContrast::distinguishableFillOpacity(white, 0.1, white), 1.0);
}

} // namespace
