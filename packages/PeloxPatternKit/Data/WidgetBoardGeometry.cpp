/*
 * Packs bricks into rows in one pass: span turns a brick into a column count, and frames moves a
 * cursor across the columns while it carries the row's top and lowest bottom edge from brick to
 * brick. height runs the same pass with the default gap and row unit, so it matches only frames
 * laid out with those defaults.
 */
#include "PeloxPatternKit/Data/WidgetBoardGeometry.h"

#include <algorithm>

namespace PeloxPatternKit::WidgetBoardGeometry {

int span(WidgetBrick brick, int columns) {
    int wanted = columns;
    switch (brick) {
    case WidgetBrick::sixth: wanted = 1; break;
    case WidgetBrick::regular: wanted = columns >= columnCount ? 2 : columns; break;
    case WidgetBrick::medium: wanted = columns >= columnCount ? 4 : columns; break;
    case WidgetBrick::fullRow: wanted = columns >= columnCount ? 6 : columns; break;
    }
    return std::min(wanted, columns);
}

std::vector<Frame> frames(const std::vector<WidgetBrick>& bricks, int columns, double width, double spacing,
                          double rowUnitHeight) {
    // Written as !(width > 0) so that a NaN width is caught too; the columns test also guards the
    // division below.
    if (columns <= 0 || !(width > 0)) {
        return std::vector<Frame>(bricks.size());
    }
    // Six columns at 1222 wide: (1222 - 5 * 14) / 6 = 192. Gaps wider than the board give columns
    // of 0, not negative ones.
    const double column = std::max((width - (columns - 1) * spacing) / columns, 0.0);
    const double pitch = column + spacing;
    std::vector<Frame> result;
    result.reserve(bricks.size());
    int cursor = 0;
    double rowTop = 0;
    double rowBottom = 0;
    for (WidgetBrick brick : bricks) {
        const int s = span(brick, columns);
        if (cursor > 0 && cursor + s > columns) {
            cursor = 0;
            rowTop = rowBottom + spacing;
        }
        const double h = brick == WidgetBrick::fullRow
                             ? fullRowRowSpan * rowUnitHeight + (fullRowRowSpan - 1) * spacing
                             : rowUnitHeight;
        const Frame frame{cursor * pitch, rowTop, column * s + (s - 1) * spacing, h};
        // The first brick of a row replaces the old bottom edge; later ones can only lower it.
        rowBottom = cursor == 0 ? frame.bottom() : std::max(rowBottom, frame.bottom());
        result.push_back(frame);
        cursor += s;
        if (cursor == columns) {
            cursor = 0;
            rowTop = rowBottom + spacing;
        }
    }
    return result;
}

double height(const std::vector<WidgetBrick>& bricks, int columns, double width) {
    double bottom = 0;
    for (const Frame& frame : frames(bricks, columns, width)) {
        bottom = std::max(bottom, frame.bottom());
    }
    return bottom;
}

double idealWidth(int columns) {
    return columns * idealColumnWidth + (columns - 1) * spacing;
}

} // namespace PeloxPatternKit::WidgetBoardGeometry
