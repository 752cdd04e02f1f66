// The shapes of point markers. Every shape but `cross` and `plus` is filled.
#pragma once

namespace ChartKit {

enum class MarkerShape { circle, diamond, triangle, triangleDown, square, cross, plus };

} // namespace ChartKit
