// Bubbles: a filled disc at each (key, value), each with its own area in
// square pixels and its own colour from the style's palette by index (a
// category), drawn in data order in one pass per frame. Scatter plots and
// maps of many points use it. Entries with a non-finite key or value are
// skipped; a non-finite or negative area draws the smallest disc.
#pragma once

#include "ChartKit/ChartColor.h"
#include "ChartKit/Series/Series.h"

#include <span>
#include <vector>

namespace ChartKit {

class BubblePlottable;

struct BubbleStyle {
    // The fills an entry picks from by index, counted round the list.
    QList<ChartColor> colors = {ChartColor::series(0)};
    // A ring around each disc in this colour, none when unset.
    std::optional<ChartColor> outline;
    double minimumArea = 2;
};

struct Bubble {
    double key = 0;
    double value = 0;
    // Square pixels.
    double area = 16;
    int colorIndex = 0;
};

class BubbleSeries final : public Series {
public:
    void setBubbles(std::vector<Bubble> bubbles);
    const std::vector<Bubble>& bubbles() const { return m_bubbles; }

private:
    friend class Chart;
    BubbleSeries(Chart& chart, QString name, const BubbleStyle& style);

    QList<QCPAbstractPlottable*> plottables() const override;
    void applyTheme(const PeloxComponents::ResolvedTheme& theme) override;
    std::optional<ValueRange> keyExtent() const override;
    std::optional<ValueRange> valueExtent() const override;
    void appendReadOut(double key, QList<ReadOutEntry>& entries) const override;

    BubbleStyle m_style;
    BubblePlottable* m_plottable = nullptr;
    std::vector<Bubble> m_bubbles;
};

} // namespace ChartKit
