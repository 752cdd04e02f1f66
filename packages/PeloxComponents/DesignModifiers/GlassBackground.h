// A background in a shape, drawn around a widget's content in three steps:
// paintBehind() before the content, clipPath() for the content, paintOver()
// after it. Exactly one case applies, tested in this order:
//   solid    the background colour is not clear: the shape filled with it,
//            then the border; no glass, no shadow
//   glass    clear background and usesGlassEffect: a translucent material in
//            the shape (the regular or, when interactive, denser variant);
//            no border, no shadow
//   clipped  clear background without glass: a drop shadow of the shape, the
//            content clipped to it, then the border
// The border is a 1-point line centred on the outline, drawn when a border
// colour is given and is not clear.
#pragma once

#include "PeloxComponents/Theme/ColorScheme.h"
#include "PeloxComponents/Theme/ThemeMetrics.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;

namespace PeloxComponents {

struct GlassShape {
    enum class Kind { rect, capsule, circle };

    Kind kind = Kind::rect;
    double cornerRadius = 0;

    static GlassShape rect(double cornerRadius) { return {Kind::rect, cornerRadius}; }
    static GlassShape capsule() { return {Kind::capsule, 0}; }
    static GlassShape circle() { return {Kind::circle, 0}; }

    // The outline in `frame`: a rounded rectangle, a capsule, or the circle
    // inscribed in the frame and centred in it.
    QPainterPath path(const QRectF& frame) const;
    bool operator==(const GlassShape&) const = default;
};

struct GlassBackground {
    enum class Case { solid, glass, clipped };

    bool usesGlassEffect = false;
    bool isInteractive = false;
    GlassShape shape;
    QColor backgroundColor = Qt::transparent;
    std::optional<QColor> borderColor;
    QColor shadowColor = Qt::transparent;
    double shadowRadius = 0;
    QSizeF shadowOffset;

    Case paintCase() const;
    bool drawsBorder() const;

    void paintBehind(QPainter& painter, const QRectF& frame, ColorScheme scheme) const;
    // The clip for the content: the shape in the clipped case, none otherwise.
    std::optional<QPainterPath> clipPath(const QRectF& frame) const;
    void paintOver(QPainter& painter, const QRectF& frame) const;
};

// The translucent material that stands in for the platform glass, laid over
// whatever is behind it (more opaque when the surface is interactive).
QColor glassMaterial(ColorScheme scheme, bool interactive);

// Draws the blurred silhouette of `path` in `shadow`'s colour, offset by its
// offset: a drop shadow for shapes drawn with a painter.
void paintShadow(QPainter& painter, const QPainterPath& path, const QColor& color, double radius, QPointF offset);
inline void paintShadow(QPainter& painter, const QPainterPath& path, const ThemeShadow& shadow, ColorScheme scheme) {
    paintShadow(painter, path, shadow.color.resolved(scheme), shadow.radius, shadow.offset);
}

} // namespace PeloxComponents
