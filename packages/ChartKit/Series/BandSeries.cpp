/*
 * Draws a band as two graphs, where the upper one carries the fill and reaches down to the lower
 * one. setData() first makes both bounds agree on which entries are missing, then fills the two
 * feeds and their graphs. The lower feed is the one the base class knows, so the value range and
 * the read-out are overridden here to take in the upper feed as well.
 */
#include "ChartKit/Series/BandSeries.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Plot/LineGraph.h"
#include "ChartKit/Plot/PlotLook.h"

#include <cmath>
#include <limits>

namespace ChartKit {

BandSeries::BandSeries(Chart& chart, QString name, const BandStyle& style)
    : GraphSeries(chart, std::move(name)), m_style(style),
      m_lowerGraph(new LineGraph(chart.keyAxis(), chart.valueAxis())),
      m_upperGraph(new LineGraph(chart.keyAxis(), chart.valueAxis())) {
    for (QCPGraph* graph : {m_lowerGraph, m_upperGraph}) {
        graph->setSelectable(QCP::stNone);
        graph->setLineStyle(lineStyle(style.interpolation));
    }
    // The upper edge fills down to the lower one.
    m_upperGraph->setName(this->name());
    m_upperGraph->setChannelFillGraph(m_lowerGraph);
}

void BandSeries::setData(std::span<const double> keys, std::span<const double> lower, std::span<const double> upper) {
    // An entry is drawn only with both bounds: mark the other bound missing
    // too, so both edges skip the same entries.
    const std::size_t count = std::min(lower.size(), upper.size());
    // Writable copies cut to the shorter bound, because the loop below blanks entries and the
    // caller's spans are read-only.
    std::vector<double> lowerKept(lower.begin(), lower.begin() + static_cast<std::ptrdiff_t>(count));
    std::vector<double> upperKept(upper.begin(), upper.begin() + static_cast<std::ptrdiff_t>(count));
    for (std::size_t index = 0; index < count; ++index) {
        if (!std::isfinite(lowerKept[index]) || !std::isfinite(upperKept[index])) {
            // With lower 2 and upper NaN, the 2 becomes NaN as well; otherwise the lower edge
            // would keep a point that the upper one lacks.
            lowerKept[index] = upperKept[index] = std::numeric_limits<double>::quiet_NaN();
        }
    }
    m_feed.assign(keys, lowerKept);
    m_upper.assign(keys, upperKept);
    m_lowerGraph->data()->set(graphData(m_feed.points(m_style.interpolation)), true);
    m_upperGraph->data()->set(graphData(m_upper.points(m_style.interpolation)), true);
    changed();
}

QList<QCPAbstractPlottable*> BandSeries::plottables() const {
    return {m_upperGraph, m_lowerGraph};
}

// Only the upper graph gets a brush. One on the lower graph, which has no channel graph, would
// fill from there to the zero line.
void BandSeries::applyTheme(const PeloxComponents::ResolvedTheme& theme) {
    const QPen edge = m_style.edges ? QPen(m_style.edges->resolve(theme), lineWidth(theme, m_style.edgeWidth))
                                    : QPen(Qt::NoPen);
    m_lowerGraph->setPen(edge);
    m_upperGraph->setPen(edge);
    m_upperGraph->setBrush(m_style.fill.resolve(theme));
}

// Lower values from 1 to 4 and upper ones from 3 to 9 give 1 to 9.
std::optional<ValueRange> BandSeries::valueExtent() const {
    return unite(m_feed.valueExtent(), m_upper.valueExtent());
}

// Adds nothing unless both edges have a value at the key, so half a range is never reported.
void BandSeries::appendReadOut(double key, QList<ReadOutEntry>& entries) const {
    const auto low = m_feed.valueAt(key);
    const auto high = m_upper.valueAt(key);
    if (low && high) {
        appendRangeReadOut(*low, *high, entries);
    }
}

} // namespace ChartKit
