/*
 * Keeps the bars' source data and turns laid-out segments into drawable bars. setData() and
 * setRanges() both go through assign(), which stores the input in the caller's order and builds a
 * filtered, key-ordered index for the read-out. The chart then takes layoutInput() and hands the
 * result to setSegments(). Both extents are computed from the plottable's bars, so they follow the
 * last layout and not data set since then.
 */
#include "ChartKit/Series/BarSeries.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Math/DrawableOrder.h"
#include "ChartKit/Math/KeySearch.h"
#include "ChartKit/Plot/BarPlottable.h"

#include <cmath>

namespace ChartKit {

BarSeries::BarSeries(Chart& chart, QString name, const BarStyle& style)
    : Series(chart, std::move(name)), m_style(style),
      m_plottable(new BarPlottable(chart.keyAxis(), chart.valueAxis())) {
    m_plottable->setName(this->name());
    m_plottable->setPixelWidth(style.pixelWidth);
    m_plottable->setCornerRadius(style.cornerRadius);
}

void BarSeries::setData(std::span<const double> keys, std::span<const double> values,
                        std::span<const int> colorIndices) {
    assign(keys, {}, values, colorIndices);
}

// The ends are stored as the values. With empty starts, assign() treats the entries as plain bars.
void BarSeries::setRanges(std::span<const double> keys, std::span<const double> starts, std::span<const double> ends,
                          std::span<const int> colorIndices) {
    assign(keys, starts, ends, colorIndices);
}

void BarSeries::assign(std::span<const double> keys, std::span<const double> starts, std::span<const double> values,
                       std::span<const int> colorIndices) {
    m_keys.assign(keys.begin(), keys.end());
    m_starts.assign(starts.begin(), starts.end());
    m_values.assign(values.begin(), values.end());
    m_colorIndices.assign(colorIndices.begin(), colorIndices.end());
    const bool ranged = !m_starts.empty();
    // The shortest array sets the number of entries. Colour indices do not count here;
    // setSegments() falls back when they run out.
    std::size_t count = std::min(m_keys.size(), m_values.size());
    if (ranged) {
        count = std::min(count, m_starts.size());
    }
    // Holds positions in the source arrays, in drawing order: keys 3, NaN and 1 with finite values
    // give indices 2 and 0, and the kept keys 1 and 3.
    m_kept.sourceIndex = drawableOrder(
        count,
        [&](std::size_t index) {
            return std::isfinite(m_keys[index]) && std::isfinite(m_values[index]) &&
                   (!ranged || std::isfinite(m_starts[index]));
        },
        [&](std::size_t index) { return m_keys[index]; });
    m_kept.keys.resize(m_kept.sourceIndex.size());
    for (std::size_t position = 0; position < m_kept.sourceIndex.size(); ++position) {
        m_kept.keys[position] = m_keys[m_kept.sourceIndex[position]];
    }
    changed();
}

// Passes the unfiltered arrays, so a segment's index refers to the caller's entry and
// setSegments() can look up colour and value with it directly.
BarSeriesInput BarSeries::layoutInput() const {
    return {m_keys, m_values, m_starts};
}

void BarSeries::setSegments(const std::vector<BarSegment>& segments) {
    std::vector<BarPlottable::Bar> bars;
    bars.reserve(segments.size());
    for (const BarSegment& segment : segments) {
        // An entry without a colour index takes 0, the first colour of the style.
        const int colour = segment.index < m_colorIndices.size() ? m_colorIndices[segment.index] : 0;
        QString label;
        if (m_style.endLabel && segment.index < m_values.size()) {
            label = m_style.endLabel(m_values[segment.index]);
        }
        bars.push_back({segment, colour, std::move(label)});
    }
    m_plottable->setBars(std::move(bars));
}

QList<QCPAbstractPlottable*> BarSeries::plottables() const {
    return {m_plottable};
}

void BarSeries::applyTheme(const PeloxComponents::ResolvedTheme& theme) {
    QList<QColor> colors;
    colors.reserve(m_style.colors.size());
    // Resolved in list order, because the bars refer to these colours by position.
    for (const ChartColor& color : m_style.colors) {
        colors.append(color.resolve(theme));
    }
    m_plottable->setColors(std::move(colors));
    m_plottable->setEndLabelLook(theme.font(m_style.endLabelFont), m_style.endLabelColor.resolve(theme));
}

// Uses the laid-out centre and width, so the outer bars fit whole: centre 3 with width 0.8 gives
// 2.6 to 3.4. No bars give no range.
std::optional<ValueRange> BarSeries::keyExtent() const {
    std::optional<ValueRange> range;
    for (const BarPlottable::Bar& bar : m_plottable->bars()) {
        const double half = bar.segment.keyWidth / 2;
        range = unite(range, ValueRange{bar.segment.keyCentre - half, bar.segment.keyCentre + half});
    }
    return range;
}

std::optional<ValueRange> BarSeries::valueExtent() const {
    std::optional<ValueRange> range;
    for (const BarPlottable::Bar& bar : m_plottable->bars()) {
        // A segment may run downwards, as from 0 to -5, so its ends are sorted before they form a
        // range.
        range = unite(range, ValueRange{std::min(bar.segment.from, bar.segment.to),
                                        std::max(bar.segment.from, bar.segment.to)});
    }
    return range;
}

void BarSeries::appendReadOut(double key, QList<ReadOutEntry>& entries) const {
    const auto position = exactIndex(m_kept.keys, key);
    if (!position) {
        return;
    }
    // The match is a position among the kept keys, while the starts and values are still in source
    // order, so it has to be translated first.
    const std::size_t index = m_kept.sourceIndex[*position];
    if (m_starts.empty()) {
        entries.append({name(), m_values[index], {}});
        return;
    }
    appendRangeReadOut(m_starts[index], m_values[index], entries);
}

} // namespace ChartKit
