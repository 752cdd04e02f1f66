/*
 * Paints symbols and pictures into given boxes. A glyph holds a symbol name or an image, and paint
 * fits either into its box, tinting the image first when asked. The thumbnail functions build on
 * each other: a group places and turns its tiles, each tile clips and outlines its picture, and
 * the picture is scaled to cover the tile.
 */
#include "PeloxPatternKit/PatternGlyph.h"

#include "PeloxPatternKit/Data/ThumbnailLayout.h"
#include "platform/Symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxPatternKit {

namespace {

// A soft drop shadow under a rounded tile, black at 8 % and a little down,
// painted as a few widening translucent layers. A widget cannot paint past its
// bounds, so the shadow spreads only into the group's padding (a tenth of the
// side) instead of the wide blur that would end in a visible edge.
void paintTileShadow(QPainter& painter, const QRectF& tile, double radius) {
    painter.save();
    painter.setPen(Qt::NoPen);
    constexpr int layers = 4;
    const double reach = tile.width() * 0.08;
    for (int layer = layers; layer >= 1; --layer) {
        // For a tile 50 wide the reach is 4 and the layers spread by 4, 3, 2 and 1, the widest
        // first. Each has alpha 5 (5.1 rounded), so where all four overlap they add up to about 20
        // of 255, close to 8 %.
        const double spread = reach * layer / layers;
        painter.setBrush(QColor(0, 0, 0, static_cast<int>(std::lround(255 * 0.08 / layers))));
        painter.drawRoundedRect(tile.translated(0, reach / 2).adjusted(-spread, -spread, spread, spread), radius + spread,
                                radius + spread);
    }
    painter.restore();
}

} // namespace

PatternGlyph PatternGlyph::symbol(QString name) {
    PatternGlyph glyph;
    glyph.m_symbol = std::move(name);
    return glyph;
}

PatternGlyph PatternGlyph::image(QImage image) {
    PatternGlyph glyph;
    glyph.m_image = std::move(image);
    return glyph;
}

void PatternGlyph::paint(QPainter& painter, const QRectF& box, const QColor& colour, Rendering rendering,
                         qreal devicePixelRatio) const {
    if (isSymbol()) {
        // The symbol is asked for at a whole number of points, so the shorter side is rounded and
        // the square centred again: a box of 20.4 by 30 gives a side of 20.
        const int side = static_cast<int>(std::lround(std::min(box.width(), box.height())));
        const QRectF square(box.center().x() - side / 2.0, box.center().y() - side / 2.0, side, side);
        painter.drawPixmap(square.topLeft(), Symbols::pixmap(m_symbol, side, colour, devicePixelRatio));
        return;
    }
    if (m_image.isNull()) {
        return;
    }
    QSizeF size = m_image.size();
    size.scale(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                        size.height());
    if (rendering == Rendering::original) {
        painter.drawImage(target, m_image);
        return;
    }
    // A template keeps only the image's shape (its alpha) and fills it with the colour.
    QImage tinted(QSize(std::max(1, static_cast<int>(std::ceil(target.width() * devicePixelRatio))),
                        std::max(1, static_cast<int>(std::ceil(target.height() * devicePixelRatio)))),
                  QImage::Format_ARGB32_Premultiplied);
    // The buffer is sized in device pixels, rounded up and at least 1 each way: a width of 20.5 at
    // ratio 2 gives 41. It is cleared because a new QImage holds undefined pixels.
    tinted.fill(Qt::transparent);
    {
        QPainter tint(&tinted);
        tint.setRenderHint(QPainter::SmoothPixmapTransform);
        tint.drawImage(QRectF(QPointF(0, 0), tinted.size()), m_image);
        // SourceIn keeps the alpha already painted and replaces its colour, so transparent parts
        // stay transparent.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(tinted.rect(), colour);
    }
    tinted.setDevicePixelRatio(devicePixelRatio);
    painter.drawImage(target, tinted);
}

void paintFilledImage(QPainter& painter, const QImage& image, const QRectF& box) {
    if (image.isNull()) {
        return;
    }
    QSizeF size = image.size();
    // Expanding covers the box and the clip cuts the excess: a 400 by 200 picture in a 100 by 100
    // box becomes 200 by 100, losing 50 on each side.
    size.scale(box.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                        size.height());
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

void paintPictureTile(QPainter& painter, const QImage& image, const QRectF& box, double radius, const QColor& outline) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.setClipPath(shape, Qt::IntersectClip);
    paintFilledImage(painter, image, box);
    painter.restore();
    if (outline.isValid()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(outline, 2));
        painter.setBrush(Qt::NoBrush);
        const double inner = std::max(0.0, radius - 1);
        // The pen is centred on its path, so insetting by half its width keeps the 2 points inside
        // the box; the corner radius shrinks by the same 1, from 12 to 11, say.
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), inner, inner);
        painter.restore();
    }
}

void paintThumbnailGroup(QPainter& painter, const ThumbnailGroupLayout& layout, const QRectF& bounds,
                         const QList<QImage>& pictures, double radius, const QColor& outline, bool withShadow) {
    const QPointF origin(bounds.center().x() - layout.span / 2, bounds.center().y() - layout.height / 2);
    for (const ThumbnailTile& tile : layout.tiles) {
        // A layout with more tiles than pictures leaves the extra slots empty; the others keep
        // their places.
        if (tile.index >= pictures.size()) {
            continue;
        }
        const QRectF box(origin.x() + tile.x, origin.y(), tile.box, tile.box);
        const QRectF local(-tile.side / 2, -tile.side / 2, tile.side, tile.side);
        painter.save();
        painter.translate(box.center());
        painter.rotate(tile.rotationDegrees);
        if (withShadow) {
            paintTileShadow(painter, local, radius);
        }
        paintPictureTile(painter, pictures.at(tile.index), local, radius, outline);
        painter.restore();
    }
}

QSize thumbnailGroupSize(const ThumbnailGroupLayout& layout) {
    return QSizeF(layout.span + 2 * layout.padding, layout.height + 2 * layout.padding).toSize();
}

} // namespace PeloxPatternKit
