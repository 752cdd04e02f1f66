// Gradients as values: their colours (theme colours, so they follow light and
// dark), their geometry in unit coordinates of the area they fill, and how to
// turn them into Qt gradients or, for a mesh, an image. Stops are evenly
// spaced in the order the colours are listed.
#pragma once

#include "PeloxComponents/Theme/ColorScheme.h"
#include "PeloxComponents/Theme/ThemeColor.h"

#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>

#include <array>

namespace PeloxComponents {

// Unit points of an area: (0, 0) top leading, (1, 1) bottom trailing.
namespace UnitPoint {
inline const QPointF top{0.5, 0};
inline const QPointF bottom{0.5, 1};
inline const QPointF leading{0, 0.5};
inline const QPointF trailing{1, 0.5};
inline const QPointF topLeading{0, 0};
inline const QPointF bottomTrailing{1, 1};
inline const QPointF center{0.5, 0.5};
} // namespace UnitPoint

struct LinearGradientSpec {
    QList<ThemeColor> colors;
    QPointF startPoint;
    QPointF endPoint;

    QLinearGradient toGradient(const QRectF& rect, ColorScheme scheme) const;
    bool operator==(const LinearGradientSpec&) const = default;
};

// Centred on the area; radii in points.
struct RadialGradientSpec {
    QList<ThemeColor> colors;
    double startRadius = 0;
    double endRadius = 0;

    QRadialGradient toGradient(const QRectF& rect, ColorScheme scheme) const;
    bool operator==(const RadialGradientSpec&) const = default;
};

// A 3-by-3 mesh: vertex colours row by row from the top over the unit square,
// smoothly interpolated, over a clear background. The vertices may move off
// the regular grid (the outer ones along their edges); the cells then warp to
// follow them, so a vertex's colour sits exactly at its point.
struct MeshGradientSpec {
    std::array<QPointF, 9> points;
    std::array<ThemeColor, 9> colors;

    // The mesh drawn into an image of `size` pixels.
    QImage render(QSize size, ColorScheme scheme) const;
    // The colour at a unit point.
    QColor colorAt(QPointF unit, ColorScheme scheme) const;
    bool operator==(const MeshGradientSpec&) const = default;
};

} // namespace PeloxComponents
