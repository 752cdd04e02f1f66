// The status card's levels, samples and note colours.
#include <gtest/gtest.h>

#include "CardGridKit/Overview/StatusModel.h"

namespace CardGridOverview {
namespace {

TEST(StatusModel, LevelsSamplesAndNotes) {
    EXPECT_EQ(Coding::fromString<StatusLevel>("yellow"), StatusLevel::yellow);
    // An unknown spelling yields no level at all instead of falling back to a default one.
    EXPECT_FALSE(Coding::fromString<StatusLevel>("Green"));
    EXPECT_FALSE(Coding::fromString<StatusLevel>("amber"));
    const auto& samples = StatusIndicator::samples();
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_EQ(samples[0].label, "Body");
    EXPECT_EQ(samples[3].level, StatusLevel::yellow);
    // Comparing addresses, not contents, shows that both calls return the same object, so a
    // reference to it can be kept across calls.
    EXPECT_EQ(&StatusIndicator::samples(), &samples) << "made once";
    const StatusIndicator twin{"other", "Body", StatusLevel::yellow};
    EXPECT_NE(twin, samples[0]) << "equal labels with different ids are distinct";
    // Of these four notes only the one starting with "+" is positive; an unsigned note and an
    // empty one both count as not positive.
    EXPECT_TRUE(statusNoteIsPositive("+ Low noise"));
    EXPECT_FALSE(statusNoteIsPositive("— Earlier shutdown"));
    EXPECT_FALSE(statusNoteIsPositive("plain"));
    EXPECT_FALSE(statusNoteIsPositive(""));
    EXPECT_EQ(statusSampleNotes().back(), "— Earlier shutdown");
}

} // namespace
} // namespace CardGridOverview
