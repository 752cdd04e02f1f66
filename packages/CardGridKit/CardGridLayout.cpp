/*
 * Turns a grid width into columns and a card list into rows. A caller takes the content width and
 * the column count, derives the column width from both, and passes count and column width on to
 * the packing, which asks for each item's widened span. Use the same count throughout, or widening
 * measures cells of the wrong width.
 */
#include "CardGridKit/CardGridLayout.h"

#include <algorithm>
#include <cmath>

namespace CardGridKit {

std::int64_t CardGridLayout::Row::usedColumns() const {
    std::int64_t used = 0;
    for (const auto& cell : cells) {
        used += cell.span;
    }
    return used;
}

double CardGridLayout::contentWidth(double width) const {
    return std::max(width - 2 * gridPadding, 0.0);
}

std::int64_t CardGridLayout::effectiveColumns(double width, std::int64_t columnCount, double minColumnWidth,
                                              bool adaptive) const {
    const std::int64_t n = std::max<std::int64_t>(columnCount, 1);
    if (!adaptive || !std::isfinite(width) || !(width > 0)) {
        return n;
    }
    const double w = contentWidth(width);
    if (!(w > 0)) {
        return 1;
    }
    const double unit = std::max(minColumnWidth, 1.0) + gridSpacing;
    if (!(unit > 0)) {
        return 1;
    }
    // k columns need k × minimum + (k − 1) × spacing, so one spacing is added to both sides of the
    // division. Content 960, minimum 300 and spacing 16 give 976 / 316 = 3.09, hence 3 columns.
    const double q = (w + gridSpacing) / unit;
    if (!std::isfinite(q)) {
        return 1;
    }
    const double k = std::floor(q);
    if (k < 1) {
        return 1;
    }
    // The comparison is made in double, so a quotient too large for an integer is never cast.
    return k >= static_cast<double>(n) ? n : static_cast<std::int64_t>(k);
}

double CardGridLayout::columnWidth(double contentWidth, std::int64_t columns) const {
    const auto n = static_cast<double>(std::max<std::int64_t>(columns, 1));
    return (contentWidth - gridSpacing * (n - 1)) / n;
}

double CardGridLayout::cellWidth(std::int64_t span, double columnWidth) const {
    return columnWidth * static_cast<double>(span) + gridSpacing * static_cast<double>(span - 1);
}

// With 6 columns of 100, spacing 10 and a minimum of 250, a span of 2 (210 wide) grows to 3 (320).
// Widening stops at the whole row even if the minimum is still not met.
std::int64_t CardGridLayout::span(const Item& item, std::int64_t columns, double columnWidth) const {
    const std::int64_t c = std::max<std::int64_t>(columns, 1);
    std::int64_t s = CardGridKit::span(item.size, c);
    // A comparison with a NaN width is false, so a NaN minimum never widens.
    while (s < c && cellWidth(s, columnWidth) < item.minContentWidth) {
        ++s;
    }
    return s;
}

std::vector<CardGridLayout::Row> CardGridLayout::pack(const std::vector<Item>& items, std::int64_t columns,
                                                      double columnWidth, double rowUnitHeight) const {
    const std::int64_t c = std::max<std::int64_t>(columns, 1);
    std::vector<Row> rows;
    Row open;
    std::int64_t used = 0;
    std::optional<double> minHeight;

    const auto close = [&] {
        open.id = static_cast<std::int64_t>(rows.size());
        open.trailingPad = std::max<std::int64_t>(c - used, 0);
        open.minHeight = minHeight;
        rows.push_back(std::move(open));
        open = Row{};
        used = 0;
        minHeight.reset();
    };

    for (const auto& item : items) {
        const std::int64_t s = span(item, c, columnWidth);
        // The emptiness test keeps a row without cells from being emitted.
        if (used + s > c && !open.cells.empty()) {
            close();
        }
        open.cells.push_back({item.id, s});
        used += s;
        if (rowUnitHeight > 0 && item.heightContract == CardHeightContract::uniform) {
            const double floor = rowUnitHeight * heightUnits(item.size);
            // The tallest uniform card sets the row's floor; a row without one keeps no minimum.
            minHeight = std::max(minHeight.value_or(floor), floor);
        }
        if (used >= c) {
            close();
        }
    }
    if (!open.cells.empty()) {
        close();
    }
    return rows;
}

} // namespace CardGridKit
