/*
 * Checks how an option chain and streamed quotes become the snapshot that contracts are scored
 * from, and how the outcome is put into text. The tests build chain responses or ticks by hand,
 * pass them through buildChainSnapshot or mergeLiveQuotes, and compare the resulting ticks field
 * by field. Absent values matter as much as present ones here: an empty optional, a zero and a
 * missing symbol each lead to a different result. The summary and diagnostic texts are compared
 * literally, so a change of wording or rounding shows up here too.
 */
#include "Corvak/OptionsPicker/PickerSnapshot.h"

#include <gtest/gtest.h>

namespace {

using Corvak::buildChainSnapshot;
using Corvak::mergeLiveQuotes;
using OptionsExpressionKit::LevelOneEquityTick;
using OptionsExpressionKit::LevelOneOptionTick;
using OptionsExpressionKit::StreamerSnapshot;
using SchwabKit::SchwabOptionChainResponse;
using SchwabKit::SchwabOptionContract;

// Builds a contract with plausible fixed values, so that a test names only what it varies. The ask
// follows the bid (1.0 gives 1.1) and is absent when the bid is. The mark stays unset on purpose,
// as one test checks that it is not filled in from bid and ask.
SchwabOptionContract snapshotContract(std::optional<std::string> symbol, std::optional<double> bid,
                              std::optional<std::int64_t> dte = 7) {
    SchwabOptionContract c;
    c.symbol = std::move(symbol);
    c.bid = bid;
    c.ask = bid ? std::optional<double>(*bid + 0.1) : std::nullopt;
    c.strikePrice = 500;
    c.daysToExpiration = dte;
    c.volatility = 23.5;
    c.delta = 0.5;
    return c;
}

// The last price is taken from the quote's last, then its mark, then the chain's own underlying
// price. With last 500.5, mark 500.4 and chain price 499.0 the result is 500.5; without last it is
// 500.4, and only a quote with no prices reaches the chain price.
TEST(PickerSnapshotTests, UnderlyingTickFallsBackThroughTheChain) {
    struct Case {
        const char* name;
        std::optional<SchwabKit::SchwabUnderlyingQuote> quote;
        std::optional<double> underlyingPrice;
        std::optional<double> last;
        std::optional<double> bid;
        const char* spotLine;
    };
    // The symbol differs from the requested one so that the test can tell which of the two ends up
    // in the tick.
    SchwabKit::SchwabUnderlyingQuote full;
    full.symbol = "OTHER";
    full.last = 500.5;
    full.mark = 500.4;
    full.bid = 500.3;
    SchwabKit::SchwabUnderlyingQuote markOnly;
    markOnly.mark = 500.4;
    const SchwabKit::SchwabUnderlyingQuote empty;
    // The bid has its own rule: a quote without a bid leaves it empty, but with no quote at all
    // the chain price stands in for both last and bid. A chain price of 0.0 counts as no price.
    const Case cases[] = {
        {"quote with last", full, 499.0, 500.5, 500.3, "spot=$500.50"},
        {"quote with mark only", markOnly, 499.0, 500.4, std::nullopt, "spot=$500.40"},
        {"quote without prices", empty, 451.25, 451.25, std::nullopt, "spot=$451.25"},
        {"price alone", std::nullopt, 451.25, 451.25, 451.25, "spot=$451.25"},
        {"nothing", std::nullopt, 0.0, std::nullopt, std::nullopt, "spot=$0.00"},
    };
    for (const auto& c : cases) {
        SchwabOptionChainResponse chain;
        chain.underlying = c.quote;
        chain.underlyingPrice = c.underlyingPrice;
        const auto built = buildChainSnapshot(chain, "SPY");
        // An underlying tick exists when there is a quote or a usable price; only the last case,
        // with neither, has none.
        EXPECT_EQ(built.snapshot.underlying.has_value(), c.last.has_value() || c.quote.has_value()) << c.name;
        if (built.snapshot.underlying) {
            // The tick carries the requested symbol, even where the quote says OTHER.
            EXPECT_EQ(built.snapshot.underlying->symbol, "SPY") << c.name;
            EXPECT_EQ(built.snapshot.underlying->last, c.last) << c.name;
            EXPECT_EQ(built.snapshot.underlying->bid, c.bid) << c.name;
        }
        // The summary is checked for the case without an underlying too, where the spot reads
        // $0.00.
        EXPECT_NE(built.summary.find(c.spotLine), std::string::npos) << c.name << ": " << built.summary;
    }
}

// Four contracts go in, but the one without a symbol is not counted, which leaves 3. TWICE is
// listed as a call and as a put, so it counts twice in the summary yet fills one entry of the
// options map, which leaves 2.
TEST(PickerSnapshotTests, ContractsBecomeTicksAndTheSummaryCountsThem) {
    SchwabOptionChainResponse chain;
    chain.underlyingPrice = 500;
    chain.callExpDateMap.emplace();
    chain.putExpDateMap.emplace();
    (*chain.callExpDateMap)["2025-01-24:7"]["500.0"] = {snapshotContract("SPY   250124C00500000", 1.0),
                                                       snapshotContract("TWICE", 0.0, std::nullopt)};
    (*chain.callExpDateMap)["2025-01-24:7"]["505.0"] = {snapshotContract(std::nullopt, 1.0)};
    // The put lacks a delta while the call of the same symbol lacks a day count and has a zero
    // bid, so each counter in the summary reaches exactly 1.
    auto put = snapshotContract("TWICE", 2.0);
    put.delta.reset();
    (*chain.putExpDateMap)["2025-01-24:7"]["500.0"] = {put};

    const auto built = buildChainSnapshot(chain, "SPY");
    EXPECT_EQ(built.summary,
              "Chain: 3 contracts, spot=$500.00\nNil bid/zero bid: 1, nil delta: 1, nil DTE: 1\nSnapshot options: 2");
    // The put listed under the same symbol wins.
    EXPECT_EQ(built.snapshot.options.at("TWICE").bid, 2.0);
    const auto& tick = built.snapshot.options.at("SPY   250124C00500000");
    EXPECT_EQ(tick.impliedVol, 23.5);
    // The contract has a bid and an ask but no mark, and no midpoint is put in its place.
    EXPECT_FALSE(tick.mark);
    EXPECT_EQ(tick.dte, 7);
    EXPECT_EQ(tick.underlyingPrice, 500);

    EXPECT_TRUE(Corvak::streamingSymbols(std::nullopt, true).empty());
    // Unsorted, the calls come before the puts; a symbol listed on both sides appears twice, and a
    // contract without one is left out.
    EXPECT_EQ(Corvak::streamingSymbols(chain, false),
              (std::vector<std::string>{"SPY   250124C00500000", "TWICE", "TWICE"}));
    // A missing day count reads as 999 days.
    EXPECT_EQ(Corvak::streamingSymbols(chain, true),
              (std::vector<std::string>{"SPY   250124C00500000", "TWICE", "TWICE"}));
    (*chain.callExpDateMap)["2025-01-24:7"]["500.0"][0].daysToExpiration = 1000;
    // At 1000 days the contract sorts behind the call that has no day count: the order is 7 (put),
    // 999 (call), 1000.
    EXPECT_EQ(Corvak::streamingSymbols(chain, true),
              (std::vector<std::string>{"TWICE", "TWICE", "SPY   250124C00500000"}));
}

// Bid, ask and volume come from the live tick when it has them; delta and open interest stay the
// chain's.
TEST(PickerSnapshotTests, LiveQuotesMergeOnlyForTheAnalysedUnderlying) {
    const std::string call = "SPY   250124C00500000";
    const std::string added = "SPY   250124C00505000";
    const std::string foreign = "QQQ   250124C00400000";
    StreamerSnapshot chain;
    // The values are positional: the fourth is the last price, as the 501.0 set further down is
    // read back through last.
    chain.underlying = LevelOneEquityTick{"SPY", 499.9, 500.1, 500.0, 1000, {}, {}};
    LevelOneOptionTick chainTick;
    chainTick.symbol = call;
    chainTick.bid = 1.0;
    chainTick.ask = 1.2;
    chainTick.volume = 30;
    chainTick.delta = 0.5;
    chainTick.openInterest = 900;
    chain.options[call] = chainTick;

    struct Case {
        const char* name;
        std::optional<double> bid;
        std::optional<double> ask;
        std::optional<std::int64_t> volume;
        std::optional<double> expectedBid;
        std::optional<double> expectedAsk;
        std::optional<std::int64_t> expectedVolume;
    };
    // The middle row tells a present zero from an absent value; a merge that tested for a positive
    // number would fail there.
    const Case cases[] = {
        {"positive values win", 1.1, 1.3, 40, 1.1, 1.3, 40},
        // A bid that drops to 0 is 0, not the chain's old bid.
        {"zero wins over the chain's", 0.0, 0.0, 0, 0.0, 0.0, 0},
        {"absent keeps the chain's", std::nullopt, std::nullopt, std::nullopt, 1.0, 1.2, 30},
    };
    for (const auto& c : cases) {
        StreamerSnapshot live;
        LevelOneOptionTick tick;
        tick.symbol = call;
        tick.bid = c.bid;
        tick.ask = c.ask;
        tick.volume = c.volume;
        tick.delta = 0.9; // streamed greeks never replace the chain's
        live.options[call] = tick;
        const auto merged = mergeLiveQuotes(chain, live, live.underlying, "SPY");
        const auto& result = merged.options.at(call);
        EXPECT_EQ(result.bid, c.expectedBid) << c.name;
        EXPECT_EQ(result.ask, c.expectedAsk) << c.name;
        EXPECT_EQ(result.volume, c.expectedVolume) << c.name;
        EXPECT_EQ(result.delta, 0.5) << c.name;
        EXPECT_EQ(result.openInterest, 900) << c.name;
    }

    StreamerSnapshot live;
    // Only the last price is set, so a field-by-field merge would keep the chain's bid and be
    // caught by the check below.
    live.underlying = LevelOneEquityTick{"SPY", {}, {}, 501.0, {}, {}, {}};
    live.options[added].symbol = added;
    live.options[foreign].symbol = foreign;
    const auto merged = mergeLiveQuotes(chain, live, live.underlying, "SPY");
    // The streamed underlying replaces the chain's whole; another underlying's
    // contract never enters.
    EXPECT_EQ(merged.underlying->last, 501.0);
    EXPECT_FALSE(merged.underlying->bid);
    EXPECT_TRUE(merged.options.contains(added));
    EXPECT_FALSE(merged.options.contains(foreign));

    // Streamed quotes of the previous symbol are dropped whole.
    const auto other = mergeLiveQuotes(std::nullopt, live, live.underlying, "QQQ");
    EXPECT_FALSE(other.underlying);
    // Of the two streamed contracts only the QQQ one remains, though there is no chain to merge it
    // into.
    EXPECT_EQ(other.options.size(), 1u);
    EXPECT_TRUE(other.options.contains(foreign));
}

// The stream carries what every screen holds: scoring one side takes live
// quotes of that side only, so a put never stands among the calls.
TEST(PickerSnapshotTests, LiveQuotesOfTheOtherSideStayOut) {
    using OptionsExpressionKit::PutCallSide;
    // An empty side accepts both calls and puts. The underlying must match even when the side
    // does, and a bare root without date and side letter is no option.
    const struct {
        const char* symbol;
        std::optional<PutCallSide> side;
        bool of;
    } cases[] = {
        {"SPY   250124C00500000", std::nullopt, true},  {"SPY   250124C00500000", PutCallSide::call, true},
        {"SPY   250124C00500000", PutCallSide::put, false}, {"SPY   250124P00500000", PutCallSide::put, true},
        {"SPY   250124P00500000", PutCallSide::call, false}, {"QQQ   250124P00500000", PutCallSide::put, false},
        {"SPY", PutCallSide::call, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Corvak::isOptionOf(c.symbol, "SPY", c.side), c.of) << c.symbol;
    }

    const std::string call = "SPY   250124C00500000";
    const std::string put = "SPY   250124P00497000";
    StreamerSnapshot live;
    live.options[call].symbol = call;
    live.options[put].symbol = put;
    // There is no chain here, so whatever the result holds came through the side filter on the
    // live quotes.
    const auto calls = mergeLiveQuotes(std::nullopt, live, live.underlying, "SPY", PutCallSide::call);
    EXPECT_TRUE(calls.options.contains(call));
    EXPECT_FALSE(calls.options.contains(put));
    const auto puts = mergeLiveQuotes(std::nullopt, live, live.underlying, "SPY", PutCallSide::put);
    EXPECT_EQ(puts.options.size(), 1u);
    EXPECT_TRUE(puts.options.contains(put));
}

TEST(PickerSnapshotTests, DiagnosticsExplainThePickOrItsAbsence) {
    OptionsExpressionKit::OptionRecommendation pick;
    pick.best.symbol = "SPY   250124C00500000";
    pick.alternates.resize(2);
    pick.scoreBreakdown = OptionsExpressionKit::ScoreBreakdown{.total = 0.8349};
    const StreamerSnapshot none;
    // The limits in the expected text below are this default configuration's, so changing a
    // default there changes the text here.
    const SignalKit::StrategyConfig config;
    EXPECT_EQ(Corvak::scoringDiagnostics(pick, none, config), "\nBest: SPY   250124C00500000 (score 0.83)");
    EXPECT_EQ(Corvak::bestPickLogLine(pick), "Best: SPY   250124C00500000 score=0.83, 2 alternates");
    // Without a breakdown the log line still prints a score, as 0.00.
    pick.scoreBreakdown.reset();
    EXPECT_EQ(Corvak::bestPickLogLine(pick), "Best: SPY   250124C00500000 score=0.00, 2 alternates");

    OptionsExpressionKit::OptionRecommendation nothing;
    nothing.best = OptionsExpressionKit::OptionContractCandidate::placeholder();
    StreamerSnapshot snapshot;
    // Only the second value is set and last is empty, so the spot in the text has to come from the
    // one price there is, 499.5.
    snapshot.underlying = LevelOneEquityTick{"SPY", 499.5, {}, {}, {}, {}, {}};
    LevelOneOptionTick a;
    a.symbol = "A";
    a.bid = 2;
    a.ask = 2.25;
    a.mark = 2.125;
    a.delta = 0.456;
    a.dte = 3;
    a.strike = 500;
    // B has nothing but a symbol: its absent prices print as 0.0, while delta, day count and
    // strike print as nil.
    LevelOneOptionTick b;
    b.symbol = "B";
    snapshot.options["A"] = a;
    snapshot.options["B"] = b;
    // The spread is taken relative to the middle of bid and ask: for A, 0.25 / 2.125 gives 11.8%.
    // Without prices there is nothing to divide by, and B shows 99900.0%, a fraction of 999.
    EXPECT_EQ(Corvak::scoringDiagnostics(nothing, snapshot, config),
              "\nNo candidates passed filters (spot=$499.50):"
              "\n  maxSpread=8%, minVol=50, minOI=200, maxDist=2.5%, allow0DTE=false"
              "\n  A: bid=2.0 ask=2.25 mark=2.125 delta=0.46 dte=3 strike=500.0 spread=11.8%"
              "\n  B: bid=0.0 ask=0.0 mark=0.0 delta=nil dte=nil strike=nil spread=99900.0%");
}

} // namespace
