// The width class of a dashboard widget. Every template with a layout choice
// carries one and picks its inner layout and limits from the case itself; the
// widget board maps it to a column span and a height (WidgetBoardGeometry).
// The cases stand from narrowest to widest, and code relies on that order.
#pragma once

#include <array>
#include <string_view>

namespace PeloxPatternKit {

enum class WidgetBrick { sixth, regular, medium, fullRow };

inline constexpr std::array<WidgetBrick, 4> allWidgetBricks{WidgetBrick::sixth, WidgetBrick::regular,
                                                             WidgetBrick::medium, WidgetBrick::fullRow};

// The card size, in points, the templates are designed for.
struct WidgetBrickSize {
    double width = 0;
    double height = 0;
    bool operator==(const WidgetBrickSize&) const = default;
};

// The display name: "Sixth", "Regular", "Medium", "Full-row".
std::string_view brickTitle(WidgetBrick brick);
// 192 × 176, 399 × 176, 812 × 176 and, two rows high, 1226 × 352.
WidgetBrickSize brickDesignSize(WidgetBrick brick);
// medium and fullRow.
bool isWideBrick(WidgetBrick brick);
// How many list rows the class holds; a sixth holds none.
int brickListRowLimit(WidgetBrick brick);

} // namespace PeloxPatternKit
