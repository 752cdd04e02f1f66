#include "Corvak/OptionsPicker/LiveQuoteMerger.h"
#include "Corvak/OptionsPicker/PickerSnapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvak::LiveQuoteMerger;
using OptionsExpressionKit::LevelOneEquityTick;
using OptionsExpressionKit::LevelOneOptionTick;
using OptionsExpressionKit::StreamerSnapshot;

const std::string near = "SPY   240614C00500000";
const std::string far = "SPY   240621P00495000";
const std::string added = "SPY   240614C00510000";
const std::string foreign = "QQQ   240614C00400000";

LevelOneOptionTick tick(const std::string& symbol, std::optional<double> bid, std::optional<std::int64_t> volume) {
    LevelOneOptionTick t;
    t.symbol = symbol;
    t.bid = bid;
    t.ask = bid ? std::optional<double>(*bid + 0.2) : std::nullopt;
    t.volume = volume;
    return t;
}

StreamerSnapshot chain() {
    StreamerSnapshot s;
    s.underlying = LevelOneEquityTick{"SPY", 499.9, 500.1, 500.0, {}, {}, {}};
    for (const auto& symbol : {near, far}) {
        auto t = tick(symbol, 2.0, 10);
        t.delta = 0.5;
        t.strike = 500;
        t.dte = 2;
        t.openInterest = 900;
        s.options[symbol] = t;
    }
    return s;
}

// Every field the merge may change or keep, so a stale live value or a
// contract left behind by an earlier tick shows as a difference.
void expectSame(const StreamerSnapshot& actual, const StreamerSnapshot& expected, const std::string& step) {
    ASSERT_EQ(actual.underlying.has_value(), expected.underlying.has_value()) << step;
    if (expected.underlying) {
        EXPECT_EQ(actual.underlying->symbol, expected.underlying->symbol) << step;
        EXPECT_EQ(actual.underlying->bid, expected.underlying->bid) << step;
        EXPECT_EQ(actual.underlying->last, expected.underlying->last) << step;
    }
    std::vector<std::string> actualSymbols, expectedSymbols;
    for (const auto& [symbol, t] : actual.options)
        actualSymbols.push_back(symbol);
    for (const auto& [symbol, t] : expected.options)
        expectedSymbols.push_back(symbol);
    ASSERT_EQ(actualSymbols, expectedSymbols) << step;
    for (const auto& [symbol, want] : expected.options) {
        const auto& got = actual.options.at(symbol);
        EXPECT_EQ(got.symbol, want.symbol) << step << " " << symbol;
        EXPECT_EQ(got.bid, want.bid) << step << " " << symbol;
        EXPECT_EQ(got.ask, want.ask) << step << " " << symbol;
        EXPECT_EQ(got.volume, want.volume) << step << " " << symbol;
        EXPECT_EQ(got.delta, want.delta) << step << " " << symbol;
        EXPECT_EQ(got.openInterest, want.openInterest) << step << " " << symbol;
    }
}

// Successive ticks merged in place give what a fresh merge of the same chain
// and live quotes gives: live values that went away revert to the chain's,
// contracts only the stream listed leave with it, and another underlying's
// quotes never enter.
TEST(LiveQuoteMergerTests, InPlaceMergesMatchFreshMergesTickAfterTick) {
    struct Step {
        const char* name;
        StreamerSnapshot live;
    };
    auto liveOf = [](std::vector<LevelOneOptionTick> ticks, std::optional<double> last = std::nullopt) {
        StreamerSnapshot s;
        if (last)
            s.underlying = LevelOneEquityTick{"SPY", {}, {}, last, {}, {}, {}};
        for (auto& t : ticks)
            s.options[t.symbol] = t;
        return s;
    };
    const std::vector<Step> steps = {
        {"nothing streamed", {}},
        {"both contracts quoted", liveOf({tick(near, 2.5, 40), tick(far, 1.5, 5)}, 501.0)},
        {"a new contract and a foreign one", liveOf({tick(added, 0.8, 3), tick(foreign, 4.0, 9)})},
        {"zero prices", liveOf({tick(near, 0.0, 0), tick(added, std::nullopt, std::nullopt)})},
        {"the stream emptied", {}},
        {"quoted again", liveOf({tick(far, 1.1, 7)}, 502.0)},
    };
    using Side = std::optional<OptionsExpressionKit::PutCallSide>;
    for (const Side side : {Side(), Side(OptionsExpressionKit::PutCallSide::call), Side(OptionsExpressionKit::PutCallSide::put)}) {
        for (const auto& start : {std::optional<StreamerSnapshot>(chain()), std::optional<StreamerSnapshot>()}) {
            LiveQuoteMerger merger;
            merger.setChain(start);
            for (const auto& step : steps) {
                const auto expected = Corvak::mergeLiveQuotes(start, step.live, step.live.underlying, "SPY", side);
                expectSame(merger.merge(step.live, step.live.underlying, "SPY", side), expected,
                           std::string(step.name) + (start ? "" : " (no chain)") + (side ? " (one side)" : ""));
            }
        }
    }
}

TEST(LiveQuoteMergerTests, ANewChainDropsEveryEarlierLiveValue) {
    LiveQuoteMerger merger;
    merger.setChain(chain());
    StreamerSnapshot live;
    live.options[added] = tick(added, 0.8, 3);
    live.options[near] = tick(near, 2.5, 40);
    merger.merge(live, live.underlying, "SPY");

    StreamerSnapshot other;
    other.options[foreign] = tick(foreign, 4.0, 9);
    merger.setChain(other);
    expectSame(merger.merged(), other, "after the new chain");
    live.options[foreign] = tick(foreign, 4.5, 12);
    expectSame(merger.merge(live, live.underlying, "QQQ"), Corvak::mergeLiveQuotes(other, live, live.underlying, "QQQ"), "merged for the new symbol");
}

} // namespace
