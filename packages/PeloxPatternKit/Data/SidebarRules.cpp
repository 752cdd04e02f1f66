/*
 * Computes each answer afresh from its arguments, comparing destinations and groups by string id.
 * Nothing is stored here, so a caller has to keep the returned set, plan or selection and pass it
 * in again next time. Absent selections are ordinary input throughout and leave the given state as
 * it was.
 */
#include "PeloxPatternKit/Data/SidebarRules.h"

#include <algorithm>

namespace PeloxPatternKit::SidebarRules {

std::vector<SidebarSectionPlan> nativeSections(const std::string& title, const std::vector<std::string>& destinations,
                                               const std::vector<SidebarGroupMembers>& groups) {
    // Membership is gathered over all groups first, because a destination counts as ungrouped only
    // when no group lists it.
    std::set<std::string> grouped;
    for (const auto& group : groups) {
        grouped.insert(group.destinations.begin(), group.destinations.end());
    }
    std::vector<SidebarSectionPlan> sections;
    SidebarSectionPlan ungrouped{ungroupedSectionId, title, {}};
    std::copy_if(destinations.begin(), destinations.end(), std::back_inserter(ungrouped.rows),
                 [&](const std::string& destination) { return !grouped.contains(destination); });
    if (!ungrouped.rows.empty()) {
        sections.push_back(std::move(ungrouped));
    }
    // Groups are copied as given: an empty group still gets its section, and a destination in two
    // groups gets a row in both.
    for (const auto& group : groups) {
        sections.push_back({group.id, group.title, group.destinations});
    }
    return sections;
}

std::set<std::string> expandedAfterSelecting(std::set<std::string> expanded,
                                             const std::vector<SidebarGroupMembers>& groups,
                                             const std::optional<std::string>& selection) {
    if (!selection) {
        return expanded;
    }
    // The search goes on after a hit, since several groups may hold the same destination.
    for (const auto& group : groups) {
        if (std::find(group.destinations.begin(), group.destinations.end(), *selection) != group.destinations.end()) {
            expanded.insert(group.id);
        }
    }
    return expanded;
}

std::set<std::string> initiallyExpanded(const std::vector<SidebarGroupMembers>& groups) {
    std::set<std::string> expanded;
    for (const auto& group : groups) {
        if (group.initiallyExpanded) {
            expanded.insert(group.id);
        }
    }
    return expanded;
}

bool pathWriteAllowed(const std::optional<std::string>& recorded, const std::optional<std::string>& current) {
    // Two absent values compare equal, so a write made without a selection passes while there is
    // still none.
    return recorded == current;
}

SidebarColumnVisibility columnVisibility(TextSizeCategory textSize) {
    return isAccessibilitySize(textSize) ? SidebarColumnVisibility::detailOnly : SidebarColumnVisibility::automatic;
}

SidebarColumnLimits columnLimits(SidebarPresentation presentation, bool compactDensity) {
    if (presentation == SidebarPresentation::floating) {
        return compactDensity ? SidebarColumnLimits{240, 260, 300} : SidebarColumnLimits{344, 344, 420};
    }
    // Density plays no part in the native limits.
    return {180, 220, 320};
}

std::string tabSelectionAfterWrite(const std::string& current, const std::optional<std::string>& written) {
    return written ? *written : current;
}

} // namespace PeloxPatternKit::SidebarRules
