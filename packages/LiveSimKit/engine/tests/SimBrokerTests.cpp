// The simulated broker's fill rules, slippage and mark-to-market, as tables
// over one-candle snapshots.
#include "LiveSimKit/engine/SimBroker.h"

#include <gtest/gtest.h>

#include <optional>

namespace LiveSimKit {
namespace {

using SignalKit::SessionState;

SignalKit::MarketStateSnapshot snapshotWith(double open, double high, double low, double close,
                                            SessionState state = SessionState::regular) {
    SignalKit::MarketStateSnapshot snapshot;
    snapshot.symbol = "SPY";
    snapshot.timestamp = Clock::fromEpochMilliseconds(1'736'000'000'000);
    snapshot.sessionState = state;
    snapshot.candleSeries = SignalKit::CandleSeries({SignalKit::Candle{snapshot.timestamp, open, high, low, close, 1000}});
    return snapshot;
}

VirtualOrder order(VirtualOrderSide side, VirtualOrderType type = VirtualOrderType::market) {
    VirtualOrder result;
    result.id = SignalKit::SequentialUuidSource(7).next();
    result.symbol = "SPY";
    result.side = side;
    result.type = type;
    result.contracts = 2;
    return result;
}

DefaultSimBroker broker(SlippageModel slippage, EntryFillRule rule = EntryFillRule::nextBarOpen) {
    SimExecutionModel model;
    model.entryFill = rule;
    model.slippage = slippage;
    return DefaultSimBroker(model, std::make_shared<SignalKit::SequentialUuidSource>());
}

TEST(SimBrokerFill, MarketOrdersTakeTheBasePriceAndSlipAgainstTheTrader) {
    struct Case {
        const char* name;
        SlippageModel slippage;
        EntryFillRule rule;
        VirtualOrderSide side;
        double price;
        double slip;
    };
    const Case cases[] = {
        {"bps buy at the open", SlippageModel::bps(1), EntryFillRule::nextBarOpen, VirtualOrderSide::buy, 100.01, 0.01},
        {"bps sell at the open", SlippageModel::bps(1), EntryFillRule::nextBarOpen, VirtualOrderSide::sell, 99.99,
         -0.01},
        {"fixed buy at the close", SlippageModel::fixed(0.05), EntryFillRule::midWithSlippage, VirtualOrderSide::buy,
         2.05, 0.05},
        {"fixed sell at the close", SlippageModel::fixed(0.05), EntryFillRule::midWithSlippage,
         VirtualOrderSide::sell, 1.95, -0.05},
        {"no slippage", SlippageModel::none(), EntryFillRule::midWithSlippage, VirtualOrderSide::buy, 2.0, 0},
    };
    for (const auto& c : cases) {
        const double close = c.rule == EntryFillRule::nextBarOpen ? 101 : 2.0;
        const auto fill = broker(c.slippage, c.rule).fill(order(c.side), snapshotWith(100, 102, 1.5, close));
        ASSERT_TRUE(fill) << c.name;
        EXPECT_NEAR(fill->price, c.price, 1e-12) << c.name;
        EXPECT_NEAR(*fill->slippage, c.slip, 1e-12) << c.name;
        EXPECT_NEAR(*fill->modelPrice, c.price - c.slip, 1e-12) << c.name;
        EXPECT_EQ(fill->contracts, 2) << c.name;
        EXPECT_EQ(*fill->underlyingPrice, close) << c.name;
    }
}

TEST(SimBrokerFill, LimitAndStopOrdersNeedTheCandleToReachThem) {
    struct Case {
        const char* name;
        VirtualOrderSide side;
        VirtualOrderType type;
        std::optional<double> limit;
        std::optional<double> stop;
        double open, high, low;
        std::optional<double> modelPrice; // nothing: the fill fails
        SimBrokerError error = SimBrokerError::missingPrice;
    };
    using S = VirtualOrderSide;
    using T = VirtualOrderType;
    const Case cases[] = {
        {"buy limit touched by the low", S::buy, T::limit, 99, {}, 99.40, 100, 99, 99},
        {"buy limit keeps a lower open", S::buy, T::limit, 99, {}, 98.50, 100, 98, 98.50},
        {"buy limit below the low", S::buy, T::limit, 97, {}, 99.40, 100, 98, {}, SimBrokerError::limitNotReached},
        {"sell limit touched by the high", S::sell, T::limit, 101, {}, 100, 101, 99, 101},
        {"sell limit above the high", S::sell, T::limit, 102, {}, 100, 101, 99, {}, SimBrokerError::limitNotReached},
        {"limit without a limit price", S::buy, T::limit, {}, 99, 100, 101, 98, {}, SimBrokerError::limitNotReached},
        {"sell stop not reached", S::sell, T::stop, {}, 95, 96, 97, 95.01, {}, SimBrokerError::stopNotReached},
        {"sell stop reached", S::sell, T::stop, {}, 95, 96, 97, 94, 95},
        {"buy stop reached", S::buy, T::stop, {}, 101, 100, 102, 99, 101},
        {"buy stop not reached", S::buy, T::stop, {}, 103, 100, 102, 99, {}, SimBrokerError::stopNotReached},
        {"stop without a stop price", S::buy, T::stop, 1, {}, 100, 102, 99, {}, SimBrokerError::stopNotReached},
    };
    for (const auto& c : cases) {
        auto o = order(c.side, c.type);
        o.limitPrice = c.limit;
        o.stopPrice = c.stop;
        const auto fill = broker(SlippageModel::none()).fill(o, snapshotWith(c.open, c.high, c.low, c.open));
        ASSERT_EQ(fill.has_value(), c.modelPrice.has_value()) << c.name;
        if (c.modelPrice) {
            EXPECT_EQ(*fill->modelPrice, *c.modelPrice) << c.name;
        } else {
            EXPECT_EQ(fill.error(), c.error) << c.name;
        }
    }
}

TEST(SimBrokerFill, SessionAndMissingCandleFailBeforeAnyPricing) {
    auto optionOrder = order(VirtualOrderSide::buy);
    optionOrder.optionType = OptionType::call;
    optionOrder.premium = 2.0;
    for (const auto state : {SessionState::premarket, SessionState::afterhours}) {
        const auto fill = broker(SlippageModel::bps(1)).fill(optionOrder, snapshotWith(100, 101, 99, 100, state));
        ASSERT_FALSE(fill);
        EXPECT_EQ(fill.error(), SimBrokerError::marketClosed);
    }
    auto empty = snapshotWith(100, 101, 99, 100, SessionState::open);
    empty.candleSeries = {};
    EXPECT_EQ(broker(SlippageModel::bps(1)).fill(optionOrder, empty).error(), SimBrokerError::missingPrice);
    EXPECT_EQ(describe(SimBrokerError::marketClosed), "Market closed (only trading 9:30 AM - 4:00 PM ET)");
}

TEST(SimBrokerFill, OptionOrderIsPricedFromItsPremiumAndCopiesItsContract) {
    auto o = order(VirtualOrderSide::buy);
    o.optionType = OptionType::put;
    o.premium = 2.0;
    o.strike = 590;
    o.underlyingSymbol = "SPY";
    // The exit rule plays no part: every order is priced by the entry rule.
    SimExecutionModel model;
    model.exitFill = ExitFillRule::midWithSlippage;
    model.slippage = SlippageModel::none();
    const auto fill = DefaultSimBroker(model).fill(o, snapshotWith(100, 101, 99, 100.5));
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->price, 2.0);
    EXPECT_EQ(fill->optionType, OptionType::put);
    EXPECT_EQ(fill->strike, 590);
    EXPECT_EQ(fill->underlyingPrice, 100.5);
    EXPECT_DOUBLE_EQ(fill->notional(), 400);
}

TEST(SimBrokerMarkToMarket, OptionsMoveByAnEstimatedDelta) {
    struct Case {
        const char* name;
        OptionType type;
        std::optional<double> strike;
        std::optional<double> underlyingEntry;
        PositionSide side;
        double close;
        double lastPrice;
        double pnl;
    };
    const Case cases[] = {
        {"call", OptionType::call, 100, 100, PositionSide::long_, 102, 3.08, 108},
        {"put", OptionType::put, 100, 100, PositionSide::long_, 102, 1.08, -92},
        {"short call", OptionType::call, 100, 100, PositionSide::short_, 102, 3.08, -108},
        {"deep in-the-money call has delta 1", OptionType::call, 80, 100, PositionSide::long_, 102, 4.0, 200},
        {"far out-of-the-money call has delta 0.3", OptionType::call, 200, 100, PositionSide::long_, 102, 2.6, 60},
        {"put never steeper than -1", OptionType::put, 200, 100, PositionSide::long_, 98, 4.0, 200},
        {"premium floor", OptionType::put, 100, 90, PositionSide::long_, 102, 0.01, -199},
        {"no underlying entry means no move", OptionType::call, 100, std::nullopt, PositionSide::long_, 110, 2.0, 0},
        {"no strike means delta one half", OptionType::call, std::nullopt, 100, PositionSide::long_, 102, 3.0, 100},
    };
    const auto b = broker(SlippageModel::none());
    for (const auto& c : cases) {
        VirtualPosition position;
        position.side = c.side;
        position.entryPrice = 2.0;
        position.contracts = 1;
        position.optionType = c.type;
        position.strike = c.strike;
        position.underlyingEntryPrice = c.underlyingEntry;
        position.stopPrice = 95;
        const auto marked = b.markToMarket(position, snapshotWith(101, 103, 100, c.close));
        EXPECT_NEAR(marked.lastPrice, c.lastPrice, 1e-9) << c.name;
        EXPECT_NEAR(marked.unrealizedPnL, c.pnl, 1e-9) << c.name;
        EXPECT_EQ(marked.underlyingLastPrice, c.close) << c.name;
        EXPECT_EQ(marked.stopPrice, 95) << c.name;
        EXPECT_EQ(marked.realizedPnL, 0) << c.name;
    }
}

TEST(SimBrokerMarkToMarket, UnderlyingHasNoMultiplierAndNoCandleChangesNothing) {
    VirtualPosition shares;
    shares.entryPrice = 50;
    shares.contracts = 10;
    const auto b = broker(SlippageModel::none());
    const auto marked = b.markToMarket(shares, snapshotWith(50, 52, 49, 51));
    EXPECT_EQ(marked.lastPrice, 51);
    EXPECT_EQ(marked.unrealizedPnL, 10);
    shares.side = PositionSide::short_;
    EXPECT_EQ(b.markToMarket(shares, snapshotWith(50, 52, 49, 51)).unrealizedPnL, -10);

    auto empty = snapshotWith(1, 1, 1, 1);
    empty.candleSeries = {};
    shares.lastPrice = 7;
    const auto unchanged = b.markToMarket(shares, empty);
    EXPECT_EQ(unchanged.lastPrice, 7);
    EXPECT_EQ(unchanged.unrealizedPnL, 0);
}

} // namespace
} // namespace LiveSimKit
