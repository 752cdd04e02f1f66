// What tests read off a chart's plot, without including QCustomPlot's header:
// that header pulls in all of Qt Widgets and Print Support and costs a test
// file many seconds, so it is compiled once here. The "x" and "y" names are
// the plot's own axes (x is the key axis of a vertical chart and the value
// axis of a horizontal one).
#pragma once

#include <QColor>
#include <QEvent>
#include <QPointF>
#include <QRect>
#include <QStringList>

#include <optional>

class QObject;
class QWidget;

namespace ChartKit {
class Chart;
}

namespace ChartKitTests::PlotProbe {

// The chart's plot widget ("chartPlot"), which takes the pointer events.
QWidget* plot(const ChartKit::Chart& chart);

// The pixel of a coordinate on the plot's x or y axis.
double xPixel(const ChartKit::Chart& chart, double coordinate);
double yPixel(const ChartKit::Chart& chart, double coordinate);
// The rectangle the axes enclose.
QRect axisRect(const ChartKit::Chart& chart);

// The plot's plottables (their identity is their address) and items.
int plottableCount(const ChartKit::Chart& chart);
const QObject* plottable(const ChartKit::Chart& chart, int index);
int itemCount(const ChartKit::Chart& chart);
// The plot's signal after each replot, for QSignalSpy(plot(chart), ...).
const char* afterReplotSignal();
// Replots now.
void replot(const ChartKit::Chart& chart);

// The legend's items, and the name of the plottable an item stands for
// (nothing when the item stands for no plottable).
int legendItemCount(const ChartKit::Chart& chart);
std::optional<QString> legendPlottableName(const ChartKit::Chart& chart, int index);

struct AxisLook {
    QColor tickLabelColor;
    Qt::PenStyle basePenStyle = Qt::SolidLine;
    Qt::PenStyle tickPenStyle = Qt::SolidLine;
};
AxisLook xAxisLook(const ChartKit::Chart& chart);
AxisLook yAxisLook(const ChartKit::Chart& chart);
// The texts of the y axis's ticks, as last laid out.
QStringList yTickLabels(const ChartKit::Chart& chart);

// Sends a mouse event to a widget at a position in its own coordinates.
void sendMouse(QWidget* widget, QEvent::Type type, QPointF position, Qt::MouseButton button, Qt::MouseButtons buttons);

} // namespace ChartKitTests::PlotProbe
