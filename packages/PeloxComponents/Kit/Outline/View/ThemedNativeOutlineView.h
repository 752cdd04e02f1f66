// The native outline: a tree view with columns over an OutlineItemModel.
// Columns, header, selection mode, indentation, grid and alternating rows
// come from the content model and the outline theme; row heights follow the
// density. The view reloads its rows only when the model's content version
// or the search text changes, and then restores the expansion and the
// selection of items that kept their ids (without calling back). Section
// rows (the grouping's rows) follow the view model's collapsed sections: a
// section that becomes collapsed folds, one that stops being collapsed opens.
//
// User actions go to the view model: a selection change calls select() or
// clearSelection() (several rows: the selection is set and
// onSelectionChange called), expand and collapse write expandedItemIDs and
// call onExpand or onCollapse, a double-click calls onDoubleClick, a right
// click asks contextMenuProvider for a menu (a placeholder item with id
// "empty" beside all rows), Delete and Backspace with rows selected call
// onDelete with the selected items in row order (ContextMenuOutlineView.h).
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <set>
#include <string>

namespace PeloxComponents::Outline {

class ContextMenuOutlineView;
class OutlineItemModel;
class ThemedNativeOutlineViewModel;

class ThemedNativeOutlineView final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit ThemedNativeOutlineView(ThemedNativeOutlineViewModel* viewModel, QWidget* parent = nullptr);

    ThemedNativeOutlineViewModel* viewModel() const;
    ContextMenuOutlineView* treeView() const { return m_tree; }
    OutlineItemModel* itemModel() const { return m_model; }
    // Reloads when the content version or the search text differs from the
    // last load; returns whether it did.
    bool reloadIfNeeded();
    int reloadCount() const { return m_reloads; }

    void themeDidChange() override;

private:
    void reload();
    void restoreState();
    void restoreExpansion();
    void restoreSelection();
    void applyColumns();
    void applyDensity();
    void applyPalette();
    void selectionDidChange();
    void applyCollapsedSections();

    QPointer<ThemedNativeOutlineViewModel> m_viewModel;
    ContextMenuOutlineView* m_tree;
    OutlineItemModel* m_model;
    std::string m_loadedSearch;
    std::set<std::string> m_appliedCollapsedSections;
    bool m_restoring = false;
    int m_reloads = 0;
};

} // namespace PeloxComponents::Outline
