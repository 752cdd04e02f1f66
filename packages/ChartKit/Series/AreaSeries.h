// An area: the region between a line and the zero line, filled, with the
// line drawn on top when the style names a colour for it. Points with a
// non-finite key or value are skipped.
#pragma once

#include "ChartKit/ChartColor.h"
#include "ChartKit/Series/GraphSeries.h"
#include "ChartKit/Series/Interpolation.h"

#include <optional>
#include <span>

class QCPGraph;

namespace ChartKit {

struct AreaStyle {
    ChartColor fill = ChartColor::series(0, 0.25);
    // The line along the top; none draws the fill alone.
    std::optional<ChartColor> line = ChartColor::series(0);
    std::optional<double> lineWidth;
    Interpolation interpolation = Interpolation::linear;
};

class AreaSeries final : public GraphSeries {
public:
    void setData(std::span<const double> keys, std::span<const double> values);

private:
    friend class Chart;
    AreaSeries(Chart& chart, QString name, const AreaStyle& style);

    QList<QCPAbstractPlottable*> plottables() const override;
    void applyTheme(const PeloxComponents::ResolvedTheme& theme) override;

    AreaStyle m_style;
    QCPGraph* m_graph = nullptr;
};

} // namespace ChartKit
