/*
 * Connects a list of bubbles to the plottable that draws them. The plottable gets the address of
 * the member list once, in the constructor, and setBubbles() replaces only the contents, so the
 * list must stay at that address. Both extents come from the plottable.
 */
#include "ChartKit/Series/BubbleSeries.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Plot/BubblePlottable.h"

namespace ChartKit {

BubbleSeries::BubbleSeries(Chart& chart, QString name, const BubbleStyle& style)
    : Series(chart, std::move(name)), m_style(style),
      m_plottable(new BubblePlottable(chart.keyAxis(), chart.valueAxis())) {
    m_plottable->setName(this->name());
    m_plottable->setBubbles(&m_bubbles);
    m_plottable->setMinimumArea(style.minimumArea);
}

void BubbleSeries::setBubbles(std::vector<Bubble> bubbles) {
    m_bubbles = std::move(bubbles);
    changed();
}

QList<QCPAbstractPlottable*> BubbleSeries::plottables() const {
    return {m_plottable};
}

void BubbleSeries::applyTheme(const PeloxComponents::ResolvedTheme& theme) {
    QList<QColor> colors;
    for (const ChartColor& color : m_style.colors) colors.append(color.resolve(theme));
    // An empty palette would leave the colour indices nothing to pick from, so the first series
    // colour stands in.
    if (colors.isEmpty()) colors.append(ChartColor::series(0).resolve(theme));
    m_plottable->setColors(std::move(colors),
                           m_style.outline ? std::optional(m_style.outline->resolve(theme)) : std::nullopt);
}

// When the plottable finds no range, the result is empty and not a range of zeros.
std::optional<ValueRange> BubbleSeries::keyExtent() const {
    bool found = false;
    const QCPRange range = m_plottable->getKeyRange(found);
    return found ? std::optional(ValueRange{range.lower, range.upper}) : std::nullopt;
}

std::optional<ValueRange> BubbleSeries::valueExtent() const {
    bool found = false;
    const QCPRange range = m_plottable->getValueRange(found);
    return found ? std::optional(ValueRange{range.lower, range.upper}) : std::nullopt;
}

// Bubbles add no entries to a read-out.
void BubbleSeries::appendReadOut(double, QList<ReadOutEntry>&) const {}

} // namespace ChartKit
