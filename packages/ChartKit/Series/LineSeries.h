// A line through (key, value) points, straight, monotone or stepped, solid or
// dashed, optionally with a marker at every point. Points with a non-finite
// key or value are skipped and the line joins their neighbours. A break key
// starts the line anew: nothing joins the last point before it to the first
// point at or after it (a session's average that restarts each day). The width
// defaults to the theme's series line width and the marker size to its
// marker size.
#pragma once

#include "ChartKit/ChartColor.h"
#include "ChartKit/Series/GraphSeries.h"
#include "ChartKit/Series/Interpolation.h"
#include "ChartKit/Series/MarkerShape.h"

#include <QVector>

#include <optional>
#include <span>
#include <vector>

class QCPGraph;

namespace ChartKit {

struct LineStyle {
    ChartColor color = ChartColor::series(0);
    // Pixels; the theme's series line width when none.
    std::optional<double> width;
    // Dash and gap lengths in pixels; solid when empty.
    QVector<qreal> dashPattern;
    Interpolation interpolation = Interpolation::linear;
    std::optional<MarkerShape> marker;
    std::optional<double> markerSize;
};

class LineSeries final : public GraphSeries {
public:
    void setData(std::span<const double> keys, std::span<const double> values,
                 std::span<const double> breaks = {});
    void setStyle(const LineStyle& style);

private:
    friend class Chart;
    LineSeries(Chart& chart, QString name, const LineStyle& style);

    QList<QCPAbstractPlottable*> plottables() const override;
    void applyTheme(const PeloxComponents::ResolvedTheme& theme) override;

    void setLineData();

    LineStyle m_style;
    std::vector<double> m_breaks;
    QCPGraph* m_graph = nullptr;
    // The markers sit on the data points only, not on a curve's samples, so
    // they are a graph of their own without a line.
    QCPGraph* m_markers = nullptr;
};

} // namespace ChartKit
