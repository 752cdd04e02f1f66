// The measures of the pattern components: text size steps, thumbnails,
// collections, ratings, the content card and row, and the progress tracker.
#include "PeloxPatternKit/Data/ContentLayout.h"
#include "PeloxPatternKit/Data/OvalynCollectionLayout.h"
#include "PeloxPatternKit/Data/ProgressTrackerStep.h"
#include "PeloxPatternKit/Data/TextSizeCategory.h"
#include "PeloxPatternKit/Data/ThumbnailLayout.h"

#include <gtest/gtest.h>

#include <limits>

namespace PeloxPatternKit {
namespace {

using PeloxDesignSystem::DesignDensity;

// Most scales are written as a size over 17, the size at scale 1.0, so the size can be read off
// the numerator.
TEST(TextSizeCategoryTest, ScaleFallsOnTheNearestStep) {
    struct Case {
        double scale;
        TextSizeCategory size;
        bool accessibility;
    };
    // 25.4 and 25.6 lie on either side of 25.5, the midpoint of 23 and 28, and pin the rounding
    // from both directions. Scales past the ends stay on the end steps, 0.5 on xSmall and 4.0 on
    // accessibility5. NaN falls back to large, the step of scale 1.0.
    const Case cases[] = {
        {0.5, TextSizeCategory::xSmall, false},
        {1.0, TextSizeCategory::large, false},
        {19.0 / 17, TextSizeCategory::xLarge, false},
        {23.0 / 17, TextSizeCategory::xxxLarge, false},
        // Halfway between the largest standard size (23) and the first accessibility size (28).
        {25.4 / 17, TextSizeCategory::xxxLarge, false},
        {25.6 / 17, TextSizeCategory::accessibility1, true},
        {28.0 / 17, TextSizeCategory::accessibility1, true},
        {4.0, TextSizeCategory::accessibility5, true},
        {std::numeric_limits<double>::quiet_NaN(), TextSizeCategory::large, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textSizeCategory(c.scale), c.size) << c.scale;
        EXPECT_EQ(isAccessibilityTextScale(c.scale), c.accessibility) << c.scale;
    }
}

TEST(ThumbnailLayoutTest, InitialsAreTheFirstTwoUserPerceivedCharacters) {
    struct Case {
        std::string text;
        std::string initials;
    };
    // Characters are counted, not bytes or words: "Ada Lovelace" gives "Ad" rather than "AL", the
    // accented e and the m take four bytes together, and the two flags take sixteen. Text of fewer
    // than two characters comes back whole.
    const Case cases[] = {
        {"Ada Lovelace", "Ad"},
        {"a", "a"},
        {"", ""},
        {"e\xCC\x81mile", "e\xCC\x81m"},                          // e + combining acute counts once
        {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA!",  // two flags, then "!"
         "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"},
        {"\xC3\xA9l\xC3\xA8ve", "\xC3\xA9l"},
        {"a\xFF\xFE", "a\xFF"},  // invalid bytes count one each
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leadingCharacters(c.text, 2), c.initials) << c.text;
    }
}

TEST(ThumbnailLayoutTest, ContentSideShrinksToTwoThirdsWhenCompact) {
    EXPECT_DOUBLE_EQ(contentThumbnailSide(48, false), 48);
    EXPECT_DOUBLE_EQ(contentThumbnailSide(48, true), 32);
    // Tells a ratio from a fixed cut: taking off 16 would also turn 48 into 32, but would give 56
    // here.
    EXPECT_DOUBLE_EQ(contentThumbnailSide(72, true), 48);
}

TEST(ThumbnailLayoutTest, GroupsFanOutUpToThreeTiles) {
    struct Case {
        ThumbnailFamily family;
        int pictures;
        double step;
        double box;
        double span;
        std::vector<double> rotations;
    };
    // The span is one box plus a step for each further tile: 48 + 2 × 16.8 = 81.6 for three
    // content tiles, 56.93 + 2 × 16.93 = 90.79 for three ovalyn ones. Five pictures lay out like
    // three. Without pictures there are no tiles, so that row's step and box are not compared.
    const Case cases[] = {
        {ThumbnailFamily::content, 1, 16.8, 48, 48, {12}},
        {ThumbnailFamily::content, 3, 16.8, 48, 81.6, {12, -12, 12}},
        {ThumbnailFamily::content, 5, 16.8, 48, 81.6, {12, -12, 12}},
        {ThumbnailFamily::ovalyn, 2, 16.93, 56.93, 73.86, {12, -12}},
        {ThumbnailFamily::ovalyn, 3, 16.93, 56.93, 90.79, {12, -12, 12}},
        {ThumbnailFamily::content, 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        const ThumbnailGroupLayout layout = thumbnailGroupLayout(c.family, 48, c.pictures);
        // Fatal, because the loop below indexes the expected rotations by tile.
        ASSERT_EQ(layout.tiles.size(), c.rotations.size()) << c.pictures;
        // The expected measures are rounded to two decimals, hence the tolerance.
        EXPECT_NEAR(layout.span, c.span, 0.01) << c.pictures;
        EXPECT_DOUBLE_EQ(layout.padding, 4.8);
        for (std::size_t i = 0; i < layout.tiles.size(); ++i) {
            EXPECT_NEAR(layout.tiles[i].x, c.step * static_cast<double>(i), 0.01);
            EXPECT_NEAR(layout.tiles[i].box, c.box, 0.01);
            // The side stays 48 in both families, even where the box is wider, as with 56.93 for
            // ovalyn.
            EXPECT_DOUBLE_EQ(layout.tiles[i].side, 48);
            EXPECT_DOUBLE_EQ(layout.tiles[i].rotationDegrees, c.rotations[i]);
        }
    }
}

TEST(CollectionLayoutTest, RawValuesRoundTrip) {
    // A new layout is covered here once it is in allOvalynCollectionLayouts.
    for (OvalynCollectionLayout layout : allOvalynCollectionLayouts) {
        EXPECT_EQ(ovalynCollectionLayoutFromString(toString(layout)), layout);
    }
    // Text that names no layout gives an empty optional, not a default layout.
    EXPECT_EQ(ovalynCollectionLayoutFromString("Grid"), std::nullopt);
    EXPECT_EQ(ovalynCollectionLayoutFromString("column"), std::nullopt);
}

TEST(CollectionLayoutTest, GridFitsColumnsOfAtLeastTheMinimumWidth) {
    struct Case {
        double width;
        double spacing;
        CollectionGrid grid;
    };
    // The column count is the whole part of (width + spacing) / (128 + spacing), but at least 1,
    // and the gaps come off before the width is shared. For 600 with gaps of 16, 616 / 144 gives 4
    // columns of (600 - 3 × 16) / 4 = 138. At 268, 280 / 140 is exactly 2, and one unit less drops
    // to a single column.
    const Case cases[] = {
        {300, 12, {2, 144}},
        {250, 12, {1, 250}},
        {268, 12, {2, 128}},   // exactly two minimum columns and one gap
        {267, 12, {1, 267}},
        {100, 12, {1, 100}},   // narrower than the minimum: one column of the whole width
        {600, 16, {4, 138}},
        {0, 12, {1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(collectionGrid(c.width, 128, c.spacing), c.grid) << c.width;
    }
    EXPECT_EQ(collectionSpacing(DesignDensity::compact), 12);
    EXPECT_EQ(collectionSpacing(DesignDensity::comfortable), 16);
}

TEST(RatingTest, ScoreIsClampedAndFillsStarsFromTheLeft) {
    struct Case {
        int value;
        int clamped;
        std::string stars;
    };
    const Case cases[] = {
        {-2, 0, "-----"}, {0, 0, "-----"}, {3, 3, "***--"}, {5, 5, "*****"}, {9, 5, "*****"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clampRating(c.value), c.clamped);
        std::string stars;
        for (int i = 0; i < ratingStarCount; ++i) {
            // The raw value is passed, not the clamped one, so isRatingStarFilled has to cope with
            // -2 and 9 itself. Stars count from 0, so a value of 3 fills 0, 1 and 2.
            stars += isRatingStarFilled(c.value, i) ? '*' : '-';
        }
        EXPECT_EQ(stars, c.stars) << c.value;
    }
}

TEST(ContentLayoutTest, MediaRadiusIsTheCardRadiusLessItsInset) {
    // The inset is 16 and the result stops at 0: 24 gives 8, while 10 gives 0 rather than -6.
    const std::pair<double, double> cases[] = {{24, 8}, {16, 0}, {10, 0}, {40, 24}};
    for (const auto& [card, media] : cases) {
        EXPECT_DOUBLE_EQ(ContentLayout::cardMediaRadius(card), media) << card;
    }
}

TEST(ContentLayoutTest, RowsStackAtAccessibilitySizes) {
    // The parentheses around each expected value keep the commas in its braces from splitting the
    // macro's arguments. Stacking sets in between 23, the largest standard size, and 28, the first
    // accessibility size.
    EXPECT_EQ(ContentLayout::rowArrangement(1.0), (ContentLayout::RowArrangement{false, 0, 16}));
    EXPECT_EQ(ContentLayout::rowArrangement(23.0 / 17), (ContentLayout::RowArrangement{false, 0, 16}));
    EXPECT_EQ(ContentLayout::rowArrangement(28.0 / 17), (ContentLayout::RowArrangement{true, 12, 0}));
    EXPECT_EQ(ContentLayout::chevronSide(DesignDensity::compact), 16);
    EXPECT_EQ(ContentLayout::chevronDiscSide(DesignDensity::compact), 32);
    EXPECT_EQ(ContentLayout::chevronDiscSide(DesignDensity::comfortable), 40);
}

} // namespace
} // namespace PeloxPatternKit

namespace PeloxPatternKit {
namespace {

using PeloxDesignSystem::ProgressTrackState;

TEST(ProgressTrackerRulesTest, StepsAreButtonsOnlyWithAHandler) {
    struct Case {
        ProgressTrackState state;
        bool enabled;
        bool selectable;
        ProgressStepInteraction interaction;
    };
    // Without a handler all four flags are false. With one, the first is true, the second and
    // third follow enabled, and the fourth is true for the active step, enabled or not.
    const Case cases[] = {
        {ProgressTrackState::active, true, false, {false, false, false, false}},
        {ProgressTrackState::completed, false, false, {false, false, false, false}},
        {ProgressTrackState::inactive, true, true, {true, true, true, false}},
        {ProgressTrackState::active, true, true, {true, true, true, true}},
        // A disabled step offers nothing but still reports where the flow stands.
        {ProgressTrackState::active, false, true, {true, false, false, true}},
        {ProgressTrackState::completed, false, true, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        const ProgressTrackerStep step{"review", "Review", c.state, c.enabled};
        EXPECT_EQ(progressStepInteraction(step, c.selectable), c.interaction)
            << toString(c.state) << c.enabled << c.selectable;
    }
}

TEST(ProgressTrackerRulesTest, StepsStackAtAccessibilitySizes) {
    EXPECT_EQ(progressTrackerArrangement(1.0), (ProgressTrackerArrangement{false, 4}));
    EXPECT_EQ(progressTrackerArrangement(23.0 / 17), (ProgressTrackerArrangement{false, 4}));
    // Size 33 is past the first accessibility size of 28, so the steps stack, and the second value
    // goes from 4 to 12.
    EXPECT_EQ(progressTrackerArrangement(33.0 / 17), (ProgressTrackerArrangement{true, 12}));
}

} // namespace
} // namespace PeloxPatternKit
