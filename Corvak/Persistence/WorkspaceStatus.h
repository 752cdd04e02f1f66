// The status and priority values of projects and tasks. Each travels and is
// stored as its raw value, the display words themselves ("In Review"), matched
// exactly: any other text, other letter case included, is no case.
#pragma once

#include "platform/Coding/Enumeration.h"

namespace Corvak {

enum class ProjectStatus { planning, active, onHold, completed, cancelled };
enum class TaskStatus { todo, inProgress, review, completed, cancelled };
enum class Priority { low, medium, high, urgent };

constexpr auto codingEnumeration(ProjectStatus) {
    return Coding::stringEnumeration<ProjectStatus>("ProjectStatus", {{ProjectStatus::planning, "Planning"},
                                                                      {ProjectStatus::active, "Active"},
                                                                      {ProjectStatus::onHold, "On Hold"},
                                                                      {ProjectStatus::completed, "Completed"},
                                                                      {ProjectStatus::cancelled, "Cancelled"}});
}

constexpr auto codingEnumeration(TaskStatus) {
    return Coding::stringEnumeration<TaskStatus>("TaskStatus", {{TaskStatus::todo, "To Do"},
                                                                {TaskStatus::inProgress, "In Progress"},
                                                                {TaskStatus::review, "In Review"},
                                                                {TaskStatus::completed, "Completed"},
                                                                {TaskStatus::cancelled, "Cancelled"}});
}

constexpr auto codingEnumeration(Priority) {
    return Coding::stringEnumeration<Priority>(
        "Priority",
        {{Priority::low, "Low"}, {Priority::medium, "Medium"}, {Priority::high, "High"}, {Priority::urgent, "Urgent"}});
}

} // namespace Corvak
