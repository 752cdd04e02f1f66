/*
 * Draws a polyline from points that the series owns and the plottable reads through a pointer.
 * Setting points replaces the vector's contents and asks for a replot; the extents are asked back
 * from the plottable.
 */
#include "ChartKit/Series/PathSeries.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Plot/PathPlottable.h"

namespace ChartKit {

PathSeries::PathSeries(Chart& chart, QString name, const PathStyle& style)
    : Series(chart, std::move(name)), m_style(style),
      m_plottable(new PathPlottable(chart.keyAxis(), chart.valueAxis())) {
    m_plottable->setName(this->name());
    // The member's address is handed over once, so setPoints() must refill this same vector and
    // needs no second hand-over.
    m_plottable->setPoints(&m_points);
}

void PathSeries::setPoints(std::vector<QPointF> points) {
    m_points = std::move(points);
    changed();
}

QList<QCPAbstractPlottable*> PathSeries::plottables() const {
    return {m_plottable};
}

void PathSeries::applyTheme(const PeloxComponents::ResolvedTheme& theme) {
    QPen pen(m_style.color.resolve(theme), m_style.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (!m_style.dashPattern.isEmpty()) pen.setDashPattern(m_style.dashPattern);
    m_plottable->setLinePen(pen);
}

std::optional<ValueRange> PathSeries::keyExtent() const {
    bool found = false;
    const QCPRange range = m_plottable->getKeyRange(found);
    // Without found the range means nothing, so the series reports no extent.
    return found ? std::optional(ValueRange{range.lower, range.upper}) : std::nullopt;
}

std::optional<ValueRange> PathSeries::valueExtent() const {
    bool found = false;
    const QCPRange range = m_plottable->getValueRange(found);
    return found ? std::optional(ValueRange{range.lower, range.upper}) : std::nullopt;
}

// Points are unsorted and may pass one key several times; a path adds no read-out entry.
void PathSeries::appendReadOut(double, QList<ReadOutEntry>&) const {}

} // namespace ChartKit
