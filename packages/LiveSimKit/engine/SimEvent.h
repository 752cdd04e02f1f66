// One event of a simulation run. The simulation service numbers the events of
// a run 1, 2, 3, … without gaps (seq, not the timestamp, orders a replay);
// each kind carries its own payload fields and leaves the others empty:
//
//   snapshot: snapshot · signal: signal · orderPlaced, orderCancelled: order ·
//   fill: order and fill · positionOpened, positionUpdated, positionClosed:
//   position · metricsUpdated: metrics · annotation: only the message ·
//   riskBreach: nothing (no producer emits it).
//
// A message about one preset begins "preset:" and the preset id's upper-case
// text; a metricsUpdated message is exactly that. Without a snapshot symbol at
// hand, `symbol` is the session's first symbol, or "SIM".
//
// JSON: required "id", "sessionID", "kind", "timestamp", "seq", "symbol"; the
// seven payload keys are written only when present and read as absent when
// missing or null. Unknown kinds fail the decode. No equality: told apart by id.
#pragma once

#include "LiveSimKit/engine/SimMetrics.h"
#include "LiveSimKit/engine/VirtualFill.h"
#include "LiveSimKit/engine/VirtualPosition.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/signal/TradeSignal.h"

#include <cstdint>
#include <initializer_list>

namespace LiveSimKit {

enum class SimEventKind {
    snapshot,
    signal,
    orderPlaced,
    orderCancelled,
    fill,
    positionOpened,
    positionUpdated,
    positionClosed,
    riskBreach,
    annotation,
    metricsUpdated,
};

constexpr auto codingEnumeration(SimEventKind) {
    return Coding::stringEnumeration<SimEventKind>("SimEventKind", {{SimEventKind::snapshot, "snapshot"},
                                                                    {SimEventKind::signal, "signal"},
                                                                    {SimEventKind::orderPlaced, "orderPlaced"},
                                                                    {SimEventKind::orderCancelled, "orderCancelled"},
                                                                    {SimEventKind::fill, "fill"},
                                                                    {SimEventKind::positionOpened, "positionOpened"},
                                                                    {SimEventKind::positionUpdated, "positionUpdated"},
                                                                    {SimEventKind::positionClosed, "positionClosed"},
                                                                    {SimEventKind::riskBreach, "riskBreach"},
                                                                    {SimEventKind::annotation, "annotation"},
                                                                    {SimEventKind::metricsUpdated, "metricsUpdated"}});
}

// A set of event kinds, one bit per kind.
class SimEventKinds {
public:
    constexpr SimEventKinds() = default;
    constexpr SimEventKinds(std::initializer_list<SimEventKind> kinds) {
        for (const auto kind : kinds) {
            bits_ |= bit(kind);
        }
    }
    static constexpr SimEventKinds all() {
        SimEventKinds kinds;
        kinds.bits_ = ~std::uint32_t{0};
        return kinds;
    }
    constexpr bool contains(SimEventKind kind) const { return (bits_ & bit(kind)) != 0; }
    constexpr bool operator==(const SimEventKinds&) const = default;

private:
    static constexpr std::uint32_t bit(SimEventKind kind) { return std::uint32_t{1} << static_cast<unsigned>(kind); }
    std::uint32_t bits_ = 0;
};

struct SimEvent {
    Uuid id;
    Uuid sessionID;
    SimEventKind kind = SimEventKind::annotation;
    Clock::Instant timestamp{};
    std::int64_t seq = 0;
    std::string symbol;
    std::optional<SignalKit::MarketStateSnapshot> snapshot;
    std::optional<SignalKit::TradeSignal> signal;
    std::optional<VirtualOrder> order;
    std::optional<VirtualFill> fill;
    std::optional<VirtualPosition> position;
    std::optional<std::string> message;
    std::optional<SimMetrics> metrics;

    // "preset:" followed by the preset id's upper-case text.
    static std::string presetMessage(const Uuid& presetID) { return "preset:" + presetID.toString(); }

    using Self = SimEvent;
    static constexpr std::string_view codingTypeName = "SimEvent";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &Self::id), Coding::field("sessionID", &Self::sessionID),
        Coding::field("kind", &Self::kind), Coding::field("timestamp", &Self::timestamp),
        Coding::field("seq", &Self::seq), Coding::field("symbol", &Self::symbol),
        Coding::field("snapshot", &Self::snapshot), Coding::field("signal", &Self::signal),
        Coding::field("order", &Self::order), Coding::field("fill", &Self::fill),
        Coding::field("position", &Self::position), Coding::field("message", &Self::message),
        Coding::field("metrics", &Self::metrics));
};

} // namespace LiveSimKit
