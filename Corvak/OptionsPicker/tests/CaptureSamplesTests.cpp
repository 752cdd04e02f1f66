#include "Corvak/OptionsPicker/CaptureSamples.h"

#include "options-data/OptionSymbolParser.h"

#include <gtest/gtest.h>

namespace {

using OptionsExpressionKit::LevelOneEquityTick;
using OptionsExpressionKit::LevelOneOptionTick;
using OptionsExpressionKit::StreamerSnapshot;

constexpr std::int64_t now = 1'737'129'600'000;

LevelOneOptionTick tick(std::string symbol, std::optional<double> bid, std::optional<double> ask,
                        std::optional<double> mark) {
    LevelOneOptionTick t;
    t.symbol = std::move(symbol);
    t.bid = bid;
    t.ask = ask;
    t.mark = mark;
    t.impliedVol = 0.21;
    t.delta = 0.5;
    t.volume = 42;
    return t;
}

TEST(CaptureSamplesTests, UnderlyingSampleCarriesTheSamplingTime) {
    StreamerSnapshot snapshot;
    EXPECT_FALSE(Corvak::captureUnderlyingSample(snapshot.underlying, now));

    snapshot.underlying = LevelOneEquityTick{"QQQ", 499.9, 500.1, 500.0, 1'234'567, 111, 222};
    const auto quote = Corvak::captureUnderlyingSample(snapshot.underlying, now);
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->symbol, "QQQ");
    EXPECT_EQ(quote->ts, now);
    EXPECT_EQ(quote->last, 500.0);
    EXPECT_EQ(quote->bid, 499.9);
    EXPECT_EQ(quote->volume, 1'234'567.0);
}

TEST(CaptureSamplesTests, OnlyCapturedContractsAreSampledWithADerivedMark) {
    const std::string captured = "SPY   250124C00510000";
    const std::string capturedToo = "SPY   250124P00500000";
    const std::string other = "SPY   250124C00520000";
    StreamerSnapshot snapshot;
    snapshot.options[captured] = tick(captured, 1.20, 1.30, std::nullopt);
    snapshot.options[capturedToo] = tick(capturedToo, 0, 0, std::nullopt);
    snapshot.options[other] = tick(other, 1.0, 1.1, 1.05);
    snapshot.options["garbage"] = tick("garbage", 1, 2, 1.5);

    std::unordered_set<OptionsDataKit::OptionContractKey> keys;
    for (const auto& symbol : {captured, capturedToo})
        keys.insert(*OptionsDataKit::OptionSymbolParser::parse(symbol));

    const auto streams = [](const std::string&) { return true; };
    const auto quotes = Corvak::captureOptionSamples(snapshot, keys, now, streams);
    ASSERT_EQ(quotes.size(), 2u);
    // The map's own order: the call before the put.
    EXPECT_EQ(quotes[0].key.strikeX1000, 510'000);
    EXPECT_DOUBLE_EQ(*quotes[0].mark, 1.25);
    EXPECT_EQ(quotes[0].ts, now);
    EXPECT_EQ(quotes[0].iv, 0.21);
    EXPECT_EQ(quotes[0].volume, 42);
    EXPECT_EQ(quotes[1].key.right, OptionsDataKit::OptionRight::put);
    EXPECT_FALSE(quotes[1].mark);

    EXPECT_TRUE(Corvak::captureOptionSamples(snapshot, {}, now, streams).empty());
}

// A held quote that no longer streams keeps its last prices: sampling it would
// write a stale price as a fresh one. A quote with neither bid nor ask is none.
TEST(CaptureSamplesTests, OnlyStreamingContractsWithABidOrAskAreSampled) {
    const std::string streaming = "SPY   250124C00510000";
    const std::string stopped = "SPY   250124C00515000";
    const std::string halfQuote = "SPY   250124C00520000";
    const std::string askOnly = "SPY   250124C00525000";
    StreamerSnapshot snapshot;
    snapshot.options[streaming] = tick(streaming, 1.20, 1.30, 1.25);
    snapshot.options[stopped] = tick(stopped, 1.00, 1.10, 1.05);
    snapshot.options[halfQuote] = tick(halfQuote, std::nullopt, std::nullopt, 0.9);
    snapshot.options[askOnly] = tick(askOnly, std::nullopt, 0.8, std::nullopt);
    std::unordered_set<OptionsDataKit::OptionContractKey> keys;
    for (const auto& symbol : {streaming, stopped, halfQuote, askOnly})
        keys.insert(*OptionsDataKit::OptionSymbolParser::parse(symbol));

    const auto quotes = Corvak::captureOptionSamples(snapshot, keys, now,
                                                     [&](const std::string& symbol) { return symbol != stopped; });
    ASSERT_EQ(quotes.size(), 2u);
    EXPECT_EQ(quotes[0].key.strikeX1000, 510'000);
    EXPECT_EQ(quotes[1].key.strikeX1000, 525'000);
    EXPECT_EQ(quotes[1].ask, 0.8);
    EXPECT_FALSE(quotes[1].bid);
}

// A delayed quote is recorded as delayed, so no reader of the rows takes it
// for the market at its sampling time.
TEST(CaptureSamplesTests, EverySampleSaysWhetherItsQuoteWasDelayed) {
    const std::string delayed = "SPY   250124C00510000";
    const std::string live = "SPY   250124C00515000";
    StreamerSnapshot snapshot;
    snapshot.options[delayed] = tick(delayed, 1.20, 1.30, 1.25);
    snapshot.options[live] = tick(live, 1.00, 1.10, 1.05);
    std::unordered_set<OptionsDataKit::OptionContractKey> keys;
    for (const auto& symbol : {delayed, live})
        keys.insert(*OptionsDataKit::OptionSymbolParser::parse(symbol));

    const auto quotes = Corvak::captureOptionSamples(
        snapshot, keys, now, [](const std::string&) { return true; },
        [&](const std::string& symbol) { return symbol == delayed; });
    ASSERT_EQ(quotes.size(), 2u);
    EXPECT_EQ(quotes[0].delayed, true);
    EXPECT_EQ(quotes[1].delayed, false);

    const LevelOneEquityTick underlying{"SPY", 499.9, 500.1, 500.0, 1, 111, 222};
    EXPECT_EQ(Corvak::captureUnderlyingSample(underlying, now, true)->delayed, true);
    EXPECT_EQ(Corvak::captureUnderlyingSample(underlying, now, false)->delayed, false);
}

} // namespace
