/*
 * Draws a borrowed list of points as one or more polylines and reports how far they reach on each
 * axis. Range queries and drawing share one test for finite points, so a point that is not drawn
 * does not widen an axis either. The list is read at each call and never copied whole, so it must
 * stay alive while it is set here.
 */
#include "ChartKit/Plot/PathPlottable.h"

#include "ChartKit/Plot/PlotGeometry.h"

#include <algorithm>
#include <cmath>

namespace ChartKit {

namespace {

bool pathPointIsFinite(const QPointF& point) { return std::isfinite(point.x()) && std::isfinite(point.y()); }

template <typename Read>
QCPRange pathExtent(const std::vector<QPointF>* points, bool& foundRange, Read read) {
    QCPRange range;
    foundRange = false;
    if (points == nullptr) return range;
    for (const QPointF& point : *points) {
        // Both coordinates must be finite, whichever one is read: a point with a good x and a NaN
        // y counts for neither axis.
        if (!pathPointIsFinite(point)) continue;
        const double at = read(point);
        // The first point replaces the default range, which would otherwise pull 0 into the
        // result: 5, 3, 9 gives 3 to 9.
        range = foundRange ? QCPRange(std::min(range.lower, at), std::max(range.upper, at)) : QCPRange(at, at);
        foundRange = true;
    }
    return range;
}

} // namespace

QCPRange PathPlottable::getKeyRange(bool& foundRange, QCP::SignDomain) const {
    return pathExtent(m_points, foundRange, [](const QPointF& p) { return p.x(); });
}

QCPRange PathPlottable::getValueRange(bool& foundRange, QCP::SignDomain, const QCPRange&) const {
    return pathExtent(m_points, foundRange, [](const QPointF& p) { return p.y(); });
}

void PathPlottable::draw(QCPPainter* painter) {
    const QCPAxis* keys = keyAxis();
    const QCPAxis* values = valueAxis();
    if (keys == nullptr || values == nullptr || m_points == nullptr || m_points->empty()) return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(m_linePen);
    painter->setBrush(Qt::NoBrush);
    QPolygonF run;
    run.reserve(static_cast<qsizetype>(m_points->size()));
    const auto flush = [&] {
        // A run of one point has no segment and is dropped: A, B, NaN, C, NaN, D, E draws A-B and
        // D-E, but not C.
        if (run.size() > 1) painter->drawPolyline(run);
        run.clear();
    };
    for (const QPointF& point : *m_points) {
        if (!pathPointIsFinite(point)) {
            flush();
            continue;
        }
        run.append(plotPoint(*keys, keys->coordToPixel(point.x()), values->coordToPixel(point.y())));
    }
    // The last run has no gap after it to end it.
    flush();
}

void PathPlottable::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    painter->setPen(m_linePen);
    painter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
}

} // namespace ChartKit

#include "moc_PathPlottable.cpp"
