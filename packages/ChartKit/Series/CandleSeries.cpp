/*
 * Filters and orders candle bars once in setData(), then draws, measures and reads out from that
 * result. The kept keys and the plottable's bars are filled in the same loop and share positions;
 * the read-out and the key range rely on this. Body width can change later without setting the
 * data again.
 */
#include "ChartKit/Series/CandleSeries.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Math/DrawableOrder.h"
#include "ChartKit/Math/KeySearch.h"
#include "ChartKit/Plot/CandlePlottable.h"

#include <QCoreApplication>

#include <cmath>

namespace ChartKit {

namespace {

// One non-finite field rules out the whole bar, since the wick or the body could not be placed.
bool isFinite(const OhlcBar& bar) {
    return std::isfinite(bar.key) && std::isfinite(bar.open) && std::isfinite(bar.high) && std::isfinite(bar.low) &&
           std::isfinite(bar.close);
}

} // namespace

CandleSeries::CandleSeries(Chart& chart, QString name, const CandleStyle& style)
    : Series(chart, std::move(name)), m_style(style),
      m_plottable(new CandlePlottable(chart.keyAxis(), chart.valueAxis())) {
    m_plottable->setName(this->name());
    m_plottable->setBodyWidth(style.bodyWidth);
    m_plottable->setWickWidth(style.wickWidth);
}

void CandleSeries::setData(std::span<const OhlcBar> bars) {
    // Bars with keys 5, 2 and 8 of which the last has a NaN close give indices 1 and 0, so the
    // kept keys are 2 and 5.
    m_kept.sourceIndex = drawableOrder(
        bars.size(), [&](std::size_t index) { return isFinite(bars[index]); },
        [&](std::size_t index) { return bars[index].key; });
    std::vector<OhlcBar> kept;
    kept.reserve(m_kept.sourceIndex.size());
    m_kept.keys.resize(m_kept.sourceIndex.size());
    for (std::size_t position = 0; position < m_kept.sourceIndex.size(); ++position) {
        kept.push_back(bars[m_kept.sourceIndex[position]]);
        m_kept.keys[position] = kept.back().key;
    }
    m_plottable->setBars(std::move(kept));
    changed();
}

void CandleSeries::setBodyWidth(double pixels) {
    // The style is updated along with the plottable so that the two do not drift apart.
    m_style.bodyWidth = pixels;
    m_plottable->setBodyWidth(pixels);
    changed();
}

QList<QCPAbstractPlottable*> CandleSeries::plottables() const {
    return {m_plottable};
}

void CandleSeries::applyTheme(const PeloxComponents::ResolvedTheme& theme) {
    m_plottable->setColors(m_style.up.resolve(theme), m_style.down.resolve(theme));
}

std::optional<ValueRange> CandleSeries::keyExtent() const {
    if (m_kept.keys.empty()) {
        return std::nullopt;
    }
    // Half a bar interval at each end, so the first and last bodies show whole.
    const double half = minimumSpacing(m_kept.keys).value_or(0) / 2;
    return ValueRange{m_kept.keys.front() - half, m_kept.keys.back() + half};
}

std::optional<ValueRange> CandleSeries::valueExtent() const {
    std::optional<ValueRange> range;
    for (const OhlcBar& bar : m_plottable->bars()) {
        // Sorted, so a bar whose low and high are swapped still gives a proper range.
        range = unite(range, ValueRange{std::min(bar.low, bar.high), std::max(bar.low, bar.high)});
    }
    return range;
}

void CandleSeries::appendReadOut(double key, QList<ReadOutEntry>& entries) const {
    const auto position = exactIndex(m_kept.keys, key);
    if (!position) {
        return;
    }
    // The plottable holds the filtered copy, so the position is used as it is; going through
    // sourceIndex would pick the wrong bar.
    const OhlcBar& bar = m_plottable->bars()[*position];
    entries.append({QCoreApplication::translate("ChartKit", "Open"), bar.open, {}});
    entries.append({QCoreApplication::translate("ChartKit", "High"), bar.high, {}});
    entries.append({QCoreApplication::translate("ChartKit", "Low"), bar.low, {}});
    entries.append({QCoreApplication::translate("ChartKit", "Close"), bar.close, {}});
}

} // namespace ChartKit
