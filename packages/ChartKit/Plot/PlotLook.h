// Pens, markers and fonts made from the theme, so every part of a chart
// sizes its strokes, markers and text alike.
//
// Chart fonts are sized in pixels (a theme point is a pixel at 96 dots per
// inch): the plot measures its labels with the same metrics wherever it is
// painted, so a chart laid out for a PDF page keeps its proportions.
#pragma once

#include "ChartKit/Math/MonotoneCurve.h"
#include "ChartKit/Series/Interpolation.h"
#include "ChartKit/Series/MarkerShape.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <qcustomplot.h>

#include <QFont>
#include <QPen>
#include <QVector>

#include <optional>

namespace ChartKit {


// The theme's series line width unless the style gives one.
double lineWidth(const PeloxComponents::ResolvedTheme& theme, std::optional<double> width);
// The theme's marker size unless the style gives one.
double markerSize(const PeloxComponents::ResolvedTheme& theme, std::optional<double> size);
// A marker style; filled shapes come without an outline and take their
// graph's pen, so a graph of markers has no pen.
QCPScatterStyle scatterStyle(MarkerShape shape, const QColor& color, double size);
// The theme font with its size in pixels.
QFont chartFont(const PeloxComponents::ThemeFont& font);
// A pen of `width` pixels whose dash pattern is given in pixels (QPen counts
// dashes in pen widths), with flat caps so dashes keep their lengths.
QPen dashedPen(const QColor& color, double width, const QVector<qreal>& dashPixels);
// A graph's data from sampled points, and the line style that joins them for
// an interpolation (steps are drawn by the graph itself).
QVector<QCPGraphData> graphData(const SampledCurve& points);
QCPGraph::LineStyle lineStyle(Interpolation interpolation);

} // namespace ChartKit
