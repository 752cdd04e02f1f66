// The chart widget's wiring: the read-out follows the pointer (hover) or a
// press, names the screen's own index of the nearest bar and draws its box;
// a theme change recolours the series; data updates reuse the plot items and
// coalesce into one replot; a horizontal chart reads out by row.
#include "ChartTestSupport.h"

#include "testing/WaitUntil.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace ChartKitTests;
using ChartKit::OhlcBar;

const QLocale english(QLocale::English, QLocale::UnitedStates);

// 2025-03-10 9:30 in New York.
const double marketOpen =
    static_cast<double>(QDateTime(QDate(2025, 3, 10), QTime(9, 30), ChartKit::newYorkTimeZone()).toSecsSinceEpoch());

QCustomPlot* plotOf(ChartKit::Chart* chart) {
    return chart->findChild<QCustomPlot*>(QStringLiteral("chartPlot"));
}

void sendMouse(QCustomPlot* plot, QEvent::Type type, QPointF position, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, position, plot->mapToGlobal(position), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(plot, &event);
}

QString plain(QString text) {
    return text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
}

class ChartReadOutTest : public ::testing::Test {
protected:
    ChartReadOutTest() {
        for (int index = 0; index < 10; ++index) {
            const double base = 100 + index;
            bars.push_back({marketOpen + 60 * index, base, base + 1, base - 1, base + 0.5});
            times.push_back(bars.back().key);
            vwap.push_back(base);
        }
        // A bar the chart cannot draw: skipped, but the others keep their indices.
        bars[4].close = std::numeric_limits<double>::quiet_NaN();

        chart().setDateKeys({.locale = english});
        chart().setValueAxis(
            {.side = ChartKit::AxisSide::trailing, .format = [](double value) { return QString::number(value, 'f', 2); }});
        // The bars sit in the lower half, so the read-out's box lands on empty plot.
        chart().setValueRange(ChartKit::ValueRange{0, 300});
        candles = &chart().addCandles(QStringLiteral("Price"));
        candles->setData(bars);
        chart().addLine(QStringLiteral("VWAP")).setData(times, vwap);
        host.show();
        plot = plotOf(&chart());
    }

    ChartKit::Chart& chart() { return *host.chart; }
    QPointF atBar(int index) const {
        return {plot->xAxis->coordToPixel(bars[static_cast<std::size_t>(index)].key) + 2, plot->height() / 2.0};
    }
    QColor boxPixel() {
        const QRect area = plot->axisRect()->rect();
        return host.render().pixelColor(area.left() + 12, area.top() + 12);
    }

    ChartHost host;
    std::vector<OhlcBar> bars;
    std::vector<double> times;
    std::vector<double> vwap;
    ChartKit::CandleSeries* candles = nullptr;
    QCustomPlot* plot = nullptr;
};

TEST_F(ChartReadOutTest, HoveringReadsOutTheNearestBarAndLeavingClearsIt) {
    chart().setReadOutMode(ChartKit::ReadOutMode::hover);
    QSignalSpy changed(&chart(), &ChartKit::Chart::readOutChanged);
    QSignalSpy cleared(&chart(), &ChartKit::Chart::readOutCleared);
    // Without a background of its own the chart shows what lies behind it there.
    const QColor empty = boxPixel();
    EXPECT_NE(empty, day.tooltip) << "nothing is drawn there yet";

    sendMouse(plot, QEvent::MouseMove, atBar(6), Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(changed.count(), 1);
    const auto readOut = changed.takeFirst().at(0).value<ChartKit::ReadOut>();
    EXPECT_EQ(readOut.index, 6);
    EXPECT_EQ(readOut.key, bars[6].key);
    EXPECT_EQ(plain(readOut.keyText), QStringLiteral("Mar 10, 9:36 AM"));
    QStringList rows;
    for (const ChartKit::ReadOutEntry& entry : readOut.entries) {
        rows.append(entry.name + QLatin1Char(' ') + entry.text);
    }
    EXPECT_EQ(rows, (QStringList{"Open 106.00", "High 107.00", "Low 105.00", "Close 106.50", "VWAP 106.00"}));
    EXPECT_EQ(boxPixel(), day.tooltip) << "the read-out's box is drawn on the plot";

    // Moving within the same bar emits nothing new.
    sendMouse(plot, QEvent::MouseMove, atBar(6) + QPointF(1, 20), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(changed.count(), 0);

    // Over the skipped bar, the nearest drawn bar wins: 3 and 5 are as near, the earlier one.
    sendMouse(plot, QEvent::MouseMove, QPointF(plot->xAxis->coordToPixel(bars[4].key), 100), Qt::NoButton,
              Qt::NoButton);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).value<ChartKit::ReadOut>().index, 3);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(plot, &leave);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_FALSE(chart().readOut().has_value());
    EXPECT_EQ(boxPixel(), empty) << "the box is gone";
}

TEST_F(ChartReadOutTest, AReadOutThatIsNotDrawnStillSignals) {
    chart().setReadOutMode(ChartKit::ReadOutMode::hover);
    chart().setReadOutDrawn(false);
    QSignalSpy changed(&chart(), &ChartKit::Chart::readOutChanged);
    const QColor empty = boxPixel();
    sendMouse(plot, QEvent::MouseMove, atBar(6), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(boxPixel(), empty);
}

TEST_F(ChartReadOutTest, AReadOutShowsTheNewValuesWhenTheDataChangesUnderIt) {
    chart().setReadOutMode(ChartKit::ReadOutMode::hover);
    sendMouse(plot, QEvent::MouseMove, atBar(6), Qt::NoButton, Qt::NoButton);
    QSignalSpy changed(&chart(), &ChartKit::Chart::readOutChanged);

    bars[6].close = 108.25;
    candles->setData(bars);
    ChartHost::settle();
    ASSERT_EQ(changed.count(), 1);
    const auto readOut = changed.takeFirst().at(0).value<ChartKit::ReadOut>();
    EXPECT_EQ(readOut.index, 6);
    ASSERT_GE(readOut.entries.size(), 4);
    EXPECT_EQ(readOut.entries[3].text, QStringLiteral("108.25"));
}

TEST_F(ChartReadOutTest, PressModeReadsOutWhileTheButtonIsDown) {
    chart().setReadOutMode(ChartKit::ReadOutMode::press);
    QSignalSpy changed(&chart(), &ChartKit::Chart::readOutChanged);
    QSignalSpy cleared(&chart(), &ChartKit::Chart::readOutCleared);

    sendMouse(plot, QEvent::MouseMove, atBar(2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(changed.count(), 0) << "hovering does nothing in press mode";

    sendMouse(plot, QEvent::MouseButtonPress, atBar(2), Qt::LeftButton, Qt::LeftButton);
    sendMouse(plot, QEvent::MouseMove, atBar(8), Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).value<ChartKit::ReadOut>().index, 2);
    EXPECT_EQ(changed.at(1).at(0).value<ChartKit::ReadOut>().index, 8);

    // Left of the first bar selects the first.
    sendMouse(plot, QEvent::MouseMove, QPointF(1, 100), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(chart().readOut()->index, 0);

    sendMouse(plot, QEvent::MouseButtonRelease, QPointF(1, 100), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_FALSE(chart().readOut().has_value());
}

TEST_F(ChartReadOutTest, KeySelectionReportsThePressedKeyUnsnappedUntilRelease) {
    chart().setKeySelection(true);
    QSignalSpy selected(&chart(), &ChartKit::Chart::keySelected);
    sendMouse(plot, QEvent::MouseMove, atBar(2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(selected.count(), 0) << "hovering selects nothing";

    const double between = (plot->xAxis->coordToPixel(bars[2].key) + plot->xAxis->coordToPixel(bars[3].key)) / 2;
    sendMouse(plot, QEvent::MouseButtonPress, QPointF(between, 100), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(selected.count(), 1);
    const double key = selected.at(0).at(0).toDouble();
    EXPECT_GT(key, bars[2].key + 10);
    EXPECT_LT(key, bars[3].key - 10);
    EXPECT_FALSE(chart().readOut().has_value()) << "no read-out without a read-out mode";

    sendMouse(plot, QEvent::MouseMove, atBar(8), Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(selected.count(), 2);
    EXPECT_NEAR(selected.at(1).at(0).toDouble(), bars[8].key, 30);
    sendMouse(plot, QEvent::MouseButtonRelease, atBar(8), Qt::LeftButton, Qt::NoButton);
    sendMouse(plot, QEvent::MouseMove, atBar(9), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(selected.count(), 2) << "moving after the release selects nothing";
}

class ChartThemeTest : public ::testing::Test {
protected:
    ChartHost host;
};

TEST_F(ChartThemeTest, AThemeChangeRecoloursTheSeries) {
    ChartKit::Chart& chart = *host.chart;
    chart.setNumericKeys({.visible = false});
    chart.setValueAxis({.gridLines = false, .visible = false});
    chart.setKeyRange(ChartKit::ValueRange{0, 2});
    chart.setValueRange(ChartKit::ValueRange{0, 1});
    const std::vector<OhlcBar> candle{{1, 0.2, 0.9, 0.1, 0.8}};
    chart.addCandles({}, {.bodyWidth = 40}).setData(candle);
    host.show();

    const auto centre = [&] {
        const QImage image = host.render();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    EXPECT_EQ(centre(), day.series);
    host.manager->setThemeById(QStringLiteral("night"));
    EXPECT_TRUE(Testing::waitUntil([&] { return centre() == night.series; })) << centre().name().toStdString();
}

TEST_F(ChartThemeTest, DataUpdatesReuseThePlotItemsAndCoalesceIntoOneReplot) {
    ChartKit::Chart& chart = *host.chart;
    chart.setDateKeys();
    auto& candles = chart.addCandles(QStringLiteral("Price"));
    auto& line = chart.addLine(QStringLiteral("EMA20"), {.interpolation = ChartKit::Interpolation::monotone});
    auto& marks = chart.addPoints(QStringLiteral("Entry"), {.shape = ChartKit::MarkerShape::triangle,
                                                           .halo = ChartKit::PointHalo{}});
    host.show();
    QCustomPlot* plot = plotOf(&chart);
    const int plottables = plot->plottableCount();
    std::vector<QCPAbstractPlottable*> before;
    for (int index = 0; index < plottables; ++index) {
        before.push_back(plot->plottable(index));
    }
    QSignalSpy replots(plot, &QCustomPlot::afterReplot);

    std::vector<OhlcBar> bars;
    std::vector<double> keys;
    std::vector<double> values;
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
    ASSERT_EQ(plot->plottableCount(), plottables);
    for (int index = 0; index < plottables; ++index) {
        EXPECT_EQ(plot->plottable(index), before[static_cast<std::size_t>(index)]);
    }
    EXPECT_EQ(plot->itemCount(), 0);
}

TEST_F(ChartThemeTest, TheLegendListsTheNamedVisibleSeries) {
    ChartKit::Chart& chart = *host.chart;
    chart.setLegend(ChartKit::LegendPlacement::below);
    chart.addLine(QStringLiteral("VWAP"));
    auto& ema = chart.addLine(QStringLiteral("EMA20"));
    chart.addRules({}, {.axis = ChartKit::RuleAxis::key});
    chart.addPoints(QStringLiteral("Entry"));
    host.show();
    QCPLegend* legend = plotOf(&chart)->legend;
    EXPECT_EQ(legend->itemCount(), 3);

    ema.setVisible(false);
    ChartHost::settle();
    ASSERT_EQ(legend->itemCount(), 2);
    auto* second = qobject_cast<QCPPlottableLegendItem*>(legend->item(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->plottable()->name(), QStringLiteral("Entry"));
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
    QCustomPlot* plot = plotOf(&chart);

    EXPECT_LT(plot->yAxis->coordToPixel(0), plot->yAxis->coordToPixel(2)) << "the first category is on top";
    sendMouse(plot, QEvent::MouseMove, QPointF(plot->width() / 2.0, plot->yAxis->coordToPixel(1)), Qt::NoButton,
              Qt::NoButton);
    ASSERT_TRUE(chart.readOut().has_value());
    EXPECT_EQ(chart.readOut()->index, 1);
    EXPECT_EQ(chart.readOut()->keyText, QStringLiteral("Beta"));
    ASSERT_EQ(chart.readOut()->entries.size(), 1);
    EXPECT_EQ(chart.readOut()->entries[0].value, 9);
    const ChartKit::ValueRange shown = chart.valueAxisRange();
    EXPECT_LE(shown.lower, 0);
    EXPECT_GE(shown.upper, 9);
}

TEST_F(ChartThemeTest, LabelOnlyAxesTakeTheGivenTextLookAndPixelPadding) {
    auto& chart = *host.chart;
    chart.setNumericKeys({.gridLines = false, .marks = false});
    chart.setValueAxis({.gridLines = false, .marks = false});
    chart.setValueMargin(0);
    const double keys[] = {0, 5, 10};
    const double values[] = {0, 50, 100};
    chart.addPoints(QStringLiteral("Points")).setData(keys, values);
    const QColor ink(10, 120, 60);
    chart.setTextLook(ChartKit::ChartTextLook{.font = QFont(), .color = ChartKit::ChartColor::exact(ink)});
    host.show();
    QCustomPlot* plot = plotOf(&chart);
    EXPECT_EQ(plot->xAxis->tickLabelColor(), ink);
    EXPECT_EQ(plot->yAxis->tickLabelColor(), ink);
    EXPECT_EQ(plot->xAxis->basePen().style(), Qt::NoPen);
    EXPECT_EQ(plot->yAxis->tickPen().style(), Qt::NoPen);
    EXPECT_EQ(chart.keyAxisRange(), (ChartKit::ValueRange{0, 10}));

    chart.setPlotPadding(12);
    ChartHost::settle();
    const QRect area = plot->axisRect()->rect();
    EXPECT_NEAR(plot->xAxis->coordToPixel(0) - area.left(), 12, 3);
    EXPECT_NEAR(area.right() - plot->xAxis->coordToPixel(10), 12, 3);
    EXPECT_NEAR(area.bottom() - plot->yAxis->coordToPixel(0), 12, 3);
    EXPECT_NEAR(plot->yAxis->coordToPixel(100) - area.top(), 12, 3);
}

TEST_F(ChartThemeTest, ANewLineStyleRepaintsTheLineAtOnce) {
    auto& chart = *host.chart;
    chart.setNumericKeys({});
    const double keys[] = {0, 1, 2, 3};
    const double values[] = {1, 1, 1, 1};
    auto& line = chart.addLine(QStringLiteral("Level"), {.width = 8});
    line.setData(keys, values);
    host.show();
    const auto count = [](const QImage& image, const QColor& colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                n += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
            }
        }
        return n;
    };
    EXPECT_GT(count(host.render(), day.series), 500);
    // Without a theme change the new colour shows on the next paint.
    const QColor other(40, 160, 90);
    line.setStyle({.color = ChartKit::ChartColor::exact(other), .width = 8});
    const QImage restyled = host.render();
    EXPECT_GT(count(restyled, other), 500);
    EXPECT_EQ(count(restyled, day.series), 0);
}

} // namespace
