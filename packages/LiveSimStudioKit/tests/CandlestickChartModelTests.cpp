/*
 * Checks how candles, overlay lines and trade marks become what a price chart shows.
 * `CandlestickChartModel::build` takes all three with a bar count and display switches; the newest
 * bars set a time window, the window clips lines and marks, and what remains sets the price range
 * and the spoken summary. Further tests cover the price, count and percent texts, the limits of
 * the bar window, the chart descriptor's axes and the style of each line role. The helpers place
 * bars and marks on one minute scale starting at 9:30, so expected values can be read off the
 * minute number.
 */
#include "LiveSimStudioKit/CandlestickChartDescriptor.h"
#include "LiveSimStudioKit/CandlestickChartModel.h"
#include "LiveSimStudioKit/StudioFormatters.h"
#include "StudioFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace LiveSimStudioKit;
using namespace StudioFixtures;
using SignalKit::Candle;

namespace {

using Marks = std::vector<ChartAnnotation>;
using Lines = std::vector<ChartOverlay>;

const auto notANumber = std::numeric_limits<double>::quiet_NaN();
const auto inf = std::numeric_limits<double>::infinity();

// Bars, line points and marks all take their time from here, so equal minute numbers mean exactly
// equal timestamps.
Clock::Instant minute(int n) {
    return ny(2026, 3, 9, 9, 30) + std::chrono::minutes(n);
}

// Bars one minute apart from 9:30, each 1 wide around 100 + i.
std::vector<Candle> bars(int count) {
    std::vector<Candle> result;
    for (int i = 0; i < count; ++i) {
        result.push_back(candle(minute(i), 100 + i, 100.5 + i, 99.5 + i, 100 + i));
    }
    return result;
}

ChartOverlay line(ChartOverlayRole role, std::vector<ChartPoint> points, std::string name = "line") {
    return ChartOverlay{std::move(name), std::move(points), role};
}

// The id is left empty and the label follows the kind: `exit` gets "EXIT", and every other kind,
// `signal` included, gets "ENTRY".
ChartAnnotation mark(Clock::Instant time, double value, ChartAnnotationKind kind = ChartAnnotationKind::entry) {
    return ChartAnnotation{{}, time, value, kind == ChartAnnotationKind::exit ? "EXIT" : "ENTRY", kind};
}

std::vector<Clock::Instant> times(const std::vector<Candle>& candles) {
    std::vector<Clock::Instant> result;
    for (const auto& c : candles) {
        result.push_back(c.timestamp);
    }
    return result;
}

} // namespace

TEST(CandlestickChartModelTests, OrdersAndWindowsTheBars) {
    struct Case {
        const char* name;
        int bars;
        int visible;
        std::size_t expectedCount;
    };
    const Case cases[] = {
        {"window keeps the newest", 300, 120, 120},
        {"larger window keeps all", 300, 400, 300},
        {"zero shows nothing", 300, 0, 0},
        {"negative shows nothing", 10, -5, 0},
    };
    // With 300 bars and 120 visible the first one shown is bar 300 - 120 = 180 and the last is the
    // newest. A negative count behaves like 0 instead of wrapping around to a huge size.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto all = bars(c.bars);
        const auto model = CandlestickChartModel::build(all, {}, {}, c.visible, {});
        ASSERT_EQ(model.visibleCandles.size(), c.expectedCount);
        if (c.expectedCount > 0) {
            EXPECT_EQ(model.visibleCandles.back().timestamp, all.back().timestamp);
            EXPECT_EQ(model.visibleCandles.front().timestamp, all[all.size() - c.expectedCount].timestamp);
        }
    }

    // Out-of-order bars are shown in time order; equal times keep their input order.
    const std::vector<Candle> shuffled = {candle(minute(2), 1, 2, 0.5, 1), candle(minute(0), 2, 3, 1, 2),
                                          candle(minute(1), 3, 4, 2, 3), candle(minute(1), 4, 5, 3, 4)};
    const auto model = CandlestickChartModel::build(shuffled, {}, {}, 10, {});
    EXPECT_EQ(times(model.visibleCandles), (std::vector{minute(0), minute(1), minute(1), minute(2)}));
    // The two bars at minute 1 differ in their open, 3 and 4, which shows that the sort is stable.
    EXPECT_EQ(model.visibleCandles[1].open, 3);
    EXPECT_EQ(model.visibleCandles[2].open, 4);
}

TEST(CandlestickChartModelTests, KeepsMarksInsideTheWindowBoundsIncluded) {
    const auto all = bars(10);
    const std::vector<ChartAnnotation> marks = {
        mark(minute(2) - std::chrono::seconds(1), 101),  // a second before the window
        mark(minute(2), 102),                              // at the first visible bar
        mark(minute(9), 109, ChartAnnotationKind::exit),   // at the last visible bar
        mark(minute(12), 109),                             // after the window
    };
    // 8 of 10 bars are visible, so the window runs from minute 2 to minute 9. A mark is compared
    // by its own time and not moved to a bar: one second early is enough to drop it.
    auto model = CandlestickChartModel::build(all, {}, marks, 8, {});
    ASSERT_EQ(model.visibleAnnotations.size(), 2u);
    EXPECT_EQ(model.visibleAnnotations[0].timestamp, minute(2));
    EXPECT_EQ(model.visibleAnnotations[1].timestamp, minute(9));

    CandlestickDisplayOptions off;
    off.showTradeMarkers = false;
    EXPECT_TRUE(CandlestickChartModel::build(all, {}, marks, 8, off).visibleAnnotations.empty());

    // Without bars every mark is kept while marks are on, and the range is the default.
    model = CandlestickChartModel::build({}, {}, marks, 8, {});
    // With no bars there is no window to clip by. The marks lie at 101 to 109, yet they do not
    // widen the default range.
    EXPECT_EQ(model.visibleAnnotations.size(), marks.size());
    EXPECT_EQ(model.priceRange, (PriceRange{0, 100}));
    EXPECT_TRUE(CandlestickChartModel::build({}, {}, marks, 8, off).visibleAnnotations.empty());
}

TEST(CandlestickChartModelTests, ClipsLinesAndSpansLevelsAcrossTheWindow) {
    const auto all = bars(10);  // window below: minutes 5...9
    const std::vector<ChartOverlay> overlays = {
        line(ChartOverlayRole::vwap, {{minute(4), 1}, {minute(5), 2}}),             // one point inside: dropped
        line(ChartOverlayRole::ema20, {{minute(4), 1}, {minute(5), 2}, {minute(6), 3}}),  // two inside: kept
        line(ChartOverlayRole::resistance, {{minute(0), 120}, {minute(1), 130}}, "Resistance (PDH)"),  // before
        line(ChartOverlayRole::support, {{minute(3), 90}, {minute(7), 95}}, "Support (ORL)"),  // first inside
        line(ChartOverlayRole::ema50, {}),                                             // no points: dropped
        line(ChartOverlayRole::support, {}),                                           // no points: dropped
    };
    // Indicator lines are cut to the window first and counted afterwards: the VWAP line has two
    // points, but only minute 5 is inside, and one point makes no line.
    const auto model = CandlestickChartModel::build(all, overlays, {}, 5, {});
    ASSERT_EQ(model.visibleOverlays.size(), 3u);

    EXPECT_EQ(model.visibleOverlays[0].role, ChartOverlayRole::ema20);
    EXPECT_EQ(model.visibleOverlays[0].points, (std::vector<ChartPoint>{{minute(5), 2}, {minute(6), 3}}));

    // A level is drawn flat from the first to the last visible bar. No point of this line is
    // inside the window, so its first one, 120, sets the price, not the later 130.
    EXPECT_EQ(model.visibleOverlays[1].name, "Resistance (PDH)");
    EXPECT_EQ(model.visibleOverlays[1].points, (std::vector<ChartPoint>{{minute(5), 120}, {minute(9), 120}}));
    // Here minute 7 is inside the window, so its 95 wins over the 90 of minute 3.
    EXPECT_EQ(model.visibleOverlays[2].points, (std::vector<ChartPoint>{{minute(5), 95}, {minute(9), 95}}));
    // The roles follow the order in which the lines were passed in.
    EXPECT_EQ(model.seriesRoles, (std::vector{ChartOverlayRole::ema20, ChartOverlayRole::resistance,
                                              ChartOverlayRole::support}));

    // Without bars the lines with at least two points are kept whole.
    const auto empty = CandlestickChartModel::build({}, overlays, {}, 5, {});
    // Both VWAP points count now, so four lines remain. The resistance line keeps its two prices
    // 120 and 130 instead of being flattened, as there are no bars to span.
    ASSERT_EQ(empty.visibleOverlays.size(), 4u);
    EXPECT_EQ(empty.visibleOverlays[2].points, overlays[2].points);
}

TEST(CandlestickChartModelTests, SwitchesSelectLinesByRole) {
    const auto all = bars(5);
    std::vector<ChartOverlay> overlays;
    for (const auto role : allChartOverlayRoles) {
        // Each line covers the whole window of five bars, so only a switch can remove it.
        overlays.push_back(line(role, {{minute(0), 100}, {minute(4), 200}}));
    }
    struct Case {
        const char* name;
        CandlestickDisplayOptions options;
        std::vector<ChartOverlayRole> roles;
    };
    // Fields that a case does not name keep their default, which is on. The last case sets all
    // five by position and so depends on the order of the fields.
    const Case cases[] = {
        {"all on", {}, {allChartOverlayRoles.begin(), allChartOverlayRoles.end()}},
        {"no VWAP", {.showVWAP = false},
         {ChartOverlayRole::ema20, ChartOverlayRole::ema50, ChartOverlayRole::resistance, ChartOverlayRole::support}},
        {"no EMAs", {.showEMA20 = false, .showEMA50 = false},
         {ChartOverlayRole::vwap, ChartOverlayRole::resistance, ChartOverlayRole::support}},
        {"no levels", {.showKeyLevels = false}, {ChartOverlayRole::vwap, ChartOverlayRole::ema20, ChartOverlayRole::ema50}},
        {"all off", {false, false, false, false, false}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = CandlestickChartModel::build(all, overlays, Marks{mark(minute(1), 500)}, 5, c.options);
        EXPECT_EQ(model.seriesRoles, c.roles);
        EXPECT_EQ(model.visibleOverlays.size(), c.roles.size());
    }
    // Everything off: the range covers the candles alone (99.5...104.5 with 6 % of 5).
    const auto bare = CandlestickChartModel::build(all, overlays, Marks{mark(minute(1), 500)}, 5,
                                                   {false, false, false, false, false});
    EXPECT_TRUE(bare.visibleAnnotations.empty());
    // The hidden lines reach 200 and the hidden mark 500, and neither may stretch the scale. The
    // bars span 5, and 6 % of that is 0.3 on each side.
    EXPECT_DOUBLE_EQ(bare.priceRange.lower, 99.5 - 0.3);
    EXPECT_DOUBLE_EQ(bare.priceRange.upper, 104.5 + 0.3);
}

TEST(CandlestickChartModelTests, PriceRangeCoversBarsLinesAndMarksWithAMargin) {
    // All flat at 100: the span is at least 0.01.
    const std::vector<Candle> flat = {candle(minute(0), 100, 100, 100, 100), candle(minute(1), 100, 100, 100, 100)};
    auto model = CandlestickChartModel::build(flat, {}, {}, 10, {});
    // High equals low, so without a least span the range would have no height to scale by. 6 % of
    // 0.01 is 0.0006 on each side.
    EXPECT_NEAR(model.priceRange.lower, 99.9994, 1e-9);
    EXPECT_NEAR(model.priceRange.upper, 100.0006, 1e-9);

    // A mark far above widens the range before the margin: 99.5...150, span 50.5.
    const auto all = bars(2);
    model = CandlestickChartModel::build(all, {}, Marks{mark(minute(1), 150)}, 10, {});
    // The margin is taken from the widened span: 0.06 × 50.5 = 3.03, giving 96.47 to 153.03.
    EXPECT_DOUBLE_EQ(model.priceRange.lower, 99.5 - 0.06 * 50.5);
    EXPECT_DOUBLE_EQ(model.priceRange.upper, 150 + 0.06 * 50.5);

    // A level line below widens it downwards.
    model = CandlestickChartModel::build(all, Lines{line(ChartOverlayRole::support, {{minute(0), 90}})}, {}, 10, {});
    // One point is enough for a level, unlike for an indicator line. The bars reach up to 101.5,
    // so the span is 101.5 - 90 = 11.5 and the margin 0.69.
    EXPECT_DOUBLE_EQ(model.priceRange.lower, 90 - 0.06 * 11.5);
}

TEST(CandlestickChartModelTests, LeavesNonFinitePricesOut) {
    auto all = bars(4);
    // One bad price is enough to leave out the whole bar, whichever field it is in. Bars 0 and 3
    // remain.
    all[1].high = inf;
    all[2].close = notANumber;
    const std::vector<ChartOverlay> overlays = {
        line(ChartOverlayRole::vwap, {{minute(0), 100}, {minute(1), notANumber}, {minute(3), 103}}),
        line(ChartOverlayRole::ema20, {{minute(0), notANumber}, {minute(3), 103}}),
        line(ChartOverlayRole::resistance, {{minute(0), inf}, {minute(3), 110}}),
    };
    const std::vector<ChartAnnotation> marks = {mark(minute(0), notANumber), mark(minute(3), 101)};
    const auto model = CandlestickChartModel::build(all, overlays, marks, 10, {});

    EXPECT_EQ(times(model.visibleCandles), (std::vector{minute(0), minute(3)}));
    // Points are filtered before they are counted. VWAP loses its middle point and keeps two;
    // EMA20 is left with one and drops out. The level skips the infinite price and takes the next
    // finite one, 110.
    ASSERT_EQ(model.visibleOverlays.size(), 2u);
    EXPECT_EQ(model.visibleOverlays[0].points, (std::vector<ChartPoint>{{minute(0), 100}, {minute(3), 103}}));
    EXPECT_EQ(model.visibleOverlays[1].points, (std::vector<ChartPoint>{{minute(0), 110}, {minute(3), 110}}));
    ASSERT_EQ(model.visibleAnnotations.size(), 1u);
    EXPECT_TRUE(std::isfinite(model.priceRange.lower));
    EXPECT_TRUE(std::isfinite(model.priceRange.upper));
    // The change runs from the open of the first remaining bar, 100, to the last close, 103. The
    // mark without a price is not counted, and the infinite high does not become the spoken high.
    EXPECT_EQ(model.accessibilitySummary(),
              "Price chart, 2 bars, last close 103.0, up +3.00% over the visible range, high 103.5, low 99.50"
              ", 1 entries and 0 exits marked");
}

TEST(CandlestickChartModelTests, CandleWidthFollowsDensityAndBarCount) {
    struct Case {
        int bars;
        double inlineWidth;
        double expandedWidth;
    };
    // The two densities step at different counts: inline at 30, 60, 100 and 160, expanded at 30,
    // 50, 80 and 120. The cases take the count on each side of a step, and the limit itself
    // already belongs to the narrower width. Expanded is therefore not always wider: at 50 bars it
    // is 7 against 8.
    const Case cases[] = {{0, 11, 12},  {29, 11, 12}, {30, 8, 9},   {49, 8, 9},  {50, 8, 7},
                          {59, 8, 7},   {60, 6, 7},   {79, 6, 7},   {80, 6, 5},  {99, 6, 5},
                          {100, 4, 5},  {119, 4, 5},  {120, 4, 3},  {159, 4, 3}, {160, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bars);
        // The visible count equals the number of bars, so the window cuts nothing and the count in
        // the case is the one that sets the width. With 0 bars a width is still given.
        const auto model = CandlestickChartModel::build(bars(c.bars), {}, {}, c.bars, {});
        EXPECT_EQ(model.candleWidth(CandlestickDensity::inlineChart), c.inlineWidth);
        EXPECT_EQ(model.candleWidth(CandlestickDensity::expanded), c.expandedWidth);
    }
}

TEST(CandlestickChartTextTests, FormatsPrices) {
    const std::pair<double, const char*> cases[] = {
        {1234.56, "1235"}, {123.44, "123.4"}, {12.3, "12.30"}, {-5, "-5.00"}, {999.99, "1000.0"},
        {1000, "1000"},    {100, "100.0"},    {notANumber, "nan"},    {0, "0.00"},
    };
    // Decimals shrink as prices grow: two below 100, one from 100, none from 1000. The choice is
    // made before rounding, so 999.99 keeps its one decimal and becomes "1000.0", not "1000".
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatChartPrice(value), text) << value;
    }
}

TEST(CandlestickChartTextTests, FormatsCompactCounts) {
    const std::pair<double, const char*> cases[] = {
        {950, "950"}, {999.4, "999"}, {1000, "1K"}, {12'345, "12K"}, {999'999, "1000K"}, {1'000'000, "1.0M"},
        {2'450'000, "2.5M"}, {0, "0"},
    };
    // The unit is chosen from the raw value, before rounding: 999,999 is still below a million and
    // reads "1000K". Thousands carry no decimal, millions carry one.
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatCompactCount(value), text) << value;
    }
}

TEST(CandlestickChartModelTests, ClampsTheBarWindow) {
    struct Case {
        int bars;
        std::size_t candles;
        int expected;
    };
    const Case cases[] = {
        {10, 5, 25},       // "All" with fewer than 25 candles
        {50, 30, 50},      // a listed choice is kept
        {3000, 3000, 3000},  // "All" with 3000 candles
        {3000, 120, 2000},   // the candles drop: back to the largest choice
        {50, 5000, 50},
        {-3, 0, 25},
    };
    // The lower limit is 25 even without candles. The upper one is 2000 or the number of candles,
    // whichever is larger, so 3000 is allowed with 3000 candles but falls to 2000 with 120.
    for (const auto& c : cases) {
        EXPECT_EQ(clampVisibleBars(c.bars, c.candles), c.expected) << c.bars << " of " << c.candles;
    }
}

TEST(CandlestickChartTextTests, FormatsSignedPercents) {
    const std::pair<double, const char*> cases[] = {
        {0.1234, "+12.34%"}, {0, "0.00%"}, {-0.015, "-1.50%"}, {0.000001, "0.00%"}, {-0.000001, "0.00%"},
    };
    // The value is a fraction and the first argument the number of decimals. The sign follows the
    // rounded text: 0.000001 is 0.0001 %, which rounds to zero and so gets neither plus nor minus.
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatSignedPercent(2, value), text) << value;
    }
}

TEST(CandlestickChartTextTests, SpeaksTheVisibleWindow) {
    // Only the first open and the last close vary, so high 102 and low 99.5 stay the same in each
    // text and the change alone decides the wording.
    const auto wave = [](double firstOpen, double lastClose) {
        return std::vector<Candle>{candle(minute(0), firstOpen, 102, 99.5, 100.5),
                                   candle(minute(1), 100.5, 101, 100, lastClose)};
    };
    const std::vector<ChartAnnotation> marks = {mark(minute(0), 100), mark(minute(1), 101, ChartAnnotationKind::exit),
                                                mark(minute(1), 101, ChartAnnotationKind::signal)};
    struct Case {
        const char* name;
        std::vector<Candle> candles;
        std::vector<ChartAnnotation> marks;
        CandlestickDisplayOptions options;
        std::string text;
    };
    // The change is measured from the first open, not the first close: (101.5 - 100) / 100 =
    // +1.50%. With an open of 0 there is nothing to divide by, and it is reported as unchanged.
    // The part about marks is left out when none are visible.
    const Case cases[] = {
        {"empty", {}, marks, {}, "Price chart, waiting for market data"},
        {"up with marks (signals count as entries)", wave(100, 101.5), marks, {},
         "Price chart, 2 bars, last close 101.5, up +1.50% over the visible range, high 102.0, low 99.50, "
         "2 entries and 1 exits marked"},
        {"down, marks switched off", wave(100, 99.5), marks, {.showTradeMarkers = false},
         "Price chart, 2 bars, last close 99.50, down -0.50% over the visible range, high 102.0, low 99.50"},
        {"flat", wave(100, 100), {}, {},
         "Price chart, 2 bars, last close 100.0, unchanged 0.00% over the visible range, high 102.0, low 99.50"},
        {"first open zero", wave(0, 101.5), {}, {},
         "Price chart, 2 bars, last close 101.5, unchanged 0.00% over the visible range, high 102.0, low 99.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CandlestickChartModel::build(c.candles, {}, c.marks, 10, c.options).accessibilitySummary(), c.text);
    }
    EXPECT_EQ(candlePriceText(candle(minute(0), 100, 102, 99.5, 101.5)),
              "Open 100.0, high 102.0, low 99.50, close 101.5");
}

TEST(CandlestickChartTextTests, DescribesTheVisibleBarsWithAxesThatAlwaysHaveWidth) {
    // The time axis counts seconds since the epoch, so the milliseconds are divided by 1000.
    const double first = static_cast<double>(Clock::toEpochMilliseconds(minute(0))) / 1000;
    struct Case {
        const char* name;
        std::vector<Candle> candles;
        ChartDescriptorAxis time;
        ChartDescriptorAxis price;
    };
    // An axis whose ends meet could not place a point, so a single flat bar gets one second and
    // 0.01 of price added at the upper end. For several bars the ends are the smallest and largest
    // values over all of them, not those of the first and last in the list: minutes 2 and 0 give
    // 120 seconds from minute 0.
    const Case cases[] = {
        {"no bars", {}, {"Time", 0, 1}, {"Price", 0, 1}},
        {"one bar spans a second and a cent", {candle(minute(0), 100, 100, 100, 100)},
         {"Time", first, first + 1}, {"Price", 100, 100.01}},
        {"bars out of time order", {candle(minute(2), 101, 103, 100.5, 102), candle(minute(0), 100, 101, 99, 100.5)},
         {"Time", first, first + 120}, {"Price", 99, 103}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto descriptor = CandlestickChartDescriptor::make(c.candles, "summary");
        EXPECT_EQ(descriptor.timeAxis, c.time);
        EXPECT_EQ(descriptor.priceAxis, c.price);
        EXPECT_EQ(descriptor.candles.size(), c.candles.size());
    }
    const auto described = CandlestickChartDescriptor::make(
        std::vector<Candle>{candle(minute(0), 100, 102, 99.5, 101.5)}, "Price chart, 1 bars");
    EXPECT_EQ(described.title, "Price");
    EXPECT_EQ(described.summary, "Price chart, 1 bars");
    EXPECT_EQ(described.seriesName, "Close");
    // A point stands at the bar's time and close; the other prices are carried by its label only,
    // in the wording of `candlePriceText`.
    EXPECT_EQ(described.pointX(0), first);
    EXPECT_EQ(described.pointY(0), 101.5);
    EXPECT_EQ(described.pointLabel(0), "Open 100.0, high 102.0, low 99.50, close 101.5");
}

TEST(ChartOverlayPresentationTests, NamesAndStrokesEachRole) {
    // The order matters as well as the content: `SwitchesSelectLinesByRole` makes its lines from
    // this array and expects the roles back in this order.
    EXPECT_EQ(allChartOverlayRoles, (std::array{ChartOverlayRole::vwap, ChartOverlayRole::ema20,
                                                ChartOverlayRole::ema50, ChartOverlayRole::resistance,
                                                ChartOverlayRole::support}));
    struct Case {
        ChartOverlayRole role;
        const char* name;
        ChartLineStyle style;
    };
    const Case cases[] = {
        {ChartOverlayRole::vwap, "VWAP", {2.4, {}}},
        {ChartOverlayRole::ema20, "EMA20", {2.2, {}}},
        {ChartOverlayRole::ema50, "EMA50", {2.2, {6, 3}}},
        {ChartOverlayRole::resistance, "Resistance", {2.0, {8, 4}}},
        {ChartOverlayRole::support, "Support", {2.0, {8, 4}}},
    };
    for (const auto& c : cases) {
        // The overlays built for a chart may carry longer names such as "Resistance (PDH)"; this
        // is the plain name of the role. Both level roles share one style, so the stroke alone
        // does not tell them apart.
        EXPECT_EQ(displayName(c.role), c.name);
        EXPECT_EQ(lineStyle(c.role), c.style) << c.name;
    }
}
