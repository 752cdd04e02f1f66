// Scatter markers drawn on screen from sprites: each marker of one style is
// the same antialiased shape, so it is drawn once into a small image per
// quarter-pixel offset (sixteen at most) and copied to every point, instead of
// being filled as a path hundreds of times per replot. A point lands within an
// eighth of a pixel of where the shape itself would; the sprites are drawn
// with QCustomPlot's own shape code and are made again when the style, the
// antialiasing or the painter's scale changes.
//
// Only a raster painter that translates or scales uniformly uses sprites;
// vector output (PDF, SVG, pictures) and rotated painters draw the shapes, and
// so do the shapes a sprite cannot stand for (pixmaps, custom paths).
#pragma once

#include <QBrush>
#include <QImage>
#include <QPen>

#include <qcustomplot.h>

#include <array>
#include <optional>

namespace ChartKit {

class MarkerSprites {
public:
    // Draws `style` at every point of `scatters` (the painter's coordinates,
    // with the painter's antialiasing and modes; `graphPen` is the pen of a
    // style without its own, as QCPScatterStyle::applyTo takes it) and returns
    // true, or returns false without drawing when this painter or style needs
    // the shapes themselves.
    bool draw(QCPPainter& painter, const QVector<QPointF>& scatters, const QCPScatterStyle& style,
              const QPen& graphPen);

private:
    struct Look {
        QCPScatterStyle::ScatterShape shape = QCPScatterStyle::ssNone;
        double size = 0;
        QPen pen;
        QBrush brush;
        bool antialiased = false;
        double scale = 1;
        double ratio = 1;
        bool operator==(const Look& other) const;
    };

    const QImage& sprite(int phaseX, int phaseY, const QCPScatterStyle& style, QCPPainter::PainterModes modes);

    std::optional<Look> m_look;
    // Half the sprite's side in device pixels: the shape's centre lies there
    // (plus the offset) in every sprite.
    int m_half = 0;
    std::array<QImage, 16> m_sprites;
};

} // namespace ChartKit
