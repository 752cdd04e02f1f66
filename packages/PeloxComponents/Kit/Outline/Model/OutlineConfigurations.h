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

// ---- Filtering ----

enum class OutlineFilterLogic { and_, or_ };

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
};

struct OutlineFilterState {
    std::set<std::string> activeFilters;
    OutlineFilterLogic logic = OutlineFilterLogic::and_;
    std::string searchText;
    bool operator==(const OutlineFilterState&) const = default;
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
    bool isActive() const { return !state.activeFilters.empty() || !state.searchText.empty(); }
    // Filters a list of item trees (kept items still carry all their children
    // when the hierarchy is preserved; otherwise one flat pre-order list).
    OutlineItems apply(const OutlineItems& items) const;
};

// ---- Sorting ----

enum class OutlineSortDirection { ascending, descending };
// The comparison result: a before b (-1), the same (0), a after b (1).
using OutlineComparison = int;

struct OutlineSortOption {
    std::string id;
    std::string displayName;
    std::optional<std::string> systemImage;
    std::function<OutlineComparison(const AnyOutlineItem&, const AnyOutlineItem&)> comparator;

    static OutlineSortOption byTitle(bool reversed = false);
    static OutlineSortOption byCompletion();
    // Earlier first; an item without a date goes after one with a date.
    static OutlineSortOption byDate(std::string id, std::string displayName, bool reversed,
                                    std::function<std::optional<Clock::Instant>(const AnyOutlineItem&)> value);
    // Smaller first; a missing number goes after a present one. Never reversed.
    static OutlineSortOption byNumber(std::string id, std::string displayName,
                                      std::function<std::optional<double>(const AnyOutlineItem&)> value);
    // Case-insensitive; a missing text counts as the empty text.
    static OutlineSortOption byString(std::string id, std::string displayName, std::optional<std::string> systemImage,
                                      bool reversed,
                                      std::function<std::optional<std::string>(const AnyOutlineItem&)> value);
};

struct OutlineSortConfiguration {
    std::vector<OutlineSortOption> availableOptions;
    std::optional<std::string> selectedOptionID;
    OutlineSortDirection direction = OutlineSortDirection::ascending;
    std::optional<OutlineSortOption> secondarySort;

    // By title, then by completion; nothing selected.
    static OutlineSortConfiguration standard();

    const OutlineSortOption* selectedOption() const;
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
