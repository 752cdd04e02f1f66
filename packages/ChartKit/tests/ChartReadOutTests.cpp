// The chart widget's read-out: it follows the pointer (hover) or a press,
// names the screen's own index of the nearest bar and draws its box.
#include "ChartTestSupport.h"
#include "PlotProbe.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace ChartKitTests;
using ChartKit::OhlcBar;

// 2025-03-10 9:30 in New York.
const double marketOpen =
    static_cast<double>(QDateTime(QDate(2025, 3, 10), QTime(9, 30), ChartKit::newYorkTimeZone()).toSecsSinceEpoch());

// Pins the language of the key texts, so that an expected string such as "Mar 10, 9:36 AM" holds
// whatever locale the machine runs in.
const QLocale english(QLocale::English, QLocale::UnitedStates);

// Turns the narrow (U+202F) and the ordinary (U+00A0) no-break space into plain ones, because
// locale data may put either before AM or PM. The text is taken by value, so the caller's string
// stays as it was.
QString plain(QString text) {
    return text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
}

// Each test gets a fresh chart with ten one-minute bars and a VWAP line over the same keys. The
// candles are added before the line, and the read-out's entries are expected in that order: Open,
// High, Low, Close, then VWAP.
class ChartReadOutTest : public ::testing::Test {
protected:
    ChartReadOutTest() {
        for (int index = 0; index < 10; ++index) {
            const double base = 100 + index;
            // The numbers follow from the index, so a test can predict a read-out: bar 6 lies 360
            // seconds after the open, at 9:36, with open 106, high 107, low 105 and close 106.5.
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
        // The line has a valid point, 104, at bar 4's key even though the candle there cannot be
        // drawn. A read-out over that key is still expected to go to a neighbouring candle.
        chart().addLine(QStringLiteral("VWAP")).setData(times, vwap);
        // Shown before any test asks for pixels, since atBar() and boxPixel() depend on axes that
        // are already laid out.
        host.show();
        plot = PlotProbe::plot(chart());
    }

    ChartKit::Chart& chart() { return *host.chart; }
    // Plot coordinates two pixels right of a bar's key, at mid-height. Because of the offset, a
    // read-out that reports the bar's exact key must have snapped to it.
    QPointF atBar(int index) const {
        return {PlotProbe::xPixel(*host.chart, bars[static_cast<std::size_t>(index)].key) + 2, plot->height() / 2.0};
    }
    // Samples a point 12 pixels in from the top left of the axis area. Values near 100 on a 0 to
    // 300 axis stay far below it, so the tooltip colour there means the box is drawn.
    QColor boxPixel() {
        const QRect area = PlotProbe::axisRect(*host.chart);
        return host.render().pixelColor(area.left() + 12, area.top() + 12);
    }

    ChartHost host;
    std::vector<OhlcBar> bars;
    std::vector<double> times;
    std::vector<double> vwap;
    ChartKit::CandleSeries* candles = nullptr;
    QWidget* plot = nullptr;
};

TEST_F(ChartReadOutTest, HoveringReadsOutTheNearestBarAndLeavingClearsIt) {
    chart().setReadOutMode(ChartKit::ReadOutMode::hover);
    QSignalSpy changed(&chart(), &ChartKit::Chart::readOutChanged);
    QSignalSpy cleared(&chart(), &ChartKit::Chart::readOutCleared);
    // Without a background of its own the chart shows what lies behind it there.
    const QColor empty = boxPixel();
    // If the background already had the tooltip's colour, the later check for the box would pass
    // with no box drawn.
    EXPECT_NE(empty, day.tooltip) << "nothing is drawn there yet";

    PlotProbe::sendMouse(plot, QEvent::MouseMove, atBar(6), Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(changed.count(), 1);
    // takeFirst() also removes the signal from the spy, so the counts that follow start from zero
    // again.
    const auto readOut = changed.takeFirst().at(0).value<ChartKit::ReadOut>();
    // The index is the bar's place in the data given to setData(). Counting only the drawn bars
    // would give 5, because bar 4 is skipped.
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
    PlotProbe::sendMouse(plot, QEvent::MouseMove, atBar(6) + QPointF(1, 20), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(changed.count(), 0);

    // Over the skipped bar, the nearest drawn bar wins: 3 and 5 are as near, the earlier one.
    PlotProbe::sendMouse(plot, QEvent::MouseMove, QPointF(PlotProbe::xPixel(chart(), bars[4].key), 100), Qt::NoButton,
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
    PlotProbe::sendMouse(plot, QEvent::MouseMove, atBar(6), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(boxPixel(), empty);
}

TEST_F(ChartReadOutTest, AReadOutShowsTheNewValuesWhenTheDataChangesUnderIt) {
    chart().setReadOutMode(ChartKit::ReadOutMode::hover);
    PlotProbe::sendMouse(plot, QEvent::MouseMove, atBar(6), Qt::NoButton, Qt::NoButton);
    // Created after the hover, so the one signal expected below can only come from the data
    // change, with the pointer at rest.
    QSignalSpy changed(&chart(), &ChartKit::Chart::readOutChanged);

    bars[6].close = 108.25;
    candles->setData(bars);
    ChartHost::settle();
    ASSERT_EQ(changed.count(), 1);
    const auto readOut = changed.takeFirst().at(0).value<ChartKit::ReadOut>();
    EXPECT_EQ(readOut.index, 6);
    ASSERT_GE(readOut.entries.size(), 4);
    // Entry 3 is Close, after Open, High and Low; the size check above keeps this access in range.
    EXPECT_EQ(readOut.entries[3].text, QStringLiteral("108.25"));
}

TEST_F(ChartReadOutTest, PressModeReadsOutWhileTheButtonIsDown) {
    chart().setReadOutMode(ChartKit::ReadOutMode::press);
    QSignalSpy changed(&chart(), &ChartKit::Chart::readOutChanged);
    QSignalSpy cleared(&chart(), &ChartKit::Chart::readOutCleared);

    PlotProbe::sendMouse(plot, QEvent::MouseMove, atBar(2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(changed.count(), 0) << "hovering does nothing in press mode";

    PlotProbe::sendMouse(plot, QEvent::MouseButtonPress, atBar(2), Qt::LeftButton, Qt::LeftButton);
    // A move is not caused by a button, so the held left button appears only in the last argument,
    // the state of all buttons.
    PlotProbe::sendMouse(plot, QEvent::MouseMove, atBar(8), Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).value<ChartKit::ReadOut>().index, 2);
    EXPECT_EQ(changed.at(1).at(0).value<ChartKit::ReadOut>().index, 8);

    // Left of the first bar selects the first.
    PlotProbe::sendMouse(plot, QEvent::MouseMove, QPointF(1, 100), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(chart().readOut()->index, 0);

    PlotProbe::sendMouse(plot, QEvent::MouseButtonRelease, QPointF(1, 100), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_FALSE(chart().readOut().has_value());
}

TEST_F(ChartReadOutTest, KeySelectionReportsThePressedKeyUnsnappedUntilRelease) {
    chart().setKeySelection(true);
    QSignalSpy selected(&chart(), &ChartKit::Chart::keySelected);
    PlotProbe::sendMouse(plot, QEvent::MouseMove, atBar(2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(selected.count(), 0) << "hovering selects nothing";

    // Bars lie 60 seconds apart, so this pixel stands for about 30 seconds past bar 2. The bounds
    // below accept 10 to 50 seconds, which rules out a key snapped to either bar.
    const double between = (PlotProbe::xPixel(chart(), bars[2].key) + PlotProbe::xPixel(chart(), bars[3].key)) / 2;
    PlotProbe::sendMouse(plot, QEvent::MouseButtonPress, QPointF(between, 100), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(selected.count(), 1);
    const double key = selected.at(0).at(0).toDouble();
    EXPECT_GT(key, bars[2].key + 10);
    EXPECT_LT(key, bars[3].key - 10);
    EXPECT_FALSE(chart().readOut().has_value()) << "no read-out without a read-out mode";

    PlotProbe::sendMouse(plot, QEvent::MouseMove, atBar(8), Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(selected.count(), 2);
    // atBar() aims two pixels beside the bar and the key is not snapped, so it may differ from the
    // bar's own by up to half the spacing.
    EXPECT_NEAR(selected.at(1).at(0).toDouble(), bars[8].key, 30);
    PlotProbe::sendMouse(plot, QEvent::MouseButtonRelease, atBar(8), Qt::LeftButton, Qt::NoButton);
    PlotProbe::sendMouse(plot, QEvent::MouseMove, atBar(9), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(selected.count(), 2) << "moving after the release selects nothing";
}

} // namespace
