/*
 * Draws bubbles sized by an area in square pixels and reports the extents of their keys and
 * values. Without an outline, draw groups the visible bubbles by colour and rounded size and
 * paints each group through a sprite kept in m_sprites; with an outline, or when a sprite's draw
 * returns false, drawShapes paints ellipses one by one. Both paths skip non-finite positions and
 * apply the same size limits.
 */
#include "ChartKit/Plot/BubblePlottable.h"

#include "ChartKit/Plot/PlotGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ChartKit {

namespace {

// Shared by both range queries, with `read` picking the coordinate. Extents cover centres only, as
// the radii are in pixels and not in axis units. A null list or no finite bubble leaves foundRange
// false.
template <typename Read>
QCPRange bubbleExtent(const std::vector<Bubble>* bubbles, bool& foundRange, Read read) {
    QCPRange range;
    foundRange = false;
    if (bubbles == nullptr) return range;
    for (const Bubble& bubble : *bubbles) {
        if (!std::isfinite(bubble.key) || !std::isfinite(bubble.value)) continue;
        const double at = read(bubble);
        range = foundRange ? QCPRange(std::min(range.lower, at), std::max(range.upper, at)) : QCPRange(at, at);
        foundRange = true;
    }
    return range;
}

} // namespace

QCPRange BubblePlottable::getKeyRange(bool& foundRange, QCP::SignDomain) const {
    return bubbleExtent(m_bubbles, foundRange, [](const Bubble& b) { return b.key; });
}

// The key range is ignored, so the result covers the whole series.
QCPRange BubblePlottable::getValueRange(bool& foundRange, QCP::SignDomain, const QCPRange&) const {
    return bubbleExtent(m_bubbles, foundRange, [](const Bubble& b) { return b.value; });
}

void BubblePlottable::draw(QCPPainter* painter) {
    const QCPAxis* keys = keyAxis();
    const QCPAxis* values = valueAxis();
    if (keys == nullptr || values == nullptr || m_bubbles == nullptr || m_colors.isEmpty()) return;
    if (m_outline) {
        drawShapes(painter);
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRectF clip = clipRect();
    const auto count = static_cast<int>(m_colors.size());
    // Half-pixel diameters per colour, in the order first met.
    std::map<std::pair<int, int>, QVector<QPointF>> groups;
    for (const Bubble& bubble : *m_bubbles) {
        if (!std::isfinite(bubble.key) || !std::isfinite(bubble.value)) continue;
        const QPointF centre = plotPoint(*keys, keys->coordToPixel(bubble.key), values->coordToPixel(bubble.value));
        const double area = std::isfinite(bubble.area) ? std::max(bubble.area, m_minimumArea) : m_minimumArea;
        // The diameter of a disc of that area, at most 400 pixels: an area of 314 gives about 20.
        const double diameter = std::min(2 * std::sqrt(area / std::numbers::pi), 400.0);
        if (!clip.adjusted(-diameter, -diameter, diameter, diameter).contains(centre)) continue;
        // Wraps the index into the palette, negative ones too: with 3 colours, -1 becomes 2 and 4
        // becomes 1.
        const int colour = ((bubble.colorIndex % count) + count) % count;
        // Rounding to half pixels lets nearly equal sizes share a sprite: a diameter of 10.3 gives
        // the key 21 and is drawn at 10.5.
        groups[{colour, static_cast<int>(std::lround(diameter * 2))}].append(centre);
    }
    for (const auto& [key, points] : groups) {
        const QCPScatterStyle style(QCPScatterStyle::ssDisc, m_colors[key.first], key.second / 2.0);
        if (!m_sprites[key].draw(*painter, points, style, QPen(Qt::NoPen))) {
            drawShapes(painter);
            return;
        }
    }
}

// Call it only after draw has checked the axes, the bubbles and the palette; an empty palette
// would make the modulo divide by zero.
void BubblePlottable::drawShapes(QCPPainter* painter) {
    const QCPAxis* keys = keyAxis();
    const QCPAxis* values = valueAxis();
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (m_outline) {
        painter->setPen(QPen(*m_outline, 0.75));
    } else {
        painter->setPen(Qt::NoPen);
    }
    const QRectF clip = clipRect();
    int current = -1;
    const auto count = static_cast<int>(m_colors.size());
    for (const Bubble& bubble : *m_bubbles) {
        if (!std::isfinite(bubble.key) || !std::isfinite(bubble.value)) continue;
        const QPointF centre =
            plotPoint(*keys, keys->coordToPixel(bubble.key), values->coordToPixel(bubble.value));
        const double area = std::isfinite(bubble.area) ? std::max(bubble.area, m_minimumArea) : m_minimumArea;
        const double radius = std::min(std::sqrt(area / std::numbers::pi), 200.0);
        // Widening the clip by the radius keeps bubbles whose centre is outside but whose edge
        // still shows.
        if (!clip.adjusted(-radius, -radius, radius, radius).contains(centre)) continue;
        const int colour = ((bubble.colorIndex % count) + count) % count;
        // The brush is set only when the colour changes; bubbles keep their input order, so later
        // ones lie on top.
        if (colour != current) {
            painter->setBrush(m_colors[colour]);
            current = colour;
        }
        painter->drawEllipse(centre, radius, radius);
    }
}

void BubblePlottable::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    if (m_colors.isEmpty()) return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_colors.front());
    const double radius = std::min(rect.width(), rect.height()) / 3;
    painter->drawEllipse(rect.center(), radius, radius);
}

} // namespace ChartKit

#include "moc_BubblePlottable.cpp"
