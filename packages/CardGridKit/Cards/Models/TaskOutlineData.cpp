/*
 * Holds the wording of the task outline's statuses and priorities, and decides which tasks the
 * card shows. Two constant tables drive the wording: an enum value is used as an index into its
 * table, and a stored string is searched for row by row. The functions in TaskOutline keep no
 * state. The layout is chosen from the data and the card size, that layout sets the cap on the
 * copied items, and the overdue test compares against the time passed in.
 */
#include "CardGridKit/Cards/Models/TaskOutlineData.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <algorithm>
#include <array>

using namespace Symbols::Literals;

namespace CardGridCards {

namespace {

struct StatusRow {
    TaskRowStatus status;
    std::string_view raw;
    std::string_view title;
};
// Rows must stay in the order of the TaskRowStatus enumerators, since statusRow uses the value as
// the index: review is 2 and must be the third row.
constexpr std::array<StatusRow, 5> statusRows = {{{TaskRowStatus::todo, "todo", "To Do"},
                                                   {TaskRowStatus::inProgress, "inProgress", "In Progress"},
                                                   {TaskRowStatus::review, "review", "Review"},
                                                   {TaskRowStatus::blocked, "blocked", "Blocked"},
                                                   {TaskRowStatus::done, "done", "Done"}}};

struct PriorityRow {
    TaskRowPriority priority;
    std::string_view raw;
    std::string_view title;
    std::string_view shortLabel;
    std::string_view symbol;
};
// Same order rule as statusRows, for TaskRowPriority. The short label of none is a dash, while its
// raw string remains "none".
const std::array<PriorityRow, 5> priorityRows = {{
    {TaskRowPriority::top, "top", "Top", "TOP", "exclamationmark.octagon.fill"_symbol},
    {TaskRowPriority::high, "high", "High", "HIGH", "arrow.up.right.circle.fill"_symbol},
    {TaskRowPriority::medium, "medium", "Medium", "MED", "minus.circle.fill"_symbol},
    {TaskRowPriority::low, "low", "Low", "LOW", "arrow.down.circle"_symbol},
    {TaskRowPriority::none, "none", "None", "\u2014", "circle"_symbol},
}};

// operator[] makes no bounds check, so the status must be one of the five enumerators.
const StatusRow& statusRow(TaskRowStatus status) {
    return statusRows[static_cast<std::size_t>(status)];
}
const PriorityRow& priorityRow(TaskRowPriority priority) {
    return priorityRows[static_cast<std::size_t>(priority)];
}

} // namespace

std::string_view rawValue(TaskRowStatus status) { return statusRow(status).raw; }
std::string_view title(TaskRowStatus status) { return statusRow(status).title; }
// The match is exact and case-sensitive: "inProgress" is found, but "In Progress" and "inprogress"
// give nullopt.
std::optional<TaskRowStatus> taskRowStatus(std::string_view raw) {
    for (const auto& row : statusRows) {
        if (row.raw == raw) {
            return row.status;
        }
    }
    return std::nullopt;
}

std::string_view rawValue(TaskRowPriority priority) { return priorityRow(priority).raw; }
std::string_view title(TaskRowPriority priority) { return priorityRow(priority).title; }
std::string_view shortLabel(TaskRowPriority priority) { return priorityRow(priority).shortLabel; }
std::string_view symbolName(TaskRowPriority priority) { return priorityRow(priority).symbol; }
std::optional<TaskRowPriority> taskRowPriority(std::string_view raw) {
    for (const auto& row : priorityRows) {
        if (row.raw == raw) {
            return row.priority;
        }
    }
    return std::nullopt;
}

// Dates are offsets from `now`. Only task 1, due a day earlier, is overdue; task 2 is due exactly
// at `now` and is not. The closing 1 is that overdue count written by hand, so change it along
// with the due dates.
TaskOutlineData TaskOutlineData::sample(std::int64_t now) {
    constexpr std::int64_t day = 86'400;
    return {{{"1", "Wire the WeatherKit provider", "Widgets", TaskRowPriority::top, TaskRowStatus::inProgress,
              now - day, now - 3 * day},
             {"2", "Port the contribution heatmap", "Analytics", TaskRowPriority::high, TaskRowStatus::review, now,
              now - 2 * day},
             {"3", "Compose the new default layout", "Widgets", TaskRowPriority::high, TaskRowStatus::todo, now + day,
              now - day},
             {"4", "Draft the handoff note", "Docs", TaskRowPriority::medium, TaskRowStatus::todo, std::nullopt,
              now - 5 * day},
             {"5", "Triage the lint carve-outs", "Tooling", TaskRowPriority::low, TaskRowStatus::blocked, now + 2 * day,
              now - 6 * day}},
            1};
}

namespace TaskOutline {

// Empty data wins over the size, so a large card without tasks gets Layout::empty, not a table
// without rows.
Layout layout(const TaskOutlineData& data, CardGridKit::CardSize size) {
    if (data.items.empty()) {
        return Layout::empty;
    }
    return size == CardGridKit::CardSize::large || size == CardGridKit::CardSize::fullWidth ? Layout::table
                                                                                              : Layout::list;
}

std::vector<TaskOutlineItem> shownItems(const TaskOutlineData& data, CardGridKit::CardSize size) {
    const std::size_t cap = layout(data, size) == Layout::table ? tableRows : listRows;
    // The smaller of the two keeps the end iterator within the vector: 15 tasks give 12 in a table
    // and 10 in a list, 4 tasks give 4, and none gives an empty result.
    const std::size_t count = std::min(cap, data.items.size());
    return {data.items.begin(), data.items.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::string shownName(const TaskOutlineItem& item) {
    return item.name.empty() ? std::string("Untitled") : item.name;
}

// A task without a due date is never overdue; the optional is tested before it is read.
bool isOverdue(const TaskOutlineItem& item, std::int64_t now) {
    return item.dueDate && *item.dueDate < now;
}

} // namespace TaskOutline

} // namespace CardGridCards
