#pragma once

// The assistant card's quick actions and its message line.

#include <string>
#include <vector>

namespace CardGridOverview {

struct AssistantQuickAction {
    std::string id;
    std::string icon;
    std::string label;
    bool operator==(const AssistantQuickAction&) const = default;
    // Mail, Calendar and Tasks; made once.
    static const std::vector<AssistantQuickAction>& samples();
};

// "Welcome back. It's a clear morning …" (108 characters).
const std::string& assistantSampleMessage();
// The typed text followed by the block cursor "▋", or by a space while the cursor is off.
std::string assistantShownText(const std::string& typed, bool cursorVisible);

} // namespace CardGridOverview
