// The chart's own ways of drawing on screen against Qt's: a dense dashed or
// translucent line cut into dash segments and laid over the plot from a
// layer, and point markers copied from sprites, must look as QCustomPlot's
// graph draws the same data, and a translucent line must show one coat where
// its segments overlap.
#include "ChartKit/Plot/LineGraph.h"

#include <QImage>

#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int plotWidth = 420;
constexpr int plotHeight = 220;

// A plot of nothing but one graph over the whole widget: the chart's graph
// or QCustomPlot's own.
struct OneGraphPlot {
    QCustomPlot plot;
    QCPGraph* graph;

    explicit OneGraphPlot(bool chartGraph) {
        plot.resize(plotWidth, plotHeight);
        plot.axisRect()->setAutoMargins(QCP::msNone);
        plot.axisRect()->setMargins(QMargins());
        for (QCPAxis* axis : {plot.xAxis, plot.yAxis}) {
            axis->setVisible(false);
            axis->grid()->setVisible(false);
        }
        plot.xAxis->setRange(0, plotWidth);
        plot.yAxis->setRange(0, plotHeight);
        graph = chartGraph ? new ChartKit::LineGraph(plot.xAxis, plot.yAxis) : new QCPGraph(plot.xAxis, plot.yAxis);
        graph->setAntialiased(true);
        graph->setAntialiasedScatters(true);
    }

    QImage image() {
        QImage image(plotWidth, plotHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QCPPainter painter(&image);
        plot.toPainter(&painter, plotWidth, plotHeight);
        return image;
    }
};

struct Comparison {
    int inked = 0;     // pixels either image drew on
    int differing = 0; // pixels whose channels differ by more than the tolerance
    int darker = 0;    // pixels of the chart's drawing darker than any of Qt's
};

Comparison compare(const QImage& chart, const QImage& qt, int tolerance) {
    Comparison result;
    int darkestQt = 255;
    for (int y = 0; y < qt.height(); ++y) {
        for (int x = 0; x < qt.width(); ++x) {
            darkestQt = std::min(darkestQt, qGray(qt.pixel(x, y)));
        }
    }
    for (int y = 0; y < qt.height(); ++y) {
        for (int x = 0; x < qt.width(); ++x) {
            const QRgb a = chart.pixel(x, y);
            const QRgb b = qt.pixel(x, y);
            if (a == qRgb(255, 255, 255) && b == qRgb(255, 255, 255)) {
                continue;
            }
            ++result.inked;
            const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                             std::abs(qBlue(a) - qBlue(b))});
            result.differing += difference > tolerance ? 1 : 0;
            result.darker += qGray(a) < darkestQt - 12 ? 1 : 0;
        }
    }
    return result;
}

// A gently winding line of one point per pixel or so, dense enough for the
// chart's own drawing.
void windingLine(QCPGraph& graph) {
    QVector<double> keys;
    QVector<double> values;
    for (int index = 0; index <= 400; ++index) {
        keys.append(10 + index);
        values.append(110 + 70 * std::sin(index / 400.0 * 6.3) + 8 * std::sin(index / 13.0));
    }
    graph.setData(keys, values, true);
}

struct LineCase {
    const char* name;
    QColor color;
    QVector<qreal> dashes; // in pen widths; none for a solid line
    double dashOffset;
};

class DenseLineDrawing : public ::testing::TestWithParam<LineCase> {};

TEST_P(DenseLineDrawing, LooksAsQtsPolylineWithOneCoat) {
    const LineCase& line = GetParam();
    QPen pen(line.color, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (!line.dashes.isEmpty()) {
        pen.setDashPattern(line.dashes);
        pen.setDashOffset(line.dashOffset);
    }
    OneGraphPlot chart(true);
    OneGraphPlot qt(false);
    for (OneGraphPlot* plot : {&chart, &qt}) {
        windingLine(*plot->graph);
        plot->graph->setPen(pen);
    }
    const Comparison result = compare(chart.image(), qt.image(), 72);
    ASSERT_GT(result.inked, 400) << "the line was drawn";
    EXPECT_LT(result.differing, result.inked / 50) << "dashes where Qt puts them, " << result.differing << " of "
                                                   << result.inked << " pixels differ";
    EXPECT_EQ(result.darker, 0) << "one coat where the segments overlap";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DenseLineDrawing,
    ::testing::Values(LineCase{"translucent", QColor(20, 40, 160, 128), {}, 0},
                      LineCase{"dashed", QColor(20, 40, 160), {6, 3}, 0},
                      LineCase{"dashed_translucent_with_offset", QColor(60, 60, 67, 180), {6, 3}, 4.5},
                      LineCase{"dotted_pattern_of_four", QColor(200, 30, 30, 200), {1, 2, 4, 2}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct MarkerCase {
    const char* name;
    QCPScatterStyle::ScatterShape shape;
    double size;
};

class MarkerDrawing : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerDrawing, SpritesLandWhereQtDrawsTheShapes) {
    const MarkerCase& marker = GetParam();
    OneGraphPlot chart(true);
    OneGraphPlot qt(false);
    QVector<double> keys;
    QVector<double> values;
    // Positions between pixels, every quarter and eighth.
    for (int index = 0; index < 120; ++index) {
        keys.append(12 + index * 3.3 + index % 8 * 0.125);
        values.append(20 + (index * 37) % 180 + index % 5 * 0.2);
    }
    for (OneGraphPlot* plot : {&chart, &qt}) {
        plot->graph->setData(keys, values);
        plot->graph->setLineStyle(QCPGraph::lsNone);
        plot->graph->setPen(QPen(QColor(30, 90, 220), 1.5));
        plot->graph->setScatterStyle(QCPScatterStyle(marker.shape, QColor(30, 90, 220), QColor(250, 140, 20), marker.size));
    }
    const Comparison result = compare(chart.image(), qt.image(), 96);
    ASSERT_GT(result.inked, 1000) << "the markers were drawn";
    EXPECT_LT(result.differing, result.inked / 50) << result.differing << " of " << result.inked << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(Markers, MarkerDrawing,
                         ::testing::Values(MarkerCase{"disc", QCPScatterStyle::ssDisc, 7},
                                           MarkerCase{"circle", QCPScatterStyle::ssCircle, 9},
                                           MarkerCase{"diamond", QCPScatterStyle::ssDiamond, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
