#pragma once

// The pending recap card's record and what it says.

#include <cstdint>
#include <string>
#include <vector>

namespace CardGridOverview {

struct PendingRecapMeeting {
    std::string id;
    std::string title;
    std::string timeLabel;
    bool operator==(const PendingRecapMeeting&) const = default;
};

struct PendingRecapItem {
    std::string id;
    std::string title;
    std::string subtitle;
    bool operator==(const PendingRecapItem&) const = default;
};

struct PendingRecapData {
    std::vector<PendingRecapMeeting> rescheduledMeetings;
    std::vector<PendingRecapItem> openItems;

    bool operator==(const PendingRecapData&) const = default;
    bool isEmpty() const { return rescheduledMeetings.empty() && openItems.empty(); }
    static const PendingRecapData& sample();
};

// "Design sync moved to 2:30 PM", else "1 item still open from yesterday" or
// "5 items still open from yesterday".
std::string pendingSummaryText(const PendingRecapData& data);
// What the small size counts as not shown: the meetings after the first and every open item.
std::int64_t pendingHiddenCount(const PendingRecapData& data);
// The rows of the larger sizes: the first three open items.
std::vector<PendingRecapItem> pendingRows(const PendingRecapData& data);

} // namespace CardGridOverview
