// Where the widget board puts its children: six columns at any width (no
// breakpoints), children row by row in the order given, each as wide as its
// brick's span and one row unit high (a full-row child two units and the gap
// between them). A child that does not fit the rest of a row starts the next
// one; the columns it leaves empty stay empty. Lengths are points.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"

#include <vector>

namespace PeloxPatternKit::WidgetBoardGeometry {

inline constexpr int columnCount = 6;
inline constexpr int fullRowRowSpan = 2;
inline constexpr double rowUnitHeight = 176;
inline constexpr double spacing = 14;
// The width of a column when the board may choose its own width.
inline constexpr double idealColumnWidth = 192;

struct Frame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double bottom() const { return y + height; }
    bool operator==(const Frame&) const = default;
};

// The columns a brick covers: on six or more columns a sixth 1, a regular 2,
// a medium 4 and a full row 6; on fewer, a sixth 1 and the others all of
// them. Never more than `columns`.
int span(WidgetBrick brick, int columns);

// One frame per brick, relative to the board's top-left corner; all empty at
// the origin when there are no columns or no width.
std::vector<Frame> frames(const std::vector<WidgetBrick>& bricks, int columns, double width,
                          double spacing = WidgetBoardGeometry::spacing,
                          double rowUnitHeight = WidgetBoardGeometry::rowUnitHeight);

// The board's height at a width: the lowest bottom edge, 0 without children.
double height(const std::vector<WidgetBrick>& bricks, int columns, double width);
// The width the board takes when its width is left open: 1222 on six columns.
double idealWidth(int columns);

} // namespace PeloxPatternKit::WidgetBoardGeometry
