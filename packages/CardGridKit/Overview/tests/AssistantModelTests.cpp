// The assistant card's sample and its message line with the cursor.
#include <gtest/gtest.h>

#include "CardGridKit/Overview/AssistantModel.h"

namespace CardGridOverview {
namespace {

TEST(AssistantModel, SampleAndCursor) {
    EXPECT_EQ(assistantSampleMessage().size(), 108u);
    EXPECT_EQ(AssistantQuickAction::samples().size(), 3u);
    EXPECT_EQ(AssistantQuickAction::samples()[2].label, "Tasks");
    EXPECT_EQ(assistantShownText("Hi", true), "Hi\u258B");
    EXPECT_EQ(assistantShownText("Hi", false), "Hi ");
    EXPECT_EQ(assistantShownText("", true), "\u258B") << "an empty message shows the cursor alone";
}

} // namespace
} // namespace CardGridOverview
