// Bars: one per entry, from zero to its value, or from a start to an end
// (range bars). The chart lays out all its bar series together by its bar
// mode (grouped, stacked or overlaid; BarLayout.h) before each replot. An
// entry can pick its fill from the style's colours by index (volume bars in
// the up or down colour, a highlighted first bar). Entries with a non-finite
// key, value or start are skipped.
#pragma once

#include "ChartKit/ChartColor.h"
#include "ChartKit/Math/BarLayout.h"
#include "ChartKit/Series/Series.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace ChartKit {

class BarPlottable;

struct BarStyle {
    // The fills an entry picks from by index; every entry takes the first
    // unless setData() is given indices.
    QList<ChartColor> colors = {ChartColor::series(0)};
    // A fixed bar width in pixels in place of the band's share.
    std::optional<double> pixelWidth;
    // Pixels; square corners when 0.
    double cornerRadius = 0;
    // A text just past the end of each bar (a count beside a ranked bar),
    // made from the entry's value, in a theme font and colour; none when empty.
    std::function<QString(double)> endLabel;
    PeloxComponents::FontRole endLabelFont = PeloxComponents::FontRole::caption;
    ChartColor endLabelColor = ChartColor::role(PeloxComponents::ColorRole::primaryText);
};

class BarSeries final : public Series {
public:
    void setData(std::span<const double> keys, std::span<const double> values,
                 std::span<const int> colorIndices = {});
    void setRanges(std::span<const double> keys, std::span<const double> starts, std::span<const double> ends,
                   std::span<const int> colorIndices = {});

private:
    friend class Chart;
    BarSeries(Chart& chart, QString name, const BarStyle& style);

    // What the chart's layout reads, and where it puts the result.
    BarSeriesInput layoutInput() const;
    void setSegments(const std::vector<BarSegment>& segments);

    QList<QCPAbstractPlottable*> plottables() const override;
    void applyTheme(const PeloxComponents::ResolvedTheme& theme) override;
    std::optional<ValueRange> keyExtent() const override;
    std::optional<ValueRange> valueExtent() const override;
    std::span<const double> readOutKeys() const override { return m_kept.keys; }
    std::size_t sourceIndex(std::size_t keyPosition) const override { return m_kept.sourceIndex[keyPosition]; }
    void appendReadOut(double key, QList<ReadOutEntry>& entries) const override;

    void assign(std::span<const double> keys, std::span<const double> starts, std::span<const double> values,
                std::span<const int> colorIndices);

    BarStyle m_style;
    BarPlottable* m_plottable = nullptr;
    std::vector<double> m_keys;
    std::vector<double> m_starts;
    std::vector<double> m_values;
    std::vector<int> m_colorIndices;
    KeptEntries m_kept;
};

} // namespace ChartKit
