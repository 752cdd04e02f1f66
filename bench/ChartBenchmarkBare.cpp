// The chart benchmark's reference: the studio chart's primitives (candles,
// three lines, 300 dashed rules and markers) drawn with plain QPainter calls
// into an image of the chart's size. A run fails when it does not draw every
// primitive.
#include "ChartBenchmarkSupport.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <vector>

namespace {

using namespace ChartBench;

// The same primitives with plain QPainter calls over the chart's plot area,
// with the chart's antialiasing choices: candles and rules crisp, lines and
// markers smooth.
void PaintBare(benchmark::State& state) {
    const StudioData& d = data();
    QImage image(chartSize, QImage::Format_ARGB32_Premultiplied);
    const QRectF area(10, 10, chartSize.width() - 70, chartSize.height() - 40);
    const double firstTime = d.times.front();
    const double lastTime = d.times.back();
    double low = d.bars.front().low;
    double high = d.bars.front().high;
    for (const auto& bar : d.bars) {
        low = std::min(low, bar.low);
        high = std::max(high, bar.high);
    }
    const auto x = [&](double time) { return area.left() + (time - firstTime) / (lastTime - firstTime) * area.width(); };
    const auto y = [&](double price) { return area.bottom() - (price - low) / (high - low) * area.height(); };
    const QColor up(52, 199, 89);
    const QColor down(255, 59, 48);
    const QColor lineColors[3] = {QColor(0, 122, 255), QColor(255, 149, 0), QColor(60, 60, 67, 180)};
    int drawn = 0;

    QVector<QLineF> upWicks, downWicks, segments;
    QVector<QRectF> upBodies, downBodies;
    // One period (3 on, 4 off) of the rules' dash pattern.
    QImage tile(static_cast<int>(std::ceil(area.width())), 7, QImage::Format_ARGB32_Premultiplied);
    std::vector<QPolygonF> polylines(3);
    for (auto _ : state) {
        drawn = 0;
        image.fill(Qt::transparent);
        QPainter painter(&image);
        upWicks.clear();
        downWicks.clear();
        upBodies.clear();
        downBodies.clear();
        for (const auto& bar : d.bars) {
            const double centre = x(bar.key);
            const bool rising = bar.close >= bar.open;
            (rising ? upWicks : downWicks).append(QLineF(centre, y(bar.low), centre, y(bar.high)));
            (rising ? upBodies : downBodies)
                .append(QRectF(QPointF(centre - 1.5, y(bar.open)), QPointF(centre + 1.5, y(bar.close))).normalized());
            ++drawn;
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const auto& [color, wicks, bodies] :
             {std::tuple{up, &upWicks, &upBodies}, std::tuple{down, &downWicks, &downBodies}}) {
            painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::FlatCap));
            painter.drawLines(*wicks);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawRects(*bodies);
        }

        // The lines as the chart strokes dense lines on screen: solid opaque
        // ones as their segments in one call, the dashed translucent one as
        // short polylines that carry the dash pattern on.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        const std::vector<double>* series[3] = {&d.vwap, &d.ema20, &d.ema50};
        for (int line = 0; line < 3; ++line) {
            QPolygonF& polyline = polylines[static_cast<std::size_t>(line)];
            polyline.clear();
            for (std::size_t index = 0; index < d.times.size(); ++index) {
                polyline.append(QPointF(x(d.times[index]), y((*series[line])[index])));
            }
            drawn += static_cast<int>(polyline.size());
            const double width = line == 0 ? 2.4 : 2.2;
            QPen pen(lineColors[line], width, Qt::SolidLine, Qt::FlatCap);
            if (line < 2) {
                segments.clear();
                for (qsizetype index = 1; index < polyline.size(); ++index) {
                    segments.append(QLineF(polyline[index - 1], polyline[index]));
                }
                painter.setPen(pen);
                painter.drawLines(segments);
                continue;
            }
            pen.setDashPattern({6 / width, 3 / width});
            double offset = 0;
            for (qsizetype first = 0; first + 1 < polyline.size(); first += 15) {
                const int count = static_cast<int>(std::min<qsizetype>(16, polyline.size() - first));
                pen.setDashOffset(offset);
                painter.setPen(pen);
                painter.drawPolyline(polyline.constData() + first, count);
                for (int index = 1; index < count; ++index) {
                    offset += QLineF(polyline[first + index - 1], polyline[first + index]).length() / width;
                }
            }
        }

        // The rules as the chart draws them on screen: one period of every
        // rule's dashes in a tile, repeated down the plot by a texture brush
        // (Qt blends translucent one-pixel lines pixel by pixel).
        painter.setRenderHint(QPainter::Antialiasing, false);
        tile.fill(Qt::transparent);
        {
            QPainter tilePainter(&tile);
            for (const double time : d.markTimes) {
                tilePainter.fillRect(QRectF(x(time) - area.left() - 0.6, 0, 1.2, 3), QColor(52, 199, 89, 100));
            }
        }
        painter.setBrushOrigin(area.topLeft());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(tile));
        painter.drawRect(area);
        drawn += static_cast<int>(d.markTimes.size());

        painter.setRenderHint(QPainter::Antialiasing, true);
        for (const auto& [times, prices, color, triangle] :
             {std::tuple{&d.entryTimes, &d.entryPrices, up, true}, std::tuple{&d.exitTimes, &d.exitPrices, down, false}}) {
            for (std::size_t index = 0; index < times->size(); ++index) {
                const QPointF centre(x((*times)[index]), y((*prices)[index]));
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::white);
                painter.drawEllipse(centre, 8.5, 8.5);
                painter.setBrush(color);
                if (triangle) {
                    painter.drawPolygon(QPolygonF{centre + QPointF(-6, 5), centre + QPointF(6, 5), centre + QPointF(0, -6)});
                } else {
                    painter.drawRect(QRectF(centre - QPointF(6, 6), QSizeF(12, 12)));
                }
                ++drawn;
            }
        }
    }
    if (drawn != candleCount + 3 * candleCount + 2 * markCount) {
        state.SkipWithError("the bare pass did not draw every primitive");
    }
}

BENCHMARK(PaintBare)->Name("Paint/bare")->Unit(benchmark::kMillisecond);

} // namespace
