// One data series of a Chart: candles, a line, an area, a band, bars,
// points or rules. The chart creates each series once (Chart::addLine, ...)
// and owns it; the screen keeps the returned reference and updates the data
// in place with the series' setData() as often as it likes. A data change
// never rebuilds the plot's items: the series hands the new data to the plot
// items it made when it was created and asks the chart for a queued replot,
// so many changes in one turn of the event loop cost one redraw.
//
// Every series skips entries that are not finite numbers (see
// DrawableOrder.h) and keeps, for the read-out, each drawn entry's position
// in the screen's data.
//
// The virtual members below are the chart's side of the contract; screens use
// the public setters only. UI thread only.
#pragma once

#include "ChartKit/Math/ValueRange.h"
#include "ChartKit/ReadOut.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

class QCPAbstractPlottable;

namespace ChartKit {

class Chart;

class Series {
public:
    Series(const Series&) = delete;
    Series& operator=(const Series&) = delete;
    virtual ~Series();

    const QString& name() const { return m_name; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isShownInLegend() const { return m_shownInLegend; }
    void setShownInLegend(bool shown);

protected:
    Series(Chart& chart, QString name);

    Chart& chart() const { return m_chart; }
    // Data or look changed: the chart lays out again and replots (queued).
    void changed();

    // The plot items of the series; the legend shows the first one.
    virtual QList<QCPAbstractPlottable*> plottables() const = 0;
    // Sets every colour, pen and font from the theme.
    virtual void applyTheme(const PeloxComponents::ResolvedTheme& theme) = 0;
    // The keys and values the series covers, for the chart's automatic ranges.
    virtual std::optional<ValueRange> keyExtent() const = 0;
    virtual std::optional<ValueRange> valueExtent() const = 0;
    // The ascending keys a read-out can land on when this series is the
    // read-out's source, and each one's position in the screen's data.
    virtual std::span<const double> readOutKeys() const { return {}; }
    virtual std::size_t sourceIndex(std::size_t keyPosition) const { return keyPosition; }
    // Adds this series' entries at exactly `key` (texts left empty; the chart
    // writes them).
    virtual void appendReadOut(double key, QList<ReadOutEntry>& entries) const = 0;
    // The two read-out entries of a range ("<name> low", "<name> high").
    void appendRangeReadOut(double low, double high, QList<ReadOutEntry>& entries) const;

private:
    friend class Chart;

    Chart& m_chart;
    QString m_name;
    bool m_visible = true;
    bool m_shownInLegend = true;
};

// Positions of the kept entries in the screen's data, and their keys, shared
// by the series that keep one key per entry.
struct KeptEntries {
    std::vector<std::size_t> sourceIndex;
    std::vector<double> keys;
};

} // namespace ChartKit
