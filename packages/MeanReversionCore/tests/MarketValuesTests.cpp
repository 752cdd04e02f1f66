// The plain values: candles, candle lists, option quotes and back-test
// settings in their JSON forms, trades' derived figures, the calendar's day and
// year arithmetic, and locale-free number text.
#include "KitFixtures.h"

#include "MeanReversionCore/backtest/BacktestConfiguration.h"
#include "MeanReversionCore/backtest/Trade.h"
#include "MeanReversionCore/calendar/Calendar.h"
#include "MeanReversionCore/market/CandleList.h"
#include "MeanReversionCore/market/OptionQuote.h"
#include "MeanReversionCore/text/FixedText.h"
#include "platform/Coding/CivilTime.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>

namespace {

using namespace MeanReversionCore;
using DecodingKind = Coding::DecodingError::Kind;

Clock::Instant utc(std::int64_t year, int month, int day, int hour = 0, int minute = 0) {
    return Coding::CivilTime{year, month, day, hour, minute, 0, 0}.toInstant().value();
}

TEST(MarketValuesTests, CandleJsonLeavesOutTheIdentifier) {
    const std::string text =
        R"({"open":1.5,"high":2,"low":1,"close":1.75,"volume":1200,"datetime":1700000000000})";
    const auto first = Coding::decode<Candle>(text);
    const auto second = Coding::decode<Candle>(text);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->id, second->id);
    EXPECT_FALSE(first->datetimeISO8601);
    EXPECT_EQ(first->date(), utc(2023, 11, 14, 22, 13) + std::chrono::seconds(20));
    EXPECT_EQ(Coding::encode(*first).value(),
              R"({"datetime":1700000000000,"open":1.5,"high":2,"low":1,"close":1.75,"volume":1200})");

    EXPECT_FALSE(Coding::decode<Candle>(R"({"open":1,"high":2,"low":1,"close":1,"volume":1})"));
    const auto fractionalVolume =
        Coding::decode<Candle>(R"({"datetime":1,"open":1,"high":2,"low":1,"close":1,"volume":1.5})");
    ASSERT_FALSE(fractionalVolume);
    EXPECT_EQ(fractionalVolume.error().kind, DecodingKind::dataCorrupted);
}

TEST(MarketValuesTests, CandleListNeedsItsCandles) {
    const auto empty = Coding::decode<CandleList>(
        R"({"symbol":"SPY","empty":true,"candles":[],"previousCloseDateISO8601":"2024-01-01"})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->candles.empty());
    EXPECT_EQ(empty->empty, true);
    EXPECT_FALSE(empty->previousCloseDate);
    EXPECT_FALSE(Coding::decode<CandleList>(R"({"symbol":"SPY","empty":true})"));

    const auto made = CandleList::make("QQQ", {KitFixtures::candleOn(0, 2, 1, 1.5)}, 1.25);
    EXPECT_EQ(made.empty, false);
    EXPECT_EQ(made.previousClose, 1.25);
    EXPECT_FALSE(made.previousCloseDate);
}

TEST(MarketValuesTests, OptionQuoteCodingAndPrices) {
    OptionQuote quote;
    quote.symbol = "SPY   240119C00450000";
    quote.bidPrice = 1.20;
    quote.askPrice = 1.30;
    quote.putCall = OptionType::put;
    EXPECT_NEAR(quote.midPrice(), 1.25, 1e-12);
    EXPECT_NEAR(quote.spread(), 0.10, 1e-12);

    auto json = Coding::encodeJson(quote).value();
    EXPECT_EQ(json["putCall"], "PUT");
    EXPECT_EQ(json["id"], quote.id.toString());
    EXPECT_FALSE(json.contains("delta"));
    const auto back = Coding::decodeJson<OptionQuote>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, quote.id);
    EXPECT_FALSE(back->delta);

    json["putCall"] = "put";
    EXPECT_FALSE(Coding::decodeJson<OptionQuote>(json));
    json["putCall"] = "CALL";
    json.erase("id");
    const auto withoutId = Coding::decodeJson<OptionQuote>(json);
    ASSERT_FALSE(withoutId);
    EXPECT_EQ(withoutId.error().kind, DecodingKind::keyNotFound);
}

TEST(MarketValuesTests, BacktestConfigurationNeedsEveryKey) {
    auto json = Coding::encodeJson(BacktestConfiguration::aggressivePreset()).value();
    EXPECT_EQ(json.size(), 11u);
    json["note"] = "ignored";
    const auto decoded = Coding::decodeJson<BacktestConfiguration>(json);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, BacktestConfiguration::aggressivePreset());
    json.erase("allowShorts");
    EXPECT_FALSE(Coding::decodeJson<BacktestConfiguration>(json));

    const auto conservative = BacktestConfiguration::conservativePreset();
    EXPECT_EQ(conservative.riskPerTrade, 0.01);
    EXPECT_EQ(conservative.maxHoldingDays, 15);
    EXPECT_TRUE(conservative.requireTSIConfirmation);
    EXPECT_FALSE(conservative.allowShorts);
    EXPECT_EQ(BacktestConfiguration::defaultPreset().takeProfitATR, 0);
}

TEST(MarketValuesTests, TradeFiguresReverseForShorts) {
    Trade trade;
    trade.entryPrice = 100;
    trade.exitPrice = 90;
    trade.quantity = 3;
    trade.side = Trade::Side::short_;
    EXPECT_DOUBLE_EQ(trade.pnl(), 30);
    EXPECT_DOUBLE_EQ(trade.returnPercent(), 0.1);
    EXPECT_TRUE(trade.isWinner());
    trade.side = Trade::Side::long_;
    EXPECT_DOUBLE_EQ(trade.pnl(), -30);
    trade.exitPrice = 100;
    EXPECT_FALSE(trade.isWinner());

    trade.entryDate = utc(2024, 3, 1, 16);
    trade.exitDate = utc(2024, 3, 4, 9);
    EXPECT_EQ(trade.holdingDays(Calendar::utc()), 2);
    EXPECT_EQ(Coding::toString(Trade::ExitReason::endOfData), "End of Data");
    EXPECT_FALSE(Coding::fromString<Trade::ExitReason>("end of data"));
    EXPECT_EQ(Coding::fromString<Trade::Side>("Short"), Trade::Side::short_);
}

TEST(MarketValuesTests, CalendarCountsWallClockDays) {
    const auto newYork = Calendar::newYork();
    // Across the spring change a day is 23 hours long but still one day.
    EXPECT_EQ(newYork.dayDifference(utc(2024, 3, 10, 5), utc(2024, 3, 11, 4)), 1);
    EXPECT_EQ(Calendar::utc().dayDifference(utc(2024, 3, 10, 5), utc(2024, 3, 11, 4)), 0);
    EXPECT_EQ(newYork.dayDifference(utc(2024, 3, 12), utc(2024, 3, 2)), -10);
    EXPECT_EQ(newYork.date(utc(2024, 1, 1, 3)), (CalendarDate{2023, 12, 31}));
    EXPECT_EQ(newYork.formatDay(utc(2024, 3, 10, 3, 30)), "2024-03-09");

    EXPECT_EQ(Calendar::utc().addingYears(utc(2024, 2, 29, 12), -1), utc(2023, 2, 28, 12));
    EXPECT_EQ(newYork.addingYears(utc(2024, 7, 1, 14), -5), utc(2019, 7, 1, 14));
    EXPECT_FALSE(Calendar::utc().addingYears(utc(2024, 1, 1), std::numeric_limits<std::int64_t>::max()));
    EXPECT_FALSE(Calendar::named("Nowhere/Atlantis"));
    EXPECT_EQ(Calendar::named("Europe/Paris")->zoneName(), "Europe/Paris");
}

TEST(MarketValuesTests, FixedTextIgnoresTheProcessLocale) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(fixedText(0.4249, 2), "0.42");
    EXPECT_EQ(fixedText(-30.2, 0), "-30");
    EXPECT_EQ(fixedText(1.84, 1), "1.8");
    std::setlocale(LC_NUMERIC, "C");
    // Rounds as printf does, on the double's exact binary value.
    for (const double value : {12.345, 0.125, 2.675, -0.5, 1e-9, 123456.789}) {
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.2f", value);
        EXPECT_EQ(fixedText(value, 2), printed);
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
    if (!german) {
        GTEST_LOG_(INFO) << "de_DE.UTF-8 is not installed; the locale switch was not exercised";
    }
}

} // namespace
