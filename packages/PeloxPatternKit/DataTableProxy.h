// The data-table screen's view of its source: the rows whose search text
// matches the query (the kit's search rule), sorted by every key of the sort
// order in turn, ties kept in the caller's order. The folded search text of
// each source row is kept once per change of the source, so a keystroke
// folds only the query. The source's rows are never reordered.
#pragma once

#include "PeloxPatternKit/Data/TableSortOrder.h"

#include <QSortFilterProxyModel>

#include <string>
#include <vector>

namespace PeloxPatternKit {

class DataTableSource;

class DataTableProxy final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit DataTableProxy(QObject* parent = nullptr);

    void setTableSource(DataTableSource* source);
    DataTableSource* tableSource() const { return m_source; }

    void setQuery(const QString& query);
    void setTableSortOrder(const TableSortOrder& order);
    const TableSortOrder& tableSortOrder() const { return m_order; }

    // The ids of the visible rows, in the order shown.
    QStringList visibleIds() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void refold();

    DataTableSource* m_source = nullptr;
    std::vector<std::string> m_folded;
    std::string m_foldedQuery;
    TableSortOrder m_order;
};

} // namespace PeloxPatternKit
