/*
 * Finds the QCustomPlot widget inside a chart by its object name and reads or drives it for tests.
 * Most functions go through one lookup and hand back plain Qt or standard types, so callers need
 * no QCustomPlot type. Nothing is cached: each call looks the widget up again and reports its
 * state at that moment.
 */
#include "ChartKit/tests/PlotProbe.h"

#include "ChartKit/Chart.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <qcustomplot.h>

namespace ChartKitTests::PlotProbe {

namespace {

// The chart must already own a child with this name, as the result is dereferenced. The child
// comes back non-const from a const chart, which is what lets replot take one.
QCustomPlot& plotOf(const ChartKit::Chart& chart) {
    return *chart.findChild<QCustomPlot*>(QStringLiteral("chartPlot"));
}

AxisLook lookOf(const QCPAxis& axis) {
    // The order must follow the fields of AxisLook: the two pen styles share a type, so swapping
    // them would still compile.
    return {axis.tickLabelColor(), axis.basePen().style(), axis.tickPen().style()};
}

} // namespace

QWidget* plot(const ChartKit::Chart& chart) {
    return chart.findChild<QCustomPlot*>(QStringLiteral("chartPlot"));
}

// Uses the current axis range and size, so a pixel taken before a zoom or resize no longer fits
// afterwards.
double xPixel(const ChartKit::Chart& chart, double coordinate) {
    return plotOf(chart).xAxis->coordToPixel(coordinate);
}

double yPixel(const ChartKit::Chart& chart, double coordinate) {
    return plotOf(chart).yAxis->coordToPixel(coordinate);
}

QRect axisRect(const ChartKit::Chart& chart) {
    return plotOf(chart).axisRect()->rect();
}

int plottableCount(const ChartKit::Chart& chart) {
    return plotOf(chart).plottableCount();
}

const QObject* plottable(const ChartKit::Chart& chart, int index) {
    return plotOf(chart).plottable(index);
}

int itemCount(const ChartKit::Chart& chart) {
    return plotOf(chart).itemCount();
}

const char* afterReplotSignal() {
    return SIGNAL(afterReplot());
}

void replot(const ChartKit::Chart& chart) {
    plotOf(chart).replot();
}

int legendItemCount(const ChartKit::Chart& chart) {
    return plotOf(chart).legend->itemCount();
}

std::optional<QString> legendPlottableName(const ChartKit::Chart& chart, int index) {
    // The cast gives null for another kind of legend item and for a null item.
    auto* item = qobject_cast<QCPPlottableLegendItem*>(plotOf(chart).legend->item(index));
    if (!item) {
        return std::nullopt;
    }
    return item->plottable()->name();
}

AxisLook xAxisLook(const ChartKit::Chart& chart) {
    return lookOf(*plotOf(chart).xAxis);
}

AxisLook yAxisLook(const ChartKit::Chart& chart) {
    return lookOf(*plotOf(chart).yAxis);
}

QStringList yTickLabels(const ChartKit::Chart& chart) {
    return plotOf(chart).yAxis->tickVectorLabels();
}

void sendMouse(QWidget* widget, QEvent::Type type, QPointF position, Qt::MouseButton button, Qt::MouseButtons buttons) {
    // sendEvent delivers before it returns, so the event can live on the stack.
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace ChartKitTests::PlotProbe
