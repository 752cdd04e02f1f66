/*
 * Holds an outline's content and interaction state by item id and derives what the outline shows
 * from it. Writes go through setters that store the value and then emit a specific signal, in
 * several cases only if the value really changed. Reads such as displayedItems() and sections()
 * walk the model anew, so there is no cached list to invalidate. User operations such as select()
 * and expand() change the state first and then run the callbacks in m_actions, so a callback sees
 * the new state. The search text is held twice, here and in the filter's state, and the two
 * setters involved keep the copies equal.
 */
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineViewModel.h"

#include <algorithm>
#include <utility>

namespace PeloxComponents::Outline {

ThemedNativeOutlineViewModel::ThemedNativeOutlineViewModel(ThemedNativeOutlineModel model,
                                                           ThemedNativeOutlineTheme outlineTheme, OutlineActions actions,
                                                           std::optional<OutlineGroupConfiguration> groupConfig,
                                                           std::optional<OutlineSortConfiguration> sortConfig,
                                                           std::optional<OutlineFilterConfiguration> filterConfig,
                                                           QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_theme(outlineTheme), m_actions(std::move(actions)),
      m_group(std::move(groupConfig)), m_sort(std::move(sortConfig)), m_filter(std::move(filterConfig)) {
    // The filter's own text becomes the search text, so both copies start out equal.
    if (m_filter) {
        m_searchText = m_filter->state.searchText;
    }
    // autoExpandAll wins over initialExpansionLevel. Both are applied here and not in setModel(),
    // so a later model does not reset what the user has opened or closed.
    if (m_model.autoExpandAll) {
        expandAll(m_model.rootItems);
    } else if (m_model.initialExpansionLevel) {
        expandToLevel(*m_model.initialExpansionLevel);
    }
}

ThemedNativeOutlineViewModel::ThemedNativeOutlineViewModel(const OutlineDataSource& dataSource,
                                                           ThemedNativeOutlineTheme outlineTheme, OutlineActions actions,
                                                           QObject* parent)
    : ThemedNativeOutlineViewModel(dataSource.model(), outlineTheme, std::move(actions), std::nullopt, std::nullopt,
                                   std::nullopt, parent) {}

// Leaves the selection, expansion and collapsed sections untouched. Ids that are missing from the
// new model stay in the sets; the tree walks look ids up per existing item, so leftovers do not
// affect the counts.
void ThemedNativeOutlineViewModel::setModel(ThemedNativeOutlineModel model) {
    m_model = std::move(model);
    emit contentChanged();
    emit changed();
}

void ThemedNativeOutlineViewModel::sync(const OutlineDataSource& dataSource) {
    // Tests for a different version, not a higher one, so a source with a lower number is taken
    // too. Equal versions skip the copy and the reload signal.
    if (dataSource.contentVersion() != m_model.contentVersion) {
        setModel(dataSource.model());
    }
}

// Changes state and signals without running the onSelect or onSelectionChange callbacks; select(),
// clearSelection() and toggleSelection() add those.
void ThemedNativeOutlineViewModel::setSelection(OutlineSelection selection) {
    if (assign(m_selection, std::move(selection))) {
        emit selectionChanged();
    }
}

void ThemedNativeOutlineViewModel::setExpandedItemIDs(std::set<std::string> ids) {
    if (assign(m_expanded, std::move(ids))) {
        emit expansionChanged();
    }
}

void ThemedNativeOutlineViewModel::insertExpandedID(const std::string& id) {
    // The set is edited in place rather than through assign(), so changed() has to be emitted
    // here. An id already present emits nothing.
    if (m_expanded.insert(id).second) {
        emit expansionChanged();
        emit changed();
    }
}

void ThemedNativeOutlineViewModel::removeExpandedID(const std::string& id) {
    if (m_expanded.erase(id) != 0) {
        emit expansionChanged();
        emit changed();
    }
}

void ThemedNativeOutlineViewModel::setSearchText(std::string text) {
    // Must be worked out before the move below, which overwrites the old text.
    const bool differs = text != m_searchText;
    m_searchText = std::move(text);
    // Mirrors the text into the filter, because displayedItems() leaves the matching to the filter
    // when there is one.
    if (m_filter && m_filter->state.searchText != m_searchText) {
        m_filter->state.searchText = m_searchText;
    }
    if (differs) {
        emit searchTextChanged();
        emit changed();
    }
}

void ThemedNativeOutlineViewModel::setGroupConfig(std::optional<OutlineGroupConfiguration> config) {
    m_group = std::move(config);
    emit changed();
}

void ThemedNativeOutlineViewModel::setSortConfig(std::optional<OutlineSortConfiguration> config) {
    m_sort = std::move(config);
    emit changed();
}

void ThemedNativeOutlineViewModel::setFilterConfig(std::optional<OutlineFilterConfiguration> config) {
    m_filter = std::move(config);
    // A new filter brings its own search text, which replaces the current one. m_filter is already
    // stored, so setSearchText() finds both copies equal and does not write back. changed() is
    // then emitted twice, once there and once below. Removing the filter keeps the current text,
    // which displayedItems() then applies by itself.
    if (m_filter && m_filter->state.searchText != m_searchText) {
        setSearchText(m_filter->state.searchText);
    }
    emit changed();
}

void ThemedNativeOutlineViewModel::setCollapsedSectionIDs(std::set<std::string> ids) {
    if (assign(m_collapsedSections, std::move(ids))) {
        emit collapsedSectionsChanged();
    }
}

OutlineItems ThemedNativeOutlineViewModel::filteredRootItems() const {
    return m_searchText.empty() ? m_model.rootItems : filterBySearch(m_model.rootItems);
}

OutlineItems ThemedNativeOutlineViewModel::filterBySearch(const OutlineItems& items) const {
    OutlineItems kept;
    for (const AnyOutlineItem& item : items) {
        if (auto match = itemMatchingSearch(item)) {
            kept.push_back(std::move(*match));
        }
    }
    return kept;
}

// An item is kept if its title, its subtitle or any valid descendant reached through valid items
// matches. The recursive result is used just to see whether it is empty: the item comes back with
// all its children, not a pruned copy. With the search "foo", a parent "A" holding "foo" and "bar"
// is returned with both.
std::optional<AnyOutlineItem> ThemedNativeOutlineViewModel::itemMatchingSearch(const AnyOutlineItem& item) const {
    if (!item.isValid()) {
        return std::nullopt;
    }
    const auto subtitle = item.subtitle();
    const bool matches =
        outlineTextContains(item.title(), m_searchText) || (subtitle && outlineTextContains(*subtitle, m_searchText));
    if (matches || !filterBySearch(item.childItems()).empty()) {
        return item;
    }
    return std::nullopt;
}

OutlineItems ThemedNativeOutlineViewModel::displayedItems() const {
    OutlineItems list = m_model.rootItems;
    // With a filter set, its applyToOutline() takes the place of filterBySearch(); the two are not
    // combined.
    if (m_filter) {
        list = m_filter->applyToOutline(list);
    } else if (!m_searchText.empty()) {
        list = filterBySearch(list);
    }
    // Sorting runs last, on the items that were kept.
    if (m_sort) {
        list = m_sort->sorted(std::move(list));
    }
    return list;
}

std::vector<OutlineSection> ThemedNativeOutlineViewModel::sections() const {
    // A model a data source has grouped already holds its sections as rows.
    const OutlineItems& roots = m_model.rootItems;
    // The empty check matters because all_of is true for an empty list; without it an empty model
    // would return no sections here instead of going through group(). Rows grouped by the source
    // are returned as they are, without the search, filter or sort.
    if (!roots.empty() &&
        std::all_of(roots.begin(), roots.end(), [](const AnyOutlineItem& item) { return item.isSectionRow(); })) {
        std::vector<OutlineSection> rows;
        for (const AnyOutlineItem& row : roots) {
            rows.push_back(OutlineSection{row.id(), row.title(), std::nullopt, row.icon(), row.iconColor(),
                                          row.childItems(), false});
        }
        return rows;
    }
    if (m_group && m_group->groupBy != OutlineGroupOption::none) {
        return m_group->group(displayedItems());
    }
    // Reached with no group configuration and with one set to none; a default-constructed
    // configuration then does the grouping.
    return OutlineGroupConfiguration{}.group(displayedItems());
}

int ThemedNativeOutlineViewModel::countAllItems(const OutlineItems& items) const {
    int count = 0;
    for (const AnyOutlineItem& item : items) {
        count += 1 + countAllItems(item.childItems());
    }
    return count;
}

// Goes into children only below expanded items, so an expanded item under a closed parent is not
// counted. With A open over B and C, and B closed over D, the result is 3, while countAllItems()
// gives 4. Search, filters and collapsed sections play no part.
int ThemedNativeOutlineViewModel::countVisibleItems(const OutlineItems& items) const {
    int count = 0;
    for (const AnyOutlineItem& item : items) {
        count += 1;
        if (m_expanded.count(item.id()) != 0) {
            count += countVisibleItems(item.childItems());
        }
    }
    return count;
}

bool ThemedNativeOutlineViewModel::hasActiveFilters() const {
    return m_filter ? m_filter->isActive() : !m_searchText.empty();
}

std::optional<AnyOutlineItem> ThemedNativeOutlineViewModel::item(const std::string& id) const {
    // A std::function because the lambda has to call itself by name. The search is depth first
    // over the unfiltered model, so hidden items are found too, and the first of several equal ids
    // wins.
    std::function<std::optional<AnyOutlineItem>(const OutlineItems&)> find =
        [&](const OutlineItems& items) -> std::optional<AnyOutlineItem> {
        for (const AnyOutlineItem& candidate : items) {
            if (candidate.id() == id) {
                return candidate;
            }
            if (auto found = find(candidate.childItems())) {
                return found;
            }
        }
        return std::nullopt;
    };
    return find(m_model.rootItems);
}

// The callbacks run even when the item was already selected, whereas the selectionChanged() signal
// needs a real change.
void ThemedNativeOutlineViewModel::select(const AnyOutlineItem& item) {
    setSelection(OutlineSelection::single(item));
    if (m_actions.onSelect) {
        m_actions.onSelect(item);
    }
    if (m_actions.onSelectionChange) {
        m_actions.onSelectionChange(m_selection);
    }
}

void ThemedNativeOutlineViewModel::clearSelection() {
    setSelection(OutlineSelection::none());
    if (m_actions.onSelectionChange) {
        m_actions.onSelectionChange(m_selection);
    }
}

void ThemedNativeOutlineViewModel::toggleSelection(const AnyOutlineItem& item) {
    using Style = ThemedNativeOutlineTheme::SelectionStyle;
    if (m_theme.selectionStyle == Style::none) {
        return;
    }
    if (m_theme.selectionStyle == Style::single) {
        // The kind is tested first so that front() is read only for a single selection.
        const bool same = m_selection.kind == OutlineSelection::Kind::single && m_selection.items.front() == item;
        setSelection(same ? OutlineSelection::none() : OutlineSelection::single(item));
    } else {
        // Works on a copy of the list. From A and B, toggling A leaves a multiple selection of
        // just B, and toggling B then gives none.
        OutlineItems list = m_selection.items;
        const auto found = std::find(list.begin(), list.end(), item);
        if (found != list.end()) {
            list.erase(found);
            setSelection(list.empty() ? OutlineSelection::none() : OutlineSelection::multiple(std::move(list)));
        } else {
            list.push_back(item);
            setSelection(OutlineSelection::multiple(std::move(list)));
        }
    }
    if (m_actions.onSelectionChange) {
        m_actions.onSelectionChange(m_selection);
    }
}

void ThemedNativeOutlineViewModel::expand(const AnyOutlineItem& item) {
    // Items without children never enter the expanded set this way, and onExpand is not called for
    // them. collapse() has no such check.
    if (!item.hasChildren()) {
        return;
    }
    insertExpandedID(item.id());
    if (m_actions.onExpand) {
        m_actions.onExpand(item);
    }
}

void ThemedNativeOutlineViewModel::collapse(const AnyOutlineItem& item) {
    removeExpandedID(item.id());
    if (m_actions.onCollapse) {
        m_actions.onCollapse(item);
    }
}

void ThemedNativeOutlineViewModel::toggleExpansion(const AnyOutlineItem& item) {
    if (isExpanded(item)) {
        collapse(item);
    } else {
        expand(item);
    }
}

void ThemedNativeOutlineViewModel::expandAll() {
    expandAll(m_model.rootItems);
}

void ThemedNativeOutlineViewModel::expandAll(const OutlineItems& items) {
    // Starts from the current set, so items expanded elsewhere stay open. The ids are gathered
    // first and stored once, which gives one notification instead of one per item.
    std::set<std::string> ids = m_expanded;
    std::function<void(const OutlineItems&)> walk = [&](const OutlineItems& level) {
        for (const AnyOutlineItem& item : level) {
            if (item.hasChildren()) {
                ids.insert(item.id());
                walk(item.childItems());
            }
        }
    };
    walk(items);
    setExpandedItemIDs(std::move(ids));
}

void ThemedNativeOutlineViewModel::collapseAll() {
    setExpandedItemIDs({});
}

// Roots are depth 0, so level 1 opens the roots and level 2 also opens their children; 0 or less
// opens nothing. Writes m_expanded without signals, which the caller must emit.
void ThemedNativeOutlineViewModel::expandLevel(const OutlineItems& items, int depth, int level) {
    if (depth >= level) {
        return;
    }
    for (const AnyOutlineItem& item : items) {
        if (item.hasChildren()) {
            m_expanded.insert(item.id());
            expandLevel(item.childItems(), depth + 1, level);
        }
    }
}

void ThemedNativeOutlineViewModel::expandToLevel(int level) {
    // The old set is kept for comparison, since clearing and refilling may end with the same ids,
    // and then nothing is emitted. The level replaces the expansion rather than adding to it.
    const std::set<std::string> before = m_expanded;
    m_expanded.clear();
    expandLevel(m_model.rootItems, 0, level);
    if (before != m_expanded) {
        emit expansionChanged();
        emit changed();
    }
}

void ThemedNativeOutlineViewModel::toggleFilter(const std::string& id) {
    if (!m_filter) {
        return;
    }
    // Edits a copy and passes it through setFilterConfig(), so the search text is synchronised and
    // the signals go out.
    OutlineFilterConfiguration copy = *m_filter;
    copy.toggleFilter(id);
    setFilterConfig(std::move(copy));
}

void ThemedNativeOutlineViewModel::clearFilters() {
    if (m_filter) {
        OutlineFilterConfiguration copy = *m_filter;
        copy.clearAll();
        setFilterConfig(std::move(copy));
    }
    // Also clears the text when there is no filter; does not signal if it is already empty.
    setSearchText({});
}

void ThemedNativeOutlineViewModel::setFilterLogic(OutlineFilterLogic logic) {
    if (!m_filter) {
        return;
    }
    OutlineFilterConfiguration copy = *m_filter;
    copy.setLogic(logic);
    setFilterConfig(std::move(copy));
}

void ThemedNativeOutlineViewModel::selectSortOption(const std::string& id) {
    if (!m_sort) {
        return;
    }
    OutlineSortConfiguration copy = *m_sort;
    copy.select(id);
    setSortConfig(std::move(copy));
}

void ThemedNativeOutlineViewModel::toggleSortDirection() {
    if (!m_sort) {
        return;
    }
    OutlineSortConfiguration copy = *m_sort;
    copy.toggleDirection();
    setSortConfig(std::move(copy));
}

void ThemedNativeOutlineViewModel::clearSort() {
    if (!m_sort) {
        return;
    }
    OutlineSortConfiguration copy = *m_sort;
    copy.clearSelection();
    setSortConfig(std::move(copy));
}

void ThemedNativeOutlineViewModel::toggleSectionCollapsed(const std::string& id) {
    std::set<std::string> ids = m_collapsedSections;
    // erase() returns 0 when the section was not collapsed, and the id is then added.
    if (!ids.erase(id)) {
        ids.insert(id);
    }
    setCollapsedSectionIDs(std::move(ids));
}

void ThemedNativeOutlineViewModel::collapseAllSections() {
    std::set<std::string> ids;
    // Uses the sections as currently derived, so the new set replaces the old one and drops ids of
    // sections not in that list.
    for (const OutlineSection& section : sections()) {
        ids.insert(section.id);
    }
    setCollapsedSectionIDs(std::move(ids));
}

void ThemedNativeOutlineViewModel::expandAllSections() {
    setCollapsedSectionIDs({});
}

} // namespace PeloxComponents::Outline

#include "moc_ThemedNativeOutlineViewModel.cpp"
