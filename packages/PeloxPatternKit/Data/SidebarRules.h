// The rules of the sidebar app shell, apart from drawing: which sections the
// native grouped sidebar lists, which groups open when a destination is
// selected, whether a write to the caller's navigation path goes through, the
// width limits of the sidebar column, when the sidebar gives way to the
// detail column, and how the tab shell keeps a destination always selected.
// Destinations are named by their string ids.
#pragma once

#include "PeloxPatternKit/Data/TextSizeCategory.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace PeloxPatternKit {

enum class SidebarPresentation { native, floating };
enum class SidebarColumnVisibility { automatic, detailOnly };

struct SidebarGroupMembers {
    std::string id;
    std::string title;
    std::vector<std::string> destinations;
    bool initiallyExpanded = false;
};

struct SidebarSectionPlan {
    std::string id;
    std::string title;
    std::vector<std::string> rows;
    bool operator==(const SidebarSectionPlan&) const = default;
};

struct SidebarColumnLimits {
    double min = 0;
    double ideal = 0;
    double max = 0;
    bool operator==(const SidebarColumnLimits&) const = default;
};

namespace SidebarRules {

inline constexpr const char* ungroupedSectionId = "sidebar-ungrouped";

// The native grouped sidebar: first the destinations in no group (in their
// order, under the shell's title, only when there is one), then one section
// per group with its members.
std::vector<SidebarSectionPlan> nativeSections(const std::string& title, const std::vector<std::string>& destinations,
                                               const std::vector<SidebarGroupMembers>& groups);

// The open groups after `selection` was chosen: every group holding it is
// added; nothing is removed.
std::set<std::string> expandedAfterSelecting(std::set<std::string> expanded,
                                             const std::vector<SidebarGroupMembers>& groups,
                                             const std::optional<std::string>& selection);

// The groups open when the shell is made.
std::set<std::string> initiallyExpanded(const std::vector<SidebarGroupMembers>& groups);

// A navigation stack built under `recorded` may write the caller's path only
// while the selection is still that one; a stack being replaced after a
// selection change must not overwrite the new destination's path.
bool pathWriteAllowed(const std::optional<std::string>& recorded, const std::optional<std::string>& current);

SidebarColumnVisibility columnVisibility(TextSizeCategory textSize);

// Floating: 240/260/300 compact, 344/344/420 comfortable; native: 180/220/320.
SidebarColumnLimits columnLimits(SidebarPresentation presentation, bool compactDensity);

// The tab shell's selection after the sidebar wrote `written`: a destination
// is taken, an absent one is ignored.
std::string tabSelectionAfterWrite(const std::string& current, const std::optional<std::string>& written);

} // namespace SidebarRules
} // namespace PeloxPatternKit
