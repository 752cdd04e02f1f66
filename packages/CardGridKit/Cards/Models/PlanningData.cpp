/*
 * Supplies the sample records of the planning cards and the small rules that decide what a card
 * shows at each size. The list rules go through planningPrefix, which copies the leading items, so
 * a card never alters the host's list that way; Checklist::toggle is the one function here that
 * edits its argument. Enum names are converted both ways through tables whose row order must
 * follow the enumerators. Nothing reads the clock: samples with times and the overdue test take
 * the time from the caller.
 */
#include "CardGridKit/Cards/Models/PlanningData.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

namespace CardGridCards {

namespace {

// A version-4 UUID in its usual text form, for sample ids that only need to
// be unique.
std::string planningSampleId() {
    // One generator, seeded on first use, serves all ids of the run; seeding anew for each call
    // would be needless work.
    static std::mt19937_64 generator{std::random_device{}()};
    // The distribution uses unsigned because the standard does not allow character types here.
    std::uniform_int_distribution<unsigned> byte(0, 255);
    std::array<unsigned, 16> b{};
    for (auto& value : b) {
        value = byte(generator);
    }
    // Fixes the version digit to 4 and the top two bits of byte 8 to the variant 10. For example,
    // 0xA7 in byte 6 becomes 0x47 and 0xFF in byte 8 becomes 0xBF.
    b[6] = (b[6] & 0x0F) | 0x40;
    b[8] = (b[8] & 0x3F) | 0x80;
    // Holds 32 hex digits, 4 hyphens and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

template <typename T>
std::vector<T> planningPrefix(const std::vector<T>& items, std::size_t count) {
    // Clamping to the list's size keeps the end iterator valid when the list is shorter than the
    // limit; an empty list gives an empty copy.
    const std::size_t n = std::min(items.size(), count);
    return {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Knows only the six ASCII white-space characters, whatever the C locale is set to. A non-breaking
// space in UTF-8 therefore counts as content.
bool planningIsSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Row order must equal the order of CardBadgeTone, as rawValue indexes by the enum value. The
// lookup by name searches and does not depend on the order.
constexpr std::array<std::pair<CardBadgeTone, std::string_view>, 7> badgeTones = {{
    {CardBadgeTone::neutral, "neutral"},
    {CardBadgeTone::brand, "brand"},
    {CardBadgeTone::accent, "accent"},
    {CardBadgeTone::warning, "warning"},
    {CardBadgeTone::error, "error"},
    {CardBadgeTone::success, "success"},
    {CardBadgeTone::info, "info"},
}};

// Kept in the order of TaskQueuePriority for the same reason as badgeTones.
constexpr std::array<std::pair<TaskQueuePriority, std::string_view>, 5> queuePriorities = {{
    {TaskQueuePriority::none, "none"},
    {TaskQueuePriority::low, "low"},
    {TaskQueuePriority::medium, "medium"},
    {TaskQueuePriority::high, "high"},
    {TaskQueuePriority::urgent, "urgent"},
}};

} // namespace

const std::vector<ChecklistItem>& ChecklistItem::samples() {
    // Random ids are drawn once, when the static is built. Building the list on each call would
    // give every task a new id and make equal samples compare unequal.
    static const std::vector<ChecklistItem> items = {
        {planningSampleId(), "Wake + water", false, {}},
        {planningSampleId(), "5 min breathing", false, {}},
        {planningSampleId(), "10 min movement", false, {}},
        {planningSampleId(), "Review today's focus", false, {}},
        {planningSampleId(), "Start first deep block", false, {}},
    };
    return items;
}

namespace Checklist {

bool toggle(std::vector<ChecklistItem>& items, std::string_view id) {
    // Only the first match is toggled, so ids must be unique within the list for later items to be
    // reachable.
    const auto found = std::find_if(items.begin(), items.end(), [&](const ChecklistItem& item) { return item.id == id; });
    if (found == items.end()) {
        return false;
    }
    found->isCompleted = !found->isCompleted;
    return true;
}

} // namespace Checklist

const DailyFocusData& DailyFocusData::sample() {
    static const DailyFocusData data{{{planningSampleId(), "Finish inspector card preview", "Vellmoor", true},
                                      {planningSampleId(), "Port Lock-Ins into CardGridKit", "Vellmoor", true},
                                      {planningSampleId(), "Smoke-test Components gallery", "Vellmoor", false},
                                      {planningSampleId(), "Update AGENT_HANDOFF", "Vellmoor", false}},
                                     4};
    return data;
}

namespace DailyFocus {

std::vector<DailyFocusTaskItem> shownTasks(const DailyFocusData& data, CardGridKit::CardSize size) {
    // Any size other than small gets the longer list, so a new card size would fall into that
    // branch too.
    return planningPrefix(data.tasks, size == CardGridKit::CardSize::small ? 3 : 6);
}

bool showsProject(CardGridKit::CardSize size) {
    return size != CardGridKit::CardSize::small;
}

} // namespace DailyFocus

std::string_view rawValue(CardBadgeTone tone) {
    return badgeTones[static_cast<std::size_t>(tone)].second;
}

// Case matters, and an unknown name gives nullopt, not neutral; the caller chooses the default.
std::optional<CardBadgeTone> cardBadgeTone(std::string_view raw) {
    for (const auto& [tone, name] : badgeTones) {
        if (name == raw) {
            return tone;
        }
    }
    return std::nullopt;
}

const FeatureIdeaData& FeatureIdeaData::sample() {
    static const FeatureIdeaData data{
        "Inline diff review inside the build canvas",
        "Vellmoor",
        "Show the agent's proposed file changes as a reviewable diff in-canvas, with accept/reject per hunk, before "
        "anything hits disk.",
        {{planningSampleId(), "arrow.triangle.2.circlepath", "In Progress", CardBadgeTone::info},
         {planningSampleId(), "arrow.up.right.circle.fill", "HIGH", CardBadgeTone::warning},
         {planningSampleId(), "tag.fill", "canvas", CardBadgeTone::brand}},
        14};
    return data;
}

namespace FeatureIdeas {

std::string shownTitle(const FeatureIdeaData& data) {
    return data.title.empty() ? std::string("Untitled Feature") : data.title;
}

int titleLines(CardGridKit::CardSize size) {
    return size == CardGridKit::CardSize::small ? 2 : 3;
}

// Details need both room and text: a small card leaves them out even when they are present, and an
// empty text shows none at any size.
bool showsDetails(const FeatureIdeaData& data, CardGridKit::CardSize size) {
    return size != CardGridKit::CardSize::small && !data.details.empty();
}

bool showsPoolFooter(const FeatureIdeaData& data) {
    // A pool of 0 or 1 gets no footer.
    return data.poolCount >= 2;
}

} // namespace FeatureIdeas

const std::vector<LockInItem>& LockInItem::samples() {
    static const std::vector<LockInItem> items = {
        {planningSampleId(), "Ship CardGridKit instrument chrome", "Due today \u00B7 High", false},
        {planningSampleId(), "Review notarization checklist", "Due tomorrow", false},
        {planningSampleId(), "Call design partner", "Broken \u00B7 missed window", true},
    };
    return items;
}

namespace LockIns {

std::vector<LockInItem> shownItems(const std::vector<LockInItem>& items, CardGridKit::CardSize size) {
    return planningPrefix(items, size == CardGridKit::CardSize::small ? 3 : 5);
}

} // namespace LockIns

// Times are set back from relativeTo by 30 minutes, 2 hours and one day, so the list runs from
// newest to oldest. The ids are fixed, so two calls with the same time give equal lists.
std::vector<NoteSummary> NoteSummary::samples(std::int64_t relativeTo) {
    return {{"1", "Ship the card-library port", relativeTo - 1800},
            {"2", "Follow up on the pipeline review", relativeTo - 7200},
            {"3", "Sketch the new default layout", relativeTo - 86'400}};
}

namespace Notes {

std::string trimmed(std::string_view text) {
    std::size_t start = 0;
    std::size_t end = text.size();
    // Testing start < end first stops the scan at the end of a text that is all white space. The
    // second loop then has nothing to do and the result is empty.
    while (start < end && planningIsSpace(static_cast<unsigned char>(text[start]))) {
        ++start;
    }
    while (end > start && planningIsSpace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    return std::string(text.substr(start, end - start));
}

bool hasContent(std::string_view text) {
    return !trimmed(text).empty();
}

std::vector<NoteSummary> shownNotes(const std::vector<NoteSummary>& notes, CardGridKit::CardSize size) {
    return planningPrefix(notes, size == CardGridKit::CardSize::small ? 2 : 3);
}

std::string shownTitle(const NoteSummary& note) {
    // Only a truly empty title is replaced; one made of spaces is shown as it is, since nothing is
    // trimmed here.
    return note.title.empty() ? std::string("Untitled") : note.title;
}

int quickNotesEditorHeight(CardGridKit::CardSize size) {
    return size == CardGridKit::CardSize::small ? 44 : 64;
}

int stickyNoteLines(CardGridKit::CardSize size) {
    return size == CardGridKit::CardSize::small ? 4 : 6;
}

} // namespace Notes

std::string_view rawValue(TaskQueuePriority priority) {
    return queuePriorities[static_cast<std::size_t>(priority)].second;
}

// Matches the exact lowercase names of the table; anything else gives nullopt, which differs from
// the real priority none.
std::optional<TaskQueuePriority> taskQueuePriority(std::string_view raw) {
    for (const auto& [priority, name] : queuePriorities) {
        if (name == raw) {
            return priority;
        }
    }
    return std::nullopt;
}

std::vector<TaskQueueItem> TaskQueueItem::samples(std::int64_t relativeTo) {
    // Due dates spread around relativeTo cover the cases of a card: the first task is a day
    // overdue, the fourth has no date and the others lie ahead.
    constexpr std::int64_t day = 86'400;
    return {{"1", "Verify transaction-sync push delivery", "ZOVEL", TaskQueuePriority::urgent, relativeTo - day},
            {"2", "Re-verify deployed RBAC schema", "OrvandLines", TaskQueuePriority::urgent, relativeTo + day},
            {"3", "Full PRD-driven pipeline run", "Vellmoor", TaskQueuePriority::high, relativeTo + 3 * day},
            {"4", "Generation service + save path", "Vellmoor", TaskQueuePriority::high, std::nullopt},
            {"5", "Design Studio \u2014 the Design tab", "Vellmoor", TaskQueuePriority::medium, relativeTo + 9 * day}};
}

namespace TaskQueue {

bool isOverdue(const TaskQueueItem& item, std::int64_t now) {
    // A task without a date is never overdue, and the presence test must come before the
    // dereference. A task due exactly at now is not overdue yet.
    return item.dueDate && *item.dueDate < now;
}

bool hasDividerAfter(const std::vector<TaskQueueItem>& items, std::size_t index) {
    // The range test comes first and also keeps back() from being called on an empty list. The
    // last row is recognised by its id, so ids must be unique: an earlier item sharing the last
    // one's id would get no divider.
    return index < items.size() && items[index].id != items.back().id;
}

} // namespace TaskQueue

} // namespace CardGridCards
