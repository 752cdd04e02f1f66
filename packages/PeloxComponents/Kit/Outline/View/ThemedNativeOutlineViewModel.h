// The outline's shared state: the content model, its look and callbacks, the
// selection, the expanded items, the search text, the collapsed sections and
// the optional grouping, sort and filter configurations. The native outline
// view, its toolbars, filter chips and inspector all hold one view model.
//
// Everything is keyed by item id, so a new model (a re-synced data source)
// keeps the selection, the expansion and the search of items that keep their
// ids. The derived lists are computed afresh on every read. A model whose
// roots are all section rows (a data source grouped it) has those rows as its
// sections, so the section operations act on what the outline shows.
//
// Signals: `changed()` after any change; `contentChanged()` after a new model,
// `searchTextChanged()` after a new search text (both make the view reload),
// `expansionChanged()`, `selectionChanged()` and `collapsedSectionsChanged()`
// after those sets change.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Kit/Outline/Model/OutlineModel.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

class QMenu;

namespace PeloxComponents::Outline {

struct OutlineActions {
    std::function<void(const AnyOutlineItem&)> onSelect;
    std::function<void(const AnyOutlineItem&)> onDoubleClick;
    std::function<void(const OutlineSelection&)> onSelectionChange;
    std::function<void(const AnyOutlineItem&)> onExpand;
    std::function<void(const AnyOutlineItem&)> onCollapse;
    // A new menu the view shows and then deletes; null shows none.
    std::function<QMenu*(const AnyOutlineItem&)> contextMenuProvider;
    std::function<void(const OutlineItems&)> onDelete;
};

class ThemedNativeOutlineViewModel final : public Kit::KitViewModel {
    Q_OBJECT

public:
    ThemedNativeOutlineViewModel(ThemedNativeOutlineModel model, ThemedNativeOutlineTheme outlineTheme,
                                 OutlineActions actions, std::optional<OutlineGroupConfiguration> groupConfig,
                                 std::optional<OutlineSortConfiguration> sortConfig,
                                 std::optional<OutlineFilterConfiguration> filterConfig, QObject* parent = nullptr);
    // A view model over a data source's current model, with no configurations.
    ThemedNativeOutlineViewModel(const OutlineDataSource& dataSource, ThemedNativeOutlineTheme outlineTheme,
                                 OutlineActions actions, QObject* parent = nullptr);

    const ThemedNativeOutlineModel& model() const { return m_model; }
    void setModel(ThemedNativeOutlineModel model);
    // Takes the data source's model when its version differs from ours.
    void sync(const OutlineDataSource& dataSource);

    const ThemedNativeOutlineTheme& outlineTheme() const { return m_theme; }
    void setOutlineTheme(ThemedNativeOutlineTheme theme) { assign(m_theme, std::move(theme)); }
    const OutlineActions& actions() const { return m_actions; }
    void setActions(OutlineActions actions) { m_actions = std::move(actions); }

    const OutlineSelection& selection() const { return m_selection; }
    void setSelection(OutlineSelection selection);
    const std::set<std::string>& expandedItemIDs() const { return m_expanded; }
    void setExpandedItemIDs(std::set<std::string> ids);
    void insertExpandedID(const std::string& id);
    void removeExpandedID(const std::string& id);
    const std::string& searchText() const { return m_searchText; }
    void setSearchText(std::string text);

    const std::optional<OutlineGroupConfiguration>& groupConfig() const { return m_group; }
    void setGroupConfig(std::optional<OutlineGroupConfiguration> config);
    const std::optional<OutlineSortConfiguration>& sortConfig() const { return m_sort; }
    void setSortConfig(std::optional<OutlineSortConfiguration> config);
    const std::optional<OutlineFilterConfiguration>& filterConfig() const { return m_filter; }
    void setFilterConfig(std::optional<OutlineFilterConfiguration> config);
    const std::set<std::string>& collapsedSectionIDs() const { return m_collapsedSections; }
    void setCollapsedSectionIDs(std::set<std::string> ids);

    // Derived values.
    OutlineItems filteredRootItems() const;
    OutlineItems displayedItems() const;
    std::vector<OutlineSection> sections() const;
    int totalItemCount() const { return countAllItems(m_model.rootItems); }
    int visibleItemCount() const { return countVisibleItems(m_model.rootItems); }
    int countAllItems(const OutlineItems& items) const;
    int countVisibleItems(const OutlineItems& items) const;
    double rowHeight() const { return ThemedNativeOutlineTheme::rowHeight(m_theme.density); }
    double densitySpacing() const { return ThemedNativeOutlineTheme::spacing(m_theme.density); }
    double indentation() const { return m_theme.indentation; }
    bool isGrouped() const { return !m_group || m_group->groupBy != OutlineGroupOption::none; }
    bool hasActiveFilters() const;
    bool hasActiveSort() const { return m_sort && m_sort->selectedOptionID.has_value(); }
    std::optional<AnyOutlineItem> item(const std::string& id) const;
    bool isExpanded(const AnyOutlineItem& item) const { return m_expanded.count(item.id()) != 0; }
    bool isSectionCollapsed(const std::string& id) const { return m_collapsedSections.count(id) != 0; }
    OutlineItems filterBySearch(const OutlineItems& items) const;
    std::optional<AnyOutlineItem> itemMatchingSearch(const AnyOutlineItem& item) const;

    // Operations.
    void select(const AnyOutlineItem& item);
    void clearSelection();
    void toggleSelection(const AnyOutlineItem& item);
    void expand(const AnyOutlineItem& item);
    void collapse(const AnyOutlineItem& item);
    void toggleExpansion(const AnyOutlineItem& item);
    void expandAll();
    void expandAll(const OutlineItems& items);
    void collapseAll();
    void expandToLevel(int level);
    void toggleFilter(const std::string& id);
    void clearFilters();
    void setFilterLogic(OutlineFilterLogic logic);
    void selectSortOption(const std::string& id);
    void toggleSortDirection();
    void clearSort();
    void toggleSectionCollapsed(const std::string& id);
    void collapseAllSections();
    void expandAllSections();

signals:
    void contentChanged();
    void searchTextChanged();
    void expansionChanged();
    void selectionChanged();
    void collapsedSectionsChanged();

private:
    void expandLevel(const OutlineItems& items, int depth, int level);

    ThemedNativeOutlineModel m_model;
    ThemedNativeOutlineTheme m_theme;
    OutlineActions m_actions;
    OutlineSelection m_selection;
    std::set<std::string> m_expanded;
    std::string m_searchText;
    std::optional<OutlineGroupConfiguration> m_group;
    std::optional<OutlineSortConfiguration> m_sort;
    std::optional<OutlineFilterConfiguration> m_filter;
    std::set<std::string> m_collapsedSections;
};

} // namespace PeloxComponents::Outline
