/*
 * Draws a set of parallel lines across the plot, with optional labels. draw() turns the visible
 * positions into pixels and line segments, then either strokes the segments or has
 * drawThroughTile() fill the plot from the pixels, and adds the labels last so they lie on top.
 * The pixel list is rebuilt by each draw that gets past its first checks, so drawThroughTile()
 * relies on draw() having just run that step. Labels belong to positions by index.
 */
#include "ChartKit/Plot/RulePlottable.h"

#include "ChartKit/Math/ValueRange.h"
#include "ChartKit/Plot/PlotGeometry.h"

#include <algorithm>
#include <cmath>

namespace ChartKit {

RulePlottable::RulePlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, bool atKeys)
    : PlainPlottable(keyAxis, valueAxis), m_atKeys(atKeys) {}

void RulePlottable::setRules(std::vector<double> positions, QStringList labels) {
    m_positions = std::move(positions);
    m_labels = std::move(labels);
}

void RulePlottable::setLabelStyle(const QFont& font, const QColor& color) {
    m_labelFont = font;
    m_labelColor = color;
}

QCPRange RulePlottable::getKeyRange(bool& foundRange, QCP::SignDomain) const {
    // Rules at keys mark moments inside the data; they never widen the key axis.
    foundRange = false;
    return {};
}

QCPRange RulePlottable::getValueRange(bool& foundRange, QCP::SignDomain, const QCPRange&) const {
    // Rules at values do widen the value axis, so a price line outside the data can still be in
    // view; rules at keys report nothing here either.
    const auto range = m_atKeys ? std::nullopt : finiteRange(m_positions);
    foundRange = range.has_value();
    return range ? QCPRange(range->lower, range->upper) : QCPRange();
}

void RulePlottable::draw(QCPPainter* painter) {
    const QCPAxis* keys = keyAxis();
    const QCPAxis* values = valueAxis();
    if (keys == nullptr || values == nullptr || m_positions.empty()) {
        return;
    }
    // The position is measured on `across`, and the line runs the full visible length of `along`.
    const QCPAxis& across = m_atKeys ? *keys : *values;
    const QCPAxis& along = m_atKeys ? *values : *keys;
    const QCPRange visible = across.range();
    const double start = along.coordToPixel(along.range().lower);
    const double end = along.coordToPixel(along.range().upper);

    m_pixels.clear();
    m_lines.clear();
    for (const double position : m_positions) {
        // Both ends of the range count as visible; a NaN position fails the comparison and is
        // skipped.
        if (!visible.contains(position)) {
            continue;
        }
        const double pixel = across.coordToPixel(position);
        m_pixels.append(pixel);
        m_lines.append(m_atKeys ? QLineF(plotPoint(*keys, pixel, start), plotPoint(*keys, pixel, end))
                                : QLineF(plotPoint(*keys, start, pixel), plotPoint(*keys, end, pixel)));
    }
    // Must come before the test below, which picks the way of drawing from the hint set here.
    applyDefaultAntialiasingHint(painter);
    if (painter->modes().testFlag(QCPPainter::pmVectorized) || painter->testRenderHint(QPainter::Antialiasing)) {
        painter->setPen(mPen);
        painter->drawLines(m_lines);
    } else {
        drawThroughTile(painter, across.orientation() == Qt::Horizontal);
    }
    drawLabels(painter, across);
}

void RulePlottable::drawThroughTile(QCPPainter* painter, bool vertical) {
    const QRectF area = clipRect();
    // The tile is filled with the pen's colour and not stroked, so a pen style of none has to be
    // caught here.
    if (area.isEmpty() || m_pixels.isEmpty() || mPen.style() == Qt::NoPen) {
        return;
    }
    // A pen of width 0 still draws one pixel wide, so it is treated as 1.
    const double width = std::max(mPen.widthF(), 1.0);
    // The dash pattern in pixels; a solid rule is one long dash.
    QVector<qreal> pattern;
    if (mPen.style() != Qt::SolidLine) {
        for (const qreal length : mPen.dashPattern()) {
            // Qt gives dashes in pen widths: 3 and 2 on a pen 2 wide become 6 and 4 pixels, a
            // period of 10. No dash or gap falls below one pixel.
            pattern.append(std::max(length * width, 1.0));
        }
    }
    if (pattern.size() < 2) {
        pattern = {1, 0};
    }
    double period = 0;
    for (const qreal length : pattern) {
        period += length;
    }

    const double ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    // The tile spans the whole plot across the rules and one period along them, so it repeats only
    // in the direction of the dashes.
    const QSizeF logical = vertical ? QSizeF(area.width(), period) : QSizeF(period, area.height());
    // In device pixels: a plot 800 wide with a period of 10 at a ratio of 1.5 needs 1200 by 15.
    const QSize size(static_cast<int>(std::ceil(logical.width() * ratio)),
                     static_cast<int>(std::ceil(logical.height() * ratio)));
    if (m_tile.size() != size) {
        m_tile = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }
    // Lets the tile be painted in logical pixels. A new image starts at a ratio of 1, and the
    // ratio can change while the size stays the same.
    m_tile.setDevicePixelRatio(ratio);
    // Clears both the last draw's rules and the undefined content of a new image.
    m_tile.fill(Qt::transparent);
    {
        QPainter tile(&m_tile);
        const QColor color = mPen.color();
        for (const double pixel : std::as_const(m_pixels)) {
            // Centres the rule on its pixel, counted from the plot's edge: pixel 150 in a plot
            // starting at 50, with a width of 2, covers 99 to 101.
            const double offset = (vertical ? pixel - area.left() : pixel - area.top()) - width / 2;
            double position = 0;
            for (qsizetype index = 0; index < pattern.size(); ++index) {
                // Even entries are dashes and odd ones gaps; with 6 and 4, pixels 0 to 6 are
                // filled and 6 to 10 stay clear.
                if (index % 2 == 0 && pattern[index] > 0) {
                    tile.fillRect(vertical ? QRectF(offset, position, width, pattern[index])
                                           : QRectF(position, offset, pattern[index], width),
                                  color);
                }
                position += pattern[index];
            }
        }
    }
    const QPointF origin = painter->brushOrigin();
    // The tile's offsets count from the plot's corner, so the brush has to start there or every
    // rule would be shifted.
    painter->setBrushOrigin(area.topLeft());
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(m_tile));
    painter->drawRect(area);
    painter->setBrushOrigin(origin);
}

void RulePlottable::drawLabels(QCPPainter* painter, const QCPAxis& across) const {
    if (m_labels.isEmpty()) {
        return;
    }
    painter->setFont(m_labelFont);
    painter->setPen(m_labelColor);
    const QFontMetricsF metrics(m_labelFont);
    const QRect plotArea = clipRect();
    const QCPRange visible = across.range();
    // Stops at the shorter list, so surplus labels or positions are ignored. It walks all
    // positions and not m_pixels, where skipped rules would break the match with the labels.
    for (std::size_t index = 0; index < m_positions.size() && index < static_cast<std::size_t>(m_labels.size());
         ++index) {
        const QString& label = m_labels[static_cast<qsizetype>(index)];
        if (label.isEmpty() || !visible.contains(m_positions[index])) {
            continue;
        }
        const double pixel = across.coordToPixel(m_positions[index]);
        // Labels are plain text; nothing in them is read as markup.
        const QPointF anchor = across.orientation() == Qt::Vertical
                                   ? QPointF(plotArea.left() + 4, pixel - metrics.descent() - 2)
                                   : QPointF(pixel + 4, plotArea.top() + metrics.ascent() + 2);
        painter->drawText(anchor, label);
    }
}

void RulePlottable::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    painter->setPen(mPen);
    painter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
}

} // namespace ChartKit

#include "moc_RulePlottable.cpp"
