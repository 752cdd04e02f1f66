/*
 * Draws a rule at one key and a text box beside it, sized to its content. show() and hide() only
 * change what is stored and do not repaint, so the plot has to be redrawn for either to be seen.
 * draw() works out every position afresh from the axis and leaves the resulting box in m_boxRect
 * for boxRect().
 */
#include "ChartKit/Plot/ReadOutLayer.h"

#include <algorithm>

namespace ChartKit {

namespace {

constexpr double padding = 6;
constexpr double columnGap = 10;
constexpr double inset = 6;

} // namespace

ReadOutLayer::ReadOutLayer(QCustomPlot* plot) : QCPLayerable(plot, QStringLiteral("overlay")) {}

void ReadOutLayer::show(const ReadOut& readOut, const QCPAxis& keyAxis) {
    // Keeps a copy of the read-out but only a guarded pointer to the axis, which turns null if the
    // axis is deleted; draw() then paints nothing.
    m_shown = Shown{readOut, &keyAxis};
}

void ReadOutLayer::hide() {
    m_shown.reset();
    m_boxRect = {};
}

void ReadOutLayer::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    // Asks for smooth edges unless the plot's own settings for other elements override it.
    applyAntialiasingHint(painter, true, QCP::aeOther);
}

void ReadOutLayer::draw(QCPPainter* painter) {
    QCPAxisRect* area = mParentPlot->axisRect();
    if (!m_shown || !m_shown->keyAxis || area == nullptr) {
        return;
    }
    const QRectF plotArea = area->rect();
    const bool keysAcross = m_shown->keyAxis->orientation() == Qt::Horizontal;
    const double keyPixel = m_shown->keyAxis->coordToPixel(m_shown->readOut.key);

    // The rule through the entry.
    painter->setPen(QPen(m_look.rule, 1));
    if (keysAcross) {
        painter->drawLine(QLineF(keyPixel, plotArea.top(), keyPixel, plotArea.bottom()));
    } else {
        painter->drawLine(QLineF(plotArea.left(), keyPixel, plotArea.right(), keyPixel));
    }

    // The box: the key's text, then one row of name and value per entry.
    const QFontMetricsF metrics(m_look.font);
    const ReadOut& readOut = m_shown->readOut;
    double nameWidth = 0;
    double valueWidth = 0;
    for (const ReadOutEntry& entry : readOut.entries) {
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(entry.name));
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(entry.text));
    }
    // Names and values form two columns, each as wide as its widest text; the gap counts only when
    // there are rows.
    const double rowsWidth = nameWidth + (readOut.entries.isEmpty() ? 0 : columnGap) + valueWidth;
    // With names 40 wide, values 30 and a key text of 60, the rows need 80 and the box 92.
    const double width = std::max(metrics.horizontalAdvance(readOut.keyText), rowsWidth) + 2 * padding;
    const double lineHeight = metrics.height();
    const double height = lineHeight * static_cast<double>(1 + readOut.entries.size()) + 2 * padding;

    // Away from the rule: on the right when the rule is in the left half.
    const bool ruleOnLeft = keysAcross && keyPixel < plotArea.center().x();
    // In a plot from 0 to 400 with a box 92 wide, a rule at 100 puts the box at 302 and a rule at
    // 300 puts it at 6. A rule exactly in the middle counts as right. When keys run down, the box
    // stays at the left and moves between top and bottom instead.
    const double left = ruleOnLeft ? plotArea.right() - inset - width : plotArea.left() + inset;
    const bool ruleOnTop = !keysAcross && keyPixel < plotArea.center().y();
    const double top = ruleOnTop ? plotArea.bottom() - inset - height : plotArea.top() + inset;
    m_boxRect = QRectF(left, top, width, height);

    painter->setPen(QPen(m_look.border, 1));
    painter->setBrush(m_look.background);
    painter->drawRoundedRect(m_boxRect, 4, 4);

    painter->setFont(m_look.font);
    // drawText() places text by its baseline, so the ascent is added to the padded top.
    double baseline = top + padding + metrics.ascent();
    painter->setPen(m_look.secondaryText);
    painter->drawText(QPointF(left + padding, baseline), readOut.keyText);
    for (const ReadOutEntry& entry : readOut.entries) {
        baseline += lineHeight;
        painter->setPen(m_look.secondaryText);
        painter->drawText(QPointF(left + padding, baseline), entry.name);
        painter->setPen(m_look.text);
        // Starts the value its own width before the right padding, which lines the values up on
        // their right edges.
        painter->drawText(QPointF(left + width - padding - metrics.horizontalAdvance(entry.text), baseline),
                          entry.text);
    }
}

} // namespace ChartKit

#include "moc_ReadOutLayer.cpp"
