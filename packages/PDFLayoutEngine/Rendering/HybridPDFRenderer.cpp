/*
 * Lays out a report on pages by recording drawing operations, then replays them to produce the
 * PDF. Placing an item picks the page, notes the cursor position, stores a closure on that page
 * and lowers the cursor; no painting happens until the page is drawn. The cursor counts points up
 * from the bottom of the page, and each closure converts its stored position with pageY when it
 * runs. Closures therefore capture values and shared layouts rather than the renderer's changing
 * state. The pages stay in the renderer after they are written.
 */
#include "PDFLayoutEngine/Rendering/HybridPDFRenderer.h"

#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextLayout>

namespace PDFLayoutEngine {

namespace detail {

} // namespace detail

// Text is laid out against a one-pixel image whose resolution makes one layout unit equal one
// point, independent of the screen. 72 dots per inch divided by 0.0254 metres is 2834.6, rounded
// to 2835.
QPaintDevice& HybridPDFRenderer::pointDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        constexpr int dotsPerMeterAt72Dpi = 2835;
        image.setDotsPerMeterX(dotsPerMeterAt72Dpi);
        image.setDotsPerMeterY(dotsPerMeterAt72Dpi);
        return image;
    }();
    return device;
}

LaidOutText HybridPDFRenderer::layOutText(const QString& text, const QFont& font, Qt::Alignment alignment, double width) {
    QString paragraph = text;
    // QTextLayout handles a single paragraph and does not break at a newline character, so line
    // breaks are passed as line separators.
    paragraph.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto layout = std::make_shared<QTextLayout>(paragraph, font, &HybridPDFRenderer::pointDevice());
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    double y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height() + line.leading();
    }
    layout->endLayout();

    // The height is rounded up and given 2 points of slack: three rows of 13.4 add up to 40.2,
    // which gives 43.
    LaidOutText result{layout, {}, std::ceil(y) + 2, 0};
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        result.rowHeights.push_back(line.height() + line.leading());
        result.naturalWidth = std::max(result.naturalWidth, line.naturalTextWidth());
    }
    // The last row takes up the rounding and slack, so the rows add up to exactly the block
    // height; in the example above it grows from 13.4 to 16.2. The placeholder row makes sure
    // there is a last row to adjust.
    if (result.rowHeights.empty()) result.rowHeights.push_back(0);
    result.rowHeights.back() += result.height - y;
    return result;
}


HybridPDFRenderer::HybridPDFRenderer(const PDFPageConfig& config)
    : config_(config), flow_(config), currentY_(config.contentTop()) {}

// Pages are held by pointer, so currentPage_ stays valid when the vector grows. The cursor returns
// to the content top, and whatever was left on the old page is not carried over.
RenderablePDFPage& HybridPDFRenderer::startNewPage() {
    pages_.push_back(std::make_unique<RenderablePDFPage>(QSizeF(config_.size.width, config_.size.height)));
    currentPage_ = pages_.back().get();
    currentY_ = config_.contentTop();
    pageCount_ += 1;
    return *currentPage_;
}

RenderablePDFPage& HybridPDFRenderer::ensurePage() {
    return currentPage_ ? *currentPage_ : startNewPage();
}

// Keeps the first position and ignores later ones while a mark is held. Callers run it after any
// page break, so that the mark names the page the item really lands on.
void HybridPDFRenderer::markPlacement() {
    if (!firstPlacement_) firstPlacement_ = PlacementMark{currentPageIndex(), currentY_};
}

RenderablePDFPage* HybridPDFRenderer::page(int index) {
    if (index < 0 || index >= documentPageCount()) return nullptr;
    return pages_[static_cast<std::size_t>(index)].get();
}

// For an item 200 wide on a page 612 wide with margins of 54, right gives x = 358, centre 206 and
// left 54.
double HybridPDFRenderer::xForAlignment(double itemWidth, Qt::Alignment alignment) const {
    const auto& m = config_.margins;
    if (alignment & Qt::AlignRight) return config_.size.width - m.right - itemWidth;
    if (alignment & Qt::AlignHCenter)
        return m.left + (config_.size.width - m.left - m.right - itemWidth) / 2;
    return m.left;
}

double HybridPDFRenderer::measureTextHeight(const QString& text, const QFont& font,
                                            std::optional<double> width) const {
    return layOutText(text, font, Qt::AlignLeft, width.value_or(config_.contentWidth())).height;
}

double HybridPDFRenderer::drawText(const QString& text, const QFont& font, const QColor& color,
                                   Qt::Alignment alignment, std::optional<double> width) {
    const double blockWidth = width.value_or(config_.contentWidth());
    const auto laidOut = layOutText(text, font, alignment, blockWidth);
    // Needed before the loop, because a first chunk that stays on the current page would otherwise
    // have no page to record on.
    ensurePage();
    const double x = config_.margins.left;
    // A block that fits on a fresh page moves whole; a taller one flows by lines.
    const auto chunks = flow_.flow(laidOut.rowHeights, currentY_, true);
    for (const auto& chunk : chunks) {
        if (chunk.startsNewPage) startNewPage();
        markPlacement();
        const std::shared_ptr<const QTextLayout> layout = laidOut.layout;
        const int first = chunk.firstRow;
        // The rows may include the placeholder of a layout without lines; the count is then 0 and
        // the operation returns before asking for a line.
        const int count = std::min(chunk.rowCount, layout->lineCount() - first);
        // Read after the possible page break and before the cursor moves, and stored by value
        // because the closure runs much later.
        const double top = currentY_;
        currentPage_->addRenderOperation([layout, first, count, top, x, color](QPainter& painter,
                                                                              const QRectF& bounds) {
            if (count <= 0) return;
            painter.setPen(color);
            const double firstLineY = layout->lineAt(first).y();
            // Lines keep their positions within the whole block, so the origin is shifted back by
            // the first line's offset. If a chunk starts at line y = 200 and belongs at 72 on the
            // page, the origin is -128.
            const QPointF origin(x, RenderablePDFPage::pageY(bounds, top) - firstLineY);
            for (int i = first; i < first + count; ++i) layout->lineAt(i).draw(&painter, origin);
        });
        currentY_ -= chunk.height;
    }
    return laidOut.height;
}

// The width follows the image's proportions, capped at the content width: 2016 by 800 pixels at
// height 200 is 504 points wide. A null image or a height of 0 or less places nothing, starts no
// page and returns 0.
double HybridPDFRenderer::drawImage(const QImage& image, double height, Qt::Alignment alignment) {
    if (image.isNull() || height <= 0) return 0;
    if (!canFit(height)) startNewPage();
    ensurePage();
    markPlacement();
    const double width = std::min(height * image.width() / image.height(), config_.contentWidth());
    const double x = xForAlignment(width, alignment);
    const double top = currentY_;
    currentPage_->addRenderOperation([=](QPainter& painter, const QRectF& bounds) {
        painter.drawImage(QRectF(x, RenderablePDFPage::pageY(bounds, top), width, height), image);
    });
    currentY_ -= height;
    return height;
}

double HybridPDFRenderer::drawRect(double height, std::optional<double> width, Qt::Alignment alignment,
                                   std::optional<QColor> fillColor, std::optional<QColor> strokeColor,
                                   double lineWidth, double cornerRadius) {
    // The fit check comes first: if it starts a page, ensurePage has nothing left to do, and
    // otherwise ensurePage supplies the first page when there is none.
    if (!canFit(height)) startNewPage();
    ensurePage();
    markPlacement();
    const double rectWidth = width.value_or(config_.contentWidth());
    const double x = xForAlignment(rectWidth, alignment);
    const double top = currentY_;
    currentPage_->addRenderOperation([=](QPainter& painter, const QRectF& bounds) {
        const QRectF rect(x, RenderablePDFPage::pageY(bounds, top), rectWidth, height);
        QPainterPath path;
        if (cornerRadius > 0)
            path.addRoundedRect(rect, cornerRadius, cornerRadius);
        else
            path.addRect(rect);
        if (fillColor) painter.fillPath(path, *fillColor);
        if (strokeColor) painter.strokePath(path, QPen(*strokeColor, lineWidth));
    });
    currentY_ -= height;
    return height;
}

void HybridPDFRenderer::drawDivider(const QColor& color, double thickness, double inset) {
    ensurePage();
    markPlacement();
    const double y = currentY_;
    const auto margins = config_.margins;
    currentPage_->addRenderOperation([=](QPainter& painter, const QRectF& bounds) {
        const double painterY = RenderablePDFPage::pageY(bounds, y);
        painter.setPen(QPen(color, thickness));
        painter.drawLine(QPointF(margins.left + inset, painterY),
                         QPointF(bounds.width() - margins.right - inset, painterY));
    });
    currentY_ -= thickness + 4;
}

// Takes page coordinates measured from the bottom, and neither moves the cursor nor marks a
// placement.
void HybridPDFRenderer::drawLine(QPointF from, QPointF to, const QColor& color, double lineWidth) {
    ensurePage().addRenderOperation([=](QPainter& painter, const QRectF& bounds) {
        painter.setPen(QPen(color, lineWidth));
        painter.drawLine(QPointF(from.x(), RenderablePDFPage::pageY(bounds, from.y())),
                         QPointF(to.x(), RenderablePDFPage::pageY(bounds, to.y())));
    });
}

void HybridPDFRenderer::addSpace(double amount) {
    currentY_ -= amount;
    // Space that crosses the bottom is dropped rather than continued on the next page. With the
    // content bottom at 102, adding 12 at 110 reaches 98 and starts a page; landing exactly on 102
    // does not.
    if (currentY_ < config_.contentBottom()) startNewPage();
}

tl::expected<QByteArray, PDFError> HybridPDFRenderer::pdfData() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return tl::unexpected(PDFError::saveFailed);
    {
        QPdfWriter writer(&buffer);
        // At 72 dots per inch one device unit is one point, so the recorded coordinates need no
        // scaling.
        writer.setResolution(72);
        // Page margins are zero because the recorded positions already include the report's own
        // margins.
        writer.setPageLayout(QPageLayout(
            QPageSize(QSizeF(config_.size.width, config_.size.height), QPageSize::Point, QString(),
                      QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) return tl::unexpected(PDFError::noContext);
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            // The writer opens its first page when the painter begins, so a new one is requested
            // only from the second page on.
            if (i > 0 && !writer.newPage()) return tl::unexpected(PDFError::renderingFailed);
            pages_[i]->draw(painter);
        }
        painter.end();
    }
    if (bytes.isEmpty()) return tl::unexpected(PDFError::saveFailed);
    return bytes;
}

} // namespace PDFLayoutEngine
