// Cells: rectangles between two keys and two values, each filled by its
// amount on a scale from the low colour (amount 0) to the high colour (the
// series' largest amount) — a heatmap. A cell may also span the whole value
// axis (a highlight band over a key range), in which case it does not widen
// the value range. Cells fill `fill` of their box along each axis (0.9 leaves
// a gap between neighbours). Cells with a non-finite edge are skipped.
#pragma once

#include "ChartKit/ChartColor.h"
#include "ChartKit/Series/Series.h"

#include <vector>

namespace ChartKit {

class CellPlottable;

struct CellStyle {
    ChartColor low = ChartColor::series(0, 0.08);
    ChartColor high = ChartColor::series(0);
    double fill = 1;
    // Pixels; square corners when 0.
    double cornerRadius = 0;
    // Every cell runs from the bottom of the plot to its top.
    bool spansValueAxis = false;
};

struct Cell {
    double keyFrom = 0;
    double keyTo = 0;
    double valueFrom = 0;
    double valueTo = 0;
    double amount = 0;
};

class CellSeries final : public Series {
public:
    void setCells(std::vector<Cell> cells);
    const std::vector<Cell>& cells() const { return m_cells; }
    // The colour a cell of `amount` is drawn in under `theme`.
    QColor colorFor(double amount, const PeloxComponents::ResolvedTheme& theme) const;

private:
    friend class Chart;
    CellSeries(Chart& chart, QString name, const CellStyle& style);

    QList<QCPAbstractPlottable*> plottables() const override;
    void applyTheme(const PeloxComponents::ResolvedTheme& theme) override;
    std::optional<ValueRange> keyExtent() const override;
    std::optional<ValueRange> valueExtent() const override;
    void appendReadOut(double key, QList<ReadOutEntry>& entries) const override;

    CellStyle m_style;
    CellPlottable* m_plottable = nullptr;
    std::vector<Cell> m_cells;
};

} // namespace ChartKit
