// The idea spark card's chips, titles and counters at their edges.
#include <gtest/gtest.h>

#include <limits>

#include "CardGridKit/Overview/IdeaSparkModel.h"

namespace CardGridOverview {
namespace {

TEST(IdeaSparkModel, ChipsTitlesAndCounters) {
    struct Case {
        IdeaChipRole role;
        IdeaChipTint tint;
    };
    for (const Case c : {Case{IdeaChipRole::project, IdeaChipTint::brandPrimary},
                         Case{IdeaChipRole::time, IdeaChipTint::secondaryText},
                         Case{IdeaChipRole::priorityTop, IdeaChipTint::error},
                         Case{IdeaChipRole::priorityHigh, IdeaChipTint::warning},
                         Case{IdeaChipRole::priorityMedium, IdeaChipTint::brandPrimary},
                         Case{IdeaChipRole::priorityLow, IdeaChipTint::tertiaryText},
                         Case{IdeaChipRole::priorityNone, IdeaChipTint::secondaryText},
                         Case{IdeaChipRole::worldmark, IdeaChipTint::warning},
                         Case{IdeaChipRole::tag, IdeaChipTint::brandAccent}}) {
        EXPECT_EQ(ideaChipTint(c.role), c.tint) << Coding::toString(c.role);
    }
    EXPECT_EQ(Coding::fromString<IdeaChipRole>("tag"), IdeaChipRole::tag);
    EXPECT_FALSE(Coding::fromString<IdeaChipRole>("Tag"));

    const IdeaSparkData& sample = IdeaSparkData::sample();
    EXPECT_EQ(sample.chips.size(), 5u);
    EXPECT_EQ(sample.note->size(), 52u);
    EXPECT_TRUE(ideaShowsCounter(sample));
    EXPECT_EQ(ideaSparkCountText(sample.sparkCount), "12 sparks");
    EXPECT_EQ(ideaPositionText(sample.index, sample.sparkCount), "Spark 1 of 12");
    IdeaSparkData untitled = sample;
    untitled.title.clear();
    untitled.sparkCount = 0;
    EXPECT_EQ(ideaDisplayTitle(untitled), "Untitled Idea");
    EXPECT_EQ(ideaAccessibilityLabel(untitled), "Idea Spark, Untitled Idea");
    EXPECT_FALSE(ideaShowsCounter(untitled));
    untitled.sparkCount = -4;
    EXPECT_FALSE(ideaShowsCounter(untitled));
    untitled.title = "   ";
    EXPECT_EQ(ideaDisplayTitle(untitled), "   ") << "a title of spaces is shown unchanged";
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(ideaPositionText(largest, largest), "Spark 9223372036854775807 of 9223372036854775807")
        << "no overflow past the largest index";
    EXPECT_EQ(ideaPositionText(20, 12), "Spark 21 of 12") << "not clamped otherwise";
    EXPECT_EQ(ideaPositionText(-1, 12), "Spark 0 of 12");
}

} // namespace
} // namespace CardGridOverview

namespace CardGridOverview {
namespace {

TEST(SomedayModel, ContentDiffersFromTheIdeaSpark) {
    const auto content = resurfaceContent(SomedayData::sample());
    EXPECT_EQ(content.kicker, "Someday");
    EXPECT_EQ(content.corner, "Moonshots");
    EXPECT_EQ(content.count, "8 items");
    EXPECT_EQ(content.position, "Item 1 of 8");
    EXPECT_TRUE(content.accent);
    EXPECT_FALSE(content.note);
    EXPECT_EQ(ideaChipTint(content.chips.front().role), IdeaChipTint::brandAccent);
    SomedayData untitled = SomedayData::sample();
    untitled.title.clear();
    untitled.itemCount = 0;
    const auto bare = resurfaceContent(untitled);
    EXPECT_EQ(bare.title, "") << "no fallback title";
    EXPECT_EQ(bare.accessibilityLabel, "Someday, ");
    EXPECT_FALSE(bare.position);
    EXPECT_FALSE(bare.count);
    untitled.itemCount = 3;
    untitled.index = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(resurfaceContent(untitled).position, "Item 9223372036854775807 of 3");
    const auto idea = resurfaceContent(IdeaSparkData::sample());
    EXPECT_EQ(idea.position, "Spark 1 of 12");
    EXPECT_FALSE(idea.accent);
}

} // namespace
} // namespace CardGridOverview
