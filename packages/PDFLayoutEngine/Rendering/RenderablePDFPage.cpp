/*
 * Replays the recorded operations from first to last, so later ones paint over earlier ones. Each
 * runs between its own save and restore, and an outer pair hands the caller's painter back as it
 * came.
 */
#include "PDFLayoutEngine/Rendering/RenderablePDFPage.h"

#include <QPainter>

namespace PDFLayoutEngine {

void RenderablePDFPage::addRenderOperation(RenderOperation operation) {
    operations_.push_back(std::move(operation));
}

void RenderablePDFPage::prependRenderOperation(RenderOperation operation) {
    operations_.insert(operations_.begin(), std::move(operation));
}

void RenderablePDFPage::draw(QPainter& painter) const {
    const QRectF bounds(QPointF(0, 0), pageSize_);
    painter.save();
    for (const auto& operation : operations_) {
        painter.save();
        operation(painter, bounds);
        painter.restore();
    }
    painter.restore();
}

} // namespace PDFLayoutEngine
