/*
 * Turns drawing requests in PDF points into operations recorded on a page, and keeps the cursor in
 * step for sections built from them. Each record function captures its arguments by value, and the
 * mapping to painter coordinates waits until the operation runs, because only then are the page
 * bounds known. These functions leave the cursor alone. A section therefore draws its title first,
 * takes its body's origin, records shapes against it and finally lowers the cursor by the body's
 * height.
 */
#include "PDFLayoutEngine/Rendering/VectorText.h"

#include <cmath>
#include <memory>

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "PDFLayoutEngine/Rendering/BasicSections.h"
#include "PDFLayoutEngine/Rendering/HybridPDFRenderer.h"
#include "PDFLayoutEngine/Rendering/RenderablePDFPage.h"

namespace PDFLayoutEngine {

namespace {

// PDF rectangles grow upwards from their lower edge and Qt rectangles downwards from their top, so
// the upper edge, y + height, becomes the origin.
QRectF painterRect(const QRectF& bounds, const QRectF& pdfRect) {
    return QRectF(pdfRect.x(), RenderablePDFPage::pageY(bounds, pdfRect.y() + pdfRect.height()), pdfRect.width(),
                  pdfRect.height());
}

QPointF painterPoint(const QRectF& bounds, QPointF point) {
    return QPointF(point.x(), RenderablePDFPage::pageY(bounds, point.y()));
}

} // namespace

void VectorText::draw(RenderablePDFPage& page, const QString& text, const QFont& font, const QColor& color,
                      Qt::Alignment alignment, const QRectF& rect) {
    // A negative width, as from a column narrower than its padding, is laid out as zero.
    const auto laidOut = HybridPDFRenderer::layOutText(text, font, alignment, std::max(0.0, rect.width()));
    const std::shared_ptr<const QTextLayout> layout = laidOut.layout;
    // Only the lines that end inside the box are drawn; the rest is cut.
    int visible = 0;
    while (visible < layout->lineCount()) {
        const QTextLine line = layout->lineAt(visible);
        // Half a point of slack absorbs rounding: in a box 20 high, a line ending at 20.4 is kept
        // and one ending at 20.6 ends the text.
        if (line.y() + line.height() > rect.height() + 0.5) break;
        ++visible;
    }
    // The captured shared pointer keeps the layout alive after this call returns, for as long as
    // the page holds the operation.
    page.addRenderOperation([layout, visible, rect, color](QPainter& painter, const QRectF& bounds) {
        const QRectF box = painterRect(bounds, rect);
        painter.setPen(color);
        for (int i = 0; i < visible; ++i) layout->lineAt(i).draw(&painter, box.topLeft());
    });
}

void recordFill(RenderablePDFPage& page, const QRectF& rect, const QColor& color) {
    page.addRenderOperation([rect, color](QPainter& painter, const QRectF& bounds) {
        // A negative width paints leftwards from the rectangle's origin.
        painter.fillRect(painterRect(bounds, rect).normalized(), color);
    });
}

void recordStroke(RenderablePDFPage& page, const QRectF& rect, const QColor& color, double lineWidth) {
    page.addRenderOperation([rect, color, lineWidth](QPainter& painter, const QRectF& bounds) {
        painter.setPen(QPen(color, lineWidth));
        // drawRect also fills with the current brush, so it is cleared to leave only the outline.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(painterRect(bounds, rect));
    });
}

void recordLine(RenderablePDFPage& page, QPointF from, QPointF to, const QColor& color, double lineWidth) {
    page.addRenderOperation([from, to, color, lineWidth](QPainter& painter, const QRectF& bounds) {
        painter.setPen(QPen(color, lineWidth));
        painter.drawLine(painterPoint(bounds, from), painterPoint(bounds, to));
    });
}

void recordCircle(RenderablePDFPage& page, QPointF centre, double diameter, const QColor& color) {
    page.addRenderOperation([centre, diameter, color](QPainter& painter, const QRectF& bounds) {
        painter.setRenderHint(QPainter::Antialiasing);
        // An outline would widen the circle by half the pen's width all round.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(painterPoint(bounds, centre), diameter / 2, diameter / 2);
    });
}

void recordArc(RenderablePDFPage& page, QPointF centre, double radius, double startAngle, double endAngle,
               const QColor& color, double lineWidth, bool roundCaps) {
    page.addRenderOperation([=](QPainter& painter, const QRectF& bounds) {
        const QPointF c = painterPoint(bounds, centre);
        const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
        // Qt measures angles counter-clockwise in degrees on screen (y down),
        // which matches the page's counter-clockwise angles (y up).
        constexpr double degreesPerRadian = 180.0 / M_PI;
        QPainterPath path;
        // Moves to the arc's start first; otherwise arcTo would join it to the path's origin with
        // a straight line.
        path.arcMoveTo(box, startAngle * degreesPerRadian);
        // The sweep is signed: from π/2 to 0 it is -90 degrees, which Qt draws clockwise.
        path.arcTo(box, startAngle * degreesPerRadian, (endAngle - startAngle) * degreesPerRadian);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(path, QPen(color, lineWidth, Qt::SolidLine, roundCaps ? Qt::RoundCap : Qt::FlatCap));
    });
}

double drawSectionTitle(HybridPDFRenderer& renderer, const std::optional<QString>& title, double gap, double keepWith) {
    if (!title) return 0;
    const QString text = title->toUpper();
    const QFont font = reportFont(14, QFont::Bold);
    const double width = renderer.config().contentWidth();
    // A title alone at the foot of a page, with its section's first row on the
    // next, reads as an empty section: both move to the next page instead.
    const bool pageHoldsSomething = renderer.currentY() < renderer.config().contentTop();
    // On a page still empty a break would gain no room, so it is skipped. With a title 17 high, a
    // gap of 10 and a first row of 24, 51 points must be free.
    if (keepWith > 0 && pageHoldsSomething && !renderer.canFit(renderer.measureTextHeight(text, font, width) + gap + keepWith))
        renderer.startNewPage();
    const double textHeight = renderer.drawText(text, font, PDFColors::black(), Qt::AlignLeft, width);
    renderer.addSpace(gap);
    return textHeight + gap;
}

// The page is ensured before the cursor is read, since starting one can move it. The returned top
// is a snapshot and does not follow later cursor moves.
SectionBody beginSectionBody(HybridPDFRenderer& renderer) {
    auto& page = renderer.ensurePage();
    renderer.markPlacement();
    return {page, renderer.currentY(), renderer.config().margins.left};
}

void finishSectionBody(HybridPDFRenderer& renderer, double bodyHeight) { renderer.addSpace(bodyHeight); }

QString wholeNumberText(double value) { return QString::asprintf("%.0f", value); }

} // namespace PDFLayoutEngine
