// A path: one polyline through its points in the order given (not sorted by
// key), so it may turn back on itself: an outline on a map, a parametric
// curve. A non-finite point breaks the line there.
#pragma once

#include "ChartKit/ChartColor.h"
#include "ChartKit/Series/Series.h"

#include <QPointF>

#include <optional>
#include <vector>

namespace ChartKit {

class PathPlottable;

struct PathStyle {
    ChartColor color = ChartColor::series(0);
    double width = 1;
    // Dash and gap lengths in pixels; solid when empty.
    QVector<qreal> dashPattern;
};

class PathSeries final : public Series {
public:
    // x is the key, y the value.
    void setPoints(std::vector<QPointF> points);
    const std::vector<QPointF>& points() const { return m_points; }

private:
    friend class Chart;
    PathSeries(Chart& chart, QString name, const PathStyle& style);

    QList<QCPAbstractPlottable*> plottables() const override;
    void applyTheme(const PeloxComponents::ResolvedTheme& theme) override;
    std::optional<ValueRange> keyExtent() const override;
    std::optional<ValueRange> valueExtent() const override;
    void appendReadOut(double key, QList<ReadOutEntry>& entries) const override;

    PathStyle m_style;
    PathPlottable* m_plottable = nullptr;
    std::vector<QPointF> m_points;
};

} // namespace ChartKit
