// The index on a hand-computed seven-bar fixture, its warm-up, the zone
// boundaries, the signal grades, the live-price form, the crossover and
// divergence detectors, and the configuration's JSON form.
#include "KitFixtures.h"

#include "MeanReversionCore/index/MeanReversionIndex.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace MeanReversionCore;
using KitFixtures::candleOn;
using KitFixtures::candlesFromCloses;
using KitFixtures::result;
using Configuration = MeanReversionIndex::Configuration;
using Zone = MeanReversionIndex::Zone;
using Signal = MeanReversionIndex::Signal;

Configuration smallConfiguration() {
    return Configuration{3, 2, 0.5, 1.0, 1.5, 2, 2, 1, 2};
}

std::vector<Candle> sevenBars() {
    return {candleOn(0, 10.5, 9.5, 10),  candleOn(1, 11.2, 9.8, 11), candleOn(2, 12.5, 10.9, 12),
            candleOn(3, 11.8, 10.6, 11), candleOn(4, 10.4, 9.2, 9.5), candleOn(5, 10.2, 9.0, 9.8),
            candleOn(6, 12.9, 10.0, 12.6)};
}

TEST(MeanReversionIndexTests, HandComputedSevenBarSeries) {
    const auto results = MeanReversionIndex(smallConfiguration()).calculate(sevenBars());
    // The TSI (2, 1, 2) warms up longest: results start at bar 3.
    ASSERT_EQ(results.size(), 4u);
    struct Expected {
        double mean, atr, rsi, tsi, signal;
        Zone zone;
    };
    const Expected expected[] = {
        {11.0, 1.4333333333333333, 50.0, -33.33333333333333, 33.333333333333336, Zone::greenUpper},
        {10.25, 1.6777777777777783, 20.0, -83.33333333333334, -44.44444444444445, Zone::greenLower},
        {10.025, 1.359259259259259, 35.483870967741964, -26.436781609195315, -32.43933588761169, Zone::greenLower},
        {11.3125, 2.519753086419753, 86.01398601398601, 86.95136417556346, 47.154464154505064, Zone::yellowUpper},
    };
    const auto bars = sevenBars();
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& bar = results[i];
        EXPECT_EQ(bar.timestamp, bars[i + 3].date());
        EXPECT_EQ(bar.close, bars[i + 3].close);
        EXPECT_DOUBLE_EQ(bar.mean, expected[i].mean);
        EXPECT_DOUBLE_EQ(bar.atr, expected[i].atr);
        EXPECT_DOUBLE_EQ(bar.rsi, expected[i].rsi);
        ASSERT_TRUE(bar.tsi);
        EXPECT_DOUBLE_EQ(bar.tsi->tsi, expected[i].tsi);
        EXPECT_DOUBLE_EQ(bar.tsi->signal, expected[i].signal);
        EXPECT_EQ(bar.zone, expected[i].zone);
        EXPECT_DOUBLE_EQ(bar.deviation, bar.close - bar.mean);
        EXPECT_DOUBLE_EQ(bar.greenUpperBand, bar.mean + 0.5 * bar.atr);
        EXPECT_DOUBLE_EQ(bar.redLowerBand, bar.mean - 1.5 * bar.atr);
    }
    // Bar 3 closes exactly on its mean.
    EXPECT_EQ(results[0].deviation, 0);
    EXPECT_EQ(results[0].atrMultiple, 0);
    EXPECT_NE(results[0].id, results[1].id);
}

TEST(MeanReversionIndexTests, DefaultPresetNeedsFortyFourCandles) {
    std::vector<double> closes;
    for (int i = 0; i < 44; ++i) {
        closes.push_back(100 + std::sin(i * 0.7) * 3);
    }
    const MeanReversionIndex index(Configuration::defaultPreset());
    const auto all = candlesFromCloses(closes);
    const auto results = index.calculate(all);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].timestamp, all.back().date());
    EXPECT_TRUE(index.calculate(std::span<const Candle>(all.data(), 43)).empty());
}

TEST(MeanReversionIndexTests, ShortRsiHistoryGivesNoResults) {
    auto configuration = smallConfiguration();
    configuration.rsiPeriod = 7;
    EXPECT_TRUE(MeanReversionIndex(configuration).calculate(sevenBars()).empty());
}

TEST(MeanReversionIndexTests, ZonesFollowTheBandsInclusively) {
    const auto configuration = Configuration::defaultPreset();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double deviation, atr;
        Zone zone;
    };
    const Case cases[] = {
        {0, 2, Zone::greenUpper},    {-3, 2, Zone::greenLower},   {-4, 2, Zone::yellowLower},
        {5, 2, Zone::yellowUpper},   {6, 2, Zone::redUpper},      {20, 2, Zone::redUpper},
        {-20, 2, Zone::redLower},    {-5, 0, Zone::greenUpper},   {5, -1, Zone::greenUpper},
        {nan, 2, Zone::redLower},    {3.0000001, 2, Zone::yellowUpper},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deviation << " over " << c.atr);
        EXPECT_EQ(MeanReversionIndex::classify(c.deviation, c.atr, configuration), c.zone);
    }
    EXPECT_DOUBLE_EQ(MeanReversionIndex::strength(Zone::greenLower), 0.2);
    EXPECT_DOUBLE_EQ(MeanReversionIndex::strength(Zone::yellowUpper), 0.6);
    EXPECT_DOUBLE_EQ(MeanReversionIndex::strength(Zone::redLower), 1.0);
}

TEST(MeanReversionIndexTests, ZeroAtrGivesBandsOnTheMean) {
    const auto bar = result(0, 105, 100, 0, Zone::greenUpper, 50);
    EXPECT_EQ(bar.atrMultiple, 0);
    EXPECT_EQ(bar.redUpperBand, 100);
    EXPECT_EQ(bar.greenLowerBand, 100);
}

TEST(MeanReversionIndexTests, SignalGradesByZoneRsiAndTsi) {
    struct Case {
        Zone zone;
        double rsi;
        std::optional<double> tsi;
        Signal signal;
    };
    const Case cases[] = {
        {Zone::greenUpper, 90, 90.0, Signal::weakSell},  {Zone::greenLower, 10, -90.0, Signal::weakBuy},
        {Zone::yellowLower, 35, -10.0, Signal::weakBuy}, {Zone::yellowLower, 29, -10.0, Signal::buy},
        {Zone::yellowLower, 35, -26.0, Signal::buy},     {Zone::yellowUpper, 70, 25.0, Signal::weakSell},
        {Zone::yellowUpper, 71, 0.0, Signal::sell},      {Zone::redLower, 29, -10.0, Signal::buy},
        {Zone::redLower, 29, -30.0, Signal::strongBuy},  {Zone::redUpper, 75, std::nullopt, Signal::sell},
        {Zone::redUpper, 75, 26.0, Signal::strongSell},  {Zone::redLower, 30, -30.0, Signal::buy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Coding::toString(c.zone));
        EXPECT_EQ(MeanReversionIndex::signal(result(0, 100, 100, 1, c.zone, c.rsi, c.tsi)), c.signal);
    }
}

TEST(MeanReversionIndexTests, NormalizedScoreSaturatesAtFourAtrs) {
    EXPECT_DOUBLE_EQ(result(0, 104, 100, 2, Zone::yellowUpper, 50).normalizedScore(), 50);
    EXPECT_DOUBLE_EQ(result(0, 98, 100, 2, Zone::greenLower, 50).normalizedScore(), -25);
    EXPECT_DOUBLE_EQ(result(0, 110, 100, 2, Zone::redUpper, 50).normalizedScore(), 100);
}

TEST(MeanReversionIndexTests, RealtimeSteps) {
    const MeanReversionIndex index(Configuration::defaultPreset());
    const auto at = KitFixtures::day(99);
    const auto bars = candlesFromCloses({100, 101, 102});
    EXPECT_FALSE(index.calculateRealtime(std::span<const Candle>(bars.data(), 1), 100.0, 2.0, 101, at));

    const auto stepped = index.calculateRealtime(bars, 100.0, 2.0, 110.5, at);
    ASSERT_TRUE(stepped);
    EXPECT_DOUBLE_EQ(stepped->mean, 101);
    EXPECT_EQ(stepped->atr, 2);
    EXPECT_EQ(stepped->close, 110.5);
    EXPECT_EQ(stepped->timestamp, at);
    EXPECT_EQ(stepped->zone, Zone::redUpper);

    // Without previous values: too few candles for the ATR read 0, too few
    // closes for the RSI read 50; the EMA of 20 needs 20 closes.
    const auto twenty = candlesFromCloses(std::vector<double>(19, 100.0));
    const auto fresh = index.calculateRealtime(twenty, std::nullopt, std::nullopt, 100, at);
    ASSERT_TRUE(fresh);
    EXPECT_DOUBLE_EQ(fresh->mean, 100);
    EXPECT_EQ(fresh->atr, 2);
    const auto few = index.calculateRealtime(bars, 100.0, std::nullopt, 104, at);
    ASSERT_TRUE(few);
    EXPECT_EQ(few->atr, 0);
    EXPECT_EQ(few->zone, Zone::greenUpper);
    EXPECT_EQ(few->rsi, 50);
    EXPECT_FALSE(few->tsi);
    EXPECT_FALSE(index.calculateRealtime(bars, std::nullopt, 1.0, 104, at));
}

TEST(MeanReversionIndexTests, TsiCrossoverNeedsBothValues) {
    using R = TSI::TSIResult;
    const auto bullish = MeanReversionIndex::detectTSICrossover(R::make(3, 2), R::make(1, 2));
    EXPECT_TRUE(bullish.bullish);
    EXPECT_FALSE(bullish.bearish);
    EXPECT_TRUE(MeanReversionIndex::detectTSICrossover(R::make(3, 2), R::make(2, 2)).bullish);
    EXPECT_TRUE(MeanReversionIndex::detectTSICrossover(R::make(1, 2), R::make(2, 2)).bearish);
    const auto missing = MeanReversionIndex::detectTSICrossover(R::make(3, 2), std::nullopt);
    EXPECT_FALSE(missing.bullish || missing.bearish);
}

TEST(MeanReversionIndexTests, DivergenceComparesTheLastBarWithItsWindow) {
    std::vector<MeanReversionIndex::MRIResult> results{
        result(0, 100, 100, 1, Zone::greenUpper, 30), result(1, 99, 100, 1, Zone::greenLower, 40),
        result(2, 98, 100, 1, Zone::greenLower, 45)};
    const auto low = MeanReversionIndex::detectDivergence(results, 3);
    EXPECT_TRUE(low.bullish);
    EXPECT_FALSE(low.bearish);
    EXPECT_FALSE(MeanReversionIndex::detectDivergence(results, 1).bullish);
    EXPECT_FALSE(MeanReversionIndex::detectDivergence(results, 4).bullish);
    EXPECT_FALSE(MeanReversionIndex::detectDivergence(results, 0).bullish);

    results.push_back(result(3, 105, 100, 1, Zone::redUpper, 60));
    const auto high = MeanReversionIndex::detectDivergence(results, 2);
    EXPECT_FALSE(high.bearish);
    results.back().rsi = 44;
    EXPECT_TRUE(MeanReversionIndex::detectDivergence(results, 2).bearish);
}

TEST(MeanReversionIndexTests, ConfigurationJsonHasNineRequiredKeys) {
    const auto text = Coding::encode(Configuration::conservativePreset());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, R"({"meanPeriod":50,"atrPeriod":20,"greenZoneATR":2,"yellowZoneATR":3,"redZoneATR":4,)"
                     R"("rsiPeriod":21,"tsiLongPeriod":40,"tsiShortPeriod":20,"tsiSignalPeriod":10})");
    const auto decoded = Coding::decode<Configuration>(*text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, Configuration::conservativePreset());

    const char* keys[] = {"meanPeriod", "atrPeriod",     "greenZoneATR",   "yellowZoneATR",  "redZoneATR",
                          "rsiPeriod",  "tsiLongPeriod", "tsiShortPeriod", "tsiSignalPeriod"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        auto json = Coding::encodeJson(Configuration::sensitivePreset()).value();
        json.erase(key);
        const auto missing = Coding::decodeJson<Configuration>(json);
        ASSERT_FALSE(missing);
        EXPECT_EQ(missing.error().kind, Coding::DecodingError::Kind::keyNotFound);
    }
    EXPECT_EQ(Coding::fromString<Zone>("Yellow Lower"), Zone::yellowLower);
    EXPECT_FALSE(Coding::fromString<Zone>("yellow lower"));
    EXPECT_EQ(Coding::fromString<Signal>("Strong Buy"), Signal::strongBuy);
    EXPECT_FALSE(Coding::fromString<Signal>("Strong Buy "));
}

} // namespace
