// The plot graph the chart's lines, areas, bands and points draw with:
// QCustomPlot's graph, with a faster way to stroke a dense line on screen and
// its markers copied from sprites on screen (MarkerSprites.h).
//
// Qt strokes one antialiased polyline of thousands of points as one large
// outline, which costs several milliseconds per line. A dense line (more
// points than a few per segment length could show) is drawn instead as its
// segments in one call when the pen is solid and opaque (the joins are
// covered by the neighbouring segments), or as short polylines when it is
// dashed or translucent, each continuing the dash pattern where the last one
// stopped, so neither dashes nor overlaps show. Sparse lines and vector
// output (PDF) keep the single polyline with proper joins.
#pragma once

#include "ChartKit/Plot/MarkerSprites.h"

#include <qcustomplot.h>

namespace ChartKit {

class LineGraph final : public QCPGraph {
    Q_OBJECT

public:
    using QCPGraph::QCPGraph;

    // A line with more points than this counts as dense.
    static constexpr int densePoints = 64;
    // Points per polyline of a dense dashed or translucent line.
    static constexpr int chunkPoints = 16;

protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override;
    void drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& scatters,
                         const QCPScatterStyle& style) const override;

private:
    mutable QVector<QLineF> m_segments;
    mutable MarkerSprites m_sprites;
};

} // namespace ChartKit
