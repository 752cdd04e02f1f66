// The arithmetic of the card grid. From the width the grid is given it derives
// how many columns there are and how wide one column is, and packs a screen's
// cards, in list order, into rows of that many columns. It never reorders
// cards and never fills a gap with a later card: a row ends when the next card
// does not fit into what is left of it, and the empty columns at its end are
// the row's trailing pad. A card whose minimum content width does not fit its
// size's span is widened, one column at a time, up to the whole row.
//
// The engine is a plain value with two numbers (the gap between columns and
// rows, and the inset on every side) and pure operations; usable from any
// thread.
#pragma once

#include "CardGridKit/CardHeightContract.h"
#include "CardGridKit/CardSize.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CardGridKit {

struct CardGridLayout {
    double gridSpacing = 0;
    double gridPadding = 0;

    // One card as the engine sees it.
    struct Item {
        std::string id;
        CardSize size = CardSize::small;
        double minContentWidth = 0;
        CardHeightContract heightContract = CardHeightContract::intrinsic;
        bool operator==(const Item&) const = default;
    };

    // One card in a packed row.
    struct Cell {
        std::string id;
        std::int64_t span = 1;
        bool operator==(const Cell&) const = default;
    };

    struct Row {
        // The row's position in the packing result, from 0.
        std::int64_t id = 0;
        std::vector<Cell> cells;
        // Empty columns after the last cell; never negative.
        std::int64_t trailingPad = 0;
        // The least height the row must have, in points.
        std::optional<double> minHeight;

        std::int64_t usedColumns() const;
        bool operator==(const Row&) const = default;
    };

    // width − 2 × padding, at least 0.
    double contentWidth(double width) const;
    // The columns for a grid of `width`: `columnCount` (at least 1), or when
    // adaptive as many columns of at least `minColumnWidth` as fit, between 1
    // and `columnCount`.
    std::int64_t effectiveColumns(double width, std::int64_t columnCount, double minColumnWidth, bool adaptive) const;
    // (contentWidth − spacing × (columns − 1)) / columns; not clamped.
    double columnWidth(double contentWidth, std::int64_t columns) const;
    // The item's span after widening for its minimum content width.
    std::int64_t span(const Item& item, std::int64_t columns, double columnWidth) const;
    // The width of a cell spanning `span` columns.
    double cellWidth(std::int64_t span, double columnWidth) const;
    std::vector<Row> pack(const std::vector<Item>& items, std::int64_t columns, double columnWidth,
                          double rowUnitHeight) const;

    bool operator==(const CardGridLayout&) const = default;
};

} // namespace CardGridKit
