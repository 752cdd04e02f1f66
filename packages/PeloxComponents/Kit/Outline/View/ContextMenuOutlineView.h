// The outline's tree view, which hands its context menu and its Delete keys
// to handlers its owner installs, and a hover highlight for its rows.
//
// ContextMenuOutlineView:
// - A right click (or the menu key) over a row that is not selected selects
//   that row alone; over a row of the selection the selection stays. The
//   menu comes from `contextMenuHandler`, given the clicked row's item, or
//   no item beside every row and for a row that holds no outline item;
//   without a handler no menu shows. The view builds no menu itself; it
//   shows the one it is given and then deletes it.
// - Backspace and Delete (the backward and forward delete keys) collect the
//   items of the selected rows in row order, skipping rows without an item.
//   With at least one item the key is consumed and `deleteHandler` called
//   when set; with none (no selection) the key goes to the tree as usual.
// - `allowsReordering` and `dragHandler` are kept for a drag-and-drop
//   implementation; the view itself acts on neither.
//
// HoverableTableRowView fills the row under the pointer with a faint
// highlight (the selection colour at 0.1) while the window is active; a
// selected row shows only the selection. It stands apart from the outline
// bridge, whose rows are plain: a caller that wants hover feedback attaches
// one to its tree.
//
// Main thread only.
#pragma once

#include "PeloxComponents/Kit/Outline/Model/OutlineItem.h"

#include <QColor>
#include <QPersistentModelIndex>
#include <QTreeView>

#include <functional>
#include <optional>

class QMenu;

namespace PeloxComponents::Outline {

class HoverableTableRowView;

class ContextMenuOutlineView final : public QTreeView {
    Q_OBJECT

public:
    explicit ContextMenuOutlineView(QWidget* parent = nullptr);
    ~ContextMenuOutlineView() override;

    // Returns a new menu (the view deletes it after showing it), or null.
    std::function<QMenu*(const std::optional<AnyOutlineItem>&)> contextMenuHandler;
    std::function<void(const OutlineItems&)> deleteHandler;
    bool allowsReordering = false;
    std::function<bool(const OutlineItems&, int)> dragHandler;

    // What a right click at `position` (viewport coordinates) does, up to
    // the menu it would show: selects the row as above and returns the
    // handler's menu (the caller owns it), or null.
    QMenu* menuForPosition(const QPoint& position);
    // The outline item a row shows; none for a row of another kind of model.
    std::optional<AnyOutlineItem> itemAt(const QModelIndex& index) const;
    // The items of the selected rows, in row order, rows without one skipped.
    OutlineItems selectedItems() const;

    HoverableTableRowView* hoverRows() const { return m_hoverRows; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    friend class HoverableTableRowView;
    HoverableTableRowView* m_hoverRows = nullptr;
};

// The fill a row gets over its background: the hover colour while hovered
// and not selected, nothing otherwise.
std::optional<QColor> outlineHoverFill(bool hovered, bool selected, const QColor& hoverColor);

class HoverableTableRowView final : public QObject {
    Q_OBJECT

public:
    // Attaches itself to `tree` (which then draws the hover fill) and
    // follows the pointer over its rows.
    explicit HoverableTableRowView(ContextMenuOutlineView* tree);
    ~HoverableTableRowView() override;

    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor& colour);
    // The row under the pointer (its first column); invalid for none.
    QModelIndex hoveredRow() const { return m_hovered; }
    bool isHovered(const QModelIndex& index) const;
    // Marks `row` hovered (invalid: none) and redraws the rows that changed;
    // false, redrawing nothing, when it already was.
    bool setHoveredRow(const QModelIndex& row);
    // How many times a change of the hovered row asked for a redraw.
    int redisplayCount() const { return m_redisplays; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void redrawRow(const QModelIndex& row);

    ContextMenuOutlineView* m_tree;
    QColor m_hoverColor;
    QPersistentModelIndex m_hovered;
    int m_redisplays = 0;
};

} // namespace PeloxComponents::Outline
