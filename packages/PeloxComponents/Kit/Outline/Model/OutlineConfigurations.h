// The outline's filter, sort and grouping models, in standard C++. Each
// configuration is a plain value owning its functions, usable from any
// thread. Filter predicates, search-field extractors, sort comparators and
// group-key extractors all receive the outline item itself (`AnyOutlineItem`);
// a caller reads its own fields through `item.as<MyItem>()`, which is null for
// an item of another type, so such an item simply fails a typed predicate.
//
// Search is a case-insensitive containment test on Unicode case folding (not
// on the user's locale), so a search means the same on every machine.
//
// Grouping: any key that is not empty (a text, a number or a date group)
// names a group; no key or the empty text puts the item into the ungrouped
// list. Groups the order ranks equal keep the order in which they first
// appear in the input, so grouping is reproducible.
#pragma once

#include "PeloxComponents/Kit/Outline/Model/OutlineItem.h"
#include "signals/time/MarketTimeZone.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Clock {
class TimeSource;
}

namespace PeloxComponents::Outline {

// True when `text` contains `sought`, compared by Unicode case folding.
bool outlineTextContains(std::string_view text, std::string_view sought);
// -1, 0 or 1: the case-insensitive order of two texts (case folding, then code points).
int outlineCompareCaseInsensitive(std::string_view a, std::string_view b);

// How sorting compares two texts: -1, 0 or 1. The views pass the user's
// locale's collation (OutlineLocaleCollation.h); callable from any thread.
using OutlineTextCollation = std::function<int(std::string_view, std::string_view)>;
// The kit's own collation, for callers without a locale: letters first by
// their base letter, so accents and case do not move a text ("Émile" before
// "Zoe", "apple" before "Banana"), then by accents, then by code points.
// Texts equal but for case compare the same.
int outlineCollate(std::string_view a, std::string_view b);

struct OutlineCalendar;

// ---- Filtering ----

enum class OutlineFilterLogic { and_, or_ };

// "AND" and "OR" (also the stored form), "Match All" and "Match Any", and
// their symbols; fromRawValue takes the exact raw value only.
namespace OutlineFilterLogics {
std::vector<OutlineFilterLogic> allCases();
std::string rawValue(OutlineFilterLogic logic);
std::string displayName(OutlineFilterLogic logic);
std::string systemImage(OutlineFilterLogic logic);
std::optional<OutlineFilterLogic> fromRawValue(std::string_view raw);
} // namespace OutlineFilterLogics

struct OutlineFilterPredicate {
    std::string id;
    std::string displayName;
    std::optional<std::string> systemImage;
    std::optional<OutlineTint> color;
    std::function<bool(const AnyOutlineItem&)> predicate;

    static OutlineFilterPredicate completed();
    static OutlineFilterPredicate incomplete();
    static OutlineFilterPredicate withChildren();
    static OutlineFilterPredicate leafItems();

    using DateOf = std::function<std::optional<Clock::Instant>(const AnyOutlineItem&)>;
    using TextOf = std::function<std::optional<std::string>(const AnyOutlineItem&)>;

    // Passes when the item has a date.
    static OutlineFilterPredicate hasDate(std::string id, std::string displayName, DateOf date);
    // A date before now on an item that is not completed (a date equal to now is not overdue).
    static OutlineFilterPredicate overdue(std::string id, std::string displayName, DateOf date,
                                          std::function<bool(const AnyOutlineItem&)> isCompleted,
                                          const OutlineCalendar& calendar);
    // A date within today, or within the week holding now, in the calendar's zone.
    static OutlineFilterPredicate dueToday(std::string id, std::string displayName, DateOf date,
                                           const OutlineCalendar& calendar);
    static OutlineFilterPredicate dueThisWeek(std::string id, std::string displayName, DateOf date,
                                              const OutlineCalendar& calendar);
    // A value equal to `value`, or at least `threshold`; a missing value never passes.
    template <typename Value>
    static OutlineFilterPredicate equals(std::string id, std::string displayName, Value value,
                                         std::optional<std::string> systemImage, std::optional<OutlineTint> color,
                                         std::function<std::optional<Value>(const AnyOutlineItem&)> extractor) {
        return {std::move(id), std::move(displayName), std::move(systemImage), color,
                [value = std::move(value), extractor = std::move(extractor)](const AnyOutlineItem& item) {
                    const std::optional<Value> found = extractor(item);
                    return found.has_value() && *found == value;
                }};
    }
    template <typename Value>
    static OutlineFilterPredicate atLeast(std::string id, std::string displayName, Value threshold,
                                          std::optional<std::string> systemImage, std::optional<OutlineTint> color,
                                          std::function<std::optional<Value>(const AnyOutlineItem&)> extractor) {
        return {std::move(id), std::move(displayName), std::move(systemImage), color,
                [threshold = std::move(threshold), extractor = std::move(extractor)](const AnyOutlineItem& item) {
                    const std::optional<Value> found = extractor(item);
                    return found.has_value() && !(*found < threshold);
                }};
    }
    // The item's tags hold `tag` exactly (case counts).
    static OutlineFilterPredicate tagged(std::string id, std::string displayName, std::string tag,
                                         std::optional<OutlineTint> color,
                                         std::function<std::vector<std::string>(const AnyOutlineItem&)> tags);
    // The item's assignee is exactly `assignee`; or it has none (an empty name is a name).
    static OutlineFilterPredicate assignedTo(std::string id, std::string displayName, std::string assignee,
                                             TextOf assigneeOf);
    static OutlineFilterPredicate unassigned(std::string id, std::string displayName, TextOf assigneeOf);
};

struct OutlineFilterState {
    std::set<std::string> activeFilters;
    OutlineFilterLogic logic = OutlineFilterLogic::and_;
    std::string searchText;
    bool operator==(const OutlineFilterState&) const = default;

    // A filter is on or the search text is not empty (the logic plays no part).
    bool isActive() const { return !activeFilters.empty() || !searchText.empty(); }
    void toggle(const std::string& id);
    // Filters and search text go; the logic stays.
    void clear();
};

struct OutlineFilterConfiguration {
    std::vector<OutlineFilterPredicate> availableFilters;
    OutlineFilterState state;
    std::function<std::vector<std::string>(const AnyOutlineItem&)> searchFieldsExtractor;
    bool showFilterChips = true;
    bool preserveHierarchy = true;
    std::string searchPlaceholder = "Search...";

    // Completed, incomplete, has children, leaf items; chips on; hierarchy kept.
    static OutlineFilterConfiguration standard();

    bool matches(const AnyOutlineItem& item) const;
    bool isActive() const { return state.isActive(); }
    // The list's own items that match, in order (children are not looked at);
    // the list unchanged while nothing is active. What a data source filters.
    OutlineItems applyTo(const OutlineItems& items) const;
    // Filters a list of item trees (kept items still carry all their children
    // when the hierarchy is preserved; otherwise one flat pre-order list).
    OutlineItems applyToOutline(const OutlineItems& items) const;

    void toggleFilter(const std::string& id) { state.toggle(id); }
    void setSearchText(std::string text) { state.searchText = std::move(text); }
    void setLogic(OutlineFilterLogic logic) { state.logic = logic; }
    void clearAll() { state.clear(); }
    // Active ids, those naming no available filter included.
    int activeFilterCount() const { return static_cast<int>(state.activeFilters.size()); }
    // "No filters", else the names of the active available filters in menu order, joined by ", ".
    std::string activeFiltersDescription() const;
};

// ---- Sorting ----

enum class OutlineSortDirection { ascending, descending };

// "ascending"/"descending", "Ascending"/"Descending", "arrow.up"/"arrow.down".
namespace OutlineSortDirections {
std::vector<OutlineSortDirection> allCases();
std::string rawValue(OutlineSortDirection direction);
std::string displayName(OutlineSortDirection direction);
std::string systemImage(OutlineSortDirection direction);
bool isAscending(OutlineSortDirection direction);
std::optional<OutlineSortDirection> fromRawValue(std::string_view raw);
} // namespace OutlineSortDirections

// The comparison result: a before b (-1), the same (0), a after b (1).
using OutlineComparison = int;

// Present values before missing ones; two missing values, or two present
// values neither less nor greater, are the same.
template <typename Value>
OutlineComparison outlineCompareOptional(const std::optional<Value>& a, const std::optional<Value>& b) {
    if (a && b) {
        return *a < *b ? -1 : (*b < *a ? 1 : 0);
    }
    if (a) {
        return -1;
    }
    if (b) {
        return 1;
    }
    return 0;
}

struct OutlineSortOption {
    std::string id;
    std::string displayName;
    std::optional<std::string> systemImage;
    std::function<OutlineComparison(const AnyOutlineItem&, const AnyOutlineItem&)> comparator;

    // Titles by `collation`: the kit's own when none is given.
    static OutlineSortOption byTitle(bool reversed = false, OutlineTextCollation collation = {});
    static OutlineSortOption byCompletion();
    // Earlier first; an item without a date goes after one with a date.
    static OutlineSortOption byDate(std::string id, std::string displayName, bool reversed,
                                    std::function<std::optional<Clock::Instant>(const AnyOutlineItem&)> value);
    // Smaller first; a missing number goes after a present one. Never reversed.
    static OutlineSortOption byNumber(std::string id, std::string displayName,
                                      std::function<std::optional<double>(const AnyOutlineItem&)> value);
    // By `collation` (the kit's own when none is given); a missing text
    // counts as the empty text.
    static OutlineSortOption byString(std::string id, std::string displayName, std::optional<std::string> systemImage,
                                      bool reversed,
                                      std::function<std::optional<std::string>(const AnyOutlineItem&)> value,
                                      OutlineTextCollation collation = {});
    // Smaller first by the value's own order; a missing value goes after a
    // present one (before it when reversed).
    template <typename Value>
    static OutlineSortOption byComparable(std::string id, std::string displayName,
                                          std::optional<std::string> systemImage, bool reversed,
                                          std::function<std::optional<Value>(const AnyOutlineItem&)> value) {
        return {std::move(id), std::move(displayName), std::move(systemImage),
                [reversed, value = std::move(value)](const AnyOutlineItem& a, const AnyOutlineItem& b) {
                    const OutlineComparison result = outlineCompareOptional(value(a), value(b));
                    return reversed ? -result : result;
                }};
    }
    template <typename Value>
    static OutlineSortOption byPriority(std::string id, std::string displayName, bool reversed,
                                        std::function<std::optional<Value>(const AnyOutlineItem&)> value) {
        return byComparable<Value>(std::move(id), std::move(displayName), std::string("flag"), reversed,
                                   std::move(value));
    }
};

struct OutlineSortConfiguration {
    std::vector<OutlineSortOption> availableOptions;
    std::optional<std::string> selectedOptionID;
    OutlineSortDirection direction = OutlineSortDirection::ascending;
    std::optional<OutlineSortOption> secondarySort;

    // By title (with `collation`, the kit's own when none), then by
    // completion; nothing selected.
    static OutlineSortConfiguration standard(OutlineTextCollation collation = {});

    const OutlineSortOption* selectedOption() const;
    // An id is selected, whether or not an option has it.
    bool hasSelection() const { return selectedOptionID.has_value(); }
    // The selected id again flips the direction; any other id is selected
    // ascending (stored even when no option has it).
    void select(const std::string& optionID);
    // Drops the selection; the direction stays.
    void clearSelection() { selectedOptionID.reset(); }
    void toggleDirection();
    bool isOrderedBefore(const AnyOutlineItem& a, const AnyOutlineItem& b, const OutlineSortOption& option) const;
    // A stable ordering: items the comparators rank the same keep their order.
    OutlineItems sorted(OutlineItems items) const;
};

// ---- Grouping ----

enum class OutlineGroupOption { none, section, status, priority, date, custom };

namespace OutlineGroupOptions {
std::vector<OutlineGroupOption> allCases();
std::string rawValue(OutlineGroupOption option);
std::string displayName(OutlineGroupOption option);
std::string systemImage(OutlineGroupOption option);
std::optional<OutlineGroupOption> fromRawValue(std::string_view raw);
} // namespace OutlineGroupOptions

// The calendar dates are bucketed in: a clock for "now" and a time zone in
// which days and months start. Both are injected; nothing reads the machine.
struct OutlineCalendar {
    const Clock::TimeSource* clock = nullptr;
    SignalKit::MarketTimeZone zone = SignalKit::MarketTimeZone::utc();
    // The day weeks start on, 1 (Sunday) to 7 (Saturday), as the user's locale has it.
    int firstWeekday = 2;

    Clock::Instant now() const;
};

// The bucket of a date: pinned wins; no date is "No Date"; then today,
// yesterday, later than seven days back (future dates too), later than thirty
// days back, the month for the current and the previous year, else the year.
// Days are calendar days in the calendar's zone; "seven days back" is the same
// wall-clock time seven calendar days earlier.
OutlineDateGroup outlineDateGroup(std::optional<Clock::Instant> date, bool isPinned, const OutlineCalendar& calendar);

struct OutlineSectionIcon {
    std::string icon;
    OutlineTint color = OutlineTint::label;
};

struct OutlineSection {
    std::string id;
    std::string title;
    std::optional<std::string> subtitle;
    std::optional<std::string> icon;
    OutlineTint iconColor = OutlineTint::label;
    OutlineItems items;
    bool isCollapsed = false;

    std::string itemCountText() const { return outlineItemCountText(items.size()); }
};

// A section shown as an outline row whose children are the section's items.
class OutlineSectionItem final : public OutlineDisplayable {
public:
    explicit OutlineSectionItem(const OutlineSection& section);

    std::string id() const override { return m_id; }
    std::string title() const override { return m_title; }
    std::optional<std::string> subtitle() const override;
    std::optional<std::string> icon() const override { return m_icon.value_or("folder.fill"); }
    OutlineTint iconColor() const override { return m_iconColor; }
    std::vector<AnyOutlineItem> children() const override { return m_children; }
    bool hasChildren() const override { return !m_children.empty(); }
    bool isSectionRow() const override { return true; }

private:
    std::string m_id;
    std::string m_title;
    std::optional<std::string> m_subtitle;
    std::optional<std::string> m_icon;
    OutlineTint m_iconColor;
    OutlineItems m_children;
};

struct OutlineGroupConfiguration {
    OutlineGroupOption groupBy = OutlineGroupOption::none;
    std::function<OutlineKey(const AnyOutlineItem&)> groupKeyExtractor;
    std::function<std::string(const OutlineKey&)> groupTitleProvider;
    std::function<std::optional<OutlineSectionIcon>(const OutlineKey&)> groupIconProvider;
    std::function<bool(const OutlineKey&, const OutlineKey&)> groupSortComparator;
    bool showUngroupedSection = true;
    std::string ungroupedSectionTitle = "No Section";
    bool sectionsCollapsedByDefault = false;

    // Groups by a section name; items without one go to `ungroupedTitle`.
    static OutlineGroupConfiguration bySection(std::function<std::optional<std::string>(const AnyOutlineItem&)> section,
                                               std::string ungroupedTitle);
    // Groups by relative date bucket, in date-group order.
    static OutlineGroupConfiguration byDate(std::function<std::optional<Clock::Instant>(const AnyOutlineItem&)> date,
                                            std::function<bool(const AnyOutlineItem&)> isPinned,
                                            OutlineCalendar calendar);
    // Groups by a status or priority text; no text is ungrouped.
    static OutlineGroupConfiguration byStatus(std::function<std::optional<std::string>(const AnyOutlineItem&)> status);
    static OutlineGroupConfiguration byPriority(std::function<std::optional<std::string>(const AnyOutlineItem&)> priority);

    bool isGrouping() const { return groupBy != OutlineGroupOption::none && bool(groupKeyExtractor); }
    std::string titleFor(const OutlineKey& key) const;
    std::vector<OutlineSection> group(const OutlineItems& items) const;
    OutlineItems groupedSectionItems(const OutlineItems& items) const;
};

} // namespace PeloxComponents::Outline
