/*
 * Folds simulation events into the state the studio displays and returns a bit mask of the groups
 * each call touched. apply() is the main path: it updates tapes and counters, then the chart, then
 * orders, positions and marks, and recomputes the focus last, because later steps read what
 * earlier ones stored. The status line is rebuilt from the last bar's text plus the current
 * figures for as long as barStatus_ is held. The reset, import and focus methods work on the same
 * members outside the event stream, and resetRun leaves the gates to resetGates.
 */
#include "LiveSimStudioKit/StudioEventState.h"

#include "LiveSimStudioKit/EventTapeRows.h"

#include "signals/text/FixedText.h"

#include <algorithm>

namespace LiveSimStudioKit {

namespace {

constexpr std::string_view presetTag = "preset:";

// The titles are the keys that markGate compares against, so a title changed here must change in
// its callers too.
std::vector<GateState> freshGates(SignalKit::UuidSource& ids) {
    std::vector<GateState> gates;
    gates.reserve(4);
    gates.push_back(GateState{ids.next(), "stream", false, std::string("Waiting for feed")});
    gates.push_back(GateState{ids.next(), "signal", false, std::string("No signals yet")});
    gates.push_back(GateState{ids.next(), "order", false, std::string("No orders")});
    gates.push_back(GateState{ids.next(), "position", false, std::string("No positions")});
    return gates;
}

// Lowers only A to Z, so the result does not depend on the locale.
std::string lowerCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

} // namespace

namespace {

// "1 fill", "3 fills".
std::string counted(std::int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "Bar 12 · 512.34, above VWAP 511.80, inside the opening range".
std::string barStatusText(const SignalKit::MarketStateSnapshot& snapshot, std::int64_t snapshotCount) {
    // A series without candles is reported with a close of 0.
    const auto latest = snapshot.candleSeries.latest();
    const double close = latest ? latest->close : 0.0;
    // Where the price stands among the day's levels, the furthest level first.
    std::string level = "inside the opening range";
    // The order of the tests decides the wording: with a previous high of 510 and an opening range
    // high of 508, a close of 512 passes both but reads "above the previous day's high". The
    // comparisons are strict, so a close exactly on a level falls through to the next test.
    if (snapshot.pdh && close > *snapshot.pdh) {
        level = "above the previous day's high";
    } else if (snapshot.pdl && close < *snapshot.pdl) {
        level = "below the previous day's low";
    } else if (close > snapshot.orh) {
        level = "above the opening range";
    } else if (close < snapshot.orl) {
        level = "below the opening range";
    }
    // Compares the unrounded values, so 512.341 against 512.339 reads "above VWAP" although both
    // print as 512.34.
    const char* side = snapshot.vwap < close ? ", above VWAP " : snapshot.vwap > close ? ", below VWAP " : ", at VWAP ";
    return "Bar " + std::to_string(snapshotCount) + " · " + SignalKit::fixedText(close, 2) + side +
           SignalKit::fixedText(snapshot.vwap, 2) + ", " + level;
}

// "1 signal, 1 order, 0 fills", and why no order came when told.
std::string figuresText(std::int64_t signalCount, std::int64_t orderCount, std::int64_t fillCount,
                        const std::optional<std::string>& noOrderReason) {
    std::string text = counted(signalCount, "signal", "signals") + ", " + counted(orderCount, "order", "orders") +
                       ", " + counted(fillCount, "fill", "fills");
    if (noOrderReason) {
        text += " · " + *noOrderReason;
    }
    return text;
}

} // namespace

std::string snapshotStatusText(const SignalKit::MarketStateSnapshot& snapshot, std::int64_t snapshotCount,
                               std::int64_t signalCount, std::int64_t orderCount, std::int64_t fillCount,
                               const std::optional<std::string>& noOrderReason) {
    return barStatusText(snapshot, snapshotCount) + " · " +
           figuresText(signalCount, orderCount, fillCount, noOrderReason);
}

std::optional<SignalKit::Uuid> attributedPreset(const LiveSimKit::SimEvent& event,
                                                const std::vector<SignalKit::Uuid>& selectedPresetIDs) {
    if (event.message && event.message->starts_with(presetTag)) {
        std::string rest = *event.message;
        // Each search starts again from the beginning, so a tag formed by joining the text around
        // a removed one is removed as well. If the remainder is no id, the selected preset is
        // used.
        for (auto at = rest.find(presetTag); at != std::string::npos; at = rest.find(presetTag)) {
            rest.erase(at, presetTag.size());
        }
        if (const auto id = SignalKit::Uuid::parse(rest)) {
            return id;
        }
    }
    if (selectedPresetIDs.empty()) {
        return std::nullopt;
    }
    return selectedPresetIDs.front();
}

// Without an id source the shared random one is used, so ids_ can be called without a check.
StudioEventState::StudioEventState(SignalKit::MarketTimeZone chartZone, std::shared_ptr<SignalKit::UuidSource> ids)
    : chartZone_(chartZone), ids_(ids ? std::move(ids) : SignalKit::RandomUuidSource::shared()) {}

SignalKit::CandleSeries StudioEventState::limitChartCandles(const SignalKit::CandleSeries& candles) {
    if (candles.size() <= maxChartCandleCount) {
        return candles;
    }
    // For 2,500 candles this is the slice from 500 to 2,500.
    return candles.slice(candles.size() - maxChartCandleCount, candles.size());
}

// Only the stored title is lowered, so the gate argument must already be in lower case. A preset
// without gates is ignored.
unsigned StudioEventState::markGate(const SignalKit::Uuid& presetID, std::string_view gate) {
    const auto found = gates_.find(presetID);
    if (found == gates_.end()) {
        return 0;
    }
    for (auto& state : found->second) {
        if (lowerCased(state.title) == gate) {
            // Returning 0 here keeps repeated events from reporting a gate change each time.
            if (state.isMet) {
                return 0;
            }
            // The waiting line ("Waiting for feed") no longer holds once
            // the gate is passed.
            state.isMet = true;
            state.detail.reset();
            return gatesChanged;
        }
    }
    return 0;
}

unsigned StudioEventState::applySnapshot(const SignalKit::MarketStateSnapshot& snapshot,
                                         const std::vector<SignalKit::Uuid>& selectedPresetIDs) {
    unsigned changes = countersChanged | candlesChanged | overlaysChanged;
    snapshotCount_ += 1;
    // The candles are replaced before the overlays are computed, since those are drawn over the
    // trimmed candles and not the snapshot's full series.
    candles_ = limitChartCandles(snapshot.candleSeries);
    barStatus_ = barStatusText(snapshot, snapshotCount_);
    changes |= showBarStatus();
    overlays_ = LiveSimStudioKit::chartOverlays(candles_.candles(), snapshot, chartZone_);
    for (const auto& id : selectedPresetIDs) {
        changes |= markGate(id, "stream");
    }
    return changes;
}

// Does nothing once setStatus or resetRun has dropped the bar's text, so a failure message stays
// until the next snapshot or status. An unchanged text reports no change.
unsigned StudioEventState::showBarStatus() {
    if (!barStatus_) {
        return 0;
    }
    auto text = *barStatus_ + " · " +
                figuresText(signalCount_, orderCount_, fillCount_, noOrderReasonText(noOrderTally_));
    if (status_ && status_->kind == SimulationStatusMessage::Kind::info && status_->text == text) {
        return 0;
    }
    status_ = SimulationStatusMessage::info(std::move(text));
    return statusChanged;
}

unsigned StudioEventState::apply(const LiveSimKit::SimEvent& event,
                                 const std::vector<SignalKit::Uuid>& selectedPresetIDs) {
    using LiveSimKit::SimEventKind;
    unsigned changes = countersChanged | tapeChanged;
    // eventCount_ runs on across runs until resetEventCounts, while runEventCount_ starts again
    // with resetRun.
    eventCount_ += 1;
    runEventCount_ += 1;
    tape_.push_back(event);
    while (tape_.size() > maxTapeEventCount) {
        tape_.pop_front();
    }
    // The trading events keep a tape of their own, so a fill is not pushed
    // off the tape by the ticks and metrics that follow it.
    if (isTradingEvent(event.kind)) {
        runTradingEventCount_ += 1;
        tradingTape_.push_back(event);
        while (tradingTape_.size() > maxTapeEventCount) {
            tradingTape_.pop_front();
        }
    }
    // Clearing the selection through selectEvent has the same effect as a new run: the next event
    // selects itself.
    if (!selectedEventID_) {
        selectedEventID_ = event.id;
        changes |= selectionChanged;
    }
    // Must precede the showBarStatus calls, here and in applySnapshot, because they read the tally
    // for the no-order reason.
    noOrderTally_.apply(event);
    // Handled before fills and positions, so their marks are placed against the candles this event
    // brought.
    if (event.snapshot) {
        changes |= applySnapshot(*event.snapshot, selectedPresetIDs);
    }
    const auto preset = attributedPreset(event, selectedPresetIDs);
    if (event.metrics && preset) {
        metrics_[*preset] = *event.metrics;
        changes |= metricsChanged;
    }
    if (event.order) {
        // A later state of the same order overwrites the earlier one, so this map holds one entry
        // per order id, while orderCount_ counts orderPlaced events.
        orders_[event.order->presetID][event.order->id] = *event.order;
        changes |= ordersChanged | markGate(event.order->presetID, "order");
    }
    if (event.position) {
        auto& open = positions_[event.position->presetID];
        // Filing goes by the position's own state, not the event kind, so any event carrying a
        // position updates the map. Erasing an id that was never filed is harmless.
        if (event.position->isOpen()) {
            open[event.position->id] = *event.position;
        } else {
            open.erase(event.position->id);
        }
        changes |= positionsChanged | markGate(event.position->presetID, "position");
    }
    if (event.kind == SimEventKind::signal) {
        signalCount_ += 1;
        if (preset) {
            changes |= markGate(*preset, "signal");
        }
    } else if (event.kind == SimEventKind::orderPlaced) {
        orderCount_ += 1;
        // The attributed preset can differ from the order's own presetID, in which case both have
        // their gate marked. If they are the same, the second call returns 0.
        if (preset) {
            changes |= markGate(*preset, "order");
        }
    }
    if (event.fill) {
        fillCount_ += 1;
        if (preset) {
            changes |= markGate(*preset, "position");
        }
        // The fill's mark is added before the position's below, so that addEntry can find it when
        // one event carries both.
        annotations_.addFill(*event.fill, candles_.candles(), ids_->next());
        changes |= annotationsChanged;
    }
    if (event.position) {
        if (event.kind == SimEventKind::positionClosed) {
            // An id is drawn from the source even when no mark is added, so ids from a fixed
            // sequence advance either way.
            if (annotations_.addExit(*event.position, candles_.candles(), ids_->next())) {
                changes |= annotationsChanged;
            }
            closed_.push_back(*event.position);
            changes |= closedPositionsChanged;
        } else if (event.kind == SimEventKind::positionOpened) {
            if (annotations_.addEntry(*event.position, candles_.candles(), ids_->next())) {
                changes |= annotationsChanged;
            }
        }
    }
    // showBarStatus runs after the counters and the tally, so the line shows figures that include
    // this event.
    if (!event.snapshot && (event.kind == SimEventKind::signal || event.kind == SimEventKind::orderPlaced ||
                            event.fill || event.kind == SimEventKind::annotation)) {
        changes |= showBarStatus();
    }
    changes |= refreshFocus(selectedPresetIDs);
    // Reported for any order or position, even one of a preset that is not in focus.
    if (event.order || event.position) {
        changes |= focusChanged;
    }
    return changes;
}

unsigned StudioEventState::resetGates(const std::vector<LiveSimKit::StrategyPreset>& presets) {
    // Presets missing from the new list lose their gates, and markGate then ignores them.
    gates_.clear();
    for (const auto& preset : presets) {
        gates_[preset.id] = freshGates(*ids_);
    }
    return gatesChanged;
}

unsigned StudioEventState::resetRun(bool preserveClosedPositions) {
    tape_.clear();
    tradingTape_.clear();
    runEventCount_ = 0;
    runTradingEventCount_ = 0;
    selectedEventID_.reset();
    metrics_.clear();
    positions_.clear();
    orders_.clear();
    overlays_.clear();
    annotations_.clear();
    candles_ = SignalKit::CandleSeries();
    if (!preserveClosedPositions) {
        closed_.clear();
    }
    // Taken after the optional clear: 0 when the list was emptied, or 7 when seven earlier
    // positions were kept.
    thisRunStart_ = closed_.size();
    signalCount_ = 0;
    orderCount_ = 0;
    fillCount_ = 0;
    noOrderTally_ = {};
    // Without this, the next signal or order would rewrite the old run's bar line with the new
    // run's counts.
    barStatus_.reset();
    return countersChanged | tapeChanged | selectionChanged | metricsChanged | positionsChanged | ordersChanged |
           overlaysChanged | annotationsChanged | candlesChanged | closedPositionsChanged;
}

unsigned StudioEventState::appendClosedPositions(std::span<const LiveSimKit::VirtualPosition> positions) {
    if (positions.empty()) {
        return 0;
    }
    // The imported run is the one the studio now shows.
    thisRunStart_ = closed_.size();
    closed_.insert(closed_.end(), positions.begin(), positions.end());
    return closedPositionsChanged;
}

unsigned StudioEventState::replaceMetrics(std::map<SignalKit::Uuid, LiveSimKit::SimMetrics> metrics) {
    if (metrics_ == metrics) {
        return 0;
    }
    metrics_ = std::move(metrics);
    return metricsChanged;
}

unsigned StudioEventState::clearChart() {
    annotations_.clear();
    overlays_.clear();
    candles_ = SignalKit::CandleSeries();
    return annotationsChanged | overlaysChanged | candlesChanged;
}

unsigned StudioEventState::showChart(const std::vector<SignalKit::Candle>& candles,
                                     std::span<const LiveSimKit::VirtualPosition> positions) {
    candles_ = limitChartCandles(SignalKit::CandleSeries(candles));
    overlays_ = indicatorOverlays(candles_.candles(), chartZone_);
    annotations_.clear();
    // Built from the trimmed candles, so the marks are looked up among the candles actually shown.
    // The results of addEntry and addExit are not needed, as the whole chart is reported changed.
    const CandleTimeIndex index(candles_.candles());
    for (const auto& position : positions) {
        annotations_.addEntry(position, index, ids_->next());
        annotations_.addExit(position, index, ids_->next());
    }
    return annotationsChanged | overlaysChanged | candlesChanged;
}

unsigned StudioEventState::resetEventCounts() {
    if (eventCount_ == 0 && snapshotCount_ == 0) {
        return 0;
    }
    eventCount_ = 0;
    snapshotCount_ = 0;
    return countersChanged;
}

unsigned StudioEventState::setStatus(std::optional<SimulationStatusMessage> status) {
    // Comes before the comparison, so even setting the text already shown detaches the line from
    // the bar and stops later events from updating it.
    barStatus_.reset();
    if (status_ == status) {
        return 0;
    }
    status_ = std::move(status);
    return statusChanged;
}

unsigned StudioEventState::selectEvent(std::optional<SignalKit::Uuid> id) {
    if (selectedEventID_ == id) {
        return 0;
    }
    selectedEventID_ = id;
    return selectionChanged;
}

unsigned StudioEventState::refreshFocus(const std::vector<SignalKit::Uuid>& selectedPresetIDs) {
    std::optional<SignalKit::Uuid> focus = focusPresetID_;
    // The selection only fills an empty focus. A focus once set stays, even when its preset is no
    // longer selected.
    if (!focus && !selectedPresetIDs.empty()) {
        focus = selectedPresetIDs.front();
    }
    unsigned changes = 0;
    if (focus != focusPresetID_) {
        focusPresetID_ = focus;
        changes |= focusChanged;
    }
    // Remembered before the clearing below, so that a focus losing its last position or order is
    // still reported. Contents are not compared: any state before or after counts as a change.
    const bool hadFocusState = focusPosition_.has_value() || !focusOrders_.empty();
    focusPosition_.reset();
    focusOrders_.clear();
    if (focus) {
        if (const auto positions = positions_.find(*focus); positions != positions_.end()) {
            // The map is ordered by id, so of several open positions the one with the lowest id is
            // shown, not the newest.
            for (const auto& [id, position] : positions->second) {
                if (position.isOpen()) {
                    focusPosition_ = position;
                    break;
                }
            }
        }
        if (const auto orders = orders_.find(*focus); orders != orders_.end()) {
            for (const auto& [id, order] : orders->second) {
                focusOrders_.push_back(order);
            }
            // Newest first. Orders created at the same moment keep their id order, so the list
            // does not shuffle between refreshes.
            std::stable_sort(focusOrders_.begin(), focusOrders_.end(),
                             [](const LiveSimKit::VirtualOrder& a, const LiveSimKit::VirtualOrder& b) {
                                 return a.createdAt > b.createdAt;
                             });
        }
    }
    if (hadFocusState || focusPosition_ || !focusOrders_.empty()) {
        changes |= focusChanged;
    }
    return changes;
}

unsigned StudioEventState::clearFocus() {
    if (!focusPresetID_ && !focusPosition_ && focusOrders_.empty()) {
        return 0;
    }
    focusPresetID_.reset();
    focusPosition_.reset();
    focusOrders_.clear();
    return focusChanged;
}

unsigned StudioEventState::chooseFocus(std::optional<SignalKit::Uuid> presetID) {
    if (!presetID) {
        return clearFocus();
    }
    // Compared before the assignment, because refreshFocus then finds the focus already in place
    // and cannot see that the preset changed. It gets an empty selection since no fallback is
    // needed.
    const unsigned changes = presetID != focusPresetID_ ? unsigned(focusChanged) : 0U;
    focusPresetID_ = presetID;
    return changes | refreshFocus({});
}

} // namespace LiveSimStudioKit
