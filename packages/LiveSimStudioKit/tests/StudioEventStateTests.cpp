#include "LiveSimStudioKit/StudioEventState.h"
#include "LiveSimStudioKit/TradesSheetSummary.h"
#include "LiveSimStudioKit/TradeLogRows.h"
#include "LiveSimStudioKit/EventTapeRows.h"
#include "StudioFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace LiveSimStudioKit;
using namespace StudioFixtures;
using LiveSimKit::SimEvent;
using LiveSimKit::SimEventKind;

namespace StudioEventStateTesting {

class EventStateTest : public ::testing::Test {
protected:
    EventStateTest() {
        SignalKit::SequentialUuidSource presetIDs;
        for (const char* name : {"A", "B", "C"}) {
            presets.push_back(LiveSimKit::StrategyPreset{presetIDs.next(), name, {}});
        }
        a = presets[0].id;
        b = presets[1].id;
        state.resetGates(presets);
    }

    SimEvent event(SimEventKind kind, std::optional<std::string> message = {}) {
        SimEvent e;
        e.id = eventIDs.next();
        e.kind = kind;
        e.message = std::move(message);
        return e;
    }

    bool gateMet(const SignalKit::Uuid& preset, std::size_t index) const {
        return state.gateStatesByPreset().at(preset)[index].isMet;
    }

    SignalKit::MarketStateSnapshot snapshot(std::size_t candles, double close) {
        std::vector<SignalKit::Candle> bars;
        for (std::size_t i = 0; i < candles; ++i) {
            bars.push_back(candle(ny(2026, 3, 9, 9, 30) + std::chrono::minutes(i), close, close, close, close));
        }
        SignalKit::MarketStateSnapshot s;
        s.candleSeries = SignalKit::CandleSeries(std::move(bars));
        s.vwap = 100;
        s.pdh = 101;
        s.pdl = 99;
        s.orh = 100.5;
        s.orl = 99.5;
        return s;
    }

    LiveSimKit::VirtualPosition position(const SignalKit::Uuid& preset, int id, bool closed) {
        LiveSimKit::VirtualPosition p;
        p.id.bytes[15] = static_cast<std::uint8_t>(id);
        p.presetID = preset;
        p.openedAt = ny(2026, 3, 9, 10, 0);
        if (closed) {
            p.closedAt = ny(2026, 3, 9, 10, 30);
        }
        return p;
    }

    std::vector<LiveSimKit::StrategyPreset> presets;
    SignalKit::Uuid a;
    SignalKit::Uuid b;
    SignalKit::SequentialUuidSource eventIDs{1000};
    StudioEventState state{SignalKit::MarketTimeZone::newYork(), std::make_shared<SignalKit::SequentialUuidSource>()};
};

} // namespace StudioEventStateTesting

using StudioEventStateTesting::EventStateTest;

TEST_F(EventStateTest, TheTapeKeepsTheLatestFiveHundredAndTheFirstSelectsItself) {
    std::vector<SignalKit::Uuid> ids;
    for (int i = 0; i < 501; ++i) {
        const auto e = event(SimEventKind::annotation);
        ids.push_back(e.id);
        state.apply(e, {a});
    }
    ASSERT_EQ(state.tapeEvents().size(), 500u);
    EXPECT_EQ(state.tapeEvents().front().id, ids[1]);
    EXPECT_EQ(state.tapeEvents().back().id, ids[500]);
    EXPECT_EQ(state.selectedEventID(), ids[0]);
    EXPECT_EQ(state.eventCount(), 501);

    state.selectEvent(ids[7]);
    state.apply(event(SimEventKind::annotation), {a});
    EXPECT_EQ(state.selectedEventID(), ids[7]);
}

TEST_F(EventStateTest, MetricsGoToTheTaggedPresetOrTheFirstSelected) {
    auto tagged = event(SimEventKind::metricsUpdated, SimEvent::presetMessage(b));
    tagged.metrics = LiveSimKit::SimMetrics{};
    tagged.metrics->equity = 1;
    state.apply(tagged, {a, b});
    EXPECT_EQ(state.metricsByPreset().at(b).equity, 1);

    auto loose = event(SimEventKind::metricsUpdated, SimEvent::presetMessage(b) + " extra");
    loose.metrics = LiveSimKit::SimMetrics{};
    loose.metrics->equity = 2;
    state.apply(loose, {a, b});
    EXPECT_EQ(state.metricsByPreset().at(a).equity, 2);

    auto nowhere = event(SimEventKind::metricsUpdated);
    nowhere.metrics = LiveSimKit::SimMetrics{};
    state.apply(nowhere, {});
    EXPECT_EQ(state.metricsByPreset().size(), 2u);
}

TEST_F(EventStateTest, OrdersAndPositionsAreFiledUnderTheirOwnPreset) {
    auto placed = event(SimEventKind::orderPlaced, SimEvent::presetMessage(b));
    placed.order = LiveSimKit::VirtualOrder{};
    placed.order->presetID = a;
    state.apply(placed, {a, b});
    EXPECT_EQ(state.ordersByPreset().at(a).size(), 1u);
    EXPECT_TRUE(gateMet(a, 2));
    EXPECT_TRUE(gateMet(b, 2)); // the placed order's own preset tag
    EXPECT_EQ(state.orderCount(), 1);

    auto opened = event(SimEventKind::positionOpened);
    opened.position = position(a, 1, false);
    state.apply(opened, {a, b});
    EXPECT_EQ(state.positionsByPreset().at(a).size(), 1u);
    EXPECT_TRUE(state.focusPosition());
    EXPECT_EQ(state.focusOrders().size(), 1u);

    auto closed = event(SimEventKind::positionClosed);
    closed.position = position(a, 1, true);
    state.apply(closed, {a, b});
    EXPECT_TRUE(state.positionsByPreset().at(a).empty());
    EXPECT_EQ(state.closedPositions().size(), 1u);
    EXPECT_FALSE(state.focusPosition());
    const auto exits = std::count_if(state.chartAnnotations().begin(), state.chartAnnotations().end(),
                                     [](const ChartAnnotation& m) { return m.kind == ChartAnnotationKind::exit; });
    EXPECT_EQ(exits, 1);

    state.apply(event(SimEventKind::positionClosed), {a, b});
    EXPECT_EQ(state.closedPositions().size(), 1u);
    EXPECT_EQ(state.chartAnnotations().size(), 2u);
}

TEST_F(EventStateTest, AFillAndItsOpenedPositionAreMarkedOnce) {
    auto filled = event(SimEventKind::fill, SimEvent::presetMessage(a));
    filled.fill = LiveSimKit::VirtualFill{};
    filled.fill->presetID = a;
    filled.fill->timestamp = ny(2026, 3, 9, 10, 0);
    state.apply(filled, {a});
    auto opened = event(SimEventKind::positionOpened);
    opened.position = position(a, 2, false);
    state.apply(opened, {a});
    EXPECT_EQ(state.chartAnnotations().size(), 1u);
    EXPECT_EQ(state.fillCount(), 1);
    EXPECT_TRUE(gateMet(a, 3));
}

TEST_F(EventStateTest, SnapshotsDriveTheChartTheStatusAndTheStreamGates) {
    auto first = event(SimEventKind::snapshot);
    first.snapshot = snapshot(0, 0);
    state.apply(first, {});
    EXPECT_EQ(state.candles().size(), 0u);
    EXPECT_TRUE(state.chartOverlays().empty());
    EXPECT_EQ(state.status()->text, "Bar 1 · 0.00, below VWAP 100.00, below the previous day's low · 0 signals, 0 orders, 0 fills");
    EXPECT_FALSE(gateMet(a, 0)); // nothing selected

    auto level = event(SimEventKind::snapshot);
    level.snapshot = snapshot(3, 100);
    state.apply(level, {a});
    EXPECT_EQ(state.status()->text, "Bar 2 · 100.00, at VWAP 100.00, inside the opening range · 0 signals, 0 orders, 0 fills");
    EXPECT_EQ(state.status()->kind, SimulationStatusMessage::Kind::info);
    EXPECT_TRUE(gateMet(a, 0));
    EXPECT_FALSE(gateMet(b, 0));
    // The passed gate drops its waiting line; the waiting one keeps it.
    EXPECT_EQ(state.gateStatesByPreset().at(a)[0].detail, std::nullopt);
    EXPECT_EQ(state.gateStatesByPreset().at(b)[0].detail, "Waiting for feed");

    auto breakout = event(SimEventKind::snapshot);
    breakout.snapshot = snapshot(2500, 102);
    state.apply(breakout, {a});
    EXPECT_EQ(state.status()->text, "Bar 3 · 102.00, above VWAP 100.00, above the previous day's high · 0 signals, 0 orders, 0 fills");
    ASSERT_EQ(state.candles().size(), 2000u);
    EXPECT_EQ(state.candles()[0], breakout.snapshot->candleSeries[500]);
    EXPECT_TRUE(state.candles().sharesStorageWith(breakout.snapshot->candleSeries));
    EXPECT_EQ(state.chartOverlays().size(), 4u); // VWAP, EMA20, EMA50, support
}

TEST_F(EventStateTest, TheBarsStatusLineNamesTheLevelsAndCountsInWords) {
    struct Case {
        double close;
        std::int64_t signals, orders, fills;
        const char* expected;
    };
    // Previous day 99 to 101, opening range 99.5 to 100.5, VWAP 100.
    const Case cases[] = {
        {100.8, 1, 1, 1, "Bar 7 · 100.80, above VWAP 100.00, above the opening range · 1 signal, 1 order, 1 fill"},
        {99.2, 8, 2, 0, "Bar 7 · 99.20, below VWAP 100.00, below the opening range · 8 signals, 2 orders, 0 fills"},
        {98.0, 0, 0, 3, "Bar 7 · 98.00, below VWAP 100.00, below the previous day's low · 0 signals, 0 orders, 3 fills"},
    };
    for (const auto& c : cases) {
        const std::string text = snapshotStatusText(snapshot(3, c.close), 7, c.signals, c.orders, c.fills);
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(text.find("Sig:"), std::string::npos);
    }
}

TEST_F(EventStateTest, TheOneFillOfARunOutlastsTheTicksAndMetricsAfterIt) {
    auto fill = event(SimEventKind::fill);
    state.apply(event(SimEventKind::signal), {a});
    state.apply(fill, {a});
    for (int i = 0; i < 410; ++i) {
        state.apply(event(SimEventKind::snapshot), {a});
        state.apply(event(SimEventKind::metricsUpdated), {a});
    }
    EXPECT_EQ(state.tapeEvents().size(), StudioEventState::maxTapeEventCount);
    EXPECT_TRUE(std::none_of(state.tapeEvents().begin(), state.tapeEvents().end(),
                             [&](const SimEvent& e) { return e.id == fill.id; }))
        << "the whole tape has dropped the fill";
    ASSERT_EQ(state.tradingEvents().size(), 2u);
    EXPECT_EQ(state.tradingEvents().back().id, fill.id);
    EXPECT_EQ(state.runEventCount(), 822);
    EXPECT_EQ(state.runTradingEventCount(), 2);
    state.resetRun(false);
    EXPECT_TRUE(state.tradingEvents().empty());
    EXPECT_EQ(state.runEventCount(), 0);
    EXPECT_EQ(state.runTradingEventCount(), 0);
}

TEST(EventTapeCount, SaysWhatTheRowsAreOfHowMany) {
    struct Case {
        TapeFilter filter;
        std::size_t shown;
        std::int64_t matching;
        std::int64_t total;
        const char* expected;
    };
    const Case cases[] = {
        {TapeFilter::all, 0, 0, 0, "0 events"},
        {TapeFilter::all, 1, 1, 1, "1 event"},
        {TapeFilter::all, 26, 26, 26, "26 events"},
        {TapeFilter::all, 500, 821, 821, "Showing last 500 of 821 events"},
        {TapeFilter::trading, 0, 0, 0, "0 events"},
        {TapeFilter::trading, 4, 4, 4, "4 events"},
        {TapeFilter::trading, 1, 1, 821, "1 trading event · 821 in all"},
        {TapeFilter::trading, 3, 3, 821, "3 trading events · 821 in all"},
        {TapeFilter::trading, 0, 0, 9140, "0 trading events · 9,140 in all"},
        {TapeFilter::trading, 500, 612, 9140, "Last 500 of 612 trading events · 9,140 in all"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tapeCountText(c.filter, c.shown, c.matching, c.total), c.expected);
    }
    for (const auto kind : {SimEventKind::snapshot, SimEventKind::metricsUpdated, SimEventKind::positionUpdated}) {
        EXPECT_FALSE(isTradingEvent(kind));
    }
    for (const auto kind : {SimEventKind::signal, SimEventKind::orderPlaced, SimEventKind::orderCancelled,
                            SimEventKind::fill, SimEventKind::positionOpened, SimEventKind::positionClosed,
                            SimEventKind::riskBreach, SimEventKind::annotation}) {
        EXPECT_TRUE(isTradingEvent(kind));
    }
}

TEST_F(EventStateTest, AResetClearsTheRunButKeepsClosedPositionsWhenAsked) {
    auto closed = event(SimEventKind::positionClosed);
    closed.position = position(a, 1, true);
    state.apply(closed, {a});
    state.apply(event(SimEventKind::signal), {a});
    EXPECT_TRUE(gateMet(a, 1));
    state.resetRun(true);
    state.resetGates(presets);
    EXPECT_EQ(state.closedPositions().size(), 1u);
    EXPECT_TRUE(state.tapeEvents().empty());
    EXPECT_EQ(state.signalCount(), 0);
    EXPECT_EQ(state.eventCount(), 2);
    EXPECT_FALSE(gateMet(a, 1));
    state.resetRun(false);
    EXPECT_TRUE(state.closedPositions().empty());
}

// A second historical run keeps the first run's trades beside its own: each
// row names its run, and the sheet's summary and the log's count are this
// run's.
TEST_F(EventStateTest, KeptTradesOfAnEarlierRunAreToldApartFromThisRunsOwn) {
    // Closed at 10:<minute>; this run's replay the same day's earlier bars.
    const auto close = [this](int id, int session, double pnl, int minute) {
        auto closed = event(SimEventKind::positionClosed);
        closed.position = position(a, id, true);
        closed.position->sessionID.bytes[15] = static_cast<std::uint8_t>(session);
        closed.position->closedAt = ny(2026, 3, 9, 10, minute);
        closed.position->realizedPnL = pnl;
        state.apply(closed, {a});
    };
    close(1, 1, 300, 30);
    close(2, 1, 225.31, 40);
    state.resetRun(true);
    EXPECT_EQ(state.thisRunStart(), 2u);
    EXPECT_EQ(tradeLogCountText(state.closedPositions(), state.thisRunStart()), "0 trades this run · 2 in 2 runs");
    close(3, 2, 100, 10);
    close(4, 2, -20.81, 35);

    const auto& closed = state.closedPositions();
    const auto thisRun = TradesSheetSummary::of(thisRunPositions(closed, state.thisRunStart()));
    EXPECT_EQ(thisRun.trades, 2u);
    EXPECT_NEAR(thisRun.totalPnL, 79.19, 1e-9);
    EXPECT_EQ(tradeLogCountText(closed, state.thisRunStart()), "2 trades this run · 4 in 2 runs");
    std::vector<std::string> labels;
    for (const auto& entry : tradeLogEntries(closed, state.thisRunStart())) {
        labels.push_back(entry.runLabel + (entry.isThisRun ? "*" : ""));
    }
    // This run's rows lead, each run's newest first.
    EXPECT_EQ(labels, (std::vector<std::string>{"This run*", "This run*", "Run 1", "Run 1"}));
    const auto entries = tradeLogEntries(closed, state.thisRunStart());
    EXPECT_NEAR(entries[0].position.realizedPnL, -20.81, 1e-9);
    EXPECT_NEAR(entries[2].position.realizedPnL, 225.31, 1e-9);

    // A fresh run without kept trades labels none.
    state.resetRun(false);
    close(5, 3, 10, 5);
    EXPECT_EQ(tradeLogEntries(state.closedPositions(), state.thisRunStart()).front().runLabel, "");
    EXPECT_EQ(tradeLogCountText(state.closedPositions(), state.thisRunStart()), "1 trade");
}
