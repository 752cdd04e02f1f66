/*
 * Connects a list of cells to the plottable that colours them between a low and a high colour. The
 * plottable is given the address of the member list once, so setCells() changes the contents and
 * leaves the pointer valid.
 */
#include "ChartKit/Series/CellSeries.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Math/CellScale.h"
#include "ChartKit/Plot/CellPlottable.h"

#include <cmath>

namespace ChartKit {

CellSeries::CellSeries(Chart& chart, QString name, const CellStyle& style)
    : Series(chart, std::move(name)), m_style(style),
      m_plottable(new CellPlottable(chart.keyAxis(), chart.valueAxis())) {
    m_plottable->setName(this->name());
    m_plottable->setCells(&m_cells);
    m_plottable->setFill(style.fill);
    m_plottable->setCornerRadius(style.cornerRadius);
    m_plottable->setSpansValueAxis(style.spansValueAxis);
}

void CellSeries::setCells(std::vector<Cell> cells) {
    m_cells = std::move(cells);
    changed();
}

// Gives the colour for an amount on the scale of the current cells, so the same amount can change
// colour after setCells(). The cells are scanned on each call.
QColor CellSeries::colorFor(double amount, const PeloxComponents::ResolvedTheme& theme) const {
    double largest = 0;
    for (const Cell& cell : m_cells) {
        // Amounts 2, infinity and 8 give 8; an infinite one would otherwise become the top of the
        // scale. With no positive amount the top stays 0.
        if (std::isfinite(cell.amount)) largest = std::max(largest, cell.amount);
    }
    return blendCellColor(m_style.low.resolve(theme), m_style.high.resolve(theme), cellScalePosition(amount, largest));
}

QList<QCPAbstractPlottable*> CellSeries::plottables() const {
    return {m_plottable};
}

void CellSeries::applyTheme(const PeloxComponents::ResolvedTheme& theme) {
    m_plottable->setColors(m_style.low.resolve(theme), m_style.high.resolve(theme));
}

std::optional<ValueRange> CellSeries::keyExtent() const {
    bool found = false;
    const QCPRange range = m_plottable->getKeyRange(found);
    return found ? std::optional(ValueRange{range.lower, range.upper}) : std::nullopt;
}

// Empty when the plottable reports no value range, just as for the keys.
std::optional<ValueRange> CellSeries::valueExtent() const {
    bool found = false;
    const QCPRange range = m_plottable->getValueRange(found);
    return found ? std::optional(ValueRange{range.lower, range.upper}) : std::nullopt;
}

// Cells add no entries to a read-out.
void CellSeries::appendReadOut(double, QList<ReadOutEntry>&) const {}

} // namespace ChartKit
