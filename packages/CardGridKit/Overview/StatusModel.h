#pragma once

// The status card's indicators and notes.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Coding/Enumeration.h"

namespace CardGridOverview {

enum class StatusLevel { green, yellow, red };

constexpr auto codingEnumeration(StatusLevel) {
    return Coding::stringEnumeration<StatusLevel>(
        "StatusLevel", {{StatusLevel::green, "green"}, {StatusLevel::yellow, "yellow"}, {StatusLevel::red, "red"}});
}

struct StatusIndicator {
    // Identity within the card (distinct for equal labels).
    std::string id;
    std::string label;
    StatusLevel level = StatusLevel::green;
    bool operator==(const StatusIndicator&) const = default;

    // Body yellow, Mind green, Focus green, Energy yellow; made once.
    static const std::vector<StatusIndicator>& samples();
};

// "+ Clear priorities", "+ Low noise", "— Earlier shutdown".
const std::vector<std::string>& statusSampleNotes();
// A note that begins with "+" reads as a positive (secondary text); every
// other note is muted (tertiary text).
bool statusNoteIsPositive(std::string_view note);

} // namespace CardGridOverview
