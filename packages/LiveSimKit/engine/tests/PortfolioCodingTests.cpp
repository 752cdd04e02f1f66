// The stored JSON forms of the simulation's orders, fills and positions, and
// the derived read-outs (contract code, notional, P&L, labels, metrics).
#include "LiveSimKit/engine/SimMetrics.h"
#include "LiveSimKit/engine/SimPortfolio.h"
#include "LiveSimKit/engine/VirtualFill.h"

#include "ValueCodingSupport.h"

#include <gtest/gtest.h>

namespace LiveSimKit {
namespace {

using namespace ValueCodingTesting;

// A complete option contract, from which each case below changes or removes one part.
VirtualOrder optionOrder() {
    VirtualOrder order;
    order.id = uuid(presetID);
    order.symbol = "SPY";
    order.optionType = OptionType::call;
    order.strike = 600;
    order.expiration = utc(2025, 1, 17, 21); // 4 pm in New York
    return order;
}

TEST(VirtualOrder, ContractCodeWritesTheNewYorkExpiryDate) {
    struct Case {
        const char* name;
        void (*change)(VirtualOrder&);
        std::optional<std::string> expected;
    };
    // The code is the root, a space, the date as yymmdd, C or P and the strike as a whole number,
    // so 600.6 is written as 601. The underlying replaces the symbol as root when it is set.
    // Without a strike or an expiration there is no code at all, not a partial one.
    const Case cases[] = {
        {"call", [](VirtualOrder&) {}, "SPY 250117C600"},
        {"put rounds the strike", [](VirtualOrder& o) { o.optionType = OptionType::put; o.strike = 600.6; },
         "SPY 250117P601"},
        {"underlying is the root", [](VirtualOrder& o) { o.underlyingSymbol = "SPX"; }, "SPX 250117C600"},
        // 02:00 UTC on the 18th is still the 17th in New York.
        {"late evening in New York", [](VirtualOrder& o) { o.expiration = utc(2025, 1, 18, 2); }, "SPY 250117C600"},
        {"no expiration", [](VirtualOrder& o) { o.expiration.reset(); }, std::nullopt},
        {"no strike", [](VirtualOrder& o) { o.strike.reset(); }, std::nullopt},
    };
    for (const auto& c : cases) {
        auto order = optionOrder();
        c.change(order);
        EXPECT_EQ(order.contractCode(), c.expected) << c.name;
    }
}

TEST(VirtualOrderCoding, AbsentOptionalsAreLeftOutAndNullsReadAsAbsent) {
    VirtualOrder order;
    order.id = uuid(presetID);
    order.sessionID = uuid(sessionID);
    order.presetID = uuid(presetID);
    order.symbol = "SPY";
    order.contracts = 3;
    const auto keys = keysOf(order);
    // Only the fields that are not optional are written, ten of them. A new required field changes
    // this count, and orders stored earlier would lack its key.
    EXPECT_EQ(keys.size(), 10u);
    auto json = *Coding::encodeJson(order);
    // These keys were absent from the encoded order. Setting them to null checks that both forms
    // of "no value" decode alike.
    json["premium"] = nullptr;
    json["optionType"] = nullptr;
    const auto decoded = Coding::decodeJson<VirtualOrder>(json);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->premium || decoded->optionType);
    EXPECT_EQ(decoded->contracts, 3);
    EXPECT_EQ(json["id"], presetID);

    // The stored spelling has a double l, and an unknown status is refused instead of falling back
    // to a default.
    json["status"] = "canceled";
    EXPECT_FALSE(Coding::decodeJson<VirtualOrder>(json));
    // The valid status goes back first, so the last failure can only come from the missing
    // contracts.
    json["status"] = "cancelled";
    json.erase("contracts");
    EXPECT_FALSE(Coding::decodeJson<VirtualOrder>(json));
}

TEST(VirtualFill, NotionalUsesTheOptionMultiplier) {
    VirtualFill fill;
    fill.price = 2.5;
    fill.contracts = 3;
    // Without an option type the fill counts as shares: 2.5 * 3 = 7.5. Once a type is set, each
    // contract stands for 100 units, giving 750.
    EXPECT_DOUBLE_EQ(fill.notional(), 7.5);
    fill.optionType = OptionType::put;
    EXPECT_DOUBLE_EQ(fill.notional(), 750);
    const auto decoded = Coding::decode<VirtualFill>(encoded(fill));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->optionType, OptionType::put);
    EXPECT_FALSE(decoded->modelPrice);
}

TEST(VirtualPosition, AmountsAndLabels) {
    VirtualPosition position;
    position.symbol = "SPY";
    position.entryPrice = 1.5;
    position.lastPrice = 2.0;
    position.contracts = 2;
    position.optionType = OptionType::call;
    EXPECT_DOUBLE_EQ(position.costBasis(), 300);
    EXPECT_DOUBLE_EQ(position.marketValue(), 400);
    EXPECT_DOUBLE_EQ(position.pnlAt(2.0), 100);
    position.side = PositionSide::short_;
    EXPECT_DOUBLE_EQ(position.pnlAt(2.0), -100);
    // The option type alone is not enough for a label; the strike and expiration are still unset
    // here.
    EXPECT_FALSE(position.optionLabel());
    position.strike = 600;
    // 01:00 UTC on the 18th is 8 pm on the 17th in New York, hence the 1/17 in the label.
    position.expiration = utc(2025, 1, 18, 1);
    EXPECT_EQ(position.optionLabel(), "SPY $600 CALL 1/17");

    VirtualPosition shares;
    shares.entryPrice = 50;
    shares.contracts = 100;
    EXPECT_DOUBLE_EQ(shares.costBasis(), 5000);
    EXPECT_TRUE(shares.isOpen());
    // A position counts as closed once closedAt is set; the contracts stay at 100 and play no part
    // in it.
    shares.closedAt = utc(2025, 1, 2, 15);
    EXPECT_FALSE(shares.isOpen());
}

TEST(VirtualPositionCoding, TargetsAreAlwaysWrittenAndRequired) {
    VirtualPosition position;
    auto json = *Coding::encodeJson(position);
    EXPECT_EQ(json["targets"], Coding::Json::array());
    // Decoding works while the empty list is present, so the failure after the erase comes from
    // the missing key alone. Targets thus differ from optional fields, which may be left out.
    EXPECT_TRUE(Coding::decodeJson<VirtualPosition>(json));
    json.erase("targets");
    EXPECT_FALSE(Coding::decodeJson<VirtualPosition>(json));
}

TEST(SimPortfolio, StartsEmptyAndComputesEquityAndMetrics) {
    SimPortfolio portfolio(10000, 10000);
    EXPECT_TRUE(portfolio.openPositions.empty() && portfolio.closedPositions.empty());
    EXPECT_EQ(portfolio.totalCommissions, 0);
    // With no closed trades the rate is defined as 0 instead of a division by zero.
    EXPECT_EQ(SimMetrics::of(portfolio).winRate, 0);

    VirtualPosition open;
    // A short position without an option type counts negatively at its last price: 10 * 5 = 50 is
    // taken off the cash. The unrealized -20 is reported in the metrics but not subtracted from
    // equity a second time.
    open.id = uuid(presetID);
    open.side = PositionSide::short_;
    open.lastPrice = 10;
    open.contracts = 5;
    open.unrealizedPnL = -20;
    portfolio.openPositions.emplace(open.id, open);
    VirtualPosition flat;
    flat.closedAt = utc(2025, 1, 2, 15);
    flat.realizedPnL = 0;
    // Copied from flat so that it keeps the closing time and differs only in its P&L.
    VirtualPosition winner = flat;
    winner.realizedPnL = 30;
    portfolio.closedPositions = {flat, winner};
    // Equity is a stored value. The positions were put in directly, so it reflects them only after
    // this call.
    portfolio.recomputeEquity();
    EXPECT_DOUBLE_EQ(portfolio.equity, 10000 - 50);
    const auto metrics = SimMetrics::of(portfolio);
    EXPECT_EQ(metrics.wins, 1);
    EXPECT_EQ(metrics.losses, 1); // a P&L of exactly 0 is a loss
    EXPECT_EQ(metrics.winRate, 0.5);
    // Trades are the closed positions only; the open one is counted separately below.
    EXPECT_EQ(metrics.totalTrades, 2);
    EXPECT_EQ(metrics.openPositions, 1);
    EXPECT_DOUBLE_EQ(metrics.unrealizedPnL, -20);

    const auto decoded = Coding::decode<SimPortfolio>(encoded(portfolio));
    ASSERT_TRUE(decoded);
    // Looked up by id, which shows that the map's keys survive the round trip as well as its
    // values.
    EXPECT_EQ(decoded->openPositions.count(open.id), 1u);
}

// Events and metrics

} // namespace
} // namespace LiveSimKit
