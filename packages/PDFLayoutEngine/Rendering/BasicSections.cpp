/*
 * Lays out the simple text, space and rule sections by sending each piece to the renderer from top
 * to bottom. The renderer holds the page and the cursor; a section holds only its content, so the
 * order of the calls in a render method is the order on the page. Measuring moves nothing, while
 * rendering lowers the cursor and may start pages. The heights returned are sums of nominal
 * heights and gaps, and leave out space skipped at a page end.
 */
#include "PDFLayoutEngine/Rendering/BasicSections.h"

#include <QFontDatabase>

#include "PDFLayoutEngine/Rendering/HybridPDFRenderer.h"

namespace PDFLayoutEngine {

QFont reportFont(double pointSize, QFont::Weight weight) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

double TextSection::measureHeight(const HybridPDFRenderer& renderer, double width) const {
    // The renderer's height carries 2 points of slack; a text section measures with 4.
    return renderer.measureTextHeight(text_, font_, width) - 2 + 4;
}

double TextSection::render(HybridPDFRenderer& renderer, double width) const {
    return renderer.drawText(text_, font_, color_, alignment_, width);
}

// Fonts that are not given fall back to bold 24 points for the title and regular 12 points for the
// subtitle.
HeaderSection::HeaderSection(std::string id, QString title, std::optional<QString> subtitle,
                             std::optional<std::string> outlineTitle, QColor titleColor, QColor subtitleColor,
                             std::optional<QFont> titleFont, std::optional<QFont> subtitleFont)
    : PDFSection(std::move(id), std::move(outlineTitle), false, 60), title_(std::move(title)),
      subtitle_(std::move(subtitle)), titleFont_(titleFont.value_or(reportFont(24, QFont::Bold))),
      subtitleFont_(subtitleFont.value_or(reportFont(12))), titleColor_(titleColor),
      subtitleColor_(subtitleColor) {}

// Takes the 2 points of slack off each text, then adds 4 between the texts and 8 at the end. Texts
// measuring 31 and 17 give 29 + 4 + 15 + 8 = 56; without the subtitle the result is 37.
double HeaderSection::measureHeight(const HybridPDFRenderer& renderer, double width) const {
    double height = renderer.measureTextHeight(title_, titleFont_, width) - 2;
    if (subtitle_) height += 4 + renderer.measureTextHeight(*subtitle_, subtitleFont_, width) - 2;
    return height + 8;
}

double HeaderSection::render(HybridPDFRenderer& renderer, double width) const {
    double height = renderer.drawText(title_, titleFont_, titleColor_, Qt::AlignLeft, width);
    if (subtitle_) {
        // This gap can itself start a new page, in which case the subtitle is placed at the top of
        // that page.
        renderer.addSpace(4);
        height += 4 + renderer.drawText(*subtitle_, subtitleFont_, subtitleColor_, Qt::AlignLeft, width);
    }
    return height;
}

double SpacerSection::render(HybridPDFRenderer& renderer, double) const {
    renderer.addSpace(spacing_);
    return spacing_;
}

double DividerSection::render(HybridPDFRenderer& renderer, double) const {
    renderer.drawDivider(color_, thickness_, inset_);
    return thickness_ + 8;
}

double GenericHeaderSection::render(HybridPDFRenderer& renderer, double width) const {
    double height = renderer.drawText(organizationName_, reportFont(11, QFont::Medium), Qt::gray, Qt::AlignLeft, width);
    renderer.addSpace(4);
    height += 4 + renderer.drawText(reportTitle_, reportFont(22, QFont::Bold), Qt::black, Qt::AlignLeft, width);
    if (subtitle_) {
        renderer.addSpace(6);
        height += 6 + renderer.drawText(*subtitle_, reportFont(13), Qt::darkGray, Qt::AlignLeft, width);
    }
    renderer.addSpace(10);
    renderer.drawDivider(Qt::lightGray, 1, 0);
    return height + 14;
}

// Only the content is laid out here; the title and the gaps are covered by a fixed 44 points.
// Content measuring 102 gives 100 + 44 = 144.
double GenericTextSection::measureHeight(const HybridPDFRenderer& renderer, double width) const {
    return renderer.measureTextHeight(content_, reportFont(11), width) - 2 + 20 + 24;
}

double GenericTextSection::render(HybridPDFRenderer& renderer, double width) const {
    double height = renderer.drawText(title_, reportFont(14, QFont::DemiBold), Qt::black, Qt::AlignLeft, width);
    renderer.addSpace(8);
    height += 8 + renderer.drawText(content_, reportFont(11), Qt::darkGray, Qt::AlignLeft, width);
    renderer.addSpace(12);
    return height + 12;
}

} // namespace PDFLayoutEngine
