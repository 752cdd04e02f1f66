/*
 * Lays sections out through one renderer and then builds the PDF from what that renderer recorded.
 * The order of calls is fixed: beginDocument(), renderSection() for each section, then
 * finalizeDocument(), which reads the pages and the section results gathered so far. generate()
 * runs the whole sequence, while a caller that wants to pause between sections can make the same
 * calls itself.
 */
#include "PDFLayoutEngine/Rendering/ReportPDFGenerator.h"

#include "PDFLayoutEngine/Rendering/PDFDocumentBuilder.h"

namespace PDFLayoutEngine {

ReportPDFGenerator::ReportPDFGenerator(std::vector<std::shared_ptr<const PDFSection>> sections,
                                       ReportPDFConfig config)
    : sections_(std::move(sections)), config_(std::move(config)), renderer_(config_.pageConfig) {}

void ReportPDFGenerator::beginDocument() { renderer_.startNewPage(); }

tl::expected<QByteArray, PDFError> ReportPDFGenerator::generate() {
    beginDocument();
    for (const auto& section : sections_) renderSection(*section);
    return finalizeDocument();
}

void ReportPDFGenerator::renderSection(const PDFSection& section) {
    const double width = config_.pageConfig.contentWidth();
    const double measured = section.measureHeight(renderer_, width);
    // A section that cannot split moves to a new page when it is taller than the space left. One
    // that can split starts where the cursor is and breaks by itself.
    if (measured > renderer_.availableHeight() && !section.canSplit()) renderer_.startNewPage();

    // Page and y are noted before rendering, as they stand in for the entry when the section marks
    // no placement.
    const int pageBefore = renderer_.currentPageIndex();
    const double yBefore = renderer_.currentY();
    renderer_.beginSectionTracking();
    const double height = section.render(renderer_, width);

    if (section.outlineTitle()) {
        // The entry points where the section's first placement landed, which
        // is the next page when that placement did not fit on this one.
        const auto placed = renderer_.firstPlacement();
        renderer_.recordSection({section.id(), placed ? placed->pageIndex : pageBefore,
                                 placed ? placed->y : yBefore, height, section.outlineTitle()});
    }
    renderer_.addSpace(section.spacingAfter());
}

tl::expected<QByteArray, PDFError> ReportPDFGenerator::finalizeDocument() {
    PDFDocumentBuilder builder(renderer_);
    builder.setMetadata(config_.title, config_.author, config_.subject, config_.keywords,
                        QStringLiteral("ReportingSystem"));
    // The outline needs the recorded results, so every section must have been rendered by now.
    builder.buildOutline(renderer_.sectionResults());
    builder.addPageNumbers(QStringLiteral("Page %d of %d"), std::nullopt, Qt::gray,
                           PDFDocumentBuilder::PageNumberPosition::bottomCenter);
    return builder.build();
}

} // namespace PDFLayoutEngine
