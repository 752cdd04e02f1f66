// The Qt item model over an outline view model's root list (`filteredRootItems`)
// and the item trees below it, one column per column configuration. Rows are
// built when the model reloads; reload() is called by the outline view when
// the content version or the search text changes. An index of another model
// (a foreign item) is skipped: it has no children, no data and no item.
#pragma once

#include "PeloxComponents/Kit/Outline/Model/OutlineModel.h"

#include <QAbstractItemModel>
#include <QColor>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace PeloxComponents::Outline {

class ThemedNativeOutlineViewModel;

class OutlineItemModel final : public QAbstractItemModel {
    Q_OBJECT

public:
    // A cell's second, smaller text (section rows' item count), painted by the delegate.
    static constexpr int detailRole = Qt::UserRole + 1;
    static constexpr int itemIdRole = Qt::UserRole + 2;
    // The colour of a cell's badge (a status), painted by the delegate.
    static constexpr int badgeRole = Qt::UserRole + 3;

    explicit OutlineItemModel(ThemedNativeOutlineViewModel* viewModel, QObject* parent = nullptr);

    // Maps an outline tint or a text emphasis to a colour of the current theme.
    std::function<QColor(OutlineTint)> tintColor;
    std::function<QColor(bool secondary)> textColor;

    void reload();
    std::int64_t loadedVersion() const { return m_loadedVersion; }

    std::optional<AnyOutlineItem> itemAt(const QModelIndex& index) const;
    QModelIndex indexOf(const std::string& id) const;
    // Every index of the tree, in pre-order (first column).
    std::vector<QModelIndex> allIndexes() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;

private:
    struct Node {
        AnyOutlineItem item;
        Node* parent = nullptr;
        int row = 0;
        std::vector<Node*> children;
    };

    const Node* nodeOf(const QModelIndex& index) const;
    void addChildren(Node* parent, const OutlineItems& items);

    ThemedNativeOutlineViewModel* m_viewModel;
    std::deque<Node> m_nodes;
    std::vector<Node*> m_roots;
    std::vector<OutlineColumnConfiguration> m_columns;
    std::int64_t m_loadedVersion = -1;
};

} // namespace PeloxComponents::Outline
