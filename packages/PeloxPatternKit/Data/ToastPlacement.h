// Where a toast window goes. Its anchor is in unit coordinates of the main
// screen's available area (x from the left, y from the top); the point it
// names picks the screen: the one whose available area holds it, else the
// nearest one, with the point clamped into that area. The window then sits so
// that its own point at the anchor's unit position lies on the screen's point
// at the same position, which keeps it inside the chosen screen: (0.5, 0.02)
// leaves 2 % of the free height above it, (0, 0) is the top-left corner.
#pragma once

#include "PeloxPatternKit/Data/MacToast.h"

#include <optional>
#include <span>

namespace PeloxPatternKit {

// A rectangle in global coordinates, y growing downwards.
struct ToastRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const ToastRect&) const = default;
};

struct ToastPlacement {
    // Index into the screens given.
    std::size_t screen = 0;
    double x = 0;
    double y = 0;
    bool operator==(const ToastPlacement&) const = default;
};

// `screens` are the available areas, the main screen first. None for no screens.
std::optional<ToastPlacement> placeToast(ToastAnchor anchor, double windowWidth, double windowHeight,
                                         std::span<const ToastRect> screens);

} // namespace PeloxPatternKit
