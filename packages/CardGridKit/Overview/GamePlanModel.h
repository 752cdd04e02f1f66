#pragma once

// The game plan card's daily briefing and its texts.

#include "CardGridKit/CardSize.h"

#include <cstdint>
#include <optional>
#include <string>

namespace CardGridOverview {

struct MeetingSummary {
    std::string title;
    // Seconds since 1970; none when the host has no start time.
    std::optional<std::int64_t> startTime;
    std::int64_t attendeeCount = 0;
    bool hasConferenceLink = false;
    bool operator==(const MeetingSummary&) const = default;
};

struct GamePlanData {
    std::int64_t meetingCount = 0;
    std::int64_t taskCount = 0;
    std::int64_t followUpCount = 0;
    std::optional<MeetingSummary> nextMeeting;
    std::int64_t preMeetingActionCount = 0;
    bool isLoading = false;

    bool operator==(const GamePlanData&) const = default;
    // Any count above 0, or a next meeting.
    bool hasContent() const;
    static const GamePlanData& sample();
};

// "1 attendee", "5 attendees".
std::string attendeeText(std::int64_t count);
// "1 pre-meeting action", "2 pre-meeting actions".
std::string preMeetingText(std::int64_t count);
// A stat below 1 is drawn muted.
inline bool gamePlanStatIsMuted(std::int64_t value) { return value < 1; }

// The follow-ups the combined game plan card lists: 2 below medium (tile,
// pill, small), 5 at medium and every larger size.
int gamePlanFollowUpLimit(CardGridKit::CardSize size);

} // namespace CardGridOverview
