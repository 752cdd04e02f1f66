/*
 * Checks the studio's smaller records: the historical run export, its formats and error sentences,
 * gate states, market tones, and candles built from recorded quotes. The export tests encode a
 * package and decode it again with matching date settings, then damage the JSON in one place at a
 * time to see what is tolerated. The candle tests feed hand-made quotes to buildRecordedCandles
 * and compare whole bars.
 */
#include "LiveSimStudioKit/GateState.h"
#include "LiveSimStudioKit/HistoricalRunExportPackage.h"
#include "LiveSimStudioKit/HistoricalTradeExport.h"
#include "LiveSimStudioKit/MarketTone.h"
#include "LiveSimStudioKit/RecordedBars.h"
#include "StudioFixtures.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>

using namespace LiveSimStudioKit;
using namespace StudioFixtures;

namespace {

// Must use the same date form as exportDecoding, or the dates written here couldn't be read back.
Coding::EncoderOptions exportEncoding() {
    Coding::EncoderOptions options;
    options.dateStrategy = Coding::DateEncodingStrategy::iso8601();
    return options;
}

Coding::DecoderOptions exportDecoding() {
    Coding::DecoderOptions options;
    options.dateStrategy = Coding::DateDecodingStrategy::iso8601();
    return options;
}

// Has exit figures but no closing time, and leaves the other optional fields unset for the test of
// absent keys. The notionals follow from 10 units: 10 x 512 = 5120 and 10 x 513 = 5130.
HistoricalRunExportTrade openStockTrade() {
    HistoricalRunExportTrade trade;
    trade.symbol = "SPY";
    trade.underlyingSymbol = "SPY";
    trade.side = "long";
    trade.contracts = 10;
    trade.openedAt = ny(2026, 3, 9, 10, 0);
    trade.entryPrice = 512;
    trade.exitPrice = 513;
    trade.entryNotional = 5120;
    trade.exitNotional = 5130;
    trade.closeReason = "rule_exit";
    return trade;
}

// Arguments left out stay empty, which differs from zero: the bar tests use both an absent price
// and a price of 0.
OptionsDataKit::UnderlyingQuote quote(Clock::Instant time, std::optional<double> last, std::optional<double> bid = {},
                                      std::optional<double> ask = {}, std::optional<double> volume = {}) {
    return OptionsDataKit::UnderlyingQuote{"SPY", Clock::toEpochMilliseconds(time), last, bid, ask, volume};
}

} // namespace

TEST(RunRecordTests, ExportRecordsLeaveAbsentValuesOut) {
    HistoricalRunExportPackage package;
    package.runMetadata.mode = "historical";
    package.runMetadata.timeframe = "m1";
    package.trades.push_back(openStockTrade());
    const auto json = Coding::encodeJson(package, exportEncoding());
    ASSERT_TRUE(json);
    const auto& trade = (*json)["trades"][0];
    // The keys must be missing altogether; a key written with a null value would still count as
    // contained.
    for (const char* key : {"closedAt", "durationSeconds", "exitMarket", "signalID", "strategyType", "entryModel",
                            "stopModel", "signalConfidence", "triggerLevelType", "triggerLevelPrice", "optionType"}) {
        EXPECT_FALSE(trade.contains(key)) << key;
    }
    // An empty list is still written as an array, unlike an unset optional value.
    EXPECT_TRUE(trade["signalReasons"].is_array());
    EXPECT_FALSE((*json)["summary"].contains("profitFactor"));
    // A start that was never set is written as the epoch, so this date in an export stands for the
    // default and not for a real request.
    EXPECT_EQ((*json)["runMetadata"]["requestedStart"], "1970-01-01T00:00:00Z");

    auto text = *Coding::encode(package, exportEncoding());
    const auto decoded = Coding::decode<HistoricalRunExportPackage>(text, exportDecoding());
    ASSERT_TRUE(decoded) << decoded.error().message();
    EXPECT_FALSE(decoded->trades[0].closedAt);
    EXPECT_EQ(decoded->trades[0].openedAt, ny(2026, 3, 9, 10, 0));
}

TEST(RunRecordTests, AFaultAnywhereFailsThePackageAndUnknownKeysDoNot) {
    HistoricalRunExportPackage package;
    package.trades.push_back(openStockTrade());
    auto json = *Coding::encodeJson(package, exportEncoding());
    // For an optional value an explicit null reads the same as a missing key, and an unknown key
    // at the top level is ignored.
    json["summary"]["profitFactor"] = nullptr;
    json["somethingNew"] = 1;
    auto decoded = Coding::decodeJson<HistoricalRunExportPackage>(json, exportDecoding());
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->summary.profitFactor);

    // Both damaged copies start from the JSON that has just decoded, so the one change in each
    // must be the cause of the failure.
    auto missing = json;
    missing["summary"].erase("totalTrades");
    EXPECT_FALSE(Coding::decodeJson<HistoricalRunExportPackage>(missing, exportDecoding()));
    auto badTrade = json;
    // A wrong type inside one trade fails the whole package; the trade isn't dropped with the rest
    // kept.
    badTrade["trades"][0]["contracts"] = "ten";
    EXPECT_FALSE(Coding::decodeJson<HistoricalRunExportPackage>(badTrade, exportDecoding()));
}

TEST(RunRecordTests, FormatsAndErrorSentences) {
    EXPECT_EQ(historicalTradeExportFormatFromString("rawCSV"), HistoricalTradeExportFormat::rawCSV);
    EXPECT_FALSE(historicalTradeExportFormatFromString("CSV"));
    EXPECT_FALSE(historicalTradeExportFormatFromString("Json"));
    EXPECT_EQ(allHistoricalTradeExportFormats().size(), 3u);

    using Kind = HistoricalTradeExportError::Kind;
    // The detail is appended as it is, so an empty one leaves the sentence ending in a colon and a
    // space.
    EXPECT_EQ((HistoricalTradeExportError{Kind::encodeFailed, ""}).description(), "Failed to encode export file: ");
    EXPECT_EQ((HistoricalTradeExportError{Kind::eventLoadFailed, "disk full"}).description(),
              "Failed to load run data: disk full");
    EXPECT_EQ((HistoricalTradeExportError{Kind::sessionNotFound, ""}).description(),
              "Could not find the historical run session in local storage.");
    // Here the detail goes into the middle of the sentence and names the run concerned.
    EXPECT_EQ((PathClearanceABError{PathClearanceABError::Kind::metricsUnavailable, "Treatment"}).description(),
              "A/B Treatment run completed without metrics.");
}

TEST(RunRecordTests, GatesAreEqualOnlyWithTheSameIdAndDetail) {
    SignalKit::Uuid a;
    SignalKit::Uuid b;
    // One differing byte is enough to make the ids unequal; the other fields of the compared gates
    // are the same.
    b.bytes[0] = 1;
    const GateState gate{a, "stream", false, std::string("Waiting for feed")};
    EXPECT_EQ(gate, (GateState{a, "stream", false, std::string("Waiting for feed")}));
    EXPECT_NE(gate, (GateState{b, "stream", false, std::string("Waiting for feed")}));
    // An absent detail and an empty one are different states, although both have no text to show.
    EXPECT_NE((GateState{a, "stream", false, std::nullopt}), (GateState{a, "stream", false, std::string()}));
}

TEST(RunRecordTests, MarketTones) {
    EXPECT_EQ(accessibilityText("+1.2%", MarketTone::bullish), "+1.2%, up");
    // The word for the tone is always joined with a comma and a space, even when there is no text
    // before it.
    EXPECT_EQ(accessibilityText("", MarketTone::neutral), ", unchanged");
    EXPECT_EQ(symbolName(MarketTone::caution), "exclamationmark.triangle");
    EXPECT_EQ(colorRole(MarketTone::bearish), MarketToneColorRole::error);
    EXPECT_EQ(colorRole(MarketTone::neutral), MarketToneColorRole::secondaryText);
}

TEST(RecordedBarTests, QuotesFoldIntoBarsStampedWithTheirLastQuote) {
    const auto zone = SignalKit::MarketTimeZone::newYork();
    // The ny helper is given hours and minutes here, so the seconds are added on top.
    const auto at = [](int hour, int minute, int second) {
        return ny(2026, 3, 9, hour, minute) + std::chrono::seconds(second);
    };
    // All three quotes fall in the five minutes from 9:30. Their volumes are running totals, so
    // the bar's volume is the last minus the first, 1200 - 1000 = 200, and the 1500 between them
    // doesn't count.
    const std::vector<OptionsDataKit::UnderlyingQuote> oneBar = {
        quote(at(9, 30, 10), 100, {}, {}, 1000), quote(at(9, 31, 55), 101, {}, {}, 1500),
        quote(at(9, 34, 59), 99.5, {}, {}, 1200)};
    const auto bars = buildRecordedCandles(oneBar, SignalKit::Timeframe::m5, zone);
    ASSERT_EQ(bars.size(), 1u);
    // Open, high, low and close are 100, 101, 99.5 and 99.5. The time is that of the last quote,
    // 9:34:59, not the start of the five minutes.
    EXPECT_EQ(bars[0], (SignalKit::Candle{at(9, 34, 59), 100, 101, 99.5, 99.5, 200}));

    // One second apart, but on either side of the 9:30 boundary, so each quote gets a bar of its
    // own. Without volumes a bar's volume is 0.
    const std::vector<OptionsDataKit::UnderlyingQuote> split = {quote(at(9, 29, 59), 100), quote(at(9, 30, 0), 101)};
    const auto two = buildRecordedCandles(split, SignalKit::Timeframe::m5, zone);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].timestamp, at(9, 29, 59));
    EXPECT_EQ(two[1].timestamp, at(9, 30, 0));
    EXPECT_EQ(two[0].volume, 0.0);

    // Mid prices, a zero last with a bid, unpriced quotes, a falling volume.
    const std::vector<OptionsDataKit::UnderlyingQuote> prices = {
        quote(at(10, 0, 0), std::nullopt, 10, 12, 500), quote(at(10, 0, 20), 0.0, 10, std::nullopt, 400),
        quote(at(10, 0, 40), std::nullopt, 0.0, std::nullopt), quote(at(10, 1, 0), std::nullopt)};
    // The first quote is priced at its midpoint, (10 + 12) / 2 = 11. The second has a last price
    // of 0 and falls back to its bid of 10. The third has no usable price but still moves the
    // bar's time to 10:00:40. The fourth, alone in the next minute and unpriced, makes no bar. The
    // volume falls from 500 to 400 and gives 0, not -100.
    const auto priced = buildRecordedCandles(prices, SignalKit::Timeframe::m1, zone);
    ASSERT_EQ(priced.size(), 1u);
    EXPECT_EQ(priced[0], (SignalKit::Candle{at(10, 0, 40), 11, 11, 10, 10, 0}));
    EXPECT_TRUE(buildRecordedCandles({}, SignalKit::Timeframe::m1, zone).empty());
}
