/*
 * Condenses yesterday's leftovers into one summary line, a count of what that line leaves out, and
 * a short list of rows. Moved meetings take precedence over open items in the summary.
 */
#include "CardGridKit/Overview/PendingRecapModel.h"

#include <algorithm>

namespace CardGridOverview {

const PendingRecapData& PendingRecapData::sample() {
    static const PendingRecapData data{
        {{"recap-meeting-design", "Design sync", "2:30 PM"}},
        {{"recap-item-estimate", "Send revised estimate", "From: Client kickoff"},
         {"recap-item-venue", "Confirm venue hold", "Email follow-up"}}};
    return data;
}

std::string pendingSummaryText(const PendingRecapData& data) {
    // The first meeting wins even when open items exist. With both lists empty the text below
    // reads "0 items still open from yesterday", so callers can ask isEmpty first.
    if (!data.rescheduledMeetings.empty()) {
        return data.rescheduledMeetings.front().title + " moved to " + data.rescheduledMeetings.front().timeLabel;
    }
    if (data.openItems.size() == 1) return "1 item still open from yesterday";
    return std::to_string(data.openItems.size()) + " items still open from yesterday";
}

std::int64_t pendingHiddenCount(const PendingRecapData& data) {
    const auto meetings = static_cast<std::int64_t>(data.rescheduledMeetings.size());
    // The sizes are made signed first: with no meetings, 0 - 1 is then -1 and is raised to 0,
    // where an unsigned size would wrap. The sample's one meeting and two items give 0 + 2 = 2.
    return std::max<std::int64_t>(0, meetings - 1) + static_cast<std::int64_t>(data.openItems.size());
}

std::vector<PendingRecapItem> pendingRows(const PendingRecapData& data) {
    // The smaller of 3 and the size keeps the end iterator inside a short list. The rows are
    // copies in their original order.
    return {data.openItems.begin(),
            data.openItems.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, data.openItems.size()))};
}

} // namespace CardGridOverview
