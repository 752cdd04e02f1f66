// A day's tasks for the task outline card, with their status and priority
// tables, what the card shows of them (the first 10 in the list, the first 12
// in the table of a large card) and the overdue test against the time the
// host draws at (never the clock inside the card, so samples and tests stay
// fixed). Times are seconds since 1970 UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CardGridKit/CardSize.h"

namespace CardGridCards {

enum class TaskRowStatus { todo, inProgress, review, blocked, done };
enum class TaskRowPriority { top, high, medium, low, none };

std::string_view rawValue(TaskRowStatus status);
std::optional<TaskRowStatus> taskRowStatus(std::string_view raw);
std::string_view title(TaskRowStatus status);
std::string_view rawValue(TaskRowPriority priority);
std::optional<TaskRowPriority> taskRowPriority(std::string_view raw);
std::string_view title(TaskRowPriority priority);
std::string_view shortLabel(TaskRowPriority priority);
std::string_view symbolName(TaskRowPriority priority);

struct TaskOutlineItem {
    std::string id;
    std::string name;
    std::optional<std::string> projectName;
    TaskRowPriority priority = TaskRowPriority::none;
    TaskRowStatus status = TaskRowStatus::todo;
    std::optional<std::int64_t> dueDate;
    std::int64_t createdAt = 0;

    bool operator==(const TaskOutlineItem&) const = default;
};

struct TaskOutlineData {
    std::vector<TaskOutlineItem> items;
    std::int64_t overdueCount = 0;

    static TaskOutlineData sample(std::int64_t now);

    bool operator==(const TaskOutlineData&) const = default;
};

namespace TaskOutline {

inline constexpr std::size_t listRows = 10;
inline constexpr std::size_t tableRows = 12;

enum class Layout { empty, list, table };
Layout layout(const TaskOutlineData& data, CardGridKit::CardSize size);
std::vector<TaskOutlineItem> shownItems(const TaskOutlineData& data, CardGridKit::CardSize size);
// The name, or "Untitled" for an empty one.
std::string shownName(const TaskOutlineItem& item);
// A due date before `now`, to the second.
bool isOverdue(const TaskOutlineItem& item, std::int64_t now);

} // namespace TaskOutline

} // namespace CardGridCards
