// One small fixture day per mode, followed event by event: the numbering, the
// order of the steps within a snapshot and between presets, every gate, the
// fills, the exits and the final metrics.
//
// The day: SPY on Friday 2025-03-07, one-minute bars from 10:00 New York time,
// VWAP 49.5 rising 0.2 a bar, ATR 0.5. Contracts are estimated in the money
// with DTE 0, so each expires on the bar's own Friday and is worth its
// intrinsic value: premium = |price − strike|.
#include "ServiceFixtures.h"

#include "platform/Clock/ManualClock.h"

#include <gtest/gtest.h>

namespace LiveSimKit {
namespace {

using namespace ServiceTesting;
using SignalKit::SignalState;
using SignalKit::StopModel;
using SignalKit::StrategyType;
using SignalKit::TradeSide;

constexpr double tolerance = 1e-9;

Bar bar(int minute, double open, double high, double low, double close) {
    Bar b;
    b.time = newYork(3, 7, 10, minute);
    b.open = open;
    b.high = high;
    b.low = low;
    b.close = close;
    b.vwap = 49.5;
    b.vwapSlope = 0.2;
    b.atr14 = 0.5;
    return b;
}

// What one event must be: its kind and its exact message (empty: none).
struct Expected {
    SimEventKind kind;
    std::string message;
};

void expectSequence(const std::vector<SimEvent>& events, const std::vector<Expected>& expected,
                    const Uuid& sessionID) {
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i + 1));
        EXPECT_EQ(events[i].seq, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(events[i].sessionID, sessionID);
        EXPECT_EQ(events[i].kind, expected[i].kind);
        EXPECT_EQ(events[i].message.value_or(""), expected[i].message);
    }
}

void expectMetrics(const SimEvent& event, double equity, double cash, double realized, double unrealized,
                   double commissions, std::int64_t open, std::int64_t closed, std::int64_t wins,
                   std::int64_t losses) {
    ASSERT_TRUE(event.metrics);
    const auto& m = *event.metrics;
    EXPECT_NEAR(m.equity, equity, tolerance);
    EXPECT_NEAR(m.cash, cash, tolerance);
    EXPECT_NEAR(m.realizedPnL, realized, tolerance);
    EXPECT_NEAR(m.unrealizedPnL, unrealized, tolerance);
    EXPECT_NEAR(m.totalCommissions, commissions, tolerance);
    EXPECT_EQ(m.openPositions, open);
    EXPECT_EQ(m.closedPositions, closed);
    EXPECT_EQ(m.totalTrades, closed);
    EXPECT_EQ(m.wins, wins);
    EXPECT_EQ(m.losses, losses);
    EXPECT_NEAR(m.winRate, closed > 0 ? static_cast<double>(wins) / static_cast<double>(closed) : 0.0, tolerance);
}

class GoldenDay : public ::testing::Test {
protected:
    Clock::ManualClock time{newYork(3, 7, 18, 0)};
    std::shared_ptr<InMemorySessionStore> store = std::make_shared<InMemorySessionStore>();
    std::shared_ptr<LiveSimRecorder> recorder = std::make_shared<LiveSimRecorder>(store, 50);
    std::shared_ptr<ScriptedEngine> engine = std::make_shared<ScriptedEngine>();

    std::unique_ptr<LiveSimService> makeService(std::vector<StrategyPreset> presets,
                                                std::shared_ptr<MarketDataStream> live = nullptr) {
        return std::make_unique<LiveSimService>(
            std::move(live), LiveSimService::Engines{engine}, std::make_shared<InMemoryPresetStore>(presets), store,
            [](const SimExecutionModel& model) {
                return std::make_shared<DefaultSimBroker>(model,
                                                          std::make_shared<SignalKit::SequentialUuidSource>(3000));
            },
            recorder, nullptr, &time, std::make_shared<SignalKit::SequentialUuidSource>(1));
    }
};

// Two presets: A without regime routing, B with it (a bar confirms a trend at
// once: VWAP slope above 0 and the close above VWAP is trend-up). A session
// limit of three trades.
TEST_F(GoldenDay, HistoricalSessionOnAFakeSource) {
    const Uuid idB = SignalKit::SequentialUuidSource(901).next();
    const Uuid idA = SignalKit::SequentialUuidSource(902).next();
    auto routed = plainConfig();
    routed.regimeRouting = SignalKit::RegimeRoutingConfig{};
    routed.regimeRouting.trendConfirmationBars = 1;
    routed.regimeRouting.requireEMAAlignment = false;
    // Listed A first: the presets run in list order, the final metrics in
    // order of their id text (B's is lower).
    auto service = makeService({StrategyPreset{idA, "A", plainConfig()}, StrategyPreset{idB, "B", routed}});

    engine->script[newYork(3, 7, 10, 0)] =
        signalOf(StrategyType::meanReversion, TradeSide::short_, StopModel::atrBased(2), {49.0, 48.5});
    engine->script[newYork(3, 7, 10, 1)] =
        signalOf(StrategyType::breakoutAcceptance, TradeSide::long_, StopModel::levelInvalidation(), {50.5},
                 SignalState::confirmed, 49.0);
    engine->script[newYork(3, 7, 10, 2)] =
        signalOf(StrategyType::breakoutAcceptance, TradeSide::long_, StopModel::levelInvalidation(), {50.5},
                 SignalState::candidate, 49.0);
    engine->script[newYork(3, 7, 10, 3)] =
        signalOf(StrategyType::meanReversion, TradeSide::long_, StopModel::atrBased(1), {50.0});
    const auto snapshots = snapshotsOf("SPY", {bar(0, 50.0, 50.2, 49.8, 50.0), bar(1, 50.0, 50.1, 49.4, 49.5),
                                              bar(2, 49.5, 49.6, 48.9, 49.0), bar(3, 49.0, 49.3, 48.8, 49.2),
                                              bar(4, 49.2, 49.8, 49.1, 49.6)});

    auto session = sessionOf(LiveSimMode::historical, {idA, idB});
    session.maxTrades = 3;
    const auto events = TestSupport::drain(service->start(session, std::make_shared<ListSource>(snapshots)));

    const std::string a = SimEvent::presetMessage(idA);
    const std::string b = SimEvent::presetMessage(idB);
    using K = SimEventKind;
    expectSequence(events,
                   {
                       // 10:00 — A buys a put on a mean-reversion short; B's
                       // regime is trend-up, which blocks that short.
                       {K::snapshot, ""},
                       {K::signal, a},
                       {K::orderPlaced, a},
                       {K::fill, a},
                       {K::positionOpened, a},
                       {K::metricsUpdated, a},
                       {K::signal, b},
                       {K::annotation, "Regime gate blocked Mean Reversion SHORT in trend-up."},
                       {K::metricsUpdated, b},
                       // 10:01 — A's put is marked; A already holds SPY; B
                       // (now in range) buys a call.
                       {K::snapshot, ""},
                       {K::positionUpdated, a},
                       {K::signal, a},
                       {K::annotation, "Open-position gate blocked breakoutAcceptance long on SPY."},
                       {K::metricsUpdated, a},
                       {K::signal, b},
                       {K::orderPlaced, b},
                       {K::fill, b},
                       {K::positionOpened, b},
                       {K::metricsUpdated, b},
                       // 10:02 — the put reaches its target below, the call its
                       // stop; candidate signals are only reported.
                       {K::snapshot, ""},
                       {K::positionClosed, a + " [underlying_exit]"},
                       {K::signal, a},
                       {K::metricsUpdated, a},
                       {K::positionClosed, b + " [underlying_exit]"},
                       {K::signal, b},
                       {K::metricsUpdated, b},
                       // 10:03 — A's third trade fills; B meets the session's
                       // trade limit.
                       {K::snapshot, ""},
                       {K::signal, a},
                       {K::orderPlaced, a},
                       {K::fill, a},
                       {K::positionOpened, a},
                       {K::metricsUpdated, a},
                       {K::signal, b},
                       {K::annotation, "Trade limit reached (3 trades)"},
                       {K::metricsUpdated, b},
                       // 10:04 — the call is marked.
                       {K::snapshot, ""},
                       {K::positionUpdated, a},
                       {K::metricsUpdated, a},
                       {K::metricsUpdated, b},
                       // The end: metrics by id text; the call the bars end
                       // on stays open.
                       {K::metricsUpdated, b},
                       {K::metricsUpdated, a},
                   },
                   session.id);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // The put: strike 51 (one above 50, in the money), expiring at the bar,
    // premium 1.00, 200 of risk budget ÷ 100 per contract = 2 contracts,
    // bought; stop 50 + 2 × ATR above, targets kept in the signal's order.
    const auto& putOrder = *events[2].order;
    EXPECT_EQ(putOrder.side, VirtualOrderSide::buy);
    EXPECT_EQ(putOrder.optionType, OptionType::put);
    EXPECT_EQ(putOrder.status, VirtualOrderStatus::pending);
    EXPECT_EQ(putOrder.symbol, "SPY");
    EXPECT_EQ(putOrder.underlyingSymbol, "SPY");
    EXPECT_EQ(putOrder.strike, 51.0);
    EXPECT_EQ(putOrder.expiration, newYork(3, 7, 10, 0));
    EXPECT_EQ(putOrder.premium, 1.0);
    EXPECT_EQ(putOrder.contracts, 2);
    EXPECT_EQ(putOrder.stopPrice, 51.0);
    EXPECT_EQ(putOrder.createdAt, time.now());
    EXPECT_EQ(events[3].order->status, VirtualOrderStatus::filled);
    EXPECT_EQ(events[3].fill->price, 1.0);
    EXPECT_EQ(events[3].fill->underlyingPrice, 50.0);
    const auto& put = *events[4].position;
    EXPECT_EQ(put.side, PositionSide::long_);
    EXPECT_EQ(put.entryPrice, 1.0);
    EXPECT_EQ(put.targets, (std::vector<double>{49.0, 48.5}));
    EXPECT_EQ(put.underlyingEntryPrice, 50.0);
    expectMetrics(events[5], 19998.7, 19798.7, 0, 0, 1.3, 1, 0, 0, 0);
    expectMetrics(events[8], 20000, 20000, 0, 0, 0, 0, 0, 0, 0);

    // 10:01: the put gains as SPY falls (delta proxy −0.5588 × −0.5).
    EXPECT_NEAR(events[10].position->lastPrice, 1.2794117647058822, tolerance);
    EXPECT_EQ(events[10].position->underlyingLastPrice, 49.5);
    expectMetrics(events[13], 20054.582352941175, 19798.7, 0, 55.88235294117645, 1.3, 1, 0, 0, 0);
    // B's call: strike 49 (half rounds away from zero: 48.5 → 49), premium
    // 0.50, 4 contracts, stop at the trigger level.
    const auto& callOrder = *events[15].order;
    EXPECT_EQ(callOrder.optionType, OptionType::call);
    EXPECT_EQ(callOrder.strike, 49.0);
    EXPECT_EQ(callOrder.premium, 0.5);
    EXPECT_EQ(callOrder.contracts, 4);
    EXPECT_EQ(callOrder.stopPrice, 49.0);
    expectMetrics(events[18], 19997.4, 19797.4, 0, 0, 2.6, 1, 0, 0, 0);

    // 10:02: both exit at their marked premium.
    const auto& closedPut = *events[20].position;
    EXPECT_EQ(closedPut.closedAt, newYork(3, 7, 10, 2));
    EXPECT_NEAR(closedPut.lastPrice, 1.5784313725490196, tolerance);
    EXPECT_NEAR(closedPut.realizedPnL, 115.68627450980391, tolerance);
    EXPECT_EQ(closedPut.unrealizedPnL, 0);
    EXPECT_EQ(events[21].signal->state, SignalState::candidate);
    EXPECT_NEAR(events[23].position->realizedPnL, -100.0, tolerance);
    expectMetrics(events[25], 19894.8, 19894.8, -100, 0, 5.2, 0, 1, 0, 1);

    // 10:03: a call struck at 48 for 1.20; 200 ÷ 120 is one contract.
    EXPECT_EQ(events[28].order->strike, 48.0);
    EXPECT_EQ(events[28].order->contracts, 1);
    EXPECT_NEAR(events[28].order->stopPrice.value_or(0), 48.7, tolerance);

    // The end: the call the bars end on stays open at its last mark (1.4267,
    // 22.67 up), in no closed-trade figure; the final metrics carry the last
    // bar's stamp and the session's symbol.
    for (std::size_t i = 39; i < 41; ++i) {
        EXPECT_EQ(events[i].timestamp, newYork(3, 7, 10, 4));
        EXPECT_EQ(events[i].symbol, "SPY");
    }
    expectMetrics(events[39], 19894.8, 19894.8, -100, 0, 5.2, 0, 1, 0, 1);
    const double callMark = 142.66666666666687;
    const double callGain = 22.66666666666659;
    expectMetrics(events[40], 20135.10294117647, 20135.10294117647 - callMark, 138.3529411764705 - callGain, callGain,
                  3.25, 1, 1, 1, 0);

    // Recorded whole, and saved finished at the last bar's time.
    EXPECT_EQ(store->eventCount(), events.size());
    const auto saved = store->session(session.id);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, LiveSimStatus::finished);
    EXPECT_EQ(saved->startedAt, time.now());
    EXPECT_EQ(saved->endedAt, newYork(3, 7, 10, 4));
    EXPECT_EQ(service->status(), LiveSimStatus::stopped);
}

// One preset on the live stream: forward sessions keep their positions open
// at the end, and the open-position gate blocks without a word.
TEST_F(GoldenDay, ForwardSessionOnAFakeStream) {
    const Uuid id = SignalKit::SequentialUuidSource(902).next();
    auto live = std::make_shared<FakeMarketStream>();
    auto service = makeService({StrategyPreset{id, "A", plainConfig()}}, live);

    engine->script[newYork(3, 7, 10, 0)] =
        signalOf(StrategyType::breakoutAcceptance, TradeSide::long_, StopModel::levelInvalidation(), {51.0},
                 SignalState::confirmed, 49.0);
    engine->script[newYork(3, 7, 10, 1)] =
        signalOf(StrategyType::breakoutAcceptance, TradeSide::long_, StopModel::levelInvalidation(), {51.0},
                 SignalState::candidate, 49.0);
    engine->script[newYork(3, 7, 10, 2)] =
        signalOf(StrategyType::breakoutAcceptance, TradeSide::short_, StopModel::levelInvalidation(), {49.0},
                 SignalState::confirmed, 50.5);
    const auto snapshots = snapshotsOf(
        "SPY", {bar(0, 50.0, 50.2, 49.8, 50.0), bar(1, 50.0, 50.1, 49.4, 49.5), bar(2, 49.5, 49.9, 49.3, 49.8)});

    auto session = sessionOf(LiveSimMode::forward, {id});
    TestSupport::Collector<SimEvent> reader(service->events(session));
    ASSERT_TRUE(live->stream);
    EXPECT_EQ(live->symbols, std::vector<std::string>{"SPY"});
    EXPECT_EQ(live->timeframe, SignalKit::Timeframe::m1);
    for (const auto& snapshot : snapshots) {
        live->stream->push(snapshot);
    }
    EXPECT_EQ(reader.values->size(), 14u); // every snapshot processed as it arrived
    live->stream->finish();
    ASSERT_TRUE(*reader.finished);
    const auto& events = *reader.values;

    const std::string a = SimEvent::presetMessage(id);
    using K = SimEventKind;
    expectSequence(events,
                   {
                       {K::snapshot, ""},
                       {K::signal, a},
                       {K::orderPlaced, a},
                       {K::fill, a},
                       {K::positionOpened, a},
                       {K::metricsUpdated, a},
                       {K::snapshot, ""},
                       {K::positionUpdated, a},
                       {K::signal, a},
                       {K::metricsUpdated, a},
                       {K::snapshot, ""},
                       {K::positionUpdated, a},
                       {K::signal, a}, // blocked by the open position, silently
                       {K::metricsUpdated, a},
                       {K::metricsUpdated, a}, // the end: no close-out
                   },
                   session.id);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    EXPECT_EQ(events[2].order->optionType, OptionType::call);
    EXPECT_EQ(events[2].order->strike, 49.0);
    EXPECT_EQ(events[2].order->contracts, 2);
    EXPECT_NEAR(events[7].position->lastPrice, 0.7397959183673469, tolerance);
    EXPECT_NEAR(events[11].position->lastPrice, 0.8934693877551005, tolerance);
    expectMetrics(events[13], 19977.39387755102, 19798.7, 0, -21.30612244897989, 1.3, 1, 0, 0, 0);
    EXPECT_EQ(events[14].timestamp, newYork(3, 7, 10, 2));
    expectMetrics(events[14], 19977.39387755102, 19798.7, 0, -21.30612244897989, 1.3, 1, 0, 0, 0);

    const auto saved = store->session(session.id);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, LiveSimStatus::finished);
    EXPECT_EQ(saved->endedAt, newYork(3, 7, 10, 2));
    EXPECT_EQ(store->eventCount(), events.size());
}

} // namespace
} // namespace LiveSimKit
