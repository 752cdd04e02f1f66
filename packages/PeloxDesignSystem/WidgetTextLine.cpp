#include "PeloxDesignSystem/WidgetTextLine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

namespace PeloxDesignSystem {

WidgetTextLine::WidgetTextLine() = default;
WidgetTextLine::~WidgetTextLine() = default;

void WidgetTextLine::set(const QString& text, const QFont& font, double elideWidth, Qt::LayoutDirection direction) {
    if (m_layout && text == m_text && font == m_font && elideWidth == m_elideWidth && direction == m_direction) {
        return;
    }
    m_text = text;
    m_font = font;
    m_elideWidth = elideWidth;
    m_direction = direction;
    m_shown = elideWidth >= 0 ? QFontMetricsF(font).elidedText(text, Qt::ElideRight, elideWidth) : text;
    m_layout = std::make_unique<QTextLayout>(m_shown, font);
    // As QPainter::drawText lays out one line: no wrapping, starting at the
    // left end, in the paragraph direction of the painter.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    m_layout->beginLayout();
    QTextLine line = m_layout->createLine();
    if (line.isValid()) {
        line.setPosition(QPointF(0, 0));
    }
    m_layout->endLayout();
    // As drawText measures a line: its natural width and advance, and its
    // height as ascent and descent (QTextLine::height rounds up).
    m_width = line.isValid() ? line.naturalTextWidth() : 0;
    m_advance = line.isValid() ? line.horizontalAdvance() : 0;
    m_ascent = line.isValid() ? line.ascent() : 0;
    m_height = line.isValid() ? line.ascent() + line.descent() : 0;
    // Spaces at either end move the line in ways only drawText itself knows.
    m_plain = !m_shown.isEmpty() && !m_shown.front().isSpace() && !m_shown.back().isSpace();
}

bool WidgetTextLine::followsLayout(const QPainter& painter) const {
    // A right-to-left painter aligns lines from the right; drawText keeps it.
    return painter.layoutDirection() == m_direction && m_direction != Qt::RightToLeft;
}

void WidgetTextLine::draw(QPainter& painter, const QPointF& baseline) const {
    if (!m_layout) {
        return;
    }
    if (!followsLayout(painter)) {
        painter.drawText(baseline, m_shown);
        return;
    }
    m_layout->draw(&painter, baseline - QPointF(0, m_ascent));
}

void WidgetTextLine::draw(QPainter& painter, const QRectF& rect, int flags) const {
    if (!m_layout) {
        return;
    }
    // Placed as drawText places one line: the block of the natural width
    // and the line's height is aligned in the rectangle, and the line is
    // drawn from the aligned start of its advance.
    const Qt::Alignment align = QStyle::visualAlignment(painter.layoutDirection(), Qt::Alignment(flags));
    double blockX = 0;
    double lineX = 0;
    if (align & Qt::AlignRight) {
        blockX = rect.width() - m_width;
        lineX = rect.width() - m_advance;
    } else if (align & Qt::AlignHCenter) {
        blockX = (rect.width() - m_width) / 2;
        lineX = (rect.width() - m_advance) / 2;
    }
    double y = 0;
    if (align & Qt::AlignBottom) {
        y = rect.height() - m_height;
    } else if (align & Qt::AlignVCenter) {
        y = (rect.height() - m_height) / 2;
    }
    // drawText clips a line that does not fit; that case, and lines that
    // begin or end with spaces, stay its own.
    const QRectF block(rect.x() + blockX, rect.y() + y, m_width, m_height);
    if (!m_plain || !rect.contains(block) || !followsLayout(painter)) {
        painter.drawText(rect, flags, m_shown);
        return;
    }
    m_layout->draw(&painter, QPointF(rect.x() + lineX, rect.y() + y));
}

} // namespace PeloxDesignSystem
