/*
 * Draws laid-out bar segments as rectangles on a pair of plot axes and reports the key and value
 * extents they cover. The setters only store their data and ask for no repaint. A paint first
 * sorts the visible bars into one batch of pixel rectangles per colour, then fills batch after
 * batch, and writes the end labels last. Bars are placed by their segments alone, so stacking and
 * grouping must be settled before setBars.
 */
#include "ChartKit/Plot/BarPlottable.h"

#include <QFontMetricsF>

#include "ChartKit/Plot/PlotGeometry.h"

#include <algorithm>

namespace ChartKit {

void BarPlottable::setBars(std::vector<Bar> bars) {
    m_bars = std::move(bars);
}

void BarPlottable::setColors(QList<QColor> colors) {
    m_colors = std::move(colors);
}

// Covers whole bands rather than centres, so an axis fitted to it takes in the outer bands in
// full: a bar at 0 with width 0.8 gives -0.4 to 0.4.
QCPRange BarPlottable::getKeyRange(bool& foundRange, QCP::SignDomain) const {
    QCPRange range;
    foundRange = false;
    for (const Bar& bar : m_bars) {
        const QCPRange band(bar.segment.keyCentre - bar.segment.keyWidth / 2,
                            bar.segment.keyCentre + bar.segment.keyWidth / 2);
        range = foundRange ? QCPRange(std::min(range.lower, band.lower), std::max(range.upper, band.upper)) : band;
        foundRange = true;
    }
    return range;
}

QCPRange BarPlottable::getValueRange(bool& foundRange, QCP::SignDomain, const QCPRange& inKeyRange) const {
    // A default-constructed range stands for no restriction; otherwise a bar counts when its
    // centre lies inside, even if part of its band is outside.
    const bool restricted = inKeyRange != QCPRange();
    QCPRange range;
    foundRange = false;
    for (const Bar& bar : m_bars) {
        if (restricted && !inKeyRange.contains(bar.segment.keyCentre)) {
            continue;
        }
        const QCPRange span(std::min(bar.segment.from, bar.segment.to), std::max(bar.segment.from, bar.segment.to));
        range = foundRange ? QCPRange(std::min(range.lower, span.lower), std::max(range.upper, span.upper)) : span;
        foundRange = true;
    }
    return range;
}

void BarPlottable::draw(QCPPainter* painter) {
    const QCPAxis* keys = keyAxis();
    const QCPAxis* values = valueAxis();
    if (keys == nullptr || values == nullptr || m_bars.empty() || m_colors.isEmpty()) {
        return;
    }
    m_batches.resize(static_cast<std::size_t>(m_colors.size()));
    // The member still holds the rectangles of the previous paint, which would otherwise be drawn
    // again.
    for (auto& batch : m_batches) {
        batch.clear();
    }
    const QCPRange range = keys->range();
    for (const Bar& bar : m_bars) {
        const BarSegment& segment = bar.segment;
        if (segment.keyCentre + segment.keyWidth / 2 < range.lower ||
            segment.keyCentre - segment.keyWidth / 2 > range.upper) {
            continue;
        }
        double low = keys->coordToPixel(segment.keyCentre - segment.keyWidth / 2);
        double high = keys->coordToPixel(segment.keyCentre + segment.keyWidth / 2);
        // The fixed width is applied in pixels around the centre, so it stays the same whatever
        // the zoom.
        if (m_pixelWidth) {
            const double centre = keys->coordToPixel(segment.keyCentre);
            low = centre - *m_pixelWidth / 2;
            high = centre + *m_pixelWidth / 2;
        }
        // An index outside the palette falls back to the first colour, which exists because an
        // empty palette returned early.
        const auto colour = static_cast<std::size_t>(
            bar.colorIndex >= 0 && bar.colorIndex < m_colors.size() ? bar.colorIndex : 0);
        m_batches[colour].append(
            plotRect(*keys, low, high, values->coordToPixel(segment.from), values->coordToPixel(segment.to)));
    }
    const auto drawEndLabels = [&] {
        // Beside the end of a horizontal bar, centred on its band; over the
        // top of a vertical one.
        const double gap = 4;
        painter->setFont(m_endLabelFont);
        painter->setPen(m_endLabelColor);
        const QFontMetricsF metrics(m_endLabelFont);
        const bool horizontalBars = keys->orientation() == Qt::Vertical;
        for (const Bar& bar : m_bars) {
            if (bar.endLabel.isEmpty()) {
                continue;
            }
            const double centre = keys->coordToPixel(bar.segment.keyCentre);
            const double end = values->coordToPixel(bar.segment.to);
            const double width = metrics.horizontalAdvance(bar.endLabel);
            const QRectF box = horizontalBars
                                   ? QRectF(end + gap, centre - metrics.height() / 2, width + 1, metrics.height())
                                   : QRectF(centre - width / 2, end - gap - metrics.height(), width + 1, metrics.height());
            painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, bar.endLabel);
        }
    };

    applyDefaultAntialiasingHint(painter);
    painter->setPen(Qt::NoPen);
    // Batches go by colour index, so where bars overlap the higher index lies on top, whatever
    // their order in the series.
    for (std::size_t colour = 0; colour < m_batches.size(); ++colour) {
        if (m_batches[colour].isEmpty()) {
            continue;
        }
        painter->setBrush(m_colors[static_cast<qsizetype>(colour)]);
        if (m_cornerRadius > 0) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            for (const QRectF& rect : m_batches[colour]) {
                // Half the shorter side is the limit: a bar 6 pixels wide and 40 high with a
                // radius of 5 is drawn with 3.
                const double radius = std::min({m_cornerRadius, rect.width() / 2, rect.height() / 2});
                painter->drawRoundedRect(rect, radius, radius);
            }
        } else {
            painter->drawRects(m_batches[colour]);
        }
    }
    // Comes after the fills so that no bar of this series covers a label.
    drawEndLabels();
}

void BarPlottable::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    if (m_colors.isEmpty()) {
        return;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_colors.front());
    // Trims a fifth off the left and the right, so a box 20 wide gets a swatch of 12.
    painter->drawRect(rect.adjusted(rect.width() * 0.2, 0, -rect.width() * 0.2, 0));
}

} // namespace ChartKit

#include "moc_BarPlottable.cpp"
