// What a native outline shows before any view exists: the content model
// (root items, columns, initial expansion, content version), its look
// (`ThemedNativeOutlineTheme` with five presets) and the data source that turns
// a caller's items into a model through the filter, sort and grouping models.
//
// Content versions come from one counter for the whole process: every model a
// data source builds carries a version no earlier model had, so a view that
// is handed the model of a re-created data source always reloads and never
// keeps showing the rows of the old one.
#pragma once

#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace PeloxComponents::Outline {

// A version no call in this process has returned before (starting at 1).
std::int64_t nextOutlineContentVersion();

struct ThemedNativeOutlineModel {
    OutlineItems rootItems;
    std::vector<OutlineColumnConfiguration> columns;
    bool autoExpandAll = false;
    std::optional<int> initialExpansionLevel;
    std::int64_t contentVersion = 0;

    // A single "Name" column, first level expanded, version 0.
    static ThemedNativeOutlineModel fromItems(OutlineItems items, bool autoExpandAll = false);
    static ThemedNativeOutlineModel taskList(OutlineItems items, bool autoExpandAll = false);
    static ThemedNativeOutlineModel withDescription(OutlineItems items, bool autoExpandAll = false);
    // All items as roots, in order, with the given columns and version.
    static ThemedNativeOutlineModel flat(OutlineItems items, std::vector<OutlineColumnConfiguration> columns,
                                         std::int64_t contentVersion);
    // The items `keep` says yes to, in order; version 0.
    static ThemedNativeOutlineModel flat(const OutlineItems& items, std::vector<OutlineColumnConfiguration> columns,
                                         const std::function<bool(const AnyOutlineItem&)>& keep);
    // Filter the list's own items, then sort, then group (section rows as
    // roots); the items' children stay as they are. Version 0.
    static ThemedNativeOutlineModel pipeline(const OutlineItems& items, std::vector<OutlineColumnConfiguration> columns,
                                             const std::optional<OutlineGroupConfiguration>& groupConfig,
                                             const std::optional<OutlineSortConfiguration>& sortConfig,
                                             const std::optional<OutlineFilterConfiguration>& filterConfig);
};

struct ThemedNativeOutlineTheme {
    enum class Style { automatic, sourceList, inset, plain };
    enum class Density { compact, comfortable, spacious };
    enum class HeaderStyle { standard, minimal, hidden };
    enum class SelectionStyle { single, multiple, none };

    Style style = Style::automatic;
    Density density = Density::comfortable;
    HeaderStyle headerStyle = HeaderStyle::standard;
    SelectionStyle selectionStyle = SelectionStyle::single;
    double indentation = 16;
    bool showsAlternatingRows = false;
    bool showsGridLines = false;
    bool showsDisclosure = true;

    bool operator==(const ThemedNativeOutlineTheme&) const = default;

    static double rowHeight(Density density);
    static double spacing(Density density);

    static ThemedNativeOutlineTheme standard();
    static ThemedNativeOutlineTheme sourceList();
    static ThemedNativeOutlineTheme dataTable();
    static ThemedNativeOutlineTheme spacious();
    static ThemedNativeOutlineTheme headerless();
};

// A caller's items with the three configurations, and the model built from
// them; every change rebuilds the model under a new content version and then
// calls `onChange`.
class OutlineDataSource {
public:
    OutlineDataSource(OutlineItems items, std::vector<OutlineColumnConfiguration> columns,
                      std::optional<OutlineGroupConfiguration> groupConfig = std::nullopt,
                      std::optional<OutlineSortConfiguration> sortConfig = std::nullopt,
                      std::optional<OutlineFilterConfiguration> filterConfig = std::nullopt);

    const OutlineItems& sourceItems() const { return m_items; }
    const std::vector<OutlineColumnConfiguration>& columns() const { return m_columns; }
    const std::optional<OutlineGroupConfiguration>& groupConfig() const { return m_group; }
    const std::optional<OutlineSortConfiguration>& sortConfig() const { return m_sort; }
    const std::optional<OutlineFilterConfiguration>& filterConfig() const { return m_filter; }
    const ThemedNativeOutlineModel& model() const { return m_model; }
    std::int64_t contentVersion() const { return m_model.contentVersion; }

    void updateItems(OutlineItems items);
    void setGroupConfig(std::optional<OutlineGroupConfiguration> config);
    void setSortConfig(std::optional<OutlineSortConfiguration> config);
    void setFilterConfig(std::optional<OutlineFilterConfiguration> config);
    void setSearchText(const std::string& text);
    void toggleFilter(const std::string& id);
    void clearFilters();
    void selectSortOption(const std::string& id);

    // The items after filtering and sorting, not grouped.
    OutlineItems filteredItems() const;
    int filteredItemCount() const { return static_cast<int>(filteredItems().size()); }
    // The grouping's sections (with their collapsed flags), or the one "All"
    // section without grouping.
    std::vector<OutlineSection> sections() const;
    bool hasActiveFilters() const { return m_filter && m_filter->isActive(); }

    std::function<void()> onChange;

private:
    void rebuild();

    OutlineItems m_items;
    std::vector<OutlineColumnConfiguration> m_columns;
    std::optional<OutlineGroupConfiguration> m_group;
    std::optional<OutlineSortConfiguration> m_sort;
    std::optional<OutlineFilterConfiguration> m_filter;
    ThemedNativeOutlineModel m_model;
};

} // namespace PeloxComponents::Outline
