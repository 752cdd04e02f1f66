#include "ChartKit/Plot/LineGraph.h"

#include <algorithm>
#include <cmath>

namespace ChartKit {

namespace {

bool finitePoint(const QPointF& point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

} // namespace

void LineGraph::drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const {
    QPen pen = painter->pen();
    const bool onScreen = !painter->modes().testFlag(QCPPainter::pmVectorized);
    // The chart hands the graph finite data only; a gap would need the
    // graph's own drawing, which splits the line there.
    const bool gapless = std::all_of(lines.begin(), lines.end(), finitePoint);
    if (!onScreen || lines.size() <= densePoints || !gapless || pen.style() == Qt::NoPen) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    applyDefaultAntialiasingHint(painter);

    if (pen.style() == Qt::SolidLine && pen.color().alpha() == 255) {
        m_segments.clear();
        m_segments.reserve(lines.size() - 1);
        for (qsizetype index = 1; index < lines.size(); ++index) {
            m_segments.append(QLineF(lines[index - 1], lines[index]));
        }
        painter->drawLines(m_segments);
        return;
    }

    const double width = pen.widthF() > 0 ? pen.widthF() : 1.0;
    double offset = pen.dashOffset();
    for (qsizetype first = 0; first + 1 < lines.size(); first += chunkPoints - 1) {
        const int count = static_cast<int>(std::min<qsizetype>(chunkPoints, lines.size() - first));
        pen.setDashOffset(offset);
        painter->setPen(pen);
        painter->drawPolyline(lines.constData() + first, count);
        double length = 0;
        for (int index = 1; index < count; ++index) {
            length += QLineF(lines[first + index - 1], lines[first + index]).length();
        }
        // Dash offsets count in pen widths, as the dash pattern does.
        offset += length / width;
    }
}

void LineGraph::drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& scatters,
                                const QCPScatterStyle& style) const {
    applyScattersAntialiasingHint(painter);
    if (!m_sprites.draw(*painter, scatters, style, mPen)) {
        QCPGraph::drawScatterPlot(painter, scatters, style);
    }
}

} // namespace ChartKit

#include "moc_LineGraph.cpp"
