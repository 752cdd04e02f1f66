#pragma once

// Owns the pages of one PDF document, the current page and the layout cursor.
// Every placement records an operation on the current page and lowers the
// cursor; each placement checks the space left itself (an item moves to a new
// page only when it is strictly taller than the space left). Text taller than
// the space left flows line by line onto the following pages, so nothing is
// ever cut off at a page edge.
//
// The renderer also remembers where the first placement after
// beginSectionTracking() landed, so a section that its own first placement
// pushed to the next page is recorded on the page where it is drawn.
//
// Lives on the main thread; pages are drawn into a QPdfWriter by pdfData().

#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

class QPaintDevice;
class QTextLayout;

#include <tl/expected.hpp>

#include "PDFLayoutEngine/FlowLayout.h"
#include "PDFLayoutEngine/PDFError.h"
#include "PDFLayoutEngine/PDFPageConfig.h"
#include "PDFLayoutEngine/SectionRenderResult.h"
#include "PDFLayoutEngine/Rendering/RenderablePDFPage.h"

namespace PDFLayoutEngine {

// Text laid out at 72 dots per inch: the shared layout that recorded
// operations replay, its line heights, and its block height (rounded up, +2).
struct LaidOutText {
    std::shared_ptr<const QTextLayout> layout;
    std::vector<double> rowHeights;  // per line, the last one carrying the rounding and +2
    double height = 0;
    double naturalWidth = 0;
};

struct PlacementMark {
    int pageIndex = 0;
    double y = 0;
};

class HybridPDFRenderer {
public:
    explicit HybridPDFRenderer(const PDFPageConfig& config);

    const PDFPageConfig& config() const { return config_; }
    int pageCount() const { return pageCount_; }
    int currentPageIndex() const { return pageCount_ > 0 ? pageCount_ - 1 : 0; }
    double currentY() const { return currentY_; }
    void setCurrentY(double y) { currentY_ = y; }
    void moveUp(double amount) { currentY_ += amount; }
    double availableHeight() const { return flow_.availableHeight(currentY_); }
    bool canFit(double height) const { return flow_.canFit(height, currentY_); }

    RenderablePDFPage& startNewPage();
    RenderablePDFPage& ensurePage();

    // Places a text block at the left margin; alignment applies inside the
    // block. Returns the total height placed, across pages when it flowed.
    double drawText(const QString& text, const QFont& font, const QColor& color,
                    Qt::Alignment alignment = Qt::AlignLeft, std::optional<double> width = {});
    // Height drawText would use: the laid-out height rounded up, plus 2.
    double measureTextHeight(const QString& text, const QFont& font,
                             std::optional<double> width = {}) const;

    // Places a bitmap scaled to the height; a very wide one is squeezed to the
    // content width. Returns 0 and records nothing for an empty image.
    double drawImage(const QImage& image, double height, Qt::Alignment alignment = Qt::AlignLeft);
    double drawRect(double height, std::optional<double> width, Qt::Alignment alignment,
                    std::optional<QColor> fillColor, std::optional<QColor> strokeColor,
                    double lineWidth = 1, double cornerRadius = 0);
    // A horizontal rule at the cursor; it makes no fit check.
    void drawDivider(const QColor& color, double thickness = 1, double inset = 0);
    // A line at absolute page coordinates on the current page; the cursor stays.
    void drawLine(QPointF from, QPointF to, const QColor& color, double lineWidth = 1);
    // Lowers the cursor and starts a page when it falls strictly below the content.
    void addSpace(double amount);

    void beginSectionTracking() { firstPlacement_.reset(); }
    std::optional<PlacementMark> firstPlacement() const { return firstPlacement_; }
    // For sections that record their own operations from the cursor.
    void markPlacement();

    void recordSection(SectionRenderResult result) { sectionResults_.push_back(std::move(result)); }
    const std::vector<SectionRenderResult>& sectionResults() const { return sectionResults_; }
    void clearSectionResults() { sectionResults_.clear(); }

    int documentPageCount() const { return static_cast<int>(pages_.size()); }
    RenderablePDFPage* page(int index);

    // Draws every page into a PDF; the renderer's state is unchanged.
    tl::expected<QByteArray, PDFError> pdfData() const;
    double xForAlignment(double itemWidth, Qt::Alignment alignment) const;

    // The 72 dots-per-inch device every text is measured and laid out against,
    // the resolution pdfData() draws at, so one layout unit is one point.
    static QPaintDevice& pointDevice();
    // Every text of a report is laid out here, so measuring and drawing agree.
    static LaidOutText layOutText(const QString& text, const QFont& font, Qt::Alignment alignment,
                                  double width);

private:
    PDFPageConfig config_;
    FlowLayout flow_;
    std::vector<std::unique_ptr<RenderablePDFPage>> pages_;
    RenderablePDFPage* currentPage_ = nullptr;
    double currentY_;
    int pageCount_ = 0;
    std::vector<SectionRenderResult> sectionResults_;
    std::optional<PlacementMark> firstPlacement_;
};

} // namespace PDFLayoutEngine
