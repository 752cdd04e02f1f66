/*
 * Decides whether a briefing has something to show, words its counts and sets how many follow-ups
 * a card size lists.
 */
#include "CardGridKit/Overview/GamePlanModel.h"

namespace CardGridOverview {

bool GamePlanData::hasContent() const {
    // Pre-meeting actions and the loading flag do not count as content, and a negative count is
    // the same as none.
    return meetingCount > 0 || taskCount > 0 || followUpCount > 0 || nextMeeting.has_value();
}

const GamePlanData& GamePlanData::sample() {
    static const GamePlanData data{3, 7, 4, MeetingSummary{"Design review — card library", 1'781'020'000, 5, true}, 2,
                                   false};
    return data;
}

std::string attendeeText(std::int64_t count) {
    return std::to_string(count) + (count == 1 ? " attendee" : " attendees");
}

std::string preMeetingText(std::int64_t count) {
    return std::to_string(count) + (count == 1 ? " pre-meeting action" : " pre-meeting actions");
}

int gamePlanFollowUpLimit(CardGridKit::CardSize size) {
    // With no default case, a compiler that checks enum switches can report a size added later;
    // the return after the switch covers values outside the enumerators.
    switch (size) {
    case CardGridKit::CardSize::tile:
    case CardGridKit::CardSize::pill:
    case CardGridKit::CardSize::small: return 2;
    case CardGridKit::CardSize::medium:
    case CardGridKit::CardSize::large:
    case CardGridKit::CardSize::fullWidth: return 5;
    }
    return 5;
}

} // namespace CardGridOverview
