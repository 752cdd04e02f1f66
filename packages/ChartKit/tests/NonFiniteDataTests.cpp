// A chart given entries that are not finite numbers skips them: the axes
// cover the finite data only, the finite entries are drawn, and nothing
// throws or crashes, for every kind of series.
#include "ChartTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ChartKitTests;
using ChartKit::Chart;
using ChartKit::ValueRange;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

const std::vector<double> keys{0, 1, 2, 3, 4, 5};
// Paired with the keys above, the finite values are 1, 3 and 2 at keys 0, 3 and 5, which is why
// the cases using both lists expect keys 0 to 5 and values 1 to 3.
const std::vector<double> mixed{1, nan, inf, 3, -inf, 2};

// One kind of series with the way to fill it and what the axes and the picture must then show.
struct Case {
    std::string name;
    std::function<void(Chart&)> build;
    // The finite data's keys and values; no keys when the series sets none.
    std::optional<ValueRange> keys;
    ValueRange values;
    // The theme colour the series draws its finite entries in at full
    // opacity, if it draws one.
    std::optional<QColor> drawnColour;
};

std::vector<Case> cases() {
    return {
        {"candles",
         [](Chart& chart) {
             // Four of the six bars have one bad field each: the open, the high, the key and the
             // low. The bars at keys 0 and 4 remain, with a least low of 0.5 and a greatest high
             // of 3. Both close above their open, so the rising colour is the one to look for.
             const std::vector<ChartKit::OhlcBar> bars{{0, 1, 2, 0.5, 1.5}, {1, nan, 2, 1, 1},   {2, 1, inf, 0, 1},
                                                       {nan, 1, 2, 0, 1},  {4, 2, 3, 1.5, 2.5}, {5, 1, 2, -inf, 1}};
             chart.addCandles({}, {.bodyWidth = 8}).setData(bars);
         },
         ValueRange{0, 4}, ValueRange{0.5, 3}, risingCandleColour(day)},
        {"line", [](Chart& chart) { chart.addLine(QStringLiteral("Line")).setData(keys, mixed); }, ValueRange{0, 5},
         ValueRange{1, 3}, day.series},
        {"monotone line",
         [](Chart& chart) {
             chart.addLine(QStringLiteral("Curve"), {.interpolation = ChartKit::Interpolation::monotone})
                 .setData(keys, mixed);
         },
         ValueRange{0, 5}, ValueRange{1, 3}, day.series},
        {"line with keys that are not numbers",
         [](Chart& chart) {
             // The values 50 and 90 are finite but stand at keys that are not. If either reached
             // the value axis, its upper end would pass the 2 + 1 that expectCovers allows.
             const std::vector<double> badKeys{0, nan, 2, inf};
             const std::vector<double> values{1, 50, 2, 90};
             chart.addLine(QStringLiteral("Line")).setData(badKeys, values);
         },
         ValueRange{0, 2}, ValueRange{1, 2}, day.series},
        {"area", [](Chart& chart) { chart.addArea(QStringLiteral("Area")).setData(keys, mixed); }, ValueRange{0, 5},
         ValueRange{1, 3}, day.series},
        {"band",
         [](Chart& chart) {
             // An entry counts when both its edges are finite: 0 to 2, 1 to 4 and 1 to 2 at keys
             // 0, 3 and 5, together 0 to 4. A finite edge whose partner is not finite is dropped
             // with it.
             const std::vector<double> lower{0, nan, 1, 1, -inf, 1};
             const std::vector<double> upper{2, 2, inf, 4, 3, 2};
             chart.addBand(QStringLiteral("Band")).setData(keys, lower, upper);
         },
         ValueRange{0, 5}, ValueRange{0, 4}, std::nullopt},
        {"bars", [](Chart& chart) { chart.addBars(QStringLiteral("Bars")).setData(keys, mixed); }, ValueRange{0, 5},
         ValueRange{0, 3}, day.series},
        {"stacked bars",
         [](Chart& chart) {
             // At key 2 both series are finite and stack to 2 + 3 = 5, the expected top. At keys 0
             // and 1 one of the two is not finite, and the other still has a bar to draw.
             static const std::vector<double> stackKeys{0, 1, 2};
             static const std::vector<double> first{1, nan, 2};
             static const std::vector<double> second{inf, 2, 3};
             chart.setBarMode(ChartKit::BarMode::stacked);
             chart.addBars(QStringLiteral("First")).setData(stackKeys, first);
             chart.addBars(QStringLiteral("Second")).setData(stackKeys, second);
         },
         ValueRange{0, 2}, ValueRange{0, 5}, day.series},
        {"points", [](Chart& chart) { chart.addPoints(QStringLiteral("Marks"), {.size = 10}).setData(keys, mixed); },
         ValueRange{0, 5}, ValueRange{1, 3}, day.series},
        {"rules",
         [](Chart& chart) {
             // The labels run parallel to the levels, bad ones included, so "b" and "d" belong to
             // the finite levels 2 and 5.
             const std::vector<double> levels{nan, 2, inf, 5};
             chart.addRules(QStringLiteral("Levels")).setData(levels, {"a", "b", "c", "d"});
         },
         std::nullopt, ValueRange{2, 5}, std::nullopt},
    };
}

// Being finite is not enough: an axis of zero or reversed span fails here too.
bool finite(const ValueRange& range) {
    return std::isfinite(range.lower) && std::isfinite(range.upper) && range.lower < range.upper;
}

// The axis covers the data and is not far wider than it.
void expectCovers(const ValueRange& axis, const ValueRange& data, const std::string& what) {
    // The slack on each side is the span of the data, but at least 1 so that narrow data leaves
    // room for padding. For data from 1 to 3 the lower end may lie between -1 and 1 and the upper
    // end between 3 and 5.
    const double allowance = std::max(data.span(), 1.0);
    EXPECT_LE(axis.lower, data.lower) << what;
    EXPECT_GE(axis.upper, data.upper) << what;
    EXPECT_GE(axis.lower, data.lower - allowance) << what;
    EXPECT_LE(axis.upper, data.upper + allowance) << what;
}

// Counts exact matches, so edge pixels blended with the background by antialiasing don't count.
// The colour looked for has to be painted at full opacity somewhere.
int pixelsOf(const QImage& image, const QColor& color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

TEST(NonFiniteData, EverySeriesSkipsEntriesThatAreNotFiniteNumbers) {
    for (const Case& c : cases()) {
        // A fresh host for each case keeps the data of one series out of the axis ranges of the
        // next.
        ChartHost host;
        c.build(*host.chart);
        host.show();

        const ValueRange values = host.chart->valueAxisRange();
        EXPECT_TRUE(finite(values)) << c.name;
        expectCovers(values, c.values, c.name + ": values");
        const ValueRange keys = host.chart->keyAxisRange();
        EXPECT_TRUE(finite(keys)) << c.name;
        // Rules set no keys, so for them the key axis just has to be a proper range.
        if (c.keys) {
            expectCovers(keys, *c.keys, c.name + ": keys");
        }

        // Rendering happens for the cases without a colour as well, because painting must get
        // through the bad entries there too.
        const QImage image = host.render();
        if (c.drawnColour) {
            EXPECT_GT(pixelsOf(image, *c.drawnColour), 0) << c.name << ": the finite entries are drawn";
        }
    }
}

// The line has good keys with bad values, and the candle is bad in all its fields. With no finite
// value to derive a value range from, the axis must still have a finite, non-empty one.
TEST(NonFiniteData, ASeriesWithNothingFiniteDrawsNothingAndKeepsTheAxesFinite) {
    ChartHost host;
    const std::vector<double> none{nan, inf, -inf};
    host.chart->addLine(QStringLiteral("Line")).setData(std::vector<double>{0, 1, 2}, none);
    host.chart->addCandles().setData(std::vector<ChartKit::OhlcBar>{{nan, nan, nan, nan, nan}});
    host.show();
    EXPECT_TRUE(finite(host.chart->valueAxisRange()));
    EXPECT_TRUE(finite(host.chart->keyAxisRange()));
    const QImage image = host.render();
    // A count of zero means something here because the test above finds these same colours when
    // finite entries exist.
    EXPECT_EQ(pixelsOf(image, day.series), 0);
    EXPECT_EQ(pixelsOf(image, risingCandleColour(day)), 0);
}

} // namespace
