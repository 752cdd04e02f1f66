/*
 * Breaks a text into lines for a given width and draws them one below the other. cardTextLines()
 * does the breaking for both measuring and painting, so the height reported to the layout matches
 * what is drawn. Nothing is cached: each height request and each paint lays the text out again
 * from the current text, font and limit. Changes to text or style therefore only need to request
 * new geometry and a repaint.
 */
#include "PeloxComponents/Kit/Cards/CardTextLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace PeloxComponents::Kit {

QStringList cardTextLines(const QString& text, const QFont& font, double width, int lineLimit) {
    QStringList lines;
    if (text.isEmpty() || width <= 0) {
        return lines;
    }
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks inside a word when the word alone is wider than the line, so long words do not run
    // past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        // With a limit of 2 this is reached at the second line, when one is stored; with a limit
        // of 1 the whole text goes straight to eliding. A limit of 0 never gets here.
        if (lineLimit > 0 && lines.size() == lineLimit - 1) {
            // The last allowed line takes the rest of the text, cut to fit.
            const QString rest = text.mid(line.textStart()).simplified();
            lines.append(metrics.elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

CardTextLabel::CardTextLabel(const QString& objectName, int lineLimit, QWidget* parent)
    : QWidget(parent), m_lineLimit(lineLimit) {
    setObjectName(objectName);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CardTextLabel::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void CardTextLabel::setStyle(const QFont& font, const QColor& ink) {
    m_ink = ink;
    setFont(font);
    updateGeometry();
    update();
}

QStringList CardTextLabel::shownLines() const { return cardTextLines(m_text, font(), width(), m_lineLimit); }

QSize CardTextLabel::sizeHint() const {
    const QFontMetricsF metrics(font());
    // Asks for the one-line width, up to a readable measure; wraps below it.
    const double wide = std::min(metrics.horizontalAdvance(m_text) + 1, 420.0);
    return {static_cast<int>(std::ceil(wide)), heightForWidth(static_cast<int>(std::ceil(wide)))};
}

QSize CardTextLabel::minimumSizeHint() const {
    const QFontMetricsF metrics(font());
    return {static_cast<int>(std::ceil(std::min(metrics.horizontalAdvance(m_text) + 1, 60.0))),
            static_cast<int>(std::ceil(metrics.height()))};
}

// Leading lies only between lines, so one is taken off: three lines with spacing 16 and leading 2
// need 46. An empty text or a width of zero still reserves one line.
int CardTextLabel::heightForWidth(int width) const {
    const QFontMetricsF metrics(font());
    const qsizetype lines = std::max<qsizetype>(1, cardTextLines(m_text, font(), width, m_lineLimit).size());
    return static_cast<int>(std::ceil(lines * metrics.lineSpacing() - metrics.leading()));
}

void CardTextLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(m_ink);
    const QFontMetricsF metrics(font());
    double y = 0;
    for (const QString& line : shownLines()) {
        painter.drawText(QRectF(0, y, width(), metrics.height()), Qt::AlignLeading | Qt::AlignVCenter, line);
        y += metrics.lineSpacing();
    }
}

} // namespace PeloxComponents::Kit

#include "moc_CardTextLabel.cpp"
