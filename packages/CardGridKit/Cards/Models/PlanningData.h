// The records of the planning cards (checklist, daily focus, feature ideas,
// lock-ins, quick notes, sticky note, task queue) with their samples, and
// the rules the cards apply to them: which prefix each size shows, ticking,
// the trimmed-text tests of the note cards, titles of empty names and the
// overdue test against the time the host draws at. Times are seconds since
// 1970 UTC.
#pragma once

#include "CardGridKit/CardSize.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CardGridCards {

// ---- Checklist --------------------------------------------------------------

struct ChecklistItem {
    std::string id;
    std::string text;
    bool isCompleted = false;
    std::vector<std::string> subItems;

    // Five open tasks without sub-steps; ids fixed for the run.
    static const std::vector<ChecklistItem>& samples();

    bool operator==(const ChecklistItem&) const = default;
};

namespace Checklist {
// Ticks or unticks the item with `id`; nothing else changes. False when no
// item has that id.
bool toggle(std::vector<ChecklistItem>& items, std::string_view id);
} // namespace Checklist

// ---- Daily focus ------------------------------------------------------------

struct DailyFocusTaskItem {
    std::string id;
    std::string title;
    std::string projectName;
    bool isUrgent = false;
    bool operator==(const DailyFocusTaskItem&) const = default;
};

struct DailyFocusData {
    std::vector<DailyFocusTaskItem> tasks;
    std::int64_t totalTaskCount = 0;

    static const DailyFocusData& sample();

    bool operator==(const DailyFocusData&) const = default;
};

namespace DailyFocus {
// The first 3 tasks on a small card, the first 6 otherwise.
std::vector<DailyFocusTaskItem> shownTasks(const DailyFocusData& data, CardGridKit::CardSize size);
bool showsProject(CardGridKit::CardSize size);
} // namespace DailyFocus

// ---- Feature ideas ----------------------------------------------------------

enum class CardBadgeTone { neutral, brand, accent, warning, error, success, info };
std::string_view rawValue(CardBadgeTone tone);
std::optional<CardBadgeTone> cardBadgeTone(std::string_view raw);

struct FeatureBadge {
    std::string id;
    std::string icon;
    std::string label;
    CardBadgeTone tone = CardBadgeTone::neutral;
    bool operator==(const FeatureBadge&) const = default;
};

struct FeatureIdeaData {
    std::string title;
    std::optional<std::string> projectName;
    std::string details;
    std::vector<FeatureBadge> badges;
    std::int64_t poolCount = 0;

    static const FeatureIdeaData& sample();

    bool operator==(const FeatureIdeaData&) const = default;
};

namespace FeatureIdeas {
// The title, or "Untitled Feature" for an empty one.
std::string shownTitle(const FeatureIdeaData& data);
int titleLines(CardGridKit::CardSize size);
bool showsDetails(const FeatureIdeaData& data, CardGridKit::CardSize size);
bool showsPoolFooter(const FeatureIdeaData& data);
} // namespace FeatureIdeas

// ---- Lock-ins ---------------------------------------------------------------

struct LockInItem {
    std::string id;
    std::string title;
    std::string subtitle;
    bool isBroken = false;

    static const std::vector<LockInItem>& samples();

    bool operator==(const LockInItem&) const = default;
};

namespace LockIns {
// The first 3 on a small card, the first 5 otherwise.
std::vector<LockInItem> shownItems(const std::vector<LockInItem>& items, CardGridKit::CardSize size);
} // namespace LockIns

// ---- Quick notes and sticky note ---------------------------------------------

struct NoteSummary {
    std::string id;
    std::string title;
    std::int64_t timestamp = 0;

    static std::vector<NoteSummary> samples(std::int64_t relativeTo);

    bool operator==(const NoteSummary&) const = default;
};

namespace Notes {
// `text` without the white space and line breaks at either end.
std::string trimmed(std::string_view text);
// A note can be saved (the sticky note has content) when its trimmed text
// is not empty.
bool hasContent(std::string_view text);
// The first 2 notes on a small card, the first 3 otherwise.
std::vector<NoteSummary> shownNotes(const std::vector<NoteSummary>& notes, CardGridKit::CardSize size);
std::string shownTitle(const NoteSummary& note);
// The editor's least height and the sticky note's least lines by size.
int quickNotesEditorHeight(CardGridKit::CardSize size);
int stickyNoteLines(CardGridKit::CardSize size);
} // namespace Notes

// ---- Task queue -------------------------------------------------------------

enum class TaskQueuePriority { none, low, medium, high, urgent };
std::string_view rawValue(TaskQueuePriority priority);
std::optional<TaskQueuePriority> taskQueuePriority(std::string_view raw);

struct TaskQueueItem {
    std::string id;
    std::string title;
    std::string context;
    TaskQueuePriority priority = TaskQueuePriority::none;
    std::optional<std::int64_t> dueDate;

    static std::vector<TaskQueueItem> samples(std::int64_t relativeTo);

    bool operator==(const TaskQueueItem&) const = default;
};

namespace TaskQueue {
// Due before `now`, to the second.
bool isOverdue(const TaskQueueItem& item, std::int64_t now);
bool hasDividerAfter(const std::vector<TaskQueueItem>& items, std::size_t index);
} // namespace TaskQueue

} // namespace CardGridCards
