// The chart block: one of the eight chart kinds drawn from a set of
// observations through the chart layer, with the kind's title as its
// accessible name. Observations that do not suit the kind are not drawn: the
// block shows the check's message in their place, and "No chart data" when
// there is nothing to draw. Bars with average add a dashed rule at the mean.
// Colours come from the theme's chart palette.
#pragma once

#include "PeloxPatternKit/Data/ChartData.h"
#include "PeloxPatternKit/Data/ChartSeries.h"

#include <QWidget>

#include <vector>

class QLabel;
class QStackedLayout;

namespace ChartKit {
class Chart;
}

namespace PeloxPatternKit {

class ChartsPattern : public QWidget {
    Q_OBJECT

public:
    explicit ChartsPattern(ChartKind kind, QWidget* parent = nullptr);

    // Checks the samples and rebuilds the chart, or shows why it cannot.
    void setSamples(std::vector<ChartSample> samples);
    ChartKind kind() const { return m_kind; }
    // The message shown in place of the chart; empty while the chart shows.
    QString message() const;
    ChartKit::Chart* chart() const { return m_chart; }

private:
    void rebuild(const ChartSeriesSet& set, std::optional<double> mean);

    ChartKind m_kind;
    std::vector<ChartSample> m_samples;
    QStackedLayout* m_stack;
    QLabel* m_message;
    ChartKit::Chart* m_chart = nullptr;
};

} // namespace PeloxPatternKit
