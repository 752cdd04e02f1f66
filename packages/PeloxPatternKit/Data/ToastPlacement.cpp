/*
 * Turns the anchor into a global point on the first screen, picks the screen nearest to it, then
 * places the window by the point's relative position there.
 */
#include "PeloxPatternKit/Data/ToastPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PeloxPatternKit {

namespace {

double distanceSquared(const ToastRect& r, double px, double py) {
    // On each axis at most one outer term is positive, and inside the rectangle both give way to
    // 0.
    const double dx = std::max({r.x - px, 0.0, px - (r.x + r.width)});
    const double dy = std::max({r.y - py, 0.0, py - (r.y + r.height)});
    return dx * dx + dy * dy;
}

double unit(double value) {
    // A NaN or infinite anchor coordinate falls back to the middle.
    return std::isfinite(value) ? value : 0.5;
}

} // namespace

std::optional<ToastPlacement> placeToast(ToastAnchor anchor, double windowWidth, double windowHeight,
                                         std::span<const ToastRect> screens) {
    if (screens.empty()) {
        return std::nullopt;
    }
    const ToastRect& main = screens.front();
    const double px = main.x + unit(anchor.x) * main.width;
    const double py = main.y + unit(anchor.y) * main.height;

    std::size_t best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const double d = distanceSquared(screens[i], px, py);
        // Strictly less, so the earlier screen wins a tie, the main one first.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    const ToastRect& screen = screens[best];
    // The size test avoids dividing by zero on an empty screen.
    const double ux = screen.width > 0 ? std::clamp((px - screen.x) / screen.width, 0.0, 1.0) : 0;
    const double uy = screen.height > 0 ? std::clamp((py - screen.y) / screen.height, 0.0, 1.0) : 0;
    // On a screen 1000 wide at x = 0, a window of 200 at 0.5 starts at 400.
    return ToastPlacement{best, screen.x + ux * (screen.width - windowWidth), screen.y + uy * (screen.height - windowHeight)};
}

} // namespace PeloxPatternKit
