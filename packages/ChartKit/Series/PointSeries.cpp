/*
 * Draws markers with one graph and their halos with a second graph on the same data container.
 * setData() fills that container once for both, and applyTheme() gives each graph its own scatter
 * style.
 */
#include "ChartKit/Series/PointSeries.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Plot/LineGraph.h"
#include "ChartKit/Plot/PlotLook.h"

namespace ChartKit {

// Members initialise in declaration order, so the halo graph is created first and is painted
// beneath the markers.
PointSeries::PointSeries(Chart& chart, QString name, const PointStyle& style)
    : GraphSeries(chart, std::move(name)), m_style(style), m_halo(new LineGraph(chart.keyAxis(), chart.valueAxis())),
      m_markers(new LineGraph(chart.keyAxis(), chart.valueAxis())) {
    for (QCPGraph* graph : {m_halo, m_markers}) {
        graph->setSelectable(QCP::stNone);
        graph->setLineStyle(QCPGraph::lsNone);
        graph->setPen(Qt::NoPen);
        // Markers are few; drawing each one beats the graph's sampling pass.
        graph->setAdaptiveSampling(false);
    }
    m_markers->setName(this->name());
    // Shares the container, so setData() must refill it in place; swapping in a new one would
    // leave the halo on the old points.
    m_halo->setData(m_markers->data());
}

void PointSeries::setData(std::span<const double> keys, std::span<const double> values) {
    m_feed.assign(keys, values);
    m_markers->data()->set(graphData(m_feed.points(Interpolation::linear)), true);
    changed();
}

QList<QCPAbstractPlottable*> PointSeries::plottables() const {
    return {m_markers, m_halo};
}

void PointSeries::applyTheme(const PeloxComponents::ResolvedTheme& theme) {
    m_markers->setScatterStyle(scatterStyle(m_style.shape, m_style.color.resolve(theme), markerSize(theme, m_style.size)));
    if (m_style.halo) {
        m_halo->setScatterStyle(scatterStyle(MarkerShape::circle, m_style.halo->color.resolve(theme), m_style.halo->size));
    } else {
        // A default scatter style draws nothing, so no halo appears.
        m_halo->setScatterStyle(QCPScatterStyle());
    }
}

} // namespace ChartKit
