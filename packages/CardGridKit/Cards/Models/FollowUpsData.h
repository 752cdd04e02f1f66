// The follow-ups due today and which of them a follow-ups card lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CardGridCards {

struct FollowUpItem {
    std::string id;
    // When present the row's first line; the title moves to a second line.
    std::optional<std::string> contactName;
    std::string title;
    bool isCompleted = false;
    bool isOverdue = false;

    // Four follow-ups, the first overdue, none completed; built on each call.
    static std::vector<FollowUpItem> samples();

    bool operator==(const FollowUpItem&) const = default;
};

namespace FollowUps {

// The first `maxItems` items; a negative limit lists none.
std::vector<FollowUpItem> shownItems(const std::vector<FollowUpItem>& items, int maxItems);
// The row's first line (the contact, else the title) and its second (the
// title, only under a contact).
std::string firstLine(const FollowUpItem& item);
std::optional<std::string> secondLine(const FollowUpItem& item);

} // namespace FollowUps

} // namespace CardGridCards
