#pragma once

// The text box and the shared pieces of every vector section of a report.
//
// VectorText::draw records one operation on a page that draws a text into a
// rectangle given in PDF points (x, y of the lower edge, width, height): the
// first line sits at the rectangle's top, lines wrap at word boundaries inside
// its width, and lines that do not fit its height are left out. Nothing is
// measured and no cursor moves; the layout is made once, when the box is
// recorded, and shared by every replay of the page.
//
// PDFColors names the fixed colours the vector sections print with: a PDF is
// paper, so it keeps its own light look whatever the application's theme.

#include <optional>
#include <string>

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

namespace PDFLayoutEngine {

class HybridPDFRenderer;
class RenderablePDFPage;

namespace PDFColors {
inline QColor black() { return QColor(0, 0, 0); }
inline QColor white() { return QColor(255, 255, 255); }
// The named greys: gray is white level 0.5, dark gray one third.
inline QColor gray() { return QColor::fromRgbF(0.5, 0.5, 0.5); }
inline QColor darkGray() { return QColor::fromRgbF(1.0 / 3, 1.0 / 3, 1.0 / 3); }
// An opaque grey of the given white level (0 black … 1 white).
inline QColor whiteLevel(double level) { return QColor::fromRgbF(level, level, level); }
inline QColor systemGreen() { return QColor(40, 205, 65); }
inline QColor systemBlue() { return QColor(0, 122, 255); }
inline QColor systemGray() { return QColor(142, 142, 147); }
inline QColor systemRed() { return QColor(255, 59, 48); }
inline QColor systemOrange() { return QColor(255, 149, 0); }
} // namespace PDFColors

// A section's outline entry: the one given, else its title.
inline std::optional<std::string> outlineOrTitle(std::optional<std::string> outlineTitle,
                                                 const std::optional<QString>& title) {
    if (outlineTitle) return outlineTitle;
    if (title) return title->toStdString();
    return std::nullopt;
}

namespace VectorText {

// Records a text box on `page`; `rect` is in PDF points from the lower-left corner.
void draw(RenderablePDFPage& page, const QString& text, const QFont& font, const QColor& color,
          Qt::Alignment alignment, const QRectF& rect);

} // namespace VectorText

// A filled rectangle, a stroked rectangle, a stroked line, a filled circle and
// a stroked arc, recorded on `page`; coordinates in PDF points.
void recordFill(RenderablePDFPage& page, const QRectF& rect, const QColor& color);
void recordStroke(RenderablePDFPage& page, const QRectF& rect, const QColor& color, double lineWidth);
void recordLine(RenderablePDFPage& page, QPointF from, QPointF to, const QColor& color, double lineWidth);
void recordCircle(RenderablePDFPage& page, QPointF centre, double diameter, const QColor& color);
// An arc around `centre` from `startAngle` to `endAngle` (radians, counter-
// clockwise from the positive x axis with y up), drawn clockwise.
void recordArc(RenderablePDFPage& page, QPointF centre, double radius, double startAngle, double endAngle,
               const QColor& color, double lineWidth, bool roundCaps);

// The optional title block of a vector section: the title upper-cased in the
// 14-point bold system font, black, across the content width, then `gap`
// points, starting a page when the cursor falls below the content. With
// `keepWith`, the height of the section's first row, the title moves to the
// next page when that row would not fit below it on this one. Returns the
// block's height (0 without a title).
double drawSectionTitle(HybridPDFRenderer& renderer, const std::optional<QString>& title, double gap,
                        double keepWith = 0);

// Where a section's body starts: the current page (started when there is
// none), marked as the section's first placement, the cursor and the left margin.
struct SectionBody {
    RenderablePDFPage& page;
    double top;
    double left;
};
SectionBody beginSectionBody(HybridPDFRenderer& renderer);

// Lowers the cursor by a section body's height, starting a page when it falls
// below the content.
void finishSectionBody(HybridPDFRenderer& renderer, double bodyHeight);

// A number printed the way "%.0f" prints it (rounded, no grouping).
QString wholeNumberText(double value);

} // namespace PDFLayoutEngine
