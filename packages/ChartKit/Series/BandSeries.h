// A band: the region between a lower and an upper series over the same keys
// (a confidence band, a range over time), filled, with both edges drawn when
// the style names a colour for them. An entry with a non-finite key or
// either bound non-finite is skipped.
#pragma once

#include "ChartKit/ChartColor.h"
#include "ChartKit/Series/GraphSeries.h"
#include "ChartKit/Series/Interpolation.h"

#include <optional>
#include <span>

class QCPGraph;

namespace ChartKit {

struct BandStyle {
    ChartColor fill = ChartColor::series(0, 0.2);
    std::optional<ChartColor> edges;
    std::optional<double> edgeWidth;
    Interpolation interpolation = Interpolation::linear;
};

class BandSeries final : public GraphSeries {
public:
    void setData(std::span<const double> keys, std::span<const double> lower, std::span<const double> upper);

private:
    friend class Chart;
    BandSeries(Chart& chart, QString name, const BandStyle& style);

    QList<QCPAbstractPlottable*> plottables() const override;
    void applyTheme(const PeloxComponents::ResolvedTheme& theme) override;
    std::optional<ValueRange> valueExtent() const override;
    void appendReadOut(double key, QList<ReadOutEntry>& entries) const override;

    BandStyle m_style;
    // The lower edge is the base class' feed.
    GraphFeed m_upper;
    QCPGraph* m_lowerGraph = nullptr;
    QCPGraph* m_upperGraph = nullptr;
};

} // namespace ChartKit
