// The market-state vocabulary: candle series views and their sharing, value
// areas, and the stored JSON form of snapshots.
#include "Fixtures.h"

#include "signals/market/SnapshotView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace SignalKitFixtures;
using SignalKit::Timeframe;
using SignalKit::ValueArea;

// Closes run from 100 to 104, so a close minus 100 tells the candle's index in the checks below.
std::vector<Candle> fiveCandles() {
    std::vector<Candle> candles;
    for (int i = 0; i < 5; ++i) {
        candles.push_back(flat(at(600 + i), 100 + i));
    }
    return candles;
}

TEST(CandleSeriesTests, ViewsShareTheCandlesInsteadOfCopyingThem) {
    const CandleSeries series(fiveCandles());
    const CandleSeries firstThree = series.prefix(3);
    const CandleSeries shorter = series.droppingLast();

    EXPECT_TRUE(firstThree.sharesStorageWith(series));
    EXPECT_TRUE(shorter.sharesStorageWith(series));
    // Equal data pointers show that the prefix reads the very same candles, not an equal copy.
    EXPECT_EQ(firstThree.candles().data(), series.candles().data());
    EXPECT_EQ(firstThree.size(), 3u);
    // Dropping index 4 leaves index 3, with a close of 103, as the latest.
    EXPECT_EQ(shorter.latest()->close, 103);
    EXPECT_EQ(series.slice(1, 3).candles().front().close, 101);
    // Equality is by candles, whichever storage holds them.
    EXPECT_EQ(firstThree, CandleSeries(std::vector<Candle>(series.candles().begin(), series.candles().begin() + 3)));
}

TEST(CandleSeriesTests, LastNAndLatestFollowTheCountRules) {
    const CandleSeries series(fiveCandles());
    // A count of zero or less gives an empty view, and one beyond the size is cut to all five
    // candles; neither is an error.
    EXPECT_TRUE(series.lastN(0).empty());
    EXPECT_TRUE(series.lastN(-3).empty());
    EXPECT_EQ(series.lastN(100).size(), 5u);
    ASSERT_EQ(series.lastN(2).size(), 2u);
    // The order stays oldest first: the last two are 103 and then 104.
    EXPECT_EQ(series.lastN(2).front().close, 103);
    EXPECT_FALSE(CandleSeries().latest().has_value());
    EXPECT_EQ(series.prefix(99).size(), 5u);
    // A start behind the end gives an empty view, so the length is not allowed to wrap around.
    EXPECT_TRUE(series.slice(4, 2).empty());
}

TEST(CandleSeriesTests, KnowsWhetherAViewIsInTimeOrder) {
    auto candles = fiveCandles();
    // The minutes now run 600, 602, 601, 603, 604. The answer belongs to the view, not to the
    // storage: the first two are in order, and so are the last three, while the pair in the middle
    // is not.
    std::swap(candles[1], candles[2]);
    const CandleSeries series(candles);
    EXPECT_FALSE(series.isAscending());
    EXPECT_TRUE(series.prefix(2).isAscending());
    EXPECT_TRUE(series.slice(2, 5).isAscending());
    EXPECT_FALSE(series.slice(1, 3).isAscending());
    EXPECT_TRUE(CandleSeries(fiveCandles()).isAscending());
}

TEST(ValueAreaTests, ContainsBothEdgesAndNothingNotANumber) {
    // The upper edge is the first member, the lower edge the second.
    const ValueArea area{10, 9, {}, {}};
    EXPECT_TRUE(area.contains(9));
    EXPECT_TRUE(area.contains(10));
    EXPECT_FALSE(area.contains(10.0001));
    EXPECT_FALSE(area.contains(std::nan("")));
    // Both edges must be confirmed by a true comparison; a test for being outside would be false
    // against the not-a-number edge and wrongly let 9.5 in.
    EXPECT_FALSE((ValueArea{std::nan(""), 9, {}, {}}).contains(9.5));
}

TEST(MarketStateSnapshotTests, ReplacingKeepsIndicatorsAndSharesTheSeries) {
    auto snapshot = snapshotOver(fiveCandles());
    snapshot.ema20 = 101.5;
    const auto shorter = snapshot.replacing(snapshot.candleSeries.prefix(2));
    // Without a time argument the original timestamp stays, minute 604, even though the shortened
    // series ends at 601.
    EXPECT_EQ(shorter.timestamp, snapshot.timestamp);
    EXPECT_EQ(shorter.ema20, 101.5);
    EXPECT_TRUE(shorter.candleSeries.sharesStorageWith(snapshot.candleSeries));
    EXPECT_EQ(snapshot.replacing(CandleSeries(), at(1)).timestamp, at(1));

    // Unlike replacing, a prefix of the view moves the timestamp to its own last candle, at index
    // 1.
    const auto view = SignalKit::SnapshotView::of(snapshot).prefix(2);
    EXPECT_EQ(view.timestamp, at(601));
    EXPECT_EQ(view.candles.size(), 2u);
}

TEST(MarketStateSnapshotTests, EncodesOnlyRequiredKeysWhenOptionalsAreAbsentAndReadsThemBack) {
    const auto snapshot = snapshotOver(fiveCandles());
    const auto json = Coding::encodeJson(snapshot);
    ASSERT_TRUE(json.has_value());
    // Absent optionals are left out of the object, not written as null; a new required key changes
    // this count.
    EXPECT_EQ(json->size(), 14u);
    const auto decoded = decodeOrFail<MarketStateSnapshot>(encodeText(snapshot));
    EXPECT_EQ(decoded, snapshot);
}

TEST(MarketStateSnapshotTests, RoundTripsEveryField) {
    auto snapshot = snapshotOver(fiveCandles());
    snapshot.pdh = 103;
    snapshot.pdl = 97;
    snapshot.valueArea = ValueArea{101, 99, {100}, {98.5, 102.5}};
    snapshot.rsi14 = 55;
    snapshot.sessionState = SignalKit::SessionState::open;
    // The four averages get different values, so two keys swapped in only one of encoding and
    // decoding would show up as an unequal snapshot.
    snapshot.ema20 = 1;
    snapshot.ema50 = 2;
    snapshot.ema9 = 3;
    snapshot.ema200 = 4;
    snapshot.mri = -1.5;
    snapshot.tsi = 0.2;
    snapshot.tsiSignal = 0.1;
    snapshot.roc10 = 0.3;
    snapshot.volRatio = 1.4;
    snapshot.bodyRatio = 0.5;
    snapshot.upperWickRatio = 0.25;
    snapshot.lowerWickRatio = 0.75;
    snapshot.volumeSlope3 = 10;
    snapshot.volumeSlope10 = -5;
    snapshot.atrRatio = 1.1;
    snapshot.emaStackBull = 2;
    snapshot.emaStackBear = 1;
    snapshot.rsiSlope = -0.5;
    const auto json = Coding::encodeJson(snapshot);
    ASSERT_TRUE(json.has_value());
    // 20 keys more than the snapshot without optionals. The count catches a field that is never
    // written, which equality alone would miss if the field were also left out of the comparison.
    EXPECT_EQ(json->size(), 34u);
    EXPECT_EQ(decodeOrFail<MarketStateSnapshot>(encodeText(snapshot)), snapshot);
}

TEST(MarketStateSnapshotTests, DecodingTellsMissingOptionalsFromMissingRequiredKeys) {
    auto json = *Coding::encodeJson(snapshotOver(fiveCandles()));
    // An explicit null reads the same as a missing optional key.
    json["rsi14"] = nullptr;
    json["pdh"] = nullptr;
    auto decoded = Coding::decodeJson<MarketStateSnapshot>(json);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_FALSE(decoded->rsi14.has_value());
    EXPECT_FALSE(decoded->pdh.has_value());

    // This key is required even though it was never set in the fixture, so removing it must fail,
    // and with keyNotFound in particular.
    json.erase("emaStackBull");
    decoded = Coding::decodeJson<MarketStateSnapshot>(json);
    ASSERT_FALSE(decoded.has_value());
    EXPECT_EQ(decoded.error().kind, Coding::DecodingError::Kind::keyNotFound);
}

TEST(MarketStateSnapshotTests, EnumerationsMatchTheirRawValuesExactly) {
    auto json = *Coding::encodeJson(snapshotOver(fiveCandles()));
    json["timeframe"] = "M5";
    EXPECT_FALSE(Coding::decodeJson<MarketStateSnapshot>(json).has_value());
    json["timeframe"] = "m5";
    EXPECT_EQ(Coding::decodeJson<MarketStateSnapshot>(json)->timeframe, Timeframe::m5);
    // The upper-case name that the engine's reason texts use is not the stored form, so display
    // text cannot be fed back into the decoder.
    EXPECT_FALSE(Coding::decode<SignalKit::KeyLevel>(R"({"type":"PDH","price":1})").has_value());
}

TEST(MarketStateSnapshotTests, SnapshotsDifferingInOneCandleOrHoldingNotANumberAreUnequal) {
    const auto snapshot = snapshotOver(fiveCandles());
    auto candles = fiveCandles();
    // Only the high of a middle candle changes, so comparing sizes, timestamps, closes or the end
    // candles would not find the difference.
    candles[2].high += 0.01;
    EXPECT_NE(snapshot, snapshot.replacing(CandleSeries(candles)));
    auto broken = snapshot;
    // Not a number is unequal to itself, so the snapshot is too; an equality shortcut for
    // identical objects would break this.
    broken.vwap = std::nan("");
    EXPECT_NE(broken, broken);
}

} // namespace
