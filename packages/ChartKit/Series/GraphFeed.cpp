/*
 * Turns a screen's raw keys and values into the filtered, key-ordered arrays that a graph series
 * draws and reads from. assign() rebuilds the source indices, keys and values together, so one
 * position means the same entry in all three; points(), the extents and valueAt() only read them.
 */
#include "ChartKit/Series/GraphFeed.h"

#include "ChartKit/Math/DrawableOrder.h"
#include "ChartKit/Math/KeySearch.h"

#include <QtGlobal>

#include <cmath>

namespace ChartKit {

void GraphFeed::assign(std::span<const double> keys, std::span<const double> values) {
    if (keys.size() != values.size()) {
        qWarning("[ChartKit] A series got %zu keys and %zu values; the extra entries are not drawn.", keys.size(),
                 values.size());
    }
    const std::size_t count = std::min(keys.size(), values.size());
    // The order holds indices into the screen's data: keys {3, nan, 1} with finite values give {2,
    // 0}, so the kept keys become {1, 3}.
    m_kept.sourceIndex = drawableOrder(
        count, [&](std::size_t index) { return std::isfinite(keys[index]) && std::isfinite(values[index]); },
        [&](std::size_t index) { return keys[index]; });
    m_kept.keys.resize(m_kept.sourceIndex.size());
    m_values.resize(m_kept.sourceIndex.size());
    for (std::size_t position = 0; position < m_kept.sourceIndex.size(); ++position) {
        m_kept.keys[position] = keys[m_kept.sourceIndex[position]];
        m_values[position] = values[m_kept.sourceIndex[position]];
    }
}

SampledCurve GraphFeed::points(Interpolation interpolation) const {
    if (interpolation == Interpolation::monotone) {
        return monotoneCurve(m_kept.keys, m_values, monotoneSamples);
    }
    return {m_kept.keys, m_values};
}

std::optional<ValueRange> GraphFeed::keyExtent() const {
    if (m_kept.keys.empty()) {
        return std::nullopt;
    }
    // Kept keys ascend, so the two ends are the extent without a scan.
    return ValueRange{m_kept.keys.front(), m_kept.keys.back()};
}

std::optional<ValueRange> GraphFeed::valueExtent() const {
    return finiteRange(m_values);
}

std::optional<double> GraphFeed::valueAt(double key) const {
    const auto position = exactIndex(m_kept.keys, key);
    if (!position) {
        return std::nullopt;
    }
    return m_values[*position];
}

} // namespace ChartKit
