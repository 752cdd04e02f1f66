/*
 * Turns chart painters into bitmaps and places them on the page under an optional title. Rendering
 * draws the title first, then runs the painter at the configured render scale, then hands the
 * image to the renderer, which decides whether it needs a new page. A pair of charts is combined
 * into one painter and one bitmap, so both halves land on the same page.
 */
#include "PDFLayoutEngine/Rendering/ChartSection.h"

#include <cmath>

#include <QPainter>

#include "PDFLayoutEngine/Rendering/HybridPDFRenderer.h"
#include "PDFLayoutEngine/Rendering/VectorText.h"

namespace PDFLayoutEngine {

namespace {

// The title block of a chart section: the upper-cased title, then 10 points.
double chartTitle(HybridPDFRenderer& renderer, const std::optional<QString>& title) {
    return drawSectionTitle(renderer, title, 10);
}

// Places the bitmap and the 12 points after it; returns the chart's height
// (0 when no image could be made).
double placeChart(HybridPDFRenderer& renderer, const QImage& image, double height) {
    // When there is no image the renderer places nothing and returns 0, yet the 12 points after
    // the chart are still used.
    const double drawn = renderer.drawImage(image, height, Qt::AlignLeft);
    renderer.addSpace(12);
    return drawn;
}

} // namespace

QImage rasteriseChart(const ChartPainter& paint, double width, double height, double scale) {
    // Rounded up so that a fractional size never loses its last pixel: 300.3 points at scale 2 is
    // 600.6, hence 601 pixels.
    const int pixelWidth = static_cast<int>(std::ceil(width * scale));
    const int pixelHeight = static_cast<int>(std::ceil(height * scale));
    if (pixelWidth <= 0 || pixelHeight <= 0 || !paint) return {};
    QImage image(pixelWidth, pixelHeight, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    // The bitmap carries its scale, so text laid out on it measures in points.
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The painter works in points, because the device pixel ratio already maps them to pixels.
    paint(painter, QRectF(0, 0, width, height));
    painter.end();
    return image;
}

// The base class is initialised before title_, so `title` still has its text when the outline
// entry and minimum height are derived from it. A titled chart of height 200 has a minimum height
// of 230 and measures 246.
ChartSection::ChartSection(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle,
                           double height, ChartPainter chart)
    : PDFSection(std::move(id), outlineOrTitle(std::move(outlineTitle), title), false, title ? height + 30 : height),
      title_(std::move(title)), chartHeight_(height), chart_(std::move(chart)) {}

double ChartSection::render(HybridPDFRenderer& renderer, double width) const {
    const double titleHeight = chartTitle(renderer, title_);
    const QImage image = rasteriseChart(chart_, width, chartHeight_, renderer.config().renderScale);
    return titleHeight + placeChart(renderer, image, chartHeight_) + 12;
}

DualChartSection::DualChartSection(std::string id, std::optional<QString> title,
                                   std::optional<std::string> outlineTitle, double height, double spacing,
                                   ChartPainter leftChart, ChartPainter rightChart)
    : PDFSection(std::move(id), outlineOrTitle(std::move(outlineTitle), title), false, title ? height + 30 : height),
      title_(std::move(title)), chartHeight_(height), spacing_(spacing), leftChart_(std::move(leftChart)),
      rightChart_(std::move(rightChart)) {}

double DualChartSection::render(HybridPDFRenderer& renderer, double width) const {
    const double titleHeight = chartTitle(renderer, title_);
    // With a width of 504 and a gap of 24, each chart is 240 wide and the right one starts at 264.
    const double half = halfWidth(width, spacing_);
    const double spacing = spacing_;
    const ChartPainter left = leftChart_;
    const ChartPainter right = rightChart_;
    // A missing painter leaves its half transparent and the other chart keeps its place. Saving
    // and restoring around each call stops the left chart's pen, clip or transform from reaching
    // the right one.
    const ChartPainter both = [=](QPainter& painter, const QRectF& rect) {
        if (left) {
            painter.save();
            left(painter, QRectF(rect.left(), rect.top(), half, rect.height()));
            painter.restore();
        }
        if (right) {
            painter.save();
            right(painter, QRectF(rect.left() + half + spacing, rect.top(), half, rect.height()));
            painter.restore();
        }
    };
    const QImage image = rasteriseChart(both, width, chartHeight_, renderer.config().renderScale);
    return titleHeight + placeChart(renderer, image, chartHeight_) + 12;
}

} // namespace PDFLayoutEngine
