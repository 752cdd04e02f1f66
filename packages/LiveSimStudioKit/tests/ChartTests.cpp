/*
 * Checks the values and marks that are laid over a price chart. Candles become average lines that
 * restart or carry on at a new day, a market snapshot yields the nearest level above and below a
 * price, and fills and positions become labelled marks in a `ChartAnnotationList`. An exit takes
 * its height from the candle nearest in time, found by a scan or through `CandleTimeIndex`, and
 * both ways must agree.
 */
#include "LiveSimStudioKit/ChartAnnotations.h"
#include "LiveSimStudioKit/ChartOverlays.h"
#include "LiveSimStudioKit/IndicatorSeries.h"
#include "StudioFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace LiveSimStudioKit;
using namespace StudioFixtures;
using LiveSimKit::OptionType;
using LiveSimKit::VirtualFill;
using LiveSimKit::VirtualPosition;
using SignalKit::Candle;
using SignalKit::MarketStateSnapshot;

namespace {

const auto zone = SignalKit::MarketTimeZone::newYork();

// The levels lie nested around 100: ORH and ORL at a distance of 0.5, PDH and PDL at 1. The ATR
// sets how far a level must be from the price to count.
MarketStateSnapshot levels(double atr) {
    MarketStateSnapshot s;
    s.atr14 = atr;
    s.pdh = 101;
    s.pdl = 99;
    s.orh = 100.5;
    s.orl = 99.5;
    return s;
}

// Only the last byte is filled, so ids are distinct for n from 0 to 255.
SignalKit::Uuid id(int n) {
    SignalKit::Uuid value;
    value.bytes[15] = static_cast<std::uint8_t>(n);
    return value;
}

// The position is still open: `closedAt` is not set. Premium (1.25 and 1.5) and strike (512) are
// far apart, so a mark's value shows which one it was taken from.
VirtualPosition optionPosition(Clock::Instant opened) {
    VirtualPosition p;
    p.openedAt = opened;
    p.entryPrice = 1.25;
    p.contracts = 3;
    p.lastPrice = 1.5;
    p.optionType = OptionType::call;
    p.strike = 512;
    return p;
}

} // namespace

TEST(ChartOverlayTests, VwapRestartsEachNewYorkDayAndShowsTheCloseWithoutVolume) {
    const std::vector<Candle> candles = {
        candle(ny(2026, 3, 6, 23, 58), 10, 12, 8, 10, 0),  // no volume yet: the close
        candle(ny(2026, 3, 6, 23, 59), 10, 12, 9, 12, 100), // typical 11
        candle(ny(2026, 3, 7, 0, 0), 20, 22, 20, 21, 50),   // a new day: typical 21
    };
    // The bar without volume adds nothing to the average, so the second value is 1100 / 100 = 11.
    // Without the restart at midnight the third would be (1100 + 1050) / 150, about 14.33, instead
    // of 21.
    EXPECT_EQ(vwapPoints(candles, zone), (std::vector<double>{10, 11, 21}));
    const auto ema = emaValues(std::vector<double>{4, 6}, 3);
    // Period 3 gives the factor 2 / 4 = 0.5, so the second value is 4 + 0.5 × (6 - 4) = 5.
    EXPECT_EQ(ema, (std::vector<double>{4, 5}));
    // Bit for bit the line's rule: E starts at the first value, then
    // E = E + 2 / (period + 1) × (x − E) for every value.
    std::vector<double> closes;
    for (int i = 0; i < 120; ++i) {
        closes.push_back(100 + 7 * std::sin(i * 0.37) + 0.01 * i);
    }
    for (const int period : {1, 3, 20, 50}) {
        SCOPED_TRACE(period);
        std::vector<double> expected;
        double e = closes.front();
        for (const double x : closes) {
            // The first step adds 0 because e already is the first value. The comparison is exact,
            // so a rearranged formula such as e × (1 - k) + x × k may fail in the last bits though
            // it is equal on paper.
            e = e + 2.0 / (period + 1.0) * (x - e);
            expected.push_back(e);
        }
        EXPECT_EQ(emaValues(closes, period), expected);
    }
    EXPECT_TRUE(emaValues(std::vector<double>{}, 20).empty());
    // Three candles and two values give two points: the shorter list sets the length.
    EXPECT_EQ(overlayPoints(candles, std::vector<double>{1, 2}).size(), 2u);
    // The line breaks where the new day's average starts.
    EXPECT_EQ(sessionStarts(candles, zone), (std::vector<Clock::Instant>{ny(2026, 3, 7, 0, 0)}));
    // Two sessions with their overnight gap: the second opens the break.
    const std::vector<Candle> twoSessions = {candle(ny(2026, 3, 5, 15, 59), 10, 11, 9, 10, 10),
                                             candle(ny(2026, 3, 6, 9, 30), 12, 13, 11, 12, 10),
                                             candle(ny(2026, 3, 6, 9, 31), 12, 13, 11, 12, 10)};
    EXPECT_EQ(sessionStarts(twoSessions, zone), (std::vector<Clock::Instant>{ny(2026, 3, 6, 9, 30)}));
    // The first candle opens no break, since no line comes before it, so a list within a single
    // day has none.
    EXPECT_TRUE(sessionStarts(std::span(twoSessions).subspan(1), zone).empty());
}

TEST(ChartOverlayTests, LevelLinesAreTheNearestBeyondTheBuffer) {
    auto s = levels(0); // buffer 0.01
    s.pdh = 100.01;
    s.orh = 100.02;
    // PDH at 100.01 is only as far away as the buffer and is passed over for ORH.
    EXPECT_EQ(resistanceLevel(s, 100.0), (KeyLevelMark{"ORH", 100.02}));
    s.pdh = 100.02; // the same price as ORH: PDH comes first
    EXPECT_EQ(resistanceLevel(s, 100.0), (KeyLevelMark{"PDH", 100.02}));
    EXPECT_EQ(supportLevel(s, 100.0), (KeyLevelMark{"ORL", 99.5}));

    s.pdh.reset();
    s.pdl.reset();
    EXPECT_EQ(keyLevels(s).size(), 2u);
    s.valueArea = SignalKit::ValueArea{103, 97, {100}, {98, 102}};
    // ORH and ORL remain from the snapshot, and four of the five prices in the value area join
    // them.
    EXPECT_EQ(keyLevels(s).size(), 6u);
    EXPECT_EQ(resistanceLevel(s, 101.0), (KeyLevelMark{"LVN", 102}));

    auto wide = levels(10); // buffer 0.5
    // PDH at 101 is 0.4 above the price and so within the buffer of 0.5; nothing else lies higher.
    EXPECT_FALSE(resistanceLevel(wide, 100.6));
    EXPECT_EQ(supportLevel(wide, 100.6), (KeyLevelMark{"ORL", 99.5}));
    // ORL is now only 0.4 below and too close, so the search goes on to PDL, 0.9 below.
    EXPECT_EQ(supportLevel(wide, 99.9), (KeyLevelMark{"PDL", 99}));
    // PDH is a full point above, yet without a usable ATR no level is reported.
    EXPECT_FALSE(resistanceLevel(levels(std::nan("")), 100));
}

TEST(ChartOverlayTests, OverlaysListIndicatorsThenLevels) {
    // Without candles even the levels are left out, as there is no time span to draw them over.
    EXPECT_TRUE(chartOverlays({}, levels(1), zone).empty());
    const std::vector<Candle> candles = {candle(ny(2026, 3, 9, 10, 0), 100, 100.2, 99.8, 100),
                                         candle(ny(2026, 3, 9, 10, 1), 100, 100.2, 99.8, 100)};
    const auto overlays = chartOverlays(candles, levels(1), zone);
    std::vector<std::string> names;
    for (const auto& overlay : overlays) {
        names.push_back(overlay.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"VWAP", "EMA20", "EMA50", "Resistance (ORH)", "Support (ORL)"}));
    EXPECT_EQ(overlays[3].points,
              (std::vector<ChartPoint>{{candles[0].timestamp, 100.5}, {candles[1].timestamp, 100.5}}));
}

TEST(ChartAnnotationTests, LabelsForOptionsStocksAndExits) {
    EXPECT_EQ(entryDetail(OptionType::call, 512.0, 3, 1.25), "CALL $512 3x @$1.25");
    // A missing strike leaves its place empty, hence the two spaces. A stock entry shows the price
    // alone, without contracts.
    EXPECT_EQ(entryDetail(OptionType::put, std::nullopt, 2, 0.5), "PUT  2x @$0.50");
    EXPECT_EQ(entryDetail(std::nullopt, std::nullopt, 1, 512.345), "@512.35");

    auto position = optionPosition(ny(2026, 3, 9, 10, 0));
    EXPECT_FALSE(exitLabel(position));
    position.closedAt = ny(2026, 3, 9, 10, 30);
    position.realizedPnL = 125;
    EXPECT_EQ(exitLabel(position), "EXIT CALL (+$125)");
    position.realizedPnL = 0;
    EXPECT_EQ(exitLabel(position), "EXIT CALL (+$0)");
    position.realizedPnL = -0.4;
    position.optionType.reset();
    // The sign comes from the amount before rounding: -0.4 rounds to 0 but keeps its minus, while
    // an exact 0 counts as a gain.
    EXPECT_EQ(exitLabel(position), "EXIT (-$0)");
}

TEST(ChartAnnotationTests, AnEntryIsMarkedOncePerSecond) {
    ChartAnnotationList list;
    VirtualFill fill;
    fill.timestamp = ny(2026, 3, 9, 10, 0);
    fill.price = 1.25;
    fill.contracts = 3;
    fill.optionType = OptionType::call;
    fill.strike = 512;
    fill.underlyingPrice = 511.8;
    EXPECT_TRUE(list.addFill(fill, {}, id(1)));
    EXPECT_TRUE(list.addFill(fill, {}, id(2))); // fills are always marked
    // The fill cost 1.25, but the mark has to sit on the chart of the underlying, so its price of
    // 511.8 is used.
    EXPECT_EQ(list.items()[0].value, 511.8);

    // A position opened within one second of an existing entry mark counts as the same entry, with
    // exactly one second still included. 1.5 seconds is a new one.
    EXPECT_FALSE(list.addEntry(optionPosition(fill.timestamp + std::chrono::seconds(1)), {}, id(3)));
    EXPECT_TRUE(list.addEntry(optionPosition(fill.timestamp + std::chrono::milliseconds(1500)), {}, id(4)));
    EXPECT_EQ(list.items().back().value, 512.0); // the strike, without an underlying price
    EXPECT_EQ(list.items().back().label, "ENTRY CALL $512 3x @$1.25");
}

TEST(ChartAnnotationTests, ExitsSnapToTheNearestCandleOrFallBack) {
    const std::vector<Candle> candles = {candle(ny(2026, 3, 9, 10, 0), 1, 1, 1, 500),
                                         candle(ny(2026, 3, 9, 10, 2), 1, 1, 1, 502)};
    EXPECT_EQ(snapToCandleTime(candles, ny(2026, 3, 9, 10, 1)), 500.0); // a tie keeps the earlier
    EXPECT_FALSE(snapToCandleTime({}, ny(2026, 3, 9, 10, 1)));

    ChartAnnotationList list;
    auto position = optionPosition(ny(2026, 3, 9, 9, 45));
    position.closedAt = ny(2026, 3, 9, 10, 2);
    EXPECT_TRUE(list.addExit(position, candles, id(1)));
    EXPECT_EQ(list.items().back().value, 502.0);
    EXPECT_TRUE(list.addExit(position, {}, id(2)));
    // Without candles an option exit falls back to its strike and, once the option type is gone,
    // to the last price of 1.5, although the strike is still set.
    EXPECT_EQ(list.items().back().value, 512.0);
    position.optionType.reset();
    EXPECT_TRUE(list.addExit(position, {}, id(3)));
    EXPECT_EQ(list.items().back().value, 1.5);
    position.closedAt.reset();
    EXPECT_FALSE(list.addExit(position, candles, id(4)));
}

TEST(ChartAnnotationTests, TheListKeepsTheLatestThreeHundred) {
    ChartAnnotationList list;
    for (int i = 0; i < 301; ++i) {
        // The value holds the running number, so the ends of the list show which mark was dropped:
        // 0, the oldest. Ids repeat from i = 256 on, and the list does not merge marks that share
        // one.
        list.append(ChartAnnotation{id(i % 256), ny(2026, 3, 9, 10, 0) + std::chrono::seconds(i), double(i), "EXIT",
                                    ChartAnnotationKind::exit});
    }
    ASSERT_EQ(list.items().size(), 300u);
    EXPECT_EQ(list.items().front().value, 1.0);
    EXPECT_EQ(list.items().back().value, 300.0);
}

// The time index answers as the scan does: the nearest candle, the earlier one
// on a tie, the first listed of candles sharing a time, and the ends beyond
// the first and last candle.
TEST(CandleTimeIndexTest, AnswersAsTheScanDoes) {
    const auto open = ny(2025, 3, 10, 9, 30);
    std::vector<Candle> candles;
    for (int i = 0; i < 6; ++i) {
        candles.push_back(candle(open + std::chrono::minutes(2 * i), 1, 1, 1, 100 + i));
    }
    // A second candle at 9:34 with its own close.
    candles.insert(candles.begin() + 3, candle(open + std::chrono::minutes(4), 1, 1, 1, 555));
    const CandleTimeIndex index(candles);
    // Steps of 15 seconds from 9:28 to 9:45 reach beyond both ends of the candles and hit each tie
    // at the odd minutes between them.
    for (int seconds = -120; seconds <= 15 * 60; seconds += 15) {
        const auto time = open + std::chrono::seconds(seconds);
        EXPECT_EQ(index.nearestClose(time), snapToCandleTime(candles, time)) << seconds;
    }
    EXPECT_EQ(index.nearestClose(open + std::chrono::minutes(3)), 101) << "a tie goes to the earlier candle";
    EXPECT_FALSE(CandleTimeIndex({}).nearestClose(open));

    // Marks placed through the index sit where the scan puts them.
    VirtualPosition position;
    // 200 seconds is 9:33:20, nearest to 9:34, the time that two candles share. 530 seconds is
    // 9:38:50, nearer to 9:38 than to 9:40.
    position.openedAt = open + std::chrono::seconds(200);
    position.closedAt = open + std::chrono::seconds(530);
    ChartAnnotationList scanned;
    ChartAnnotationList indexed;
    scanned.addEntry(position, candles, SignalKit::Uuid{});
    scanned.addExit(position, candles, SignalKit::Uuid{});
    indexed.addEntry(position, index, SignalKit::Uuid{});
    indexed.addExit(position, index, SignalKit::Uuid{});
    // Both lists were given the same empty id, so the items can differ only in what the candle
    // lookup returned.
    EXPECT_EQ(indexed.items(), scanned.items());
    EXPECT_EQ(indexed.items()[0].value, 102) << "of candles sharing 9:34, the first listed";
}
