// The game plan card's content test and its counted texts.
#include <gtest/gtest.h>

#include "CardGridKit/Overview/GamePlanModel.h"

namespace CardGridOverview {
namespace {

TEST(GamePlanModel, ContentAndCountedTexts) {
    EXPECT_TRUE(GamePlanData::sample().hasContent());
    struct Case {
        std::int64_t meetings, tasks, followUps;
        bool meeting;
        bool content;
    };
    for (const Case c : {Case{0, 0, 0, false, false}, Case{-2, -1, 0, false, false}, Case{0, 1, 0, false, true},
                         Case{0, 0, 0, true, true}}) {
        GamePlanData data;
        data.meetingCount = c.meetings;
        data.taskCount = c.tasks;
        data.followUpCount = c.followUps;
        if (c.meeting) data.nextMeeting = MeetingSummary{"Sync", std::nullopt, 1, false};
        EXPECT_EQ(data.hasContent(), c.content);
    }
    EXPECT_EQ(attendeeText(1), "1 attendee");
    EXPECT_EQ(attendeeText(5), "5 attendees");
    EXPECT_EQ(attendeeText(0), "0 attendees");
    EXPECT_EQ(preMeetingText(1), "1 pre-meeting action");
    EXPECT_EQ(preMeetingText(2), "2 pre-meeting actions");
    EXPECT_TRUE(gamePlanStatIsMuted(0));
    EXPECT_TRUE(gamePlanStatIsMuted(-3));
    EXPECT_FALSE(gamePlanStatIsMuted(1));
    EXPECT_EQ(GamePlanData::sample().nextMeeting->startTime, 1'781'020'000);
}

} // namespace
} // namespace CardGridOverview
