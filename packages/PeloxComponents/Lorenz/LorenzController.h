// The state of the animated Lorenz attractor: it integrates the Lorenz system
// (σ 10, ρ 28, β 8/3) with fourth-order Runge-Kutta steps of 0.005 and keeps
// the solution curve as a trail of up to 30000 coloured points, plus the
// moving tip and halo and a slowly orbiting camera. It draws nothing itself;
// LorenzRenderer turns its state into a picture.
//
// A new controller records 15000 points before its first frame. Each frame
// takes two steps, recording a point after each while there is room, then
// updates the geometry (the first drawCount points joined in order), the tip
// and halo (at the state, shifted 25 down like the trail) and the camera
// (θ += 0.0018, at (75 sin θ, 8 + 6 sin 0.4θ, 75 cos θ), looking at the
// origin). A point's colour depends on its index only: hue and lightness run
// linearly from the palette's start values at index 0 to its end values at
// index 30000; apply() recolours every recorded point for a new palette.
//
// Scene axes: the Lorenz x is the scene's x, the Lorenz z its vertical axis
// and the Lorenz y its depth axis.
//
// Not thread-safe: the panel drives frames and palette changes from the UI
// thread, one after another.
#pragma once

#include "PeloxComponents/Lorenz/LorenzPalette.h"

#include <array>
#include <cstdint>
#include <vector>

namespace PeloxComponents {

class LorenzController {
public:
    // Four floats per point: a 16-byte stride.
    struct Vector {
        float x = 0;
        float y = 0;
        float z = 0;
        float padding = 0;
    };

    static constexpr double sigma = 10;
    static constexpr double rho = 28;
    static constexpr double beta = 8.0 / 3.0;
    static constexpr double dt = 0.005;
    static constexpr int maxPoints = 30000;
    static constexpr int preFillCount = 15000;
    static constexpr int stepsPerFrame = 2;
    static constexpr float attractorOffsetY = -25;

    explicit LorenzController(LorenzPalette palette);

    const LorenzPalette& palette() const { return m_palette; }
    int drawCount() const { return m_drawCount; }
    // Line segments of the current geometry (drawCount − 1 once there are two points).
    int segmentCount() const { return m_segmentCount; }
    int geometryRebuilds() const { return m_geometryRebuilds; }
    const std::vector<Vector>& positions() const { return m_positions; }
    const std::vector<Vector>& colors() const { return m_colors; }
    const std::vector<std::uint32_t>& indices() const { return m_indices; }
    std::array<double, 3> state() const { return {m_x, m_y, m_z}; }
    double theta() const { return m_theta; }
    std::array<double, 3> cameraPosition() const { return m_camera; }
    std::array<float, 3> tipPosition() const { return m_tip; }
    double haloScale() const { return m_haloScale; }

    // One classic Runge-Kutta step of the state.
    void step();
    // Records the state as point drawCount with its colour.
    void recordPoint();
    void prefill();
    void rebuildGeometry();
    // One frame at renderer time `time` (seconds).
    void advanceFrame(double time);
    // Takes a new palette and recolours every recorded point.
    void apply(const LorenzPalette& palette);

    // The colour of point `index` under `palette`.
    static std::array<double, 3> pointColor(const LorenzPalette& palette, int index);
    // HSL to RGB as the panel computes it: the sector by 6h, no clamping.
    static std::array<double, 3> hslToRGB(double h, double s, double l);

private:
    LorenzPalette m_palette;
    double m_x = 0.1;
    double m_y = 0;
    double m_z = 0;
    int m_drawCount = 0;
    int m_segmentCount = 0;
    int m_geometryRebuilds = 0;
    std::vector<Vector> m_positions;
    std::vector<Vector> m_colors;
    std::vector<std::uint32_t> m_indices;
    double m_theta = 0;
    std::array<double, 3> m_camera{0, 8, 75};
    std::array<float, 3> m_tip{0, 0, 0};
    double m_haloScale = 1;
};

} // namespace PeloxComponents
