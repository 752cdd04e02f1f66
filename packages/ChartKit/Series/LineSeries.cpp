/*
 * Draws a line on one plot graph and its markers on a second. setData() filters the points through
 * the feed, then fills both graphs: the line graph gets the interpolated points with gaps at the
 * breaks, the marker graph the plain data points. A new interpolation resamples only the line, and
 * applyTheme() sets the pen and the marker style from the stored style.
 */
#include "ChartKit/Series/LineSeries.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Plot/LineGraph.h"
#include "ChartKit/Plot/PlotLook.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ChartKit {

LineSeries::LineSeries(Chart& chart, QString name, const LineStyle& style)
    : GraphSeries(chart, std::move(name)), m_style(style), m_graph(new LineGraph(chart.keyAxis(), chart.valueAxis())),
      m_markers(new QCPGraph(chart.keyAxis(), chart.valueAxis())) {
    m_graph->setName(this->name());
    m_graph->setSelectable(QCP::stNone);
    m_graph->setLineStyle(lineStyle(style.interpolation));
    m_markers->setSelectable(QCP::stNone);
    m_markers->setLineStyle(QCPGraph::lsNone);
    m_markers->setPen(Qt::NoPen);
}

void LineSeries::setData(std::span<const double> keys, std::span<const double> values,
                         std::span<const double> breaks) {
    m_feed.assign(keys, values);
    m_breaks.clear();
    for (const double key : breaks) {
        if (std::isfinite(key)) {
            m_breaks.push_back(key);
        }
    }
    std::sort(m_breaks.begin(), m_breaks.end());
    setLineData();
    // Linear points are the kept entries themselves, so curve samples get no marker. The true says
    // the data is already sorted by key, which the feed ensures.
    m_markers->data()->set(graphData(m_feed.points(Interpolation::linear)), true);
    changed();
}

void LineSeries::setStyle(const LineStyle& style) {
    const bool resample = style.interpolation != m_style.interpolation;
    // Stored before the calls below, because setLineData() and applyTheme() both read m_style.
    m_style = style;
    m_graph->setLineStyle(lineStyle(style.interpolation));
    if (resample) {
        setLineData();
    }
    // Colour, width and markers are pens of the plot items: set them now.
    applyTheme(chart().theme());
    changed();
}

void LineSeries::setLineData() {
    QVector<QCPGraphData> data = graphData(m_feed.points(m_style.interpolation));
    if (!m_breaks.empty() && data.size() > 1) {
        // The plot leaves a gap at a point without a value, so one such point
        // goes between the two points on either side of each break.
        QVector<QCPGraphData> broken;
        broken.reserve(data.size() + static_cast<qsizetype>(m_breaks.size()));
        auto next = m_breaks.begin();
        broken.append(data.front());
        for (qsizetype index = 1; index < data.size(); ++index) {
            const double before = data[index - 1].key;
            const double key = data[index].key;
            // A break at or before the segment's left point makes no gap in this segment; this
            // also passes over breaks ahead of the first point.
            while (next != m_breaks.end() && *next <= before) {
                ++next;
            }
            // With linear points at keys 1, 2, 3 and a break at 2, the gap point lands at 1.5 and
            // the line restarts at 2. The midpoint keeps the keys in order, as the sorted set()
            // below requires.
            if (next != m_breaks.end() && *next <= key) {
                broken.append(QCPGraphData((before + key) / 2, std::numeric_limits<double>::quiet_NaN()));
                // Several breaks within one segment make a single gap.
                while (next != m_breaks.end() && *next <= key) {
                    ++next;
                }
            }
            broken.append(data[index]);
        }
        data = std::move(broken);
    }
    m_graph->data()->set(data, true);
}

QList<QCPAbstractPlottable*> LineSeries::plottables() const {
    return {m_graph, m_markers};
}

void LineSeries::applyTheme(const PeloxComponents::ResolvedTheme& theme) {
    const QColor color = m_style.color.resolve(theme);
    m_graph->setPen(dashedPen(color, lineWidth(theme, m_style.width), m_style.dashPattern));
    m_markers->setScatterStyle(m_style.marker
                                   ? scatterStyle(*m_style.marker, color, markerSize(theme, m_style.markerSize))
                                   : QCPScatterStyle());
}

} // namespace ChartKit
