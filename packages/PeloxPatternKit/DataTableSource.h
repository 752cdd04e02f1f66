// The records of a data-table screen as a table model: one row per record in
// the caller's order, one column per table column. Beyond the model's cells,
// a source tells the screen each row's id, the text its search looks at, the
// compact row shown at the accessibility text sizes, and how two rows compare
// in a column (ascending), so the screen's proxy sorts and filters without
// going through display strings.
//
// DataTableItems<Item> is the ready-made source over a vector of records and
// a list of columns.
#pragma once

#include "PeloxPatternKit/ListRowDelegate.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace PeloxPatternKit {

class DataTableSource : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The compact row's title; its subtitle is ListRowDelegate::subtitleRole.
    static constexpr int compactTitleRole = Qt::UserRole + 42;

    virtual QString itemId(int row) const = 0;
    virtual QString searchText(int row) const = 0;
    // Negative, zero or positive: a before, equal to or after b in this column, ascending.
    virtual int compare(int rowA, int rowB, int column) const = 0;
    virtual QString compactTitle(int row) const = 0;
    virtual QString compactSubtitle(int row) const = 0;
};

template <typename Item>
struct DataTableColumn {
    QString title;
    std::function<QString(const Item&)> text;
    std::function<int(const Item&, const Item&)> compare;
    Qt::Alignment alignment = Qt::AlignLeading | Qt::AlignVCenter;
};

template <typename Value>
int threeWay(const Value& a, const Value& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <typename Item>
class DataTableItems final : public DataTableSource {
public:
    struct Describe {
        std::function<QString(const Item&)> id;
        std::function<QString(const Item&)> searchText;
        std::function<QString(const Item&)> compactTitle;
        std::function<QString(const Item&)> compactSubtitle;
    };

    DataTableItems(std::vector<DataTableColumn<Item>> columns, Describe describe, QObject* parent = nullptr)
        : DataTableSource(parent), m_columns(std::move(columns)), m_describe(std::move(describe)) {}

    const std::vector<Item>& items() const { return m_items; }
    void setItems(std::vector<Item> items) {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_items.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) {
            return {};
        }
        const Item& item = m_items[static_cast<std::size_t>(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            return m_columns[static_cast<std::size_t>(index.column())].text(item);
        case compactTitleRole:
            return compactTitle(index.row());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(m_columns[static_cast<std::size_t>(index.column())].alignment);
        case ListRowDelegate::subtitleRole:
            return compactSubtitle(index.row());
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && section >= 0 && section < static_cast<int>(m_columns.size())) {
            const auto& column = m_columns[static_cast<std::size_t>(section)];
            if (role == Qt::DisplayRole) {
                return column.title;
            }
            // A header stands over its column's values: numbers' headers at
            // the trailing edge, texts' at the leading one.
            if (role == Qt::TextAlignmentRole) {
                return QVariant::fromValue(column.alignment);
            }
        }
        return DataTableSource::headerData(section, orientation, role);
    }

    QString itemId(int row) const override { return m_describe.id(at(row)); }
    QString searchText(int row) const override { return m_describe.searchText(at(row)); }
    int compare(int rowA, int rowB, int column) const override {
        return m_columns[static_cast<std::size_t>(column)].compare(at(rowA), at(rowB));
    }
    QString compactTitle(int row) const override { return m_describe.compactTitle(at(row)); }
    QString compactSubtitle(int row) const override {
        return m_describe.compactSubtitle ? m_describe.compactSubtitle(at(row)) : QString();
    }

private:
    const Item& at(int row) const { return m_items[static_cast<std::size_t>(row)]; }

    std::vector<DataTableColumn<Item>> m_columns;
    Describe m_describe;
    std::vector<Item> m_items;
};

} // namespace PeloxPatternKit
