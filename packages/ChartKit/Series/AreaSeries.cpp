/*
 * Feeds one graph with a filled area: setData() stores the input in the base class' feed and
 * passes the feed's points to the graph, while applyTheme() sets only colours and pens.
 */
#include "ChartKit/Series/AreaSeries.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Plot/LineGraph.h"
#include "ChartKit/Plot/PlotLook.h"

namespace ChartKit {

AreaSeries::AreaSeries(Chart& chart, QString name, const AreaStyle& style)
    : GraphSeries(chart, std::move(name)), m_style(style), m_graph(new LineGraph(chart.keyAxis(), chart.valueAxis())) {
    m_graph->setName(this->name());
    m_graph->setSelectable(QCP::stNone);
    m_graph->setLineStyle(lineStyle(style.interpolation));
}

void AreaSeries::setData(std::span<const double> keys, std::span<const double> values) {
    m_feed.assign(keys, values);
    // The true tells QCustomPlot that the points are already in key order, so it does not sort
    // them.
    m_graph->data()->set(graphData(m_feed.points(m_style.interpolation)), true);
    changed();
}

QList<QCPAbstractPlottable*> AreaSeries::plottables() const {
    return {m_graph};
}

void AreaSeries::applyTheme(const PeloxComponents::ResolvedTheme& theme) {
    // Without a line colour the pen is NoPen, since a default pen would still draw an edge.
    m_graph->setBrush(m_style.fill.resolve(theme));
    m_graph->setPen(m_style.line ? QPen(m_style.line->resolve(theme), lineWidth(theme, m_style.lineWidth))
                                 : QPen(Qt::NoPen));
}

} // namespace ChartKit
