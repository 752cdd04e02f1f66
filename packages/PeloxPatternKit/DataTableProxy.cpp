/*
 * Filters and sorts table rows from two caches indexed by source row: the folded search texts and
 * the sort ranks. A change in the source rebuilds both, a new sort order only the ranks, and a new
 * query neither. The filter and sort callbacks then read the caches without asking the source, so
 * the caches have to be current before the proxy filters or sorts.
 */
#include "PeloxPatternKit/DataTableProxy.h"

#include "PeloxPatternKit/DataTableSource.h"


namespace PeloxPatternKit {

DataTableProxy::DataTableProxy(QObject* parent) : QSortFilterProxyModel(parent) {
    // With this off, rows are not sorted again by themselves after a source change; someone has to
    // call sort.
    setDynamicSortFilter(false);
}

void DataTableProxy::setTableSource(DataTableSource* source) {
    if (m_source != nullptr) {
        disconnect(m_source, nullptr, this, nullptr);
    }
    m_source = source;
    // The folded texts must be current before the proxy re-filters, so these
    // connections come before setSourceModel's own.
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_folded.clear(); });
    connect(source, &QAbstractItemModel::modelReset, this, [this] { refold(); });
    connect(source, &QAbstractItemModel::rowsInserted, this, [this] { refold(); });
    connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { refold(); });
    connect(source, &QAbstractItemModel::dataChanged, this, [this] { refold(); });
    connect(source, &QAbstractItemModel::layoutChanged, this, [this] { refold(); });
    // Filled before the source is set, so that the first filtering and sorting find texts and
    // ranks for its rows.
    refold();
    setSourceModel(source);
    // A sort column has to be set for lessThan to be used at all. Column 0 is only a switch, as
    // lessThan ignores the column.
    sort(0);
}

void DataTableProxy::refold() {
    m_folded.clear();
    if (m_source == nullptr) {
        return;
    }
    rerank();
    const int rows = m_source->rowCount();
    m_folded.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        m_folded.push_back(SearchMatching::fold(m_source->searchText(row).toStdString()));
    }
}

void DataTableProxy::rerank() {
    m_rank = sortRanks(static_cast<std::size_t>(m_source->rowCount()), [this](int a, int b) {
        return compareRows(a, b, m_order, [this](int x, int y, int column) { return m_source->compare(x, y, column); });
    });
}

void DataTableProxy::setQuery(const QString& query) {
    std::string folded = SearchMatching::fold(SearchMatching::trimmed(query.toStdString()));
    // Compared after trimming and folding, so a trailing space typed into the field does not
    // filter again.
    if (folded == m_foldedQuery) {
        return;
    }
    m_foldedQuery = std::move(folded);
    invalidateFilter();
}

void DataTableProxy::setTableSortOrder(const TableSortOrder& order) {
    if (order == m_order) {
        return;
    }
    m_order = order;
    // Ranks come before invalidate, because the sorting that follows reads them.
    if (m_source != nullptr) {
        rerank();
    }
    // The mapping is rebuilt, and sorted, on the next read.
    invalidate();
}

QStringList DataTableProxy::visibleIds() const {
    QStringList ids;
    ids.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row) {
        ids.append(m_source->itemId(mapToSource(index(row, 0)).row()));
    }
    return ids;
}

bool DataTableProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    // The texts are empty while the source resets; a row without one is let through.
    if (sourceRow < 0 || static_cast<std::size_t>(sourceRow) >= m_folded.size()) {
        return true;
    }
    return SearchMatching::foldedContains(m_folded[static_cast<std::size_t>(sourceRow)], m_foldedQuery);
}

bool DataTableProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const auto a = static_cast<std::size_t>(left.row());
    const auto b = static_cast<std::size_t>(right.row());
    // Both indexes are source rows. Where a rank is lacking, the source order decides.
    if (a >= m_rank.size() || b >= m_rank.size()) {
        return a < b;
    }
    return m_rank[a] < m_rank[b];
}

} // namespace PeloxPatternKit

#include "moc_DataTableProxy.cpp"
