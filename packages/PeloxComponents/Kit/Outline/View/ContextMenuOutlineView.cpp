/*
 * Adds item-based menus, deletion and hover drawing to a tree view. Mouse and key events are
 * turned into model indexes, then into outline items through itemAt(), and those go to the
 * installed handlers. Hover is split between two objects: an event filter records the row under
 * the pointer and requests repaints, and drawRow() asks it about the row being painted. The two
 * point at each other, so their destruction order matters.
 */
#include "PeloxComponents/Kit/Outline/View/ContextMenuOutlineView.h"

#include "PeloxComponents/Kit/Outline/View/OutlineItemModel.h"

#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <vector>

namespace PeloxComponents::Outline {

namespace {

// The row numbers from the top level down to `index`: comparing two of
// these orders rows as the tree lists them.
std::vector<int> outlineRowPath(QModelIndex index) {
    std::vector<int> path;
    // Starting from column 0 gives all cells of a row the same path. The third child of the second
    // top-level row gives {1, 2}, which sorts after its parent {1} and before {2}.
    for (index = index.siblingAtColumn(0); index.isValid(); index = index.parent()) {
        path.push_back(index.row());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

ContextMenuOutlineView::ContextMenuOutlineView(QWidget* parent) : QTreeView(parent) {}

std::optional<AnyOutlineItem> ContextMenuOutlineView::itemAt(const QModelIndex& index) const {
    const auto* outline = qobject_cast<const OutlineItemModel*>(model());
    if (outline == nullptr || !index.isValid() || index.model() != outline) {
        return std::nullopt;
    }
    return outline->itemAt(index);
}

OutlineItems ContextMenuOutlineView::selectedItems() const {
    if (selectionModel() == nullptr) {
        return {};
    }
    QModelIndexList rows = selectionModel()->selectedRows();
    // selectedRows() does not promise the tree's order, so the rows are sorted by path.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return outlineRowPath(a) < outlineRowPath(b); });
    OutlineItems items;
    for (const QModelIndex& row : rows) {
        if (std::optional<AnyOutlineItem> item = itemAt(row)) {
            items.push_back(std::move(*item));
        }
    }
    return items;
}

QMenu* ContextMenuOutlineView::menuForPosition(const QPoint& position) {
    const QModelIndex index = indexAt(position);
    // The selection moves before the handler runs, so a handler that reads selectedItems() sees
    // the clicked row. It moves even when no handler is set.
    if (index.isValid() && selectionModel() != nullptr &&
        !selectionModel()->isRowSelected(index.row(), index.parent())) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    if (!contextMenuHandler) {
        return nullptr;
    }
    return contextMenuHandler(index.isValid() ? itemAt(index) : std::nullopt);
}

void ContextMenuOutlineView::contextMenuEvent(QContextMenuEvent* event) {
    // The menu key acts on the current row, wherever the pointer is; with no current row the
    // event's own position is used.
    const QPoint position = event->reason() == QContextMenuEvent::Keyboard && currentIndex().isValid()
                                ? visualRect(currentIndex()).center()
                                : event->pos();
    std::unique_ptr<QMenu> menu(menuForPosition(position));
    if (menu) {
        menu->exec(event->globalPos());
    }
    event->accept();
}

void ContextMenuOutlineView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        const OutlineItems items = selectedItems();
        if (!items.empty()) {
            if (deleteHandler) {
                deleteHandler(items);
            }
            event->accept();
            return;
        }
    }
    QTreeView::keyPressEvent(event);
}

void ContextMenuOutlineView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    if (m_hoverRows != nullptr) {
        const bool selected = selectionModel() != nullptr && selectionModel()->isRowSelected(index.row(), index.parent());
        // Filled before the base class draws, so the cell contents land on top.
        if (const std::optional<QColor> fill =
                outlineHoverFill(m_hoverRows->isHovered(index), selected, m_hoverRows->hoverColor())) {
            painter->fillRect(option.rect, *fill);
        }
    }
    QTreeView::drawRow(painter, option, index);
}

std::optional<QColor> outlineHoverFill(bool hovered, bool selected, const QColor& hoverColor) {
    if (!hovered || selected) {
        return std::nullopt;
    }
    return hoverColor;
}

HoverableTableRowView::HoverableTableRowView(ContextMenuOutlineView* tree) : QObject(tree), m_tree(tree) {
    m_hoverColor = tree->palette().color(QPalette::Active, QPalette::Highlight);
    m_hoverColor.setAlphaF(0.1);
    tree->m_hoverRows = this;
    // Without mouse tracking Qt sends moves only while a button is held, and the hover would not
    // follow the pointer.
    tree->setMouseTracking(true);
    tree->viewport()->setMouseTracking(true);
    tree->viewport()->installEventFilter(this);
    if (tree->window() != nullptr) {
        tree->window()->installEventFilter(this);
    }
}

// The hover view goes first, while this is still a whole outline view: its
// destructor detaches itself from m_hoverRows, which would be gone once the
// QObject base deletes the children.
ContextMenuOutlineView::~ContextMenuOutlineView() {
    delete m_hoverRows;
}

HoverableTableRowView::~HoverableTableRowView() {
    // Clears the tree's pointer unless another hover view has taken its place; drawRow() would
    // otherwise use a deleted object.
    if (m_tree->m_hoverRows == this) {
        m_tree->m_hoverRows = nullptr;
    }
}

void HoverableTableRowView::setHoverColor(const QColor& colour) {
    m_hoverColor = colour;
    redrawRow(m_hovered);
}

bool HoverableTableRowView::isHovered(const QModelIndex& index) const {
    // m_hovered is held at column 0, so the index is moved there before comparing and any cell of
    // the row matches.
    return m_hovered.isValid() && index.isValid() && index.siblingAtColumn(0) == QModelIndex(m_hovered);
}

bool HoverableTableRowView::setHoveredRow(const QModelIndex& row) {
    const QModelIndex first = row.isValid() ? row.siblingAtColumn(0) : QModelIndex();
    if (first == QModelIndex(m_hovered)) {
        return false;
    }
    // The old row is kept aside because both rows need a repaint: one loses the fill, the other
    // gains it. Moving from row 3 to row 4 counts as one redisplay.
    const QModelIndex before = m_hovered;
    m_hovered = first;
    ++m_redisplays;
    redrawRow(before);
    redrawRow(first);
    return true;
}

void HoverableTableRowView::redrawRow(const QModelIndex& row) {
    if (!row.isValid()) {
        return;
    }
    // visualRect() covers a single cell, so the update is widened to the whole viewport width.
    const QRect cell = m_tree->visualRect(row);
    m_tree->viewport()->update(QRect(0, cell.top(), m_tree->viewport()->width(), cell.height()));
}

bool HoverableTableRowView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        if (watched == m_tree->viewport()) {
            // Only the active window tracks the pointer.
            const bool active = m_tree->window() != nullptr && m_tree->window()->isActiveWindow();
            const auto* move = static_cast<QMouseEvent*>(event);
            // The position is relative to the viewport, as indexAt() expects. In an inactive
            // window a move clears the row instead of leaving the last one lit.
            setHoveredRow(active ? m_tree->indexAt(move->position().toPoint()) : QModelIndex());
        }
        break;
    case QEvent::Leave:
        if (watched == m_tree->viewport()) {
            setHoveredRow({});
        }
        break;
    case QEvent::WindowDeactivate:
        setHoveredRow({});
        break;
    default:
        break;
    }
    // Events are observed, not consumed: the base returns false, so the viewport and the window
    // still handle them.
    return QObject::eventFilter(watched, event);
}

} // namespace PeloxComponents::Outline

#include "moc_ContextMenuOutlineView.cpp"
