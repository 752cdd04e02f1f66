// The data-table screen's view of its source: the rows whose search text
// matches the query (the kit's search rule), sorted by every key of the sort
// order in turn, ties kept in the caller's order. The source's rows are never
// reordered.
//
// Two things are kept per change of the source or the sort order, so that a
// keystroke does little more than fold the query and test each row: the
// folded search text of every source row, and every source row's rank in the
// sort order (one multi-key sort of the source), which the proxy then
// compares as plain integers.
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
    void rerank();

    DataTableSource* m_source = nullptr;
    std::vector<std::string> m_folded;
    std::vector<int> m_rank;
    std::string m_foldedQuery;
    TableSortOrder m_order;
};

} // namespace PeloxPatternKit
