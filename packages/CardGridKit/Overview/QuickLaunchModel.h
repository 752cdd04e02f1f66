#pragma once

// The quick launch card's shortcuts and its adaptive grid.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace CardGridOverview {

struct QuickLaunchAction {
    std::string id;
    std::string title;
    std::string subtitle;
    std::string icon;
    std::function<void()> action;

    // The id is the title when none is given.
    static QuickLaunchAction make(std::optional<std::string> id, std::string title, std::string subtitle,
                                  std::string icon, std::function<void()> action);
    // Projects, Inbox, Calendar and Documents, each doing nothing; a new list on each call.
    static std::vector<QuickLaunchAction> samples();
};

// As many columns of at least 150 points as fit `width` with `spacing`
// between them; at least one.
int quickLaunchColumns(double width, double spacing);

} // namespace CardGridOverview
