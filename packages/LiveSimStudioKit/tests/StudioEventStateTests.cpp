#include "LiveSimStudioKit/StudioEventState.h"
#include "StudioFixtures.h"

#include <gtest/gtest.h>

using namespace LiveSimStudioKit;
using namespace StudioFixtures;
using LiveSimKit::SimEvent;
using LiveSimKit::SimEventKind;

namespace {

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

} // namespace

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
    EXPECT_EQ(state.status()->text, "Bar 1 | 0.00 ↓VWAP(100.00) | ▼PDL | Sig:0 Ord:0 Fill:0");
    EXPECT_FALSE(gateMet(a, 0)); // nothing selected

    auto level = event(SimEventKind::snapshot);
    level.snapshot = snapshot(3, 100);
    state.apply(level, {a});
    EXPECT_EQ(state.status()->text, "Bar 2 | 100.00 ↓VWAP(100.00) | ◆Range | Sig:0 Ord:0 Fill:0");
    EXPECT_EQ(state.status()->kind, SimulationStatusMessage::Kind::info);
    EXPECT_TRUE(gateMet(a, 0));
    EXPECT_FALSE(gateMet(b, 0));
    // The passed gate drops its waiting line; the waiting one keeps it.
    EXPECT_EQ(state.gateStatesByPreset().at(a)[0].detail, std::nullopt);
    EXPECT_EQ(state.gateStatesByPreset().at(b)[0].detail, "Waiting for feed");

    auto breakout = event(SimEventKind::snapshot);
    breakout.snapshot = snapshot(2500, 102);
    state.apply(breakout, {a});
    EXPECT_EQ(state.status()->text, "Bar 3 | 102.00 ↑VWAP(100.00) | ▲PDH | Sig:0 Ord:0 Fill:0");
    ASSERT_EQ(state.candles().size(), 2000u);
    EXPECT_EQ(state.candles()[0], breakout.snapshot->candleSeries[500]);
    EXPECT_TRUE(state.candles().sharesStorageWith(breakout.snapshot->candleSeries));
    EXPECT_EQ(state.chartOverlays().size(), 4u); // VWAP, EMA20, EMA50, support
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
