/*
 * Converts the caller's groups to the standard-library form the sidebar rules use, keeping the
 * order and any repeated destinations; images and thumbnails are not carried over.
 */
#include "PeloxPatternKit/SidebarGroup.h"

namespace PeloxPatternKit {

std::vector<SidebarGroupMembers> groupMembers(const QList<SidebarGroup>& groups) {
    std::vector<SidebarGroupMembers> members;
    for (const auto& group : groups) {
        SidebarGroupMembers entry{group.id.toStdString(), group.title.toStdString(), {}, group.initiallyExpanded};
        for (const QString& destination : group.destinations) {
            entry.destinations.push_back(destination.toStdString());
        }
        members.push_back(std::move(entry));
    }
    return members;
}

} // namespace PeloxPatternKit
