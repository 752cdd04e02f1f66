/*
 * Builds outline models from item lists and keeps a data source's model in step with its
 * configurations. A setter stores its change in a member and calls `rebuild()`, which runs the
 * source items through filter, sort and grouping again, stamps a new version and then notifies.
 * The source items are never narrowed, so loosening a filter brings rows back. The filtered list
 * and the sections are computed afresh on each call instead of being read from the model. The
 * version counter is the one state shared between data sources.
 */
#include "PeloxComponents/Kit/Outline/Model/OutlineModel.h"

#include <atomic>
#include <utility>

namespace PeloxComponents::Outline {

// The increment is atomic, so calls from several threads get different numbers. The first call
// returns 1, which leaves 0 to the models built by the factories below.
std::int64_t nextOutlineContentVersion() {
    static std::atomic<std::int64_t> outlineVersionCounter{0};
    return ++outlineVersionCounter;
}

ThemedNativeOutlineModel ThemedNativeOutlineModel::fromItems(OutlineItems items, bool autoExpandAll) {
    // The last two values are the initial expansion level and the content version. Models made
    // this way share version 0, so the version cannot tell them apart.
    return {std::move(items), OutlineColumnPresets::nameColumn("Name"), autoExpandAll, 1, 0};
}

ThemedNativeOutlineModel ThemedNativeOutlineModel::taskList(OutlineItems items, bool autoExpandAll) {
    return {std::move(items), OutlineColumnPresets::nameColumn("Task"), autoExpandAll, 1, 0};
}

ThemedNativeOutlineModel ThemedNativeOutlineModel::withDescription(OutlineItems items, bool autoExpandAll) {
    return {std::move(items), OutlineColumnPresets::nameAndDescription(), autoExpandAll, 1, 0};
}

ThemedNativeOutlineModel ThemedNativeOutlineModel::flat(OutlineItems items,
                                                        std::vector<OutlineColumnConfiguration> columns,
                                                        std::int64_t contentVersion) {
    return {std::move(items), std::move(columns), false, 1, contentVersion};
}

ThemedNativeOutlineModel ThemedNativeOutlineModel::flat(const OutlineItems& items,
                                                        std::vector<OutlineColumnConfiguration> columns,
                                                        const std::function<bool(const AnyOutlineItem&)>& keep) {
    OutlineItems kept;
    for (const AnyOutlineItem& item : items) {
        // An empty `keep` selects nothing, and testing it first avoids the exception that calling
        // it would throw.
        if (keep && keep(item)) {
            kept.push_back(item);
        }
    }
    return {std::move(kept), std::move(columns), false, 1, 0};
}

ThemedNativeOutlineModel ThemedNativeOutlineModel::pipeline(
    const OutlineItems& items, std::vector<OutlineColumnConfiguration> columns,
    const std::optional<OutlineGroupConfiguration>& groupConfig,
    const std::optional<OutlineSortConfiguration>& sortConfig,
    const std::optional<OutlineFilterConfiguration>& filterConfig) {
    // Works on a list of its own, so the caller's items keep their order. Grouping has to come
    // last because it replaces the items with section rows, which the filter and sort are not
    // meant to see.
    OutlineItems list = filterConfig ? filterConfig->applyTo(items) : items;
    if (sortConfig) {
        list = sortConfig->sorted(std::move(list));
    }
    // A configuration set to `none` counts as no grouping, and the list stays flat.
    if (groupConfig && groupConfig->groupBy != OutlineGroupOption::none) {
        list = groupConfig->groupedSectionItems(list);
    }
    return {std::move(list), std::move(columns), false, 1, 0};
}

double ThemedNativeOutlineTheme::rowHeight(Density density) {
    switch (density) {
    case Density::compact: return 24;
    case Density::comfortable: return 32;
    case Density::spacious: return 40;
    }
    // Reached only by a value outside the enumeration, which gets the comfortable height.
    return 32;
}

double ThemedNativeOutlineTheme::spacing(Density density) {
    switch (density) {
    case Density::compact: return 4;
    case Density::comfortable: return 8;
    case Density::spacious: return 12;
    }
    return 8;
}

ThemedNativeOutlineTheme ThemedNativeOutlineTheme::standard() {
    return {};
}

ThemedNativeOutlineTheme ThemedNativeOutlineTheme::sourceList() {
    // Positional, in field order: style, density, header, selection, indentation, alternating
    // rows, grid lines, disclosure. A field inserted in the struct shifts the values in every
    // preset below.
    return {Style::sourceList, Density::comfortable, HeaderStyle::minimal, SelectionStyle::single, 16, false, false, true};
}

ThemedNativeOutlineTheme ThemedNativeOutlineTheme::dataTable() {
    return {Style::plain, Density::compact, HeaderStyle::standard, SelectionStyle::single, 16, true, true, true};
}

ThemedNativeOutlineTheme ThemedNativeOutlineTheme::spacious() {
    return {Style::inset, Density::spacious, HeaderStyle::standard, SelectionStyle::single, 16, false, false, true};
}

ThemedNativeOutlineTheme ThemedNativeOutlineTheme::headerless() {
    return {Style::plain, Density::comfortable, HeaderStyle::hidden, SelectionStyle::single, 16, false, false, true};
}

OutlineDataSource::OutlineDataSource(OutlineItems items, std::vector<OutlineColumnConfiguration> columns,
                                     std::optional<OutlineGroupConfiguration> groupConfig,
                                     std::optional<OutlineSortConfiguration> sortConfig,
                                     std::optional<OutlineFilterConfiguration> filterConfig)
    : m_items(std::move(items)), m_columns(std::move(columns)), m_group(std::move(groupConfig)),
      m_sort(std::move(sortConfig)), m_filter(std::move(filterConfig)) {
    // Reads the members, since the parameters have been moved from by now. The columns are passed
    // as a copy and stay available for later rebuilds. `onChange` cannot be set yet, so the first
    // model is fetched through `model()`.
    m_model = ThemedNativeOutlineModel::pipeline(m_items, m_columns, m_group, m_sort, m_filter);
    m_model.contentVersion = nextOutlineContentVersion();
}

void OutlineDataSource::rebuild() {
    m_model = ThemedNativeOutlineModel::pipeline(m_items, m_columns, m_group, m_sort, m_filter);
    m_model.contentVersion = nextOutlineContentVersion();
    // Called last, so a callback that reads `model()` finds the new rows and version. A callback
    // that calls a setter enters this method again.
    if (onChange) {
        onChange();
    }
}

void OutlineDataSource::updateItems(OutlineItems items) {
    // The member has to be replaced before the rebuild, which reads nothing else. A new version
    // follows even when the new items equal the old ones.
    m_items = std::move(items);
    rebuild();
}

void OutlineDataSource::setGroupConfig(std::optional<OutlineGroupConfiguration> config) {
    m_group = std::move(config);
    rebuild();
}

void OutlineDataSource::setSortConfig(std::optional<OutlineSortConfiguration> config) {
    m_sort = std::move(config);
    rebuild();
}

void OutlineDataSource::setFilterConfig(std::optional<OutlineFilterConfiguration> config) {
    m_filter = std::move(config);
    rebuild();
}

void OutlineDataSource::setSearchText(const std::string& text) {
    // Without a filter configuration the text is dropped: no rebuild, no new version and no
    // callback. The filter and sort calls below do the same when their configuration is absent.
    if (!m_filter) {
        return;
    }
    m_filter->setSearchText(text);
    rebuild();
}

void OutlineDataSource::toggleFilter(const std::string& id) {
    if (!m_filter) {
        return;
    }
    m_filter->toggleFilter(id);
    rebuild();
}

void OutlineDataSource::clearFilters() {
    if (!m_filter) {
        return;
    }
    m_filter->clearAll();
    rebuild();
}

void OutlineDataSource::selectSortOption(const std::string& id) {
    if (!m_sort) {
        return;
    }
    m_sort->select(id);
    rebuild();
}

// Runs the filter and sort on each call, and so does `filteredItemCount()`; keep the result when
// it is needed more than once.
OutlineItems OutlineDataSource::filteredItems() const {
    OutlineItems list = m_filter ? m_filter->applyTo(m_items) : m_items;
    return m_sort ? m_sort->sorted(std::move(list)) : list;
}

std::vector<OutlineSection> OutlineDataSource::sections() const {
    if (m_group) {
        return m_group->group(filteredItems());
    }
    // A default configuration does the work here, so callers get a list of sections in either
    // case.
    return OutlineGroupConfiguration{}.group(filteredItems());
}

} // namespace PeloxComponents::Outline
