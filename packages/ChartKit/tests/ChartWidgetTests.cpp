// The chart widget's wiring: a theme change recolours the series; data
// updates reuse the plot items and coalesce into one replot; the legend lists
// the named series; a horizontal chart reads out by row; label-only axes take
// the text look and padding.
#include "ChartTestSupport.h"
#include "PlotProbe.h"

#include "testing/WaitUntil.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ChartKitTests;
using ChartKit::OhlcBar;

// 2025-03-10 9:30 in New York.
const double marketOpen =
    static_cast<double>(QDateTime(QDate(2025, 3, 10), QTime(9, 30), ChartKit::newYorkTimeZone()).toSecsSinceEpoch());

// Holds only the host, not yet shown: each test configures its own chart first and then calls
// host.show().
class ChartThemeTest : public ::testing::Test {
protected:
    ChartHost host;
};

TEST_F(ChartThemeTest, AThemeChangeRecoloursTheSeries) {
    ChartKit::Chart& chart = *host.chart;
    // With both axes hidden and the ranges fixed, the middle of the image stands for key 1 and
    // value 0.5. That point lies inside the candle's body, which spans 0.2 to 0.8 and is 40 wide.
    chart.setNumericKeys({.visible = false});
    chart.setValueAxis({.gridLines = false, .visible = false});
    chart.setKeyRange(ChartKit::ValueRange{0, 2});
    chart.setValueRange(ChartKit::ValueRange{0, 1});
    // The close, 0.8, is above the open, 0.2, so the candle is a rising one and
    // risingCandleColour() gives the colour to expect.
    const std::vector<OhlcBar> candle{{1, 0.2, 0.9, 0.1, 0.8}};
    chart.addCandles({}, {.bodyWidth = 40}).setData(candle);
    host.show();

    // Renders anew on each call, so the wait below sees the current state and not an old image.
    const auto centre = [&] {
        const QImage image = host.render();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    const QColor dayCandle = risingCandleColour(day);
    const QColor nightCandle = risingCandleColour(night);
    // Were the two colours equal, the check after the switch would pass even if the series had
    // kept its old colour.
    ASSERT_NE(dayCandle, nightCandle);
    EXPECT_EQ(centre(), dayCandle);
    host.manager->setThemeById(QStringLiteral("night"));
    EXPECT_TRUE(Testing::waitUntil([&] { return centre() == nightCandle; })) << centre().name().toStdString();
}

TEST_F(ChartThemeTest, DataUpdatesReuseThePlotItemsAndCoalesceIntoOneReplot) {
    ChartKit::Chart& chart = *host.chart;
    chart.setDateKeys();
    auto& candles = chart.addCandles(QStringLiteral("Price"));
    auto& line = chart.addLine(QStringLiteral("EMA20"), {.interpolation = ChartKit::Interpolation::monotone});
    auto& marks = chart.addPoints(QStringLiteral("Entry"), {.shape = ChartKit::MarkerShape::triangle,
                                                           .halo = ChartKit::PointHalo{}});
    host.show();
    const int plottables = PlotProbe::plottableCount(chart);
    // Addresses taken before the updates. Finding the same ones in the same order afterwards shows
    // that setData() fills the existing plottables instead of replacing them.
    std::vector<const QObject*> before;
    for (int index = 0; index < plottables; ++index) {
        before.push_back(PlotProbe::plottable(chart, index));
    }
    // Created after show(), so the replots of the first display are not counted.
    QSignalSpy replots(PlotProbe::plot(chart), PlotProbe::afterReplotSignal());

    std::vector<OhlcBar> bars;
    std::vector<double> keys;
    std::vector<double> values;
    // Makes 60 setData() calls, three in each of 20 rounds, without returning to the event loop.
    // The replots they request can therefore merge into the single one that settle() lets run.
    for (int update = 0; update < 20; ++update) {
        bars.push_back({marketOpen + 60 * update, 100, 101, 99, 100.5});
        keys.push_back(bars.back().key);
        values.push_back(100 + update * 0.1);
        candles.setData(bars);
        line.setData(keys, values);
        marks.setData(keys, values);
    }
    ChartHost::settle();

    EXPECT_EQ(replots.count(), 1);
    // Asserted before the loop, since a smaller count would make the lookups by index invalid.
    ASSERT_EQ(PlotProbe::plottableCount(chart), plottables);
    for (int index = 0; index < plottables; ++index) {
        EXPECT_EQ(PlotProbe::plottable(chart, index), before[static_cast<std::size_t>(index)]);
    }
    EXPECT_EQ(PlotProbe::itemCount(chart), 0);
}

TEST_F(ChartThemeTest, TheLegendListsTheNamedVisibleSeries) {
    ChartKit::Chart& chart = *host.chart;
    chart.setLegend(ChartKit::LegendPlacement::below);
    chart.addLine(QStringLiteral("VWAP"));
    auto& ema = chart.addLine(QStringLiteral("EMA20"));
    // The rules have an empty name and so get no legend entry, which leaves VWAP, EMA20 and Entry:
    // three items.
    chart.addRules({}, {.axis = ChartKit::RuleAxis::key});
    chart.addPoints(QStringLiteral("Entry"));
    host.show();
    EXPECT_EQ(PlotProbe::legendItemCount(chart), 3);

    ema.setVisible(false);
    ChartHost::settle();
    // Hiding EMA20 closes the gap in the legend: VWAP stays at index 0 and Entry moves from 2 to
    // 1.
    ASSERT_EQ(PlotProbe::legendItemCount(chart), 2);
    const auto second = PlotProbe::legendPlottableName(chart, 1);
    ASSERT_TRUE(second.has_value()) << "the second item stands for a plottable";
    EXPECT_EQ(*second, QStringLiteral("Entry"));
}

TEST_F(ChartThemeTest, AHorizontalChartListsCategoriesDownwardsAndReadsOutByRow) {
    ChartKit::Chart& chart = *host.chart;
    chart.setOrientation(ChartKit::ChartOrientation::horizontal);
    chart.setCategoryKeys({.labels = {"Alpha", "Beta", "Gamma"}});
    const std::vector<double> keys{0, 1, 2};
    const std::vector<double> values{5, 9, 2};
    chart.addBars(QStringLiteral("Sold")).setData(keys, values);
    chart.setReadOutMode(ChartKit::ReadOutMode::hover);
    host.show();
    QWidget* plot = PlotProbe::plot(chart);

    // Widget pixels count downwards from the top, so the smaller y belongs to the higher row.
    EXPECT_LT(PlotProbe::yPixel(chart, 0), PlotProbe::yPixel(chart, 2)) << "the first category is on top";
    // The pointer sits halfway across the plot at the height of row 1. On a horizontal chart the
    // keys run vertically, so y alone has to pick the category.
    PlotProbe::sendMouse(plot, QEvent::MouseMove, QPointF(plot->width() / 2.0, PlotProbe::yPixel(chart, 1)),
                         Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(chart.readOut().has_value());
    EXPECT_EQ(chart.readOut()->index, 1);
    EXPECT_EQ(chart.readOut()->keyText, QStringLiteral("Beta"));
    ASSERT_EQ(chart.readOut()->entries.size(), 1);
    EXPECT_EQ(chart.readOut()->entries[0].value, 9);
    const ChartKit::ValueRange shown = chart.valueAxisRange();
    // The smallest value is 2, yet the axis must reach down to 0, where the bars begin.
    EXPECT_LE(shown.lower, 0);
    EXPECT_GE(shown.upper, 9);
}

TEST_F(ChartThemeTest, LabelOnlyAxesTakeTheGivenTextLookAndPixelPadding) {
    auto& chart = *host.chart;
    chart.setNumericKeys({.gridLines = false, .marks = false});
    chart.setValueAxis({.gridLines = false, .marks = false});
    // Without a margin the key axis is expected to span exactly the data, 0 to 10, which gives the
    // padding check below a known start.
    chart.setValueMargin(0);
    const double keys[] = {0, 5, 10};
    const double values[] = {0, 50, 100};
    chart.addPoints(QStringLiteral("Points")).setData(keys, values);
    const QColor ink(10, 120, 60);
    chart.setTextLook(ChartKit::ChartTextLook{.font = QFont(), .color = ChartKit::ChartColor::exact(ink)});
    host.show();
    EXPECT_EQ(PlotProbe::xAxisLook(chart).tickLabelColor, ink);
    EXPECT_EQ(PlotProbe::yAxisLook(chart).tickLabelColor, ink);
    EXPECT_EQ(PlotProbe::xAxisLook(chart).basePenStyle, Qt::NoPen);
    EXPECT_EQ(PlotProbe::yAxisLook(chart).tickPenStyle, Qt::NoPen);
    EXPECT_EQ(chart.keyAxisRange(), (ChartKit::ValueRange{0, 10}));

    chart.setPlotPadding(12);
    ChartHost::settle();
    const QRect area = PlotProbe::axisRect(chart);
    // Padding is given in pixels, not in axis units: the outermost points must lie about 12 pixels
    // inside each edge, with 3 pixels allowed for rounding and the edge itself.
    EXPECT_NEAR(PlotProbe::xPixel(chart, 0) - area.left(), 12, 3);
    EXPECT_NEAR(area.right() - PlotProbe::xPixel(chart, 10), 12, 3);
    EXPECT_NEAR(area.bottom() - PlotProbe::yPixel(chart, 0), 12, 3);
    EXPECT_NEAR(PlotProbe::yPixel(chart, 100) - area.top(), 12, 3);
}

TEST_F(ChartThemeTest, ANewLineStyleRepaintsTheLineAtOnce) {
    auto& chart = *host.chart;
    chart.setNumericKeys({});
    const double keys[] = {0, 1, 2, 3};
    const double values[] = {1, 1, 1, 1};
    auto& line = chart.addLine(QStringLiteral("Level"), {.width = 8});
    line.setData(keys, values);
    host.show();
    // Counts exact matches only, so the blended pixels at a smoothed edge are left out. rgb()
    // drops the alpha channel from the comparison.
    const auto count = [](const QImage& image, const QColor& colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                n += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
            }
        }
        return n;
    };
    // The theme's palette holds just the series colour, so a line without a colour of its own is
    // drawn in it. At a width of 8, 500 pixels are reached by about 63 columns of the line.
    EXPECT_GT(count(host.render(), day.series), 500);
    // Without a theme change the new colour shows on the next paint.
    const QColor other(40, 160, 90);
    // The style is handed over as a whole: a width left out here would fall back to the struct's
    // default instead of keeping the earlier 8.
    line.setStyle({.color = ChartKit::ChartColor::exact(other), .width = 8});
    const QImage restyled = host.render();
    EXPECT_GT(count(restyled, other), 500);
    EXPECT_EQ(count(restyled, day.series), 0);
}

TEST_F(ChartThemeTest, ABreakKeyLeavesAGapInTheLine) {
    auto& chart = *host.chart;
    chart.setNumericKeys({});
    const double keys[] = {0, 1, 2, 3};
    const double values[] = {1, 1, 1, 1};
    // The break belongs to the point it names and opens the gap before it: the stretch from 1 to 2
    // disappears, while the one from 2 to 3 stays.
    const double breaks[] = {2};
    auto& line = chart.addLine(QStringLiteral("Level"), {.width = 6});
    line.setData(keys, values);
    host.show();
    // The pixel halfway between the points on either side of the break.
    const auto midGap = [&] {
        const QImage image = host.render();
        // The probe's positions are in logical pixels but the image is in device pixels. At a
        // ratio of 2, x 150 is found in column 300.
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(static_cast<int>(PlotProbe::xPixel(chart, 1.5) * ratio),
                                static_cast<int>(PlotProbe::yPixel(chart, 1) * ratio));
    };
    // Checked first without a break, so that the different colour afterwards is due to the break
    // and not to a badly aimed pixel.
    EXPECT_EQ(midGap().rgb(), day.series.rgb());
    line.setData(keys, values, breaks);
    EXPECT_NE(midGap().rgb(), day.series.rgb());
    // Either side of the gap is still drawn.
    const QImage image = host.render();
    const qreal ratio = image.devicePixelRatio();
    EXPECT_EQ(image.pixelColor(static_cast<int>(PlotProbe::xPixel(chart, 0.5) * ratio),
                               static_cast<int>(PlotProbe::yPixel(chart, 1) * ratio)).rgb(), day.series.rgb());
    EXPECT_EQ(image.pixelColor(static_cast<int>(PlotProbe::xPixel(chart, 2.5) * ratio),
                               static_cast<int>(PlotProbe::yPixel(chart, 1) * ratio)).rgb(), day.series.rgb());
}

} // namespace
