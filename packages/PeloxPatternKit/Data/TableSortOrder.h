// The sort order of a data table: a list of keys, first key first. The first
// key decides; each later key only breaks ties of the keys before it. Clicking
// a column header makes that column the first key (reversing it when it is
// already first) and keeps the other keys behind it as tie-breakers, so the
// order the user built up survives.
//
// visibleRows() is the table's whole rule in one place: keep the items whose
// search text matches the query, in their order, then sort them by the keys.
// The caller's items are never reordered.
//
// sortRanks() is the index a table keeps with its rows so that a keystroke
// does not compare rows again: one stable sort of all rows per change of the
// rows or of the order, after which any subset sorts by plain integers.
#pragma once

#include "PeloxPatternKit/Data/SearchMatching.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

namespace PeloxPatternKit {

struct TableSortKey {
    int column = 0;
    bool ascending = true;
    bool operator==(const TableSortKey&) const = default;
};

using TableSortOrder = std::vector<TableSortKey>;

TableSortOrder sortOrderAfterHeaderClick(const TableSortOrder& order, int column);

// Negative, zero or positive, as the first key that tells the two apart
// orders them; `compareColumn(a, b, column)` compares ascending.
template <typename Row, typename CompareColumn>
int compareRows(const Row& a, const Row& b, const TableSortOrder& order, const CompareColumn& compareColumn) {
    for (const TableSortKey& key : order) {
        const int result = compareColumn(a, b, key.column);
        if (result != 0) {
            return key.ascending ? result : -result;
        }
    }
    return 0;
}

// Each of rows 0 to count - 1 ranked by `compareRow(a, b)` (negative, zero or
// positive, as compareRows gives): a row ranks below every row that comes
// after it and equal to every row that compares equal to it. Sorting any of
// the rows stably by rank therefore puts them in the order a stable sort by
// `compareRow` gives, ties in their own order, whichever direction the sort
// runs.
template <typename CompareRow>
std::vector<int> sortRanks(std::size_t count, const CompareRow& compareRow) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compareRow(a, b) < 0; });
    std::vector<int> rank(count, 0);
    int current = 0;
    for (std::size_t position = 0; position < count; ++position) {
        if (position > 0 && compareRow(order[position - 1], order[position]) != 0) {
            current = static_cast<int>(position);
        }
        rank[static_cast<std::size_t>(order[position])] = current;
    }
    return rank;
}

// The positions in `items` of the rows a table shows, in the order it shows
// them. Rows that compare equal under every key keep the caller's order.
template <typename Item, typename SearchText, typename CompareColumn>
std::vector<std::size_t> visibleRows(const std::vector<Item>& items, std::string_view query,
                                     const SearchText& searchText, const TableSortOrder& order,
                                     const CompareColumn& compareColumn) {
    const std::string foldedQuery = SearchMatching::fold(SearchMatching::trimmed(query));
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (SearchMatching::foldedContains(SearchMatching::fold(searchText(items[i])), foldedQuery)) {
            rows.push_back(i);
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) {
        return compareRows(items[a], items[b], order, compareColumn) < 0;
    });
    return rows;
}

} // namespace PeloxPatternKit
