// Candlesticks: one bar per entry with a wick from low to high and a body
// from open to close, both of fixed pixel widths (the body width follows the
// screen's density, the wick stays thin), coloured up when the close is at or
// above the open and down otherwise. A bar with any non-finite field is
// skipped. In a read-out a bar gives its open, high, low and close.
#pragma once

#include "ChartKit/ChartColor.h"
#include "ChartKit/Series/OhlcBar.h"
#include "ChartKit/Series/Series.h"

#include <span>

namespace ChartKit {

class CandlePlottable;

struct CandleStyle {
    ChartColor up = ChartColor::role(PeloxComponents::ColorRole::success);
    ChartColor down = ChartColor::role(PeloxComponents::ColorRole::error);
    // Pixels.
    double bodyWidth = 6;
    double wickWidth = 1.6;
};

class CandleSeries final : public Series {
public:
    void setData(std::span<const OhlcBar> bars);
    void setBodyWidth(double pixels);

private:
    friend class Chart;
    CandleSeries(Chart& chart, QString name, const CandleStyle& style);

    QList<QCPAbstractPlottable*> plottables() const override;
    void applyTheme(const PeloxComponents::ResolvedTheme& theme) override;
    std::optional<ValueRange> keyExtent() const override;
    std::optional<ValueRange> valueExtent() const override;
    std::span<const double> readOutKeys() const override { return m_kept.keys; }
    std::size_t sourceIndex(std::size_t keyPosition) const override { return m_kept.sourceIndex[keyPosition]; }
    void appendReadOut(double key, QList<ReadOutEntry>& entries) const override;

    CandleStyle m_style;
    CandlePlottable* m_plottable = nullptr;
    KeptEntries m_kept;
};

} // namespace ChartKit
