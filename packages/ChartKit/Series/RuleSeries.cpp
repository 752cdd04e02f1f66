/*
 * Feeds positions and their labels to a plottable that draws rules across the plot. setData()
 * drops non-finite positions together with their labels. applyTheme() works out the pen, label
 * font and label colour from the style, the theme and the chart's text look, and only rules at
 * values report an extent.
 */
#include "ChartKit/Series/RuleSeries.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Plot/PlotLook.h"
#include "ChartKit/Plot/RulePlottable.h"

#include <cmath>

namespace ChartKit {

RuleSeries::RuleSeries(Chart& chart, QString name, const RuleStyle& style)
    : Series(chart, std::move(name)), m_style(style),
      m_plottable(new RulePlottable(chart.keyAxis(), chart.valueAxis(), style.axis == RuleAxis::key)) {
    m_plottable->setName(this->name());
}

void RuleSeries::setData(std::span<const double> positions, const QStringList& labels) {
    std::vector<double> kept;
    QStringList keptLabels;
    kept.reserve(positions.size());
    for (std::size_t index = 0; index < positions.size(); ++index) {
        if (!std::isfinite(positions[index])) {
            continue;
        }
        kept.push_back(positions[index]);
        // Labels stay paired with the kept positions: {1, nan, 3} with {a, b, c} keeps {1, 3} and
        // {a, c}. A missing label becomes an empty string, so both lists have the same length
        // unless no labels were given at all.
        if (!labels.isEmpty()) {
            keptLabels.append(index < static_cast<std::size_t>(labels.size()) ? labels[static_cast<qsizetype>(index)]
                                                                              : QString());
        }
    }
    m_plottable->setRules(std::move(kept), std::move(keptLabels));
    changed();
}

QList<QCPAbstractPlottable*> RuleSeries::plottables() const {
    return {m_plottable};
}

void RuleSeries::applyTheme(const PeloxComponents::ResolvedTheme& theme) {
    const QColor color = m_style.color.resolve(theme);
    const double width = m_style.width.value_or(theme.theme().charts()->referenceLineWidth());
    m_plottable->setPen(dashedPen(color, width, m_style.dashPattern));
    QColor labelColor = color;
    // A translucent rule still gets an opaque label, unless the text look below replaces the
    // colour.
    labelColor.setAlpha(255);
    QFont labelFont = chartFont(theme.theme().typography()->chart()->axisLabel());
    if (const auto& look = chart().textLook()) {
        // A text look on the chart overrides both choices above; its own rule label colour wins
        // over its general colour.
        labelFont = look->font;
        labelColor = look->ruleLabelColor.value_or(look->color).resolve(theme);
    }
    m_plottable->setLabelStyle(labelFont, labelColor);
}

std::optional<ValueRange> RuleSeries::keyExtent() const {
    // Rules at keys mark moments inside the data (trade times); they never
    // widen the key axis.
    return std::nullopt;
}

std::optional<ValueRange> RuleSeries::valueExtent() const {
    return m_style.axis == RuleAxis::value ? finiteRange(m_plottable->positions()) : std::nullopt;
}

} // namespace ChartKit
