// The plot graph the chart's lines, areas, bands and points draw with:
// QCustomPlot's graph, with a faster way to stroke a dense line on screen and
// its markers copied from sprites on screen (MarkerSprites.h).
//
// Qt strokes one antialiased polyline of thousands of points as one large
// outline, which costs several milliseconds per line. A dense line (more
// points than a few per segment length could show) is drawn instead as its
// segments in one call when the pen is solid and opaque (the joins are
// covered by the neighbouring segments). A dashed or translucent one on a
// raster painter is cut into the segments of its dashes (the pattern walked
// along the line, in pen widths from the pen's dash offset, as Qt dashes),
// drawn opaque into a layer and laid over the plot at the pen's opacity, so a
// translucent line still shows one coat where its segments overlap. Other
// painters get short polylines, each continuing the dash pattern where the
// last one stopped. Sparse lines and vector output (PDF) keep the single
// polyline with proper joins.
#pragma once

#include "ChartKit/Plot/MarkerSprites.h"

#include <QImage>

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
    // The layered drawing of a dashed or translucent dense line; false when
    // this painter or pen needs the polylines.
    bool drawLayered(QCPPainter& painter, const QVector<QPointF>& lines, const QPen& pen) const;

    mutable QVector<QLineF> m_segments;
    mutable QImage m_layer;
    mutable MarkerSprites m_sprites;
};

} // namespace ChartKit
