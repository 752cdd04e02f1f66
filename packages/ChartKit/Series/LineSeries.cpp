#include "ChartKit/Series/LineSeries.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Plot/LineGraph.h"
#include "ChartKit/Plot/PlotLook.h"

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

void LineSeries::setData(std::span<const double> keys, std::span<const double> values) {
    m_feed.assign(keys, values);
    m_graph->data()->set(graphData(m_feed.points(m_style.interpolation)), true);
    m_markers->data()->set(graphData(m_feed.points(Interpolation::linear)), true);
    changed();
}

void LineSeries::setStyle(const LineStyle& style) {
    const bool resample = style.interpolation != m_style.interpolation;
    m_style = style;
    m_graph->setLineStyle(lineStyle(style.interpolation));
    if (resample) {
        m_graph->data()->set(graphData(m_feed.points(m_style.interpolation)), true);
    }
    // Colour, width and markers are pens of the plot items: set them now.
    applyTheme(chart().theme());
    changed();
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
