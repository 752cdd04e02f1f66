// The one output of every signal engine: a trade idea on one symbol at one
// bar, with the key level that triggered it, the entry style, the stop, the
// targets (first target first), the reasons in plain words, a confidence
// between 0 and 1 and a lifecycle state.
//
// The stop is the stop model (how it was placed) and, from the engines that
// place one, the stop's price on the signal's bar. The targets' reward-to-risk
// values are multiples of the distance from that bar's close to that price,
// so whoever trades, shows or measures the signal in R uses this price rather
// than re-deriving a stop from the model.
//
// A plain value: engines never change a signal after making it; withdrawing
// one makes an invalidated copy with the same id (withState). Equality
// compares every field; a not-a-number confidence is never equal.
//
// JSON: the twelve keys of the other fields in field order, all required, then
// "stopPrice", "stopDistanceATR" and "stopAnchor" when the signal has them
// (signals stored before they existed have none); "id" is the UUID text,
// "timestamp" follows the date strategy of the encoder or decoder in use.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Field.h"
#include "signals/market/KeyLevel.h"
#include "signals/signal/SignalEnumerations.h"
#include "signals/signal/StopModel.h"
#include "signals/signal/Target.h"
#include "signals/signal/Uuid.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SignalKit {

struct TradeSignal {
    Uuid id;
    StrategyType strategyType = StrategyType::breakoutAcceptance;
    TradeSide side = TradeSide::long_;
    Clock::Instant timestamp{};
    std::string symbol;
    KeyLevel triggerLevel;
    EntryModel entryModel = EntryModel::breakHold;
    StopModel stopModel;
    std::vector<Target> targets;
    std::vector<std::string> reasons;
    double confidence = 0;
    SignalState state = SignalState::candidate;
    // The stop's price on the signal's bar; absent from engines that only
    // name a stop model, and from signals stored before it existed.
    std::optional<double> stopPrice;
    // How far that stop lies from the signal bar's close, in the bar's ATRs,
    // and what its rule counts its ATRs from: "VWAP" or a level's name when
    // the stop lies beyond that structure, "entry" when it is a distance from
    // the close. Absent from engines that do not say.
    std::optional<double> stopDistanceATR;
    std::optional<std::string> stopAnchor;

    // A copy with another state; a given timestamp or reasons list replaces
    // the copy's own (the reasons entirely, not appended). Everything else,
    // the id included, stays.
    TradeSignal withState(SignalState newState, std::optional<Clock::Instant> newTimestamp = {},
                          std::optional<std::vector<std::string>> newReasons = {}) const;

    bool operator==(const TradeSignal&) const = default;

    static constexpr std::string_view codingTypeName = "TradeSignal";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &TradeSignal::id), Coding::field("strategyType", &TradeSignal::strategyType),
        Coding::field("side", &TradeSignal::side), Coding::field("timestamp", &TradeSignal::timestamp),
        Coding::field("symbol", &TradeSignal::symbol), Coding::field("triggerLevel", &TradeSignal::triggerLevel),
        Coding::field("entryModel", &TradeSignal::entryModel), Coding::field("stopModel", &TradeSignal::stopModel),
        Coding::field("targets", &TradeSignal::targets), Coding::field("reasons", &TradeSignal::reasons),
        Coding::field("confidence", &TradeSignal::confidence), Coding::field("state", &TradeSignal::state),
        Coding::field("stopPrice", &TradeSignal::stopPrice),
        Coding::field("stopDistanceATR", &TradeSignal::stopDistanceATR),
        Coding::field("stopAnchor", &TradeSignal::stopAnchor));
};

} // namespace SignalKit
