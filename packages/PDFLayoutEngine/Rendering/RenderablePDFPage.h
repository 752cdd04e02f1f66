#pragma once

// A PDF page that records its drawing as operations and replays them, in
// order, whenever it is drawn. Operations capture copies of what they draw
// (or shared immutable layouts) and never refer back to the renderer, so a
// page can be drawn any number of times with the same result.
//
// Operations receive a painter whose unit is one point with the origin at the
// top-left corner of the page, and the page bounds; layout code works with
// PDF y (from the lower edge), so operations convert with pageY().

#include <functional>
#include <vector>

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace PDFLayoutEngine {

using RenderOperation = std::function<void(QPainter&, const QRectF& bounds)>;

class RenderablePDFPage {
public:
    explicit RenderablePDFPage(QSizeF size = QSizeF(612, 792)) : pageSize_(size) {}

    static RenderablePDFPage letterPage() { return RenderablePDFPage(QSizeF(612, 792)); }
    static RenderablePDFPage a4Page() { return RenderablePDFPage(QSizeF(595, 842)); }
    static RenderablePDFPage legalPage() { return RenderablePDFPage(QSizeF(612, 1008)); }
    static RenderablePDFPage tabloidPage() { return RenderablePDFPage(QSizeF(792, 1224)); }

    void addRenderOperation(RenderOperation operation);
    // Inserts at the front, so the operation draws beneath everything else.
    void prependRenderOperation(RenderOperation operation);
    void clearRenderOperations() { operations_.clear(); }
    int operationCount() const { return static_cast<int>(operations_.size()); }
    QSizeF pageSize() const { return pageSize_; }

    // Replays every operation, each from the same clean painter state.
    void draw(QPainter& painter) const;

    // Converts a PDF y (points from the lower edge) to a painter y.
    static double pageY(const QRectF& bounds, double y) { return bounds.height() - y; }

private:
    QSizeF pageSize_;
    std::vector<RenderOperation> operations_;
};

} // namespace PDFLayoutEngine
