/*
 * Serves a snapshot of the view model's filtered items to Qt views as a tree of nodes. reload()
 * copies the columns, builds the nodes and records the content version inside a model reset; the
 * query methods then take rows and columns from that snapshot. Indexes carry a node pointer, so
 * parent() and data() reach their node without a search, and an index taken before a reload must
 * not be used after it.
 */
#include "PeloxComponents/Kit/Outline/View/OutlineItemModel.h"

#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineViewModel.h"

#include "platform/Symbols/Symbols.h"

#include <QFont>
#include <QIcon>

#include <functional>
#include <unordered_set>

namespace PeloxComponents::Outline {

// Construction loads nothing; rows and columns come with the first reload().
OutlineItemModel::OutlineItemModel(ThemedNativeOutlineViewModel* viewModel, QObject* parent)
    : QAbstractItemModel(parent), m_viewModel(viewModel) {}

void OutlineItemModel::addChildren(Node* parent, const OutlineItems& items) {
    for (const AnyOutlineItem& item : items) {
        // Invalid items get no node, and a row number is the count of siblings stored so far, so
        // rows stay contiguous: valid, invalid, valid become rows 0 and 1.
        if (!item.isValid()) {
            continue;
        }
        // The address of this node goes into sibling lists, parent links and indexes, so m_nodes
        // has to keep its elements in place as it grows.
        Node& node = m_nodes.emplace_back();
        node.item = item;
        node.parent = parent;
        auto& siblings = parent ? parent->children : m_roots;
        node.row = static_cast<int>(siblings.size());
        siblings.push_back(&node);
    }
    auto& siblings = parent ? parent->children : m_roots;
    // Descends once the whole level is in place. The recursion appends to the children's own
    // lists, so the vector walked here does not change.
    for (Node* child : siblings) {
        if (child->item.hasChildren()) {
            addChildren(child, child->item.childItems());
        }
    }
}

void OutlineItemModel::reload() {
    // Clearing m_nodes leaves the pointers in existing indexes dangling, so it happens inside the
    // reset, which tells views to drop theirs.
    beginResetModel();
    m_nodes.clear();
    m_roots.clear();
    m_columns = m_viewModel->model().columns;
    addChildren(nullptr, m_viewModel->filteredRootItems());
    m_loadedVersion = m_viewModel->model().contentVersion;
    endResetModel();
}

const OutlineItemModel::Node* OutlineItemModel::nodeOf(const QModelIndex& index) const {
    // Another model's internal pointer is no Node. Null stands for the root as well as for a
    // foreign index, so index() and rowCount() rule out foreign parents before they read null as
    // the root.
    if (!index.isValid() || index.model() != this) {
        return nullptr;
    }
    return static_cast<const Node*>(index.internalPointer());
}

std::optional<AnyOutlineItem> OutlineItemModel::itemAt(const QModelIndex& index) const {
    const Node* node = nodeOf(index);
    if (!node) {
        return std::nullopt;
    }
    return node->item;
}

QModelIndex OutlineItemModel::indexOf(const std::string& id) const {
    // A linear search; when ids repeat, the node added first wins, which need not be the one
    // displayed first.
    for (const Node& node : m_nodes) {
        if (node.item.id() == id) {
            return createIndex(node.row, 0, const_cast<Node*>(&node));
        }
    }
    return {};
}

std::vector<QModelIndex> OutlineItemModel::allIndexes() const {
    std::vector<QModelIndex> result;
    // Walks depth first, so a parent comes right before its first child, as in a fully expanded
    // tree. m_nodes stores whole sibling groups together and would not give that order.
    std::function<void(const std::vector<Node*>&)> walk = [&](const std::vector<Node*>& level) {
        for (Node* node : level) {
            result.push_back(createIndex(node->row, 0, node));
            walk(node->children);
        }
    };
    walk(m_roots);
    return result;
}

QModelIndex OutlineItemModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() && parent.model() != this) {
        return {};
    }
    const Node* parentNode = nodeOf(parent);
    const auto& siblings = parentNode ? parentNode->children : m_roots;
    // A row outside the current list is ignored.
    if (row < 0 || row >= static_cast<int>(siblings.size()) || column < 0 || column >= columnCount()) {
        return {};
    }
    return createIndex(row, column, siblings[static_cast<std::size_t>(row)]);
}

QModelIndex OutlineItemModel::parent(const QModelIndex& child) const {
    const Node* node = nodeOf(child);
    if (!node || !node->parent) {
        return {};
    }
    // Parents are given at column 0, the one column that rowCount() lets have children.
    return createIndex(node->parent->row, 0, node->parent);
}

int OutlineItemModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.model() != this) {
        return 0;
    }
    if (parent.isValid() && parent.column() != 0) {
        return 0;
    }
    const Node* node = nodeOf(parent);
    return static_cast<int>(node ? node->children.size() : m_roots.size());
}

int OutlineItemModel::columnCount(const QModelIndex&) const {
    return static_cast<int>(m_columns.size());
}

bool OutlineItemModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant OutlineItemModel::data(const QModelIndex& index, int role) const {
    const Node* node = nodeOf(index);
    if (!node || index.column() >= columnCount()) {
        return {};
    }
    const OutlineColumnConfiguration& column = m_columns[static_cast<std::size_t>(index.column())];
    // The id and the row tint depend on the item alone and are answered before the cell provider
    // is needed, so they work for a column without one.
    if (role == itemIdRole) {
        return QString::fromStdString(node->item.id());
    }
    if (role == Qt::BackgroundRole) {
        if (auto tint = node->item.rowTintColor(); tint && tintColor) {
            QColor colour = tintColor(*tint);
            colour.setAlphaF(0.1f);
            return colour;
        }
        return {};
    }
    if (!column.cellProvider) {
        return {};
    }
    // The provider runs again for each role that gets this far, so painting one cell can call it
    // several times.
    const OutlineCell cell = column.cellProvider(node->item);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return QString::fromStdString(cell.text);
    case Qt::ForegroundRole:
        // An explicit tint wins over the normal and secondary text colours.
        if (cell.textTint && tintColor) {
            return tintColor(*cell.textTint);
        }
        return textColor ? QVariant(textColor(cell.secondaryText)) : QVariant();
    case Qt::FontRole: {
        QFont font;
        font.setPointSizeF(cell.pointSize);
        font.setStrikeOut(cell.strikethrough);
        font.setWeight(cell.semibold ? QFont::DemiBold : QFont::Normal);
        return font;
    }
    case Qt::TextAlignmentRole:
        return static_cast<int>(Qt::AlignVCenter | (column.alignment == OutlineAlignment::right ? Qt::AlignRight
                                                    : column.alignment == OutlineAlignment::center ? Qt::AlignHCenter
                                                                                                    : Qt::AlignLeft));
    case Qt::DecorationRole:
        if (cell.icon && tintColor) {
            return Symbols::icon(QString::fromStdString(*cell.icon), tintColor(cell.iconColor));
        }
        return {};
    case detailRole: return cell.detail ? QVariant(QString::fromStdString(*cell.detail)) : QVariant();
    // A badge takes its colour from the text tint, so a badge without a tint reports nothing.
    case badgeRole: return cell.badge && cell.textTint && tintColor ? QVariant(tintColor(*cell.textTint)) : QVariant();
    default: return {};
    }
}

QVariant OutlineItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    const OutlineColumnConfiguration& column = m_columns[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) {
        return QString::fromStdString(column.title);
    }
    // Uses the same mapping as the cells, so a title lines up with its column.
    if (role == Qt::TextAlignmentRole) {
        return static_cast<int>(Qt::AlignVCenter | (column.alignment == OutlineAlignment::right ? Qt::AlignRight
                                                    : column.alignment == OutlineAlignment::center ? Qt::AlignHCenter
                                                                                                    : Qt::AlignLeft));
    }
    return {};
}

} // namespace PeloxComponents::Outline

#include "moc_OutlineItemModel.cpp"
