/*
 * Moves the clicked column to the front of the sort keys: from 2 ascending, 1 descending, a click
 * on 1 gives 1 ascending, 2 ascending.
 */
#include "PeloxPatternKit/Data/TableSortOrder.h"

namespace PeloxPatternKit {

TableSortOrder sortOrderAfterHeaderClick(const TableSortOrder& order, int column) {
    TableSortOrder result;
    bool ascending = true;
    if (!order.empty() && order.front().column == column) {
        ascending = !order.front().ascending;
    }
    result.push_back({column, ascending});
    for (const TableSortKey& key : order) {
        // Dropping the column's old key keeps it from appearing twice.
        if (key.column != column) {
            result.push_back(key);
        }
    }
    return result;
}

} // namespace PeloxPatternKit
