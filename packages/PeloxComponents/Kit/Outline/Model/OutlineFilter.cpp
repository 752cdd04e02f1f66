/*
 * Decides which outline items stay visible, and supplies the text folding and comparison that
 * searching and sorting build on. The filter state holds only the ids of active filters, the
 * search text and the logic; the tests themselves sit in availableFilters and are looked up by id.
 * Both applyTo and applyToOutline return their input untouched when the configuration is inactive,
 * and otherwise put items through matches, which checks validity, then the search text, then the
 * filters. The date presets keep their own calendar and ask it for the time whenever they test an
 * item.
 */
#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"

#include "platform/Clock/TimeSource.h"

#include <utf8proc.h>

#include <algorithm>
#include <iterator>
#include <chrono>
#include <cstdlib>

namespace PeloxComponents::Outline {

namespace {

// The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative and pass
// as less than 0x80. Empty text counts as ASCII.
bool outlineIsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The case-folded form of a text; invalid UTF-8 is folded byte by byte (ASCII only).
std::string outlineFolded(std::string_view text) {
    // ASCII is folded in place without utf8proc and its extra allocation. Composition leaves ASCII
    // unchanged, so both routes agree on such text.
    if (outlineIsAscii(text)) {
        std::string folded(text);
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return folded;
    }
    utf8proc_uint8_t* output = nullptr;
    // The length is passed explicitly because a string_view need not end in a null byte. Composing
    // after folding lets an "e" followed by a combining acute accent equal the single character
    // "é". utf8proc allocates the output, and this function has to free it.
    const auto length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                     &output, static_cast<utf8proc_option_t>(UTF8PROC_CASEFOLD | UTF8PROC_COMPOSE | UTF8PROC_STABLE));
    // A negative length is utf8proc's error code. Freeing a null pointer does nothing, so one
    // branch covers both conditions.
    if (length < 0 || output == nullptr) {
        std::free(output);
        std::string folded(text);
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return folded;
    }
    // The bytes are copied into the string before the buffer is released; the order of these two
    // lines cannot change.
    std::string folded(reinterpret_cast<const char*>(output), static_cast<std::size_t>(length));
    std::free(output);
    return folded;
}

// The text folded and stripped of its accents (decomposed, marks dropped):
// what a collation compares first. Invalid UTF-8 falls back to the folding.
std::string outlineBaseLetters(std::string_view text) {
    // ASCII has no accents to strip, so the plain folding is already the base form.
    if (outlineIsAscii(text)) {
        return outlineFolded(text);
    }
    utf8proc_uint8_t* output = nullptr;
    // Decomposing splits "É" into a letter and its accent, and the mark is then dropped, leaving
    // "e". Without the decomposition a precomposed letter would keep its accent.
    const auto length = utf8proc_map(
        reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()), &output,
        static_cast<utf8proc_option_t>(UTF8PROC_CASEFOLD | UTF8PROC_DECOMPOSE | UTF8PROC_STRIPMARK | UTF8PROC_STABLE));
    if (length < 0 || output == nullptr) {
        std::free(output);
        return outlineFolded(text);
    }
    std::string base(reinterpret_cast<const char*>(output), static_cast<std::size_t>(length));
    std::free(output);
    return base;
}

OutlineFilterPredicate outlineFilterPreset(std::string id, std::string name, std::string image, OutlineTint tint,
                                           std::function<bool(const AnyOutlineItem&)> test) {
    return {std::move(id), std::move(name), std::move(image), tint, std::move(test)};
}

// The caller passes foldedSought already folded, while each field is folded here. A hit must lie
// within a single field, so a search cannot span the end of a title and the start of a subtitle.
bool outlineSearchMatches(const std::vector<std::string>& fields, const std::string& foldedSought) {
    return std::any_of(fields.begin(), fields.end(), [&](const std::string& field) {
        return !field.empty() && outlineFolded(field).find(foldedSought) != std::string::npos;
    });
}

// A missing subtitle becomes an empty string, which outlineSearchMatches skips.
std::vector<std::string> outlineTitleFields(const AnyOutlineItem& item) {
    return {item.title(), item.subtitle().value_or(std::string())};
}

} // namespace

// Empty sought text is contained in everything, and the early return saves folding the text.
bool outlineTextContains(std::string_view text, std::string_view sought) {
    if (sought.empty()) {
        return true;
    }
    return outlineFolded(text).find(outlineFolded(sought)) != std::string::npos;
}

// Compares the folded bytes, which for valid UTF-8 is code point order, and reduces the result to
// -1, 0 or 1. Zero means equal apart from case, so "Task" and "task" tie.
int outlineCompareCaseInsensitive(std::string_view a, std::string_view b) {
    const int result = outlineFolded(a).compare(outlineFolded(b));
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// Accents only break ties between equal base letters. "Zebra" sorts after "éclair" because "z"
// follows "e", although the byte order of the folded texts would say the opposite. "eclair" and
// "Éclair" share a base, so the second comparison decides and puts the unaccented one first.
int outlineCollate(std::string_view a, std::string_view b) {
    const int primary = outlineBaseLetters(a).compare(outlineBaseLetters(b));
    if (primary != 0) {
        return primary < 0 ? -1 : 1;
    }
    return outlineCompareCaseInsensitive(a, b);
}

namespace OutlineFilterLogics {

std::vector<OutlineFilterLogic> allCases() { return {OutlineFilterLogic::and_, OutlineFilterLogic::or_}; }

std::string rawValue(OutlineFilterLogic logic) { return logic == OutlineFilterLogic::and_ ? "AND" : "OR"; }

std::string displayName(OutlineFilterLogic logic) {
    return logic == OutlineFilterLogic::and_ ? "Match All" : "Match Any";
}

std::string systemImage(OutlineFilterLogic logic) {
    return logic == OutlineFilterLogic::and_ ? "checkmark.circle.trianglebadge.exclamationmark" : "circle.grid.2x1";
}

// Searches allCases, so a logic missing from that list cannot be read back. The match is exact:
// "AND" is found, "and" gives nullopt.
std::optional<OutlineFilterLogic> fromRawValue(std::string_view raw) {
    for (OutlineFilterLogic logic : allCases()) {
        if (rawValue(logic) == raw) {
            return logic;
        }
    }
    return std::nullopt;
}

} // namespace OutlineFilterLogics

OutlineFilterPredicate OutlineFilterPredicate::completed() {
    return outlineFilterPreset("completed", "Completed", "checkmark.circle.fill", OutlineTint::green,
                               [](const AnyOutlineItem& item) { return item.isCompleted(); });
}

OutlineFilterPredicate OutlineFilterPredicate::incomplete() {
    return outlineFilterPreset("incomplete", "Incomplete", "circle", OutlineTint::blue,
                               [](const AnyOutlineItem& item) { return !item.isCompleted(); });
}

OutlineFilterPredicate OutlineFilterPredicate::withChildren() {
    return outlineFilterPreset("has_children", "Has Children", "folder.fill", OutlineTint::orange,
                               [](const AnyOutlineItem& item) { return item.hasChildren(); });
}

OutlineFilterPredicate OutlineFilterPredicate::leafItems() {
    return outlineFilterPreset("is_leaf", "Leaf Items", "doc.fill", OutlineTint::purple,
                               [](const AnyOutlineItem& item) { return !item.hasChildren(); });
}

OutlineFilterPredicate OutlineFilterPredicate::hasDate(std::string id, std::string displayName, DateOf date) {
    return outlineFilterPreset(std::move(id), std::move(displayName), "calendar", OutlineTint::blue,
                               [date = std::move(date)](const AnyOutlineItem& item) { return date(item).has_value(); });
}

// The calendar is captured by value because the predicate can outlive the reference passed in. The
// time is read at each test, so an item can become overdue without the filter being rebuilt.
OutlineFilterPredicate OutlineFilterPredicate::overdue(std::string id, std::string displayName, DateOf date,
                                                       std::function<bool(const AnyOutlineItem&)> isCompleted,
                                                       const OutlineCalendar& calendar) {
    return outlineFilterPreset(std::move(id), std::move(displayName), "exclamationmark.triangle.fill", OutlineTint::red,
                               [date = std::move(date), isCompleted = std::move(isCompleted),
                                calendar](const AnyOutlineItem& item) {
                                   const std::optional<Clock::Instant> due = date(item);
                                   // An item without a date is never overdue, nor is one due at
                                   // exactly the current instant. isCompleted is asked only once
                                   // the date has passed.
                                   return due && *due < calendar.now() && !isCompleted(item);
                               });
}

// Compares calendar days in the calendar's zone, not elapsed hours. At 23:30 an item due 00:10 is
// 40 minutes away but belongs to tomorrow, while one due at 08:00 this morning still counts as
// today.
OutlineFilterPredicate OutlineFilterPredicate::dueToday(std::string id, std::string displayName, DateOf date,
                                                        const OutlineCalendar& calendar) {
    return outlineFilterPreset(std::move(id), std::move(displayName), "sun.max.fill", OutlineTint::yellow,
                               [date = std::move(date), calendar](const AnyOutlineItem& item) {
                                   using namespace std::chrono;
                                   const std::optional<Clock::Instant> due = date(item);
                                   return due && floor<days>(calendar.zone.toLocal(*due)) ==
                                                     floor<days>(calendar.zone.toLocal(calendar.now()));
                               });
}

OutlineFilterPredicate OutlineFilterPredicate::dueThisWeek(std::string id, std::string displayName, DateOf date,
                                                           const OutlineCalendar& calendar) {
    return outlineFilterPreset(
        std::move(id), std::move(displayName), "calendar.badge.clock", OutlineTint::teal,
        [date = std::move(date), calendar](const AnyOutlineItem& item) {
            using namespace std::chrono;
            const std::optional<Clock::Instant> due = date(item);
            if (!due) {
                return false;
            }
            // The week's first day: step back from today to the calendar's first weekday.
            const local_days today = floor<days>(calendar.zone.toLocal(calendar.now()));
            // firstWeekday counts from 1 for Sunday, while c_encoding counts from 0 for Sunday,
            // hence the subtraction. Clamping first keeps the result within 0 to 6, whatever the
            // calendar holds.
            const unsigned first = static_cast<unsigned>(std::clamp(calendar.firstWeekday, 1, 7) - 1);
            const unsigned weekday = std::chrono::weekday{today}.c_encoding();
            // Adding 7 keeps the unsigned subtraction from wrapping below zero. With Monday first
            // (first = 1), Wednesday gives (3 + 7 - 1) % 7 = 2 days back, and Sunday gives (0 + 7
            // - 1) % 7 = 6.
            const local_days weekStart = today - days{(weekday + 7 - first) % 7};
            const local_days dueDay = floor<days>(calendar.zone.toLocal(*due));
            // The range includes the first day and excludes the same weekday a week later, so days
            // of this week that have already passed match too.
            return dueDay >= weekStart && dueDay < weekStart + days{7};
        });
}

// Builds the predicate directly rather than through outlineFilterPreset, whose tint is not
// optional, so a tag may go without a color. Tags are compared exactly, including case.
OutlineFilterPredicate OutlineFilterPredicate::tagged(std::string id, std::string displayName, std::string tag,
                                                      std::optional<OutlineTint> color,
                                                      std::function<std::vector<std::string>(const AnyOutlineItem&)> tags) {
    return {std::move(id), std::move(displayName), std::string("tag.fill"), color,
            [tag = std::move(tag), tags = std::move(tags)](const AnyOutlineItem& item) {
                const std::vector<std::string> found = tags(item);
                return std::find(found.begin(), found.end(), tag) != found.end();
            }};
}

// An item with no assignee never matches, even when the assignee sought is an empty string,
// because an empty optional is unequal to any text.
OutlineFilterPredicate OutlineFilterPredicate::assignedTo(std::string id, std::string displayName, std::string assignee,
                                                          TextOf assigneeOf) {
    return outlineFilterPreset(std::move(id), std::move(displayName), "person.fill", OutlineTint::indigo,
                               [assignee = std::move(assignee), assigneeOf = std::move(assigneeOf)](
                                   const AnyOutlineItem& item) { return assigneeOf(item) == assignee; });
}

OutlineFilterPredicate OutlineFilterPredicate::unassigned(std::string id, std::string displayName, TextOf assigneeOf) {
    return outlineFilterPreset(std::move(id), std::move(displayName), "person.badge.minus", OutlineTint::gray,
                               [assigneeOf = std::move(assigneeOf)](const AnyOutlineItem& item) {
                                   // Only an absent value counts as unassigned; an assignee that
                                   // is present but empty does not.
                                   return !assigneeOf(item).has_value();
                               });
}

void OutlineFilterState::toggle(const std::string& id) {
    // erase reports how many entries it removed, so zero means the id was inactive and has to be
    // added. Calling toggle twice restores the earlier state.
    if (activeFilters.erase(id) == 0) {
        activeFilters.insert(id);
    }
}

// The chosen logic is kept; only the active ids and the search text are dropped.
void OutlineFilterState::clear() {
    activeFilters.clear();
    searchText.clear();
}

// Names follow the order of availableFilters, not the order of activation. An active id without a
// filter there contributes nothing.
std::string OutlineFilterConfiguration::activeFiltersDescription() const {
    if (state.activeFilters.empty()) {
        return "No filters";
    }
    std::string description;
    for (const OutlineFilterPredicate& filter : availableFilters) {
        if (state.activeFilters.count(filter.id) != 0) {
            if (!description.empty()) {
                description += ", ";
            }
            description += filter.displayName;
        }
    }
    return description;
}

// Completed and incomplete exclude each other, as do the children and leaf presets, so activating
// such a pair under and_ matches no item.
OutlineFilterConfiguration OutlineFilterConfiguration::standard() {
    OutlineFilterConfiguration configuration;
    configuration.availableFilters = {OutlineFilterPredicate::completed(), OutlineFilterPredicate::incomplete(),
                                      OutlineFilterPredicate::withChildren(), OutlineFilterPredicate::leafItems()};
    return configuration;
}

// The search text and the filters must both let an item through; the and_/or_ logic applies only
// among the filters.
bool OutlineFilterConfiguration::matches(const AnyOutlineItem& item) const {
    if (!item.isValid()) {
        return false;
    }
    if (!state.searchText.empty()) {
        // A custom extractor replaces the title and subtitle rather than adding to them.
        const std::vector<std::string> fields =
            searchFieldsExtractor ? searchFieldsExtractor(item) : outlineTitleFields(item);
        if (!outlineSearchMatches(fields, outlineFolded(state.searchText))) {
            return false;
        }
    }
    if (state.activeFilters.empty()) {
        return true;
    }
    // Gathers the active filters that have a callable test, since calling an empty std::function
    // would throw. The pointers refer into availableFilters, which this const method leaves alone
    // while they are in use.
    std::vector<const OutlineFilterPredicate*> taken;
    for (const OutlineFilterPredicate& filter : availableFilters) {
        if (state.activeFilters.count(filter.id) != 0 && filter.predicate) {
            taken.push_back(&filter);
        }
    }
    // Active ids may yield no usable filter. Without this check any_of over an empty list would
    // return false and hide every item under or_, whereas all_of would return true.
    if (taken.empty()) {
        return true;
    }
    if (state.logic == OutlineFilterLogic::and_) {
        return std::all_of(taken.begin(), taken.end(), [&](const auto* filter) { return filter->predicate(item); });
    }
    return std::any_of(taken.begin(), taken.end(), [&](const auto* filter) { return filter->predicate(item); });
}

// Filters one level only: children are neither tested nor able to keep their parent.
OutlineItems OutlineFilterConfiguration::applyTo(const OutlineItems& items) const {
    if (!isActive()) {
        return items;
    }
    OutlineItems result;
    std::copy_if(items.begin(), items.end(), std::back_inserter(result),
                 [this](const AnyOutlineItem& item) { return matches(item); });
    return result;
}

// With preserveHierarchy the result holds top-level items that match or have a matching
// descendant; otherwise it is a flat list of matches from every depth.
OutlineItems OutlineFilterConfiguration::applyToOutline(const OutlineItems& items) const {
    if (!isActive()) {
        return items;
    }
    OutlineItems result;
    if (preserveHierarchy) {
        for (const AnyOutlineItem& item : items) {
            // A matching item is kept without descending. Otherwise the recursive result serves
            // only as a yes or no, and the item is added as it stands, without its children being
            // pruned. A folder "Work" that fails the search stays if a task two levels below it
            // matches.
            if (matches(item) || !applyToOutline(item.childItems()).empty()) {
                result.push_back(item);
            }
        }
        return result;
    }
    // A std::function held by name lets the lambda call itself. Parents come before their
    // children, and a parent that fails is still descended into, so its matching children appear
    // in the list without it.
    std::function<void(const OutlineItems&)> walk = [&](const OutlineItems& level) {
        for (const AnyOutlineItem& item : level) {
            if (matches(item)) {
                result.push_back(item);
            }
            walk(item.childItems());
        }
    };
    walk(items);
    return result;
}

} // namespace PeloxComponents::Outline
