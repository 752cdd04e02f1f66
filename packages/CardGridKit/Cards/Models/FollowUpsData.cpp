/*
 * Picks the follow-ups a card lists and splits each into one or two text lines. firstLine and
 * secondLine must test the contact the same way, or a row would show its title twice or lose it.
 */
#include "CardGridKit/Cards/Models/FollowUpsData.h"

#include <algorithm>

namespace CardGridCards {

std::vector<FollowUpItem> FollowUpItem::samples() {
    return {{"1", "Maya Chen", "Send the Q3 proposal recap", false, true},
            {"2", "Jordan Ellis", "Check in on the pilot rollout", false, false},
            {"3", "Priya Raman", "Share the updated timeline", false, false},
            {"4", "Tom Becker", "Confirm the demo slot", false, false}};
}

namespace FollowUps {

std::vector<FollowUpItem> shownItems(const std::vector<FollowUpItem>& items, int maxItems) {
    // The limit is raised to 0 before the cast; a negative one would otherwise become a huge count
    // and list everything.
    const std::size_t count = std::min(items.size(), static_cast<std::size_t>(std::max(0, maxItems)));
    return {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::string firstLine(const FollowUpItem& item) {
    // Only presence counts: a contact that is present but empty still takes the first line.
    return item.contactName.value_or(item.title);
}

std::optional<std::string> secondLine(const FollowUpItem& item) {
    if (!item.contactName) {
        return std::nullopt;
    }
    return item.title;
}

} // namespace FollowUps

} // namespace CardGridCards
