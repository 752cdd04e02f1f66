#include "ChartKit/Plot/RulePlottable.h"

#include "ChartKit/Math/ValueRange.h"
#include "ChartKit/Plot/PlotGeometry.h"

namespace ChartKit {

namespace {

QCPRange rangeOf(const std::vector<double>& positions, bool& foundRange) {
    const auto range = finiteRange(positions);
    foundRange = range.has_value();
    return range ? QCPRange(range->lower, range->upper) : QCPRange();
}

} // namespace

RulePlottable::RulePlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, bool atKeys)
    : QCPAbstractPlottable(keyAxis, valueAxis), m_atKeys(atKeys) {
    setSelectable(QCP::stNone);
    // Rules are horizontal or vertical lines: crisp and cheaper without antialiasing.
    setAntialiased(false);
}

void RulePlottable::setRules(std::vector<double> positions, QStringList labels) {
    m_positions = std::move(positions);
    m_labels = std::move(labels);
}

void RulePlottable::setLabelStyle(const QFont& font, const QColor& color) {
    m_labelFont = font;
    m_labelColor = color;
}

double RulePlottable::selectTest(const QPointF&, bool, QVariant*) const {
    return -1;
}

QCPRange RulePlottable::getKeyRange(bool& foundRange, QCP::SignDomain) const {
    // Rules at keys mark moments inside the data; they never widen the key axis.
    foundRange = false;
    return {};
}

QCPRange RulePlottable::getValueRange(bool& foundRange, QCP::SignDomain, const QCPRange&) const {
    if (m_atKeys) {
        foundRange = false;
        return {};
    }
    return rangeOf(m_positions, foundRange);
}

void RulePlottable::draw(QCPPainter* painter) {
    const QCPAxis* keys = keyAxis();
    const QCPAxis* values = valueAxis();
    if (keys == nullptr || values == nullptr || m_positions.empty()) {
        return;
    }
    const QCPAxis& across = m_atKeys ? *keys : *values;
    const QCPAxis& along = m_atKeys ? *values : *keys;
    const QCPRange visible = across.range();
    const double start = along.coordToPixel(along.range().lower);
    const double end = along.coordToPixel(along.range().upper);

    m_lines.clear();
    for (const double position : m_positions) {
        if (!visible.contains(position)) {
            continue;
        }
        const double pixel = across.coordToPixel(position);
        m_lines.append(m_atKeys ? QLineF(plotPoint(*keys, pixel, start), plotPoint(*keys, pixel, end))
                                : QLineF(plotPoint(*keys, start, pixel), plotPoint(*keys, end, pixel)));
    }
    applyDefaultAntialiasingHint(painter);
    painter->setPen(mPen);
    painter->drawLines(m_lines);

    if (m_labels.isEmpty()) {
        return;
    }
    painter->setFont(m_labelFont);
    painter->setPen(m_labelColor);
    const QFontMetricsF metrics(m_labelFont);
    const QRect plotArea = clipRect();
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
