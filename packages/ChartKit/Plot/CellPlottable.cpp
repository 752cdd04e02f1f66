/*
 * Paints cells as filled rectangles whose colour depends on their amount relative to the largest
 * one, and reports the extent they cover. Drawing takes two passes: the first finds the largest
 * amount, the second places and colours each cell. The cells are read through a pointer to a
 * vector held elsewhere, which must stay alive while this item can be drawn or asked for its
 * range.
 */
#include "ChartKit/Plot/CellPlottable.h"

#include "ChartKit/Math/CellScale.h"
#include "ChartKit/Plot/PlotGeometry.h"

#include <algorithm>
#include <cmath>

namespace ChartKit {

namespace {

// Only the edges are tested. The amount plays no part, so it never removes a cell from the ranges
// or the drawing.
bool cellIsFinite(const Cell& cell) {
    return std::isfinite(cell.keyFrom) && std::isfinite(cell.keyTo) && std::isfinite(cell.valueFrom) &&
           std::isfinite(cell.valueTo);
}

} // namespace

// Going from 0.2 to 0.6 at position 0.5 gives 0.4. The position is not clamped here, so the caller
// has to keep it within 0 to 1.
QColor blendCellColor(const QColor& low, const QColor& high, double position) {
    const auto mix = [position](float from, float to) { return from + (to - from) * static_cast<float>(position); };
    return QColor::fromRgbF(mix(low.redF(), high.redF()), mix(low.greenF(), high.greenF()),
                            mix(low.blueF(), high.blueF()), mix(low.alphaF(), high.alphaF()));
}

QCPRange CellPlottable::getKeyRange(bool& foundRange, QCP::SignDomain) const {
    QCPRange range;
    foundRange = false;
    if (m_cells == nullptr) return range;
    for (const Cell& cell : *m_cells) {
        if (!cellIsFinite(cell)) continue;
        // The two ends may come in either order: from 5 to 2 counts as 2 to 5.
        const QCPRange span(std::min(cell.keyFrom, cell.keyTo), std::max(cell.keyFrom, cell.keyTo));
        range = foundRange ? QCPRange(std::min(range.lower, span.lower), std::max(range.upper, span.upper)) : span;
        foundRange = true;
    }
    return range;
}

QCPRange CellPlottable::getValueRange(bool& foundRange, QCP::SignDomain, const QCPRange&) const {
    QCPRange range;
    foundRange = false;
    // Cells that span the value axis take their height from its range, so they report none of
    // their own.
    if (m_cells == nullptr || m_spansValueAxis) return range;
    for (const Cell& cell : *m_cells) {
        if (!cellIsFinite(cell)) continue;
        const QCPRange span(std::min(cell.valueFrom, cell.valueTo), std::max(cell.valueFrom, cell.valueTo));
        range = foundRange ? QCPRange(std::min(range.lower, span.lower), std::max(range.upper, span.upper)) : span;
        foundRange = true;
    }
    return range;
}

void CellPlottable::draw(QCPPainter* painter) {
    const QCPAxis* keys = keyAxis();
    const QCPAxis* values = valueAxis();
    if (keys == nullptr || values == nullptr || m_cells == nullptr || m_cells->empty()) return;
    // The scale takes in cells outside the visible range too, so colours hold still while the plot
    // is panned. An infinite amount is left out because it would become the largest.
    double largest = 0;
    for (const Cell& cell : *m_cells) {
        if (std::isfinite(cell.amount)) largest = std::max(largest, cell.amount);
    }
    // A fill of 0.8 gives 0.1, so a cell 50 pixels wide loses 5 on each side and is drawn 40 wide.
    const double inset = (1 - std::clamp(m_fill, 0.0, 1.0)) / 2;
    painter->setPen(Qt::NoPen);
    painter->setRenderHint(QPainter::Antialiasing, m_cornerRadius > 0);
    for (const Cell& cell : *m_cells) {
        if (!cellIsFinite(cell)) continue;
        const double keyLow = keys->coordToPixel(cell.keyFrom), keyHigh = keys->coordToPixel(cell.keyTo);
        double valueLow = values->coordToPixel(cell.valueFrom), valueHigh = values->coordToPixel(cell.valueTo);
        // The cell's own value edges are replaced here, yet they must still be finite to pass the
        // test above.
        if (m_spansValueAxis) {
            valueLow = values->coordToPixel(values->range().lower);
            valueHigh = values->coordToPixel(values->range().upper);
        }
        // The difference keeps its sign, so a reversed axis shrinks the cell as well: from 100 to
        // 60 the inset is -4 and the edges become 96 and 64.
        const double keyInset = (keyHigh - keyLow) * inset;
        const double valueInset = m_spansValueAxis ? 0 : (valueHigh - valueLow) * inset;
        const QRectF rect =
            plotRect(*keys, keyLow + keyInset, keyHigh - keyInset, valueLow + valueInset, valueHigh - valueInset);
        painter->setBrush(blend(cellScalePosition(cell.amount, largest)));
        if (m_cornerRadius > 0) {
            // A radius of 8 on a cell 10 wide and 30 high is cut to 5, half the shorter side.
            const double radius = std::min({m_cornerRadius, rect.width() / 2, rect.height() / 2});
            painter->drawRoundedRect(rect, radius, radius);
        } else {
            painter->drawRect(rect);
        }
    }
}

void CellPlottable::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_high);
    // A fifth is cut from each side, so a rect 20 wide shows a swatch 12 wide in the colour of the
    // high end.
    painter->drawRect(rect.adjusted(rect.width() * 0.2, 0, -rect.width() * 0.2, 0));
}

} // namespace ChartKit

#include "moc_CellPlottable.cpp"
