/*
 * Stamps markers onto a raster painter from a small cache of images. Each draw compares the
 * current look with the cached one and empties the cache if they differ; then every point is
 * mapped to device pixels, split into a whole pixel and a quarter step, and served by the image
 * for that step, which is painted on first use. The look must be stored before an image is
 * requested, since the images are painted from it.
 */
#include "ChartKit/Plot/MarkerSprites.h"

#include <QPaintEngine>

#include <cmath>

namespace ChartKit {

namespace {

// Offsets in quarters of a pixel.
constexpr int phases = 4;

// Pixmaps and custom paths are not part of Look, so a change in them would not empty the cache.
bool drawsAsSprite(QCPScatterStyle::ScatterShape shape) {
    switch (shape) {
    case QCPScatterStyle::ssNone:
    case QCPScatterStyle::ssPixmap:
    case QCPScatterStyle::ssCustom:
        return false;
    default:
        return true;
    }
}

} // namespace

// A field added to Look has to be compared here too, or stale sprites stay in use when it changes.
// Doubles are compared exactly: a needless rebuild costs only time.
bool MarkerSprites::Look::operator==(const Look& other) const {
    return shape == other.shape && size == other.size && pen == other.pen && brush == other.brush &&
           antialiased == other.antialiased && scale == other.scale && ratio == other.ratio;
}

bool MarkerSprites::draw(QCPPainter& painter, const QVector<QPointF>& scatters, const QCPScatterStyle& style,
                         const QPen& graphPen) {
    const QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || painter.modes().testFlag(QCPPainter::pmVectorized) ||
        !drawsAsSprite(style.shape())) {
        return false;
    }
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m11() != device.m22()) {
        return false;
    }
    const double ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const Look look{style.shape(),           style.size(), style.isPenDefined() ? style.pen() : graphPen, style.brush(),
                    painter.antialiasing(), device.m11(), ratio};
    if (!m_look || !(*m_look == look)) {
        m_look = look;
        // A null image marks a sprite not painted yet, so this only empties the slots and sprite()
        // refills those it needs.
        for (QImage& sprite : m_sprites) {
            sprite = QImage();
        }
        // The shape reaches half its size from the centre, the pen half its
        // width beyond, and antialiasing a pixel more.
        const double penWidth = look.pen.style() == Qt::NoPen ? 0 : std::max(1.0, look.pen.widthF());
        // Size 6 with a pen 1 wide at scale 2 gives 7, plus 2 is 9, so the sprite is 19 pixels
        // across. The margin of 2 also takes up the offset of up to three quarters of a pixel.
        m_half = static_cast<int>(std::ceil((look.size / 2 + penWidth / 2) * look.scale)) + 2;
    }
    painter.save();
    // Sprites are copied in device pixels: without the world transform, only
    // the device's pixel ratio may scale.
    painter.setWorldTransform(QTransform());
    const QTransform plain = painter.deviceTransform();
    if (plain.type() > QTransform::TxScale || plain.m11() != ratio || plain.m22() != ratio) {
        // The painter goes back as it came, since the caller will draw the shapes with it.
        painter.restore();
        return false;
    }
    for (const QPointF& scatter : scatters) {
        const QPointF at = device.map(scatter);
        if (!std::isfinite(at.x()) || !std::isfinite(at.y())) {
            continue;
        }
        // 10.3 becomes pixel 10 and step 1, while 10.9 rounds to step 4, which is step 0 of pixel
        // 11. Rounding down keeps the fraction positive below zero: -0.3 is pixel -1 and step 3.
        double wholeX = std::floor(at.x());
        double wholeY = std::floor(at.y());
        int phaseX = static_cast<int>(std::lround((at.x() - wholeX) * phases));
        int phaseY = static_cast<int>(std::lround((at.y() - wholeY) * phases));
        if (phaseX == phases) {
            phaseX = 0;
            wholeX += 1;
        }
        if (phaseY == phases) {
            phaseY = 0;
            wholeY += 1;
        }
        const QImage& image = sprite(phaseX, phaseY, style, painter.modes());
        // Dividing by the ratio undoes the scaling the painter still applies, so the sprite lands
        // on whole device pixels and is not resampled.
        painter.drawImage(QPointF((wholeX - m_half) / ratio, (wholeY - m_half) / ratio), image);
    }
    painter.restore();
    return true;
}

const QImage& MarkerSprites::sprite(int phaseX, int phaseY, const QCPScatterStyle& style,
                                    QCPPainter::PainterModes modes) {
    // Four steps across for each step down: phaseX 3 and phaseY 2 use slot 11.
    QImage& sprite = m_sprites[static_cast<std::size_t>(phaseY * phases + phaseX)];
    if (!sprite.isNull()) {
        return sprite;
    }
    sprite = QImage(2 * m_half + 1, 2 * m_half + 1, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    {
        QCPPainter shape(&sprite);
        shape.setModes(modes);
        shape.setAntialiasing(m_look->antialiased);
        // QCPPainter moves antialiased drawing by half a pixel; the points
        // come from the graph's painter with that move already in them, so
        // the sprite's painter starts from no transform at all.
        shape.setTransform(QTransform());
        // The shift comes before the scale, so it counts in device pixels: with a half side of 9
        // and step 1 the centre lies at 9.25.
        shape.translate(m_half + static_cast<double>(phaseX) / phases, m_half + static_cast<double>(phaseY) / phases);
        shape.scale(m_look->scale, m_look->scale);
        shape.setPen(m_look->pen);
        shape.setBrush(m_look->brush);
        style.drawShape(&shape, 0, 0);
    }
    // Set only after painting, because a painter opened on an image with a ratio would scale the
    // shape by it a second time.
    sprite.setDevicePixelRatio(m_look->ratio);
    return sprite;
}

} // namespace ChartKit
