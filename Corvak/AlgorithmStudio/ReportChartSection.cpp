/*
 * Draws a titled chart into a PDF report as one block of fixed height. The section reserves its
 * space on a page, then hands that page a drawing operation holding its own copy of the chart;
 * when the operation runs, it paints the title and picks the drawing function by the chart's type.
 * Those functions share the palette and the number formatting, and scale the data to the rectangle
 * they are given. Each guards its divisions against empty, flat or all-zero data.
 */
#include "Corvak/AlgorithmStudio/ReportChartSection.h"

#include "PDFLayoutEngine/Rendering/BasicSections.h"
#include "PDFLayoutEngine/Rendering/HybridPDFRenderer.h"
#include "PDFLayoutEngine/Rendering/RowPlacer.h"
#include "platform/Coding/NumberText.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Corvak {

namespace {

using namespace AlgorithmStudioKit;

// The report's fixed print palette: reports are documents, printed on white
// whatever the screen's theme is.
const QColor primary(0x1F, 0x6F, 0xEB);
const QColor secondary(0x8E, 0x8E, 0x93);
const QColor ink(0x1C, 0x1C, 0x1E);
const QColor grid(0xE5, 0xE5, 0xEA);
const QColor negative(0xD7, 0x3A, 0x49);

// The report is a file: its numbers keep a point whatever the user's locale.
QString formatted(const std::string& format, double value) {
    // The format must be a printf format for one double; an empty one falls back to two decimals,
    // so 3.14159 prints as 3.14.
    return QString::fromStdString(Coding::printfText(format.empty() ? "%.2f" : format.c_str(), value));
}

// Takes the area by reference and lowers its top by 16, so the caller's chart starts below the
// subtitle. Without a subtitle the area is untouched and the chart gets the full height.
void drawSubtitle(QPainter& painter, QRectF& area, const std::string& subtitle) {
    if (subtitle.empty()) return;
    painter.setFont(PDFLayoutEngine::reportFont(9));
    painter.setPen(secondary);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 14), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(subtitle));
    area.setTop(area.top() + 16);
}

void drawLine(QPainter& painter, QRectF area, const ReportLineChart& chart) {
    drawSubtitle(painter, area, chart.subtitle);
    if (chart.points.empty()) return;
    double low = chart.points.front().y, high = low;
    for (const auto& point : chart.points) low = std::min(low, point.y), high = std::max(high, point.y);
    // A flat series would divide by zero when scaled; with a range of 1 it is drawn along the
    // bottom grid line instead.
    if (high == low) high = low + 1;
    // The left margin of 48 holds the value labels and the bottom 18 the point labels.
    const QRectF plot = area.adjusted(48, 4, -8, -18);
    painter.setFont(PDFLayoutEngine::reportFont(7));
    // Five grid lines split the range into quarters: values from 10 to 30 give labels 10, 15, 20,
    // 25 and 30.
    for (int i = 0; i <= 4; ++i) {
        const double value = low + (high - low) * i / 4;
        const double y = plot.bottom() - plot.height() * i / 4;
        painter.setPen(QPen(grid, 0.5));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(secondary);
        painter.drawText(QRectF(area.left(), y - 6, 44, 12), Qt::AlignRight | Qt::AlignVCenter,
                         formatted(chart.valueFormat, value));
    }
    // Positions are measured from x = 0 to the last point's x, so the points must be in ascending
    // order and not negative. With a last x of 4, a point at 1 sits a quarter of the way across.
    // The floor of 1 avoids dividing by zero when the only point is at 0.
    const double lastX = std::max(1.0, chart.points.back().x);
    QPainterPath path;
    for (std::size_t i = 0; i < chart.points.size(); ++i) {
        const QPointF at(plot.left() + plot.width() * chart.points[i].x / lastX,
                         plot.bottom() - plot.height() * (chart.points[i].y - low) / (high - low));
        i == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    painter.setPen(QPen(primary, chart.lineWidth * 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(secondary);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width() / 2, 12), Qt::AlignLeft,
                     QString::fromStdString(chart.points.front().label));
    painter.drawText(QRectF(plot.center().x(), plot.bottom() + 4, plot.width() / 2, 12), Qt::AlignRight,
                     QString::fromStdString(chart.points.back().label));
}

void drawBars(QPainter& painter, QRectF area, const ReportBarChart& chart) {
    drawSubtitle(painter, area, chart.subtitle);
    // Keeps the first items in the order given, without sorting; the items left out do not affect
    // the scale either.
    const auto count = std::min(chart.items.size(), chart.maxDisplayedItems);
    if (count == 0) return;
    double magnitude = 0;
    for (std::size_t i = 0; i < count; ++i) magnitude = std::max(magnitude, std::fabs(chart.items[i].value));
    if (magnitude == 0) magnitude = 1;
    // Rows shrink to fit but do not grow past 22: in a height of 200, five items get 22 each and
    // twenty get 10.
    const double rowHeight = std::min(22.0, area.height() / static_cast<double>(count));
    const double labelWidth = area.width() * 0.3;
    const double valueWidth = 70;
    const double barArea = area.width() - labelWidth - valueWidth;
    // Zero lies in the middle of the bar area, so both signs share one scale. With a width of 500
    // the labels take 150 and the values 70, leaving 280 for bars, or 140 a side; if the largest
    // magnitude is 6, a value of -3 gives a bar of 70 to the left.
    const double zero = area.left() + labelWidth + barArea / 2;
    painter.setFont(PDFLayoutEngine::reportFont(8));
    for (std::size_t i = 0; i < count; ++i) {
        const auto& item = chart.items[i];
        const double top = area.top() + rowHeight * static_cast<double>(i);
        painter.setPen(ink);
        painter.drawText(QRectF(area.left(), top, labelWidth - 6, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(item.name));
        const double length = barArea / 2 * std::fabs(item.value) / magnitude;
        const QRectF bar(item.value >= 0 ? zero : zero - length, top + rowHeight * 0.2, length, rowHeight * 0.6);
        painter.fillRect(bar, item.value >= 0 ? primary : negative);
        painter.setPen(secondary);
        painter.drawText(QRectF(area.right() - valueWidth, top, valueWidth, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         formatted(chart.valueFormat, item.value));
    }
    // Drawn after the bars so that the zero line stays visible over their edges.
    painter.setPen(QPen(grid, 0.5));
    painter.drawLine(QPointF(zero, area.top()), QPointF(zero, area.top() + rowHeight * static_cast<double>(count)));
}

void drawDonut(QPainter& painter, QRectF area, const ReportDonutChart& chart) {
    double total = 0;
    // Negative values count as zero here and in the sweep, so the slices add up to a full circle.
    // When nothing is positive no slice is drawn, but the legend still lists the segments with
    // their real values.
    for (const auto& segment : chart.segments) total += std::max(0.0, segment.value);
    const double size = std::min(area.height(), area.width() / 2) - 8;
    const QRectF circle(area.left() + 8, area.top() + 4, size, size);
    const QColor colours[] = {primary, secondary, negative, ink};
    // Qt measures angles anticlockwise from three o'clock, so 90 is the top and negative sweeps
    // run clockwise. Values 1 and 3 sweep -90 and then -270 degrees.
    double start = 90;
    for (std::size_t i = 0; i < chart.segments.size() && total > 0; ++i) {
        const double sweep = -360.0 * std::max(0.0, chart.segments[i].value) / total;
        QPainterPath path;
        path.moveTo(circle.center());
        path.arcTo(circle, start, sweep);
        path.closeSubpath();
        painter.fillPath(path, colours[i % 4]);
        start += sweep;
    }
    const double inner = size * chart.innerRadiusRatio;
    QPainterPath hole;
    hole.addEllipse(circle.center(), inner / 2, inner / 2);
    // The hole is a white disc painted over the slices, so it must come after them and relies on a
    // white page.
    painter.fillPath(hole, Qt::white);
    painter.setFont(PDFLayoutEngine::reportFont(9));
    for (std::size_t i = 0; i < chart.segments.size(); ++i) {
        const double top = area.top() + 12 + 20.0 * static_cast<double>(i);
        // Uses the same index rule as the slices, which keeps legend and ring matched; the colours
        // repeat from the fifth segment on.
        painter.fillRect(QRectF(circle.right() + 24, top + 3, 8, 8), colours[i % 4]);
        painter.setPen(ink);
        painter.drawText(QRectF(circle.right() + 38, top, area.width() / 2, 14), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1: %2 (%3)")
                             .arg(QString::fromStdString(chart.segments[i].label),
                                  formatted(chart.valueFormat, chart.segments[i].value),
                                  QString::fromStdString(chart.segments[i].detail)));
    }
}

void drawRanges(QPainter& painter, QRectF area, const ReportRangeChart& chart) {
    drawSubtitle(painter, area, chart.subtitle);
    if (chart.items.empty()) return;
    double low = chart.items.front().min, high = chart.items.front().max, averageSum = 0;
    for (const auto& item : chart.items) {
        low = std::min(low, item.min);
        high = std::max(high, item.max);
        averageSum += item.average;
    }
    if (high == low) high = low + 1;
    const QRectF plot = area.adjusted(48, 4, -8, -18);
    // Maps a value to a page position: low falls on the plot's bottom and high on its top, as y
    // grows downwards.
    const auto y = [&](double value) { return plot.bottom() - plot.height() * (value - low) / (high - low); };
    const double slot = plot.width() / static_cast<double>(chart.items.size());
    painter.setFont(PDFLayoutEngine::reportFont(7));
    for (std::size_t i = 0; i < chart.items.size(); ++i) {
        const auto& item = chart.items[i];
        const double centre = plot.left() + slot * (static_cast<double>(i) + 0.5);
        // The bar spans min to max, so its top edge comes from max. A height of at least 1 keeps
        // an item with equal min and max visible.
        painter.fillRect(QRectF(centre - slot * 0.2, y(item.max), slot * 0.4, std::max(1.0, y(item.min) - y(item.max))),
                         primary.lighter(160));
        painter.setPen(QPen(ink, 1.2));
        painter.drawLine(QPointF(centre - slot * 0.25, y(item.average)), QPointF(centre + slot * 0.25, y(item.average)));
        painter.setPen(secondary);
        painter.drawText(QRectF(centre - slot / 2, plot.bottom() + 4, slot, 12), Qt::AlignCenter,
                         QString::fromStdString(item.label));
    }
    // The plain mean of the items' averages, each with equal weight: averages of 10 and 20 give
    // 15.
    const double globalAverage = averageSum / static_cast<double>(chart.items.size());
    painter.setPen(QPen(secondary, 0.8, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), y(globalAverage)), QPointF(plot.right(), y(globalAverage)));
    painter.drawText(QRectF(area.left(), y(high) - 6, 44, 12), Qt::AlignRight | Qt::AlignVCenter,
                     formatted(chart.valueFormat, high));
    painter.drawText(QRectF(area.left(), y(low) - 6, 44, 12), Qt::AlignRight | Qt::AlignVCenter,
                     formatted(chart.valueFormat, low));
}

} // namespace

QString reportChartTitle(const ReportChart& chart) {
    return std::visit([](const auto& data) { return QString::fromStdString(data.title); }, chart);
}

// The 30 added to the height is the title band, and render must use the same figure. The title is
// read from the chart before the chart is moved, since the base class is initialised before the
// members.
ReportChartSection::ReportChartSection(std::string id, ReportChart chart, double chartHeight)
    : PDFSection(std::move(id), reportChartTitle(chart).toStdString(), false, chartHeight + 30),
      chart_(std::move(chart)), chartHeight_(chartHeight) {}

double ReportChartSection::render(PDFLayoutEngine::HybridPDFRenderer& renderer, double width) const {
    const double height = chartHeight_ + 30;
    // The title and the chart are one row: they move to the next page together.
    const double top = PDFLayoutEngine::RowPlacer(renderer).place(height);
    // Fetched after the placing, which may have moved on to a new page.
    auto& page = renderer.ensurePage();
    const double left = renderer.config().margins.left;
    // Copied to locals because a by-value capture of the members would capture only the this
    // pointer; this way the operation does not depend on the section staying alive.
    const ReportChart chart = chart_;
    const double chartHeight = chartHeight_;
    page.addRenderOperation([=](QPainter& painter, const QRectF& bounds) {
        const double painterTop = PDFLayoutEngine::RenderablePDFPage::pageY(bounds, top);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(PDFLayoutEngine::reportFont(13, QFont::DemiBold));
        painter.setPen(ink);
        painter.drawText(QRectF(left, painterTop, width, 24), Qt::AlignLeft | Qt::AlignVCenter, reportChartTitle(chart));
        const QRectF area(left, painterTop + 30, width, chartHeight);
        std::visit(
            [&](const auto& data) {
                using T = std::decay_t<decltype(data)>;
                // The last branch takes whatever type is left, so a new chart type needs its own
                // branch before it.
                if constexpr (std::is_same_v<T, ReportLineChart>) drawLine(painter, area, data);
                else if constexpr (std::is_same_v<T, ReportBarChart>) drawBars(painter, area, data);
                else if constexpr (std::is_same_v<T, ReportDonutChart>) drawDonut(painter, area, data);
                else drawRanges(painter, area, data);
            },
            chart);
    });
    return height;
}

} // namespace Corvak
