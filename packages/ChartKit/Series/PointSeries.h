// Points: a marker at each (key, value), in one shape and colour, optionally
// on a halo (a larger disc underneath, by default in the background colour,
// that sets the marker off from the candles or lines beneath). Trade marks
// of the studio chart are point series. Points with a non-finite key or
// value are skipped.
#pragma once

#include "ChartKit/ChartColor.h"
#include "ChartKit/Series/GraphSeries.h"
#include "ChartKit/Series/MarkerShape.h"

#include <optional>
#include <span>

class QCPGraph;

namespace ChartKit {

struct PointHalo {
    ChartColor color = ChartColor::role(PeloxComponents::ColorRole::primaryBackground);
    // Pixels across.
    double size = 17;
};

struct PointStyle {
    ChartColor color = ChartColor::series(0);
    MarkerShape shape = MarkerShape::circle;
    // Pixels across; the theme's marker size when none.
    std::optional<double> size;
    std::optional<PointHalo> halo;
};

class PointSeries final : public GraphSeries {
public:
    void setData(std::span<const double> keys, std::span<const double> values);

private:
    friend class Chart;
    PointSeries(Chart& chart, QString name, const PointStyle& style);

    QList<QCPAbstractPlottable*> plottables() const override;
    void applyTheme(const PeloxComponents::ResolvedTheme& theme) override;

    PointStyle m_style;
    // Both graphs share one data container, so new points are handed over once.
    QCPGraph* m_halo = nullptr;
    QCPGraph* m_markers = nullptr;
};

} // namespace ChartKit
