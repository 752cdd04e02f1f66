/*
 * Integrates a single state through time and stores it as a trail that grows until its fixed
 * buffers are full; after that the trail stands still and only the tip, halo and camera move. The
 * constructor fills the first half of the buffers, and advanceFrame adds to them from there.
 * Positions and colours share one index, so both must be written before the draw count goes up.
 */
#include "PeloxComponents/Lorenz/LorenzController.h"

#include <algorithm>
#include <cmath>

namespace PeloxComponents {

LorenzController::LorenzController(LorenzPalette palette)
    : m_palette(palette),
      m_positions(static_cast<std::size_t>(maxPoints)),
      m_colors(static_cast<std::size_t>(maxPoints)),
      m_indices(static_cast<std::size_t>(2 * (maxPoints - 1))) {
    // Segment k joins points k and k + 1, giving the pairs 0,1 then 1,2 then 2,3.
    for (std::uint32_t k = 0; k + 1 < static_cast<std::uint32_t>(maxPoints); ++k) {
        m_indices[2 * k] = k;
        m_indices[2 * k + 1] = k + 1;
    }
    prefill();
}

void LorenzController::step() {
    const auto f = [](double x, double y, double z) {
        return std::array<double, 3>{sigma * (y - x), x * (rho - z) - y, x * y - beta * z};
    };
    const double half = dt / 2;
    const auto k1 = f(m_x, m_y, m_z);
    // All four slopes must be taken from the old state, so the members change only after k4.
    const auto k2 = f(m_x + k1[0] * half, m_y + k1[1] * half, m_z + k1[2] * half);
    const auto k3 = f(m_x + k2[0] * half, m_y + k2[1] * half, m_z + k2[2] * half);
    const auto k4 = f(m_x + k3[0] * dt, m_y + k3[1] * dt, m_z + k3[2] * dt);
    m_x += (k1[0] + 2 * k2[0] + 2 * k3[0] + k4[0]) * dt / 6;
    m_y += (k1[1] + 2 * k2[1] + 2 * k3[1] + k4[1]) * dt / 6;
    m_z += (k1[2] + 2 * k2[2] + 2 * k3[2] + k4[2]) * dt / 6;
}

void LorenzController::recordPoint() {
    if (m_drawCount >= maxPoints) {
        return;
    }
    const auto index = static_cast<std::size_t>(m_drawCount);
    // The 25-unit drop is not stored here; the renderer adds it to trail points, whereas m_tip
    // already contains it.
    m_positions[index] = {static_cast<float>(m_x), static_cast<float>(m_z), static_cast<float>(m_y), 0};
    const auto rgb = pointColor(m_palette, m_drawCount);
    m_colors[index] = {static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2]), 0};
    ++m_drawCount;
}

void LorenzController::prefill() {
    for (int i = 0; i < preFillCount; ++i) {
        step();
        recordPoint();
    }
    rebuildGeometry();
}

void LorenzController::rebuildGeometry() {
    if (m_drawCount < 2) {
        return;
    }
    m_segmentCount = m_drawCount - 1;
    ++m_geometryRebuilds;
}

void LorenzController::advanceFrame(double time) {
    for (int i = 0; i < stepsPerFrame; ++i) {
        step();
        // Filling the second half takes 15000 / 2 = 7500 frames, about two minutes at 16 ms each.
        if (m_drawCount <= maxPoints - 1) {
            recordPoint();
        }
    }
    rebuildGeometry();
    m_tip = {static_cast<float>(m_x), static_cast<float>(m_z) + attractorOffsetY, static_cast<float>(m_y)};
    m_haloScale = 1 + 0.15 * std::sin(4 * time);
    m_theta += 0.0018;
    m_camera = {75 * std::sin(m_theta), 8 + 6 * std::sin(0.4 * m_theta), 75 * std::cos(m_theta)};
}

void LorenzController::apply(const LorenzPalette& palette) {
    m_palette = palette;
    const int count = std::min(m_drawCount, maxPoints);
    for (int i = 0; i < count; ++i) {
        const auto rgb = pointColor(m_palette, i);
        m_colors[static_cast<std::size_t>(i)] = {static_cast<float>(rgb[0]), static_cast<float>(rgb[1]),
                                                 static_cast<float>(rgb[2]), 0};
    }
}

std::array<double, 3> LorenzController::pointColor(const LorenzPalette& palette, int index) {
    // With peloxBlue, index 15000 gives t 0.5, hue 0.58 and lightness 0.46.
    const double t = static_cast<double>(index) / maxPoints;
    const double hue = palette.trailHueStart + t * (palette.trailHueEnd - palette.trailHueStart);
    const double lightness = palette.trailLightnessStart + t * (palette.trailLightnessEnd - palette.trailLightnessStart);
    return hslToRGB(hue, palette.trailSaturation, lightness);
}

std::array<double, 3> LorenzController::hslToRGB(double h, double s, double l) {
    const double h6 = 6 * h;
    const double c = s * (1 - std::fabs(2 * l - 1));
    // The inner term is h6 modulo 2. For h 0.58, h6 is 3.48 and the remainder 1.48, so x is 0.52 c
    // and the sector from 3 to 4 applies.
    const double x = c * (1 - std::fabs((h6 - 2 * std::trunc(h6 / 2)) - 1));
    const double m = l - c / 2;
    // This start value serves the sector from 5 to 6, and also a hue outside 0 to 1.
    std::array<double, 3> rgb{c, 0, x};
    if (h6 >= 0 && h6 < 1) {
        rgb = {c, x, 0};
    } else if (h6 >= 1 && h6 < 2) {
        rgb = {x, c, 0};
    } else if (h6 >= 2 && h6 < 3) {
        rgb = {0, c, x};
    } else if (h6 >= 3 && h6 < 4) {
        rgb = {0, x, c};
    } else if (h6 >= 4 && h6 < 5) {
        rgb = {x, 0, c};
    }
    return {rgb[0] + m, rgb[1] + m, rgb[2] + m};
}

} // namespace PeloxComponents
