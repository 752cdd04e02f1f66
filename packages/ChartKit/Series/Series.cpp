/*
 * Keeps the name and the visible and legend flags common to all series, and passes changes on to
 * the chart. Setting a flag to its present value does nothing, so it causes no layout or replot.
 */
#include "ChartKit/Series/Series.h"

#include "ChartKit/Chart.h"

#include <QCoreApplication>

#include <qcustomplot.h>

namespace ChartKit {

Series::Series(Chart& chart, QString name) : m_chart(chart), m_name(std::move(name)) {}

Series::~Series() = default;

void Series::setVisible(bool visible) {
    if (visible == m_visible) {
        return;
    }
    m_visible = visible;
    for (QCPAbstractPlottable* plottable : plottables()) {
        plottable->setVisible(visible);
    }
    m_chart.legendChanged();
    changed();
}

void Series::setShownInLegend(bool shown) {
    if (shown == m_shownInLegend) {
        return;
    }
    m_shownInLegend = shown;
    // The plot items stay as they are, so only the legend is told and changed() is not called.
    m_chart.legendChanged();
}

void Series::changed() {
    m_chart.seriesChanged();
}

void Series::appendRangeReadOut(double low, double high, QList<ReadOutEntry>& entries) const {
    entries.append({QCoreApplication::translate("ChartKit", "%1 low").arg(m_name), low, {}});
    entries.append({QCoreApplication::translate("ChartKit", "%1 high").arg(m_name), high, {}});
}

} // namespace ChartKit
