/*
 * Turns theme values and series options into the pens, fonts, marker styles and graph data that
 * QCustomPlot takes. The functions are independent of each other and keep no state; each builds
 * its result from its arguments alone.
 */
#include "ChartKit/Plot/PlotLook.h"

#include <algorithm>
#include <cmath>

namespace ChartKit {

double lineWidth(const PeloxComponents::ResolvedTheme& theme, std::optional<double> width) {
    // Only a missing width falls back to the theme; an explicit 0 is kept.
    return width.value_or(theme.theme().charts()->seriesLineWidth());
}

double markerSize(const PeloxComponents::ResolvedTheme& theme, std::optional<double> size) {
    return size.value_or(theme.theme().charts()->markerSize());
}

QCPScatterStyle scatterStyle(MarkerShape shape, const QColor& color, double size) {
    // Filled shapes have no outline (stroking hundreds of markers costs more
    // than filling them): the graph that draws them has no pen.
    const auto filled = [&](QCPScatterStyle::ScatterShape plotShape) {
        return QCPScatterStyle(plotShape, QPen(Qt::NoPen), QBrush(color), size);
    };
    switch (shape) {
    case MarkerShape::circle:
        return filled(QCPScatterStyle::ssCircle);
    case MarkerShape::diamond:
        return filled(QCPScatterStyle::ssDiamond);
    case MarkerShape::triangle:
        return filled(QCPScatterStyle::ssTriangle);
    case MarkerShape::triangleDown:
        return filled(QCPScatterStyle::ssTriangleInverted);
    case MarkerShape::square:
        return filled(QCPScatterStyle::ssSquare);
    case MarkerShape::cross:
        // A cross and a plus are strokes with no area to fill, so unlike the filled shapes they
        // carry a pen of their own.
        return QCPScatterStyle(QCPScatterStyle::ssCross, QPen(color, 1.5), Qt::NoBrush, size);
    case MarkerShape::plus:
        return QCPScatterStyle(QCPScatterStyle::ssPlus, QPen(color, 1.5), Qt::NoBrush, size);
    }
    // Reached only by a value outside the enumeration.
    return filled(QCPScatterStyle::ssCircle);
}

QFont chartFont(const PeloxComponents::ThemeFont& font) {
    QFont qtFont = font.toQFont();
    // Rounds to whole pixels, halves upwards, and keeps at least 1 because QFont rejects a pixel
    // size of 0: 10.5 becomes 11 and 0.3 becomes 1.
    qtFont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSize))));
    return qtFont;
}

QPen dashedPen(const QColor& color, double width, const QVector<qreal>& dashPixels) {
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // A width of 0 would divide by zero below, so such a pen stays solid, as does one with no
    // dashes.
    if (!dashPixels.isEmpty() && width > 0) {
        QVector<qreal> pattern;
        pattern.reserve(dashPixels.size());
        for (const qreal length : dashPixels) {
            // Dashes of 6 and 4 pixels on a pen 2 wide become 3 and 2 pen widths.
            pattern.append(length / width);
        }
        pen.setDashPattern(pattern);
    }
    return pen;
}

QVector<QCPGraphData> graphData(const SampledCurve& points) {
    QVector<QCPGraphData> data;
    data.reserve(static_cast<qsizetype>(points.keys.size()));
    // Keys and values are paired by index, so there must be at least as many values as keys.
    for (std::size_t index = 0; index < points.keys.size(); ++index) {
        data.append(QCPGraphData(points.keys[index], points.values[index]));
    }
    return data;
}

QCPGraph::LineStyle lineStyle(Interpolation interpolation) {
    switch (interpolation) {
    case Interpolation::linear:
    // Straight segments serve a monotone curve as well, since its shape comes from the sampled
    // points.
    case Interpolation::monotone:
        return QCPGraph::lsLine;
    case Interpolation::stepStart:
        // QCustomPlot names a step after the point that gives its height. From (0, 1) to (1, 3),
        // stepStart rises to 3 at key 0, while stepEnd holds 1 until key 1.
        return QCPGraph::lsStepRight;
    case Interpolation::stepCenter:
        return QCPGraph::lsStepCenter;
    case Interpolation::stepEnd:
        return QCPGraph::lsStepLeft;
    }
    return QCPGraph::lsLine;
}

} // namespace ChartKit
