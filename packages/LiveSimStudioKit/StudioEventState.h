// What the studio shows of a running simulation, built up one event at a
// time: the event tape, the run's counters, the latest metrics per preset, a
// gate checklist per preset, orders and open positions per preset, closed
// positions, the chart's candles with their lines and trade marks, the focus
// preset with its position and orders, and the status line.
//
// apply() takes one event, in stream order, and says which groups changed:
// 1. the event counts and goes onto the tape (at most 500, oldest dropped),
//    and a trading event (EventTapeRows.h) onto the trading tape too (at most
//    500 of them); the first event of a run selects itself;
// 2. a snapshot counts, becomes the chart's candles (its last 2,000, a view
//    of the snapshot's own storage), the status line and the chart lines, and
//    marks the "stream" gate of every selected preset;
// 3. metrics are stored under the event's preset: the id after "preset:"
//    when the message is exactly such a tag, otherwise the first selected
//    preset (the first in display order), otherwise nowhere;
// 4. an order is filed under its own preset (never removed during a run) and
//    marks that preset's "order" gate; a position is filed under its own
//    preset, removed again once closed, and marks its "position" gate;
// 5. a signal or a placed order counts and marks the event's preset's gate
//    (and with the entry gates' notes, tells why no order came, NoOrderReason.h);
//    a fill counts, marks the "position" gate and gets an entry mark; an
//    opened position gets an entry mark (unless its fill's mark is within a
//    second) and a closed one an exit mark and a place among the closed;
// 6. while the status line is the last bar's, a signal, order, fill or gate
//    note brings its figures up to date;
// 7. the focus is recomputed.
// Gates only ever go from unmet to met until they are rebuilt.
//
// Plain C++; the studio's state holder owns one and publishes the changes.
#pragma once

#include "LiveSimKit/engine/SimEvent.h"
#include "LiveSimKit/engine/StrategyPreset.h"
#include "LiveSimStudioKit/ChartAnnotations.h"
#include "LiveSimStudioKit/ChartOverlays.h"
#include "LiveSimStudioKit/GateState.h"
#include "LiveSimStudioKit/NoOrderReason.h"
#include "signals/market/CandleSeries.h"
#include "signals/time/MarketTimeZone.h"

#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

// The studio's one status line.
struct SimulationStatusMessage {
    enum class Kind { success, failure, info };

    Kind kind = Kind::info;
    std::string text;

    static SimulationStatusMessage success(std::string text) { return {Kind::success, std::move(text)}; }
    static SimulationStatusMessage failure(std::string text) { return {Kind::failure, std::move(text)}; }
    static SimulationStatusMessage info(std::string text) { return {Kind::info, std::move(text)}; }

    bool operator==(const SimulationStatusMessage&) const = default;
};

// The status line of a bar, in a trader's words: "Bar 12 · 512.34, above
// VWAP 511.80, inside the opening range · 1 signal, 1 order, 0 fills", and
// after the figures, when given, why they hold no order ("… · 11 signals, 0
// orders, 0 fills · No order: the regime gate blocked all 11 signals (…)").
std::string snapshotStatusText(const SignalKit::MarketStateSnapshot& snapshot, std::int64_t snapshotCount,
                               std::int64_t signalCount, std::int64_t orderCount, std::int64_t fillCount,
                               const std::optional<std::string>& noOrderReason = std::nullopt);

// The preset an event speaks for: the id after "preset:" (every "preset:"
// removed from the message), else the first selected preset.
std::optional<SignalKit::Uuid> attributedPreset(const LiveSimKit::SimEvent& event,
                                                const std::vector<SignalKit::Uuid>& selectedPresetIDs);

class StudioEventState {
public:
    static constexpr std::size_t maxTapeEventCount = 500;
    static constexpr std::size_t maxChartCandleCount = 2000;

    enum Change : unsigned {
        countersChanged = 1u << 0,
        tapeChanged = 1u << 1,
        selectionChanged = 1u << 2,
        metricsChanged = 1u << 3,
        gatesChanged = 1u << 4,
        ordersChanged = 1u << 5,
        positionsChanged = 1u << 6,
        closedPositionsChanged = 1u << 7,
        candlesChanged = 1u << 8,
        overlaysChanged = 1u << 9,
        annotationsChanged = 1u << 10,
        statusChanged = 1u << 11,
        focusChanged = 1u << 12,
    };

    // The chart's VWAP days are counted in `chartZone`; mark ids come from
    // `ids`.
    StudioEventState(SignalKit::MarketTimeZone chartZone, std::shared_ptr<SignalKit::UuidSource> ids);

    unsigned apply(const LiveSimKit::SimEvent& event, const std::vector<SignalKit::Uuid>& selectedPresetIDs);

    // Four unmet gates for every preset, available or not, with new ids.
    unsigned resetGates(const std::vector<LiveSimKit::StrategyPreset>& presets);
    // Clears the tape, selection, metrics, orders, positions, chart and the
    // signal, order and fill counts; the closed positions too unless kept.
    // Leaves the event and snapshot counts, the status and the focus (a bar's
    // status line then stays as it stands).
    unsigned resetRun(bool preserveClosedPositions);
    unsigned resetEventCounts();
    unsigned setStatus(std::optional<SimulationStatusMessage> status);
    unsigned selectEvent(std::optional<SignalKit::Uuid> id);
    unsigned refreshFocus(const std::vector<SignalKit::Uuid>& selectedPresetIDs);

    // Imported runs: their closed positions join the list, their metrics
    // replace the map, and their chart replaces the chart: the last 2,000
    // candles, the indicator lines and each position's entry and exit marks,
    // placed through a time index of the candles.
    unsigned appendClosedPositions(std::span<const LiveSimKit::VirtualPosition> positions);
    unsigned replaceMetrics(std::map<SignalKit::Uuid, LiveSimKit::SimMetrics> metrics);
    unsigned clearChart();
    unsigned showChart(const std::vector<SignalKit::Candle>& candles,
                       std::span<const LiveSimKit::VirtualPosition> positions);
    unsigned clearFocus();
    // The preset the user chose to follow (the checklist's picker); absent
    // clears the focus.
    unsigned chooseFocus(std::optional<SignalKit::Uuid> presetID);

    std::int64_t eventCount() const { return eventCount_; }
    std::int64_t snapshotCount() const { return snapshotCount_; }
    std::int64_t signalCount() const { return signalCount_; }
    std::int64_t orderCount() const { return orderCount_; }
    std::int64_t fillCount() const { return fillCount_; }
    // This run's signals, orders and the gates' notes, for why no order came.
    const NoOrderTally& noOrderTally() const { return noOrderTally_; }
    const std::deque<LiveSimKit::SimEvent>& tapeEvents() const { return tape_; }
    // The run's trading events only, oldest first.
    const std::deque<LiveSimKit::SimEvent>& tradingEvents() const { return tradingTape_; }
    // How many events, and trading events, this run has had: the tapes keep
    // the last 500 of them.
    std::int64_t runEventCount() const { return runEventCount_; }
    std::int64_t runTradingEventCount() const { return runTradingEventCount_; }
    const std::optional<SignalKit::Uuid>& selectedEventID() const { return selectedEventID_; }
    const std::map<SignalKit::Uuid, LiveSimKit::SimMetrics>& metricsByPreset() const { return metrics_; }
    const std::map<SignalKit::Uuid, std::vector<GateState>>& gateStatesByPreset() const { return gates_; }
    const std::map<SignalKit::Uuid, std::map<SignalKit::Uuid, LiveSimKit::VirtualOrder>>& ordersByPreset() const {
        return orders_;
    }
    const std::map<SignalKit::Uuid, std::map<SignalKit::Uuid, LiveSimKit::VirtualPosition>>& positionsByPreset() const {
        return positions_;
    }
    const std::vector<LiveSimKit::VirtualPosition>& closedPositions() const { return closed_; }
    // Where this run's closed positions begin in closedPositions(): the ones
    // before are earlier runs' kept beside them.
    std::size_t thisRunStart() const { return thisRunStart_; }
    const SignalKit::CandleSeries& candles() const { return candles_; }
    const std::vector<ChartOverlay>& chartOverlays() const { return overlays_; }
    const std::vector<ChartAnnotation>& chartAnnotations() const { return annotations_.items(); }
    const std::optional<SimulationStatusMessage>& status() const { return status_; }
    const std::optional<SignalKit::Uuid>& focusPresetID() const { return focusPresetID_; }
    const std::optional<LiveSimKit::VirtualPosition>& focusPosition() const { return focusPosition_; }
    const std::vector<LiveSimKit::VirtualOrder>& focusOrders() const { return focusOrders_; }

    // The last 2,000 candles of a series, as a view of the same storage.
    static SignalKit::CandleSeries limitChartCandles(const SignalKit::CandleSeries& candles);

private:
    unsigned markGate(const SignalKit::Uuid& presetID, std::string_view gate);
    unsigned applySnapshot(const SignalKit::MarketStateSnapshot& snapshot,
                           const std::vector<SignalKit::Uuid>& selectedPresetIDs);
    unsigned showBarStatus();

    SignalKit::MarketTimeZone chartZone_;
    std::shared_ptr<SignalKit::UuidSource> ids_;

    std::int64_t eventCount_ = 0;
    std::int64_t snapshotCount_ = 0;
    std::int64_t signalCount_ = 0;
    std::int64_t orderCount_ = 0;
    std::int64_t fillCount_ = 0;
    NoOrderTally noOrderTally_;
    // The last bar's own part of the status line ("Bar 12 · 512.34, above
    // VWAP 511.80, inside the opening range"), while the status line is the
    // bar's: any other status ends it.
    std::optional<std::string> barStatus_;
    std::deque<LiveSimKit::SimEvent> tape_;
    std::deque<LiveSimKit::SimEvent> tradingTape_;
    std::int64_t runEventCount_ = 0;
    std::int64_t runTradingEventCount_ = 0;
    std::optional<SignalKit::Uuid> selectedEventID_;
    std::map<SignalKit::Uuid, LiveSimKit::SimMetrics> metrics_;
    std::map<SignalKit::Uuid, std::vector<GateState>> gates_;
    std::map<SignalKit::Uuid, std::map<SignalKit::Uuid, LiveSimKit::VirtualOrder>> orders_;
    std::map<SignalKit::Uuid, std::map<SignalKit::Uuid, LiveSimKit::VirtualPosition>> positions_;
    std::vector<LiveSimKit::VirtualPosition> closed_;
    std::size_t thisRunStart_ = 0;
    SignalKit::CandleSeries candles_;
    std::vector<ChartOverlay> overlays_;
    ChartAnnotationList annotations_;
    std::optional<SimulationStatusMessage> status_;
    std::optional<SignalKit::Uuid> focusPresetID_;
    std::optional<LiveSimKit::VirtualPosition> focusPosition_;
    std::vector<LiveSimKit::VirtualOrder> focusOrders_;
};

} // namespace LiveSimStudioKit
