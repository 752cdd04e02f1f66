// The header record of one simulation run: which presets ran on which symbols
// and bar size, in which mode, with which execution and risk settings, over
// which market-data window, under which trade limit, and how far it has got.
// A plain value identified by `id` alone (no equality); every field but `id`
// and `createdAt` may be updated on a copy.
//
// Lifecycle: created idle; the simulation service marks a copy running with
// startedAt (wall clock) and, at the end, stopped or finished with endedAt
// (the run's market time, so in a replay it lies in the past).
//
// presetConfigOverrides is keyed by a preset id's upper-case UUID text; an
// absent and an empty map both mean no overrides.
//
// JSON: the seventeen fields as keys. Required: "id", "createdAt", "mode",
// "status", "symbols", "timeframe", "presetIDs", "execution", "risk"; every
// other key may be missing or null and is left out when empty. Unknown mode or
// status strings fail the whole decode. Dates follow the encoder in use.
#pragma once

#include "LiveSimKit/engine/ExecutionModel.h"
#include "LiveSimKit/engine/MarketReplayRequest.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "signals/config/RiskConfig.h"
#include "signals/config/StrategyConfig.h"
#include "signals/market/Timeframe.h"
#include "signals/signal/Uuid.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace LiveSimKit {

using SignalKit::Uuid;

enum class LiveSimMode { forward, replay, historical, recorded };

constexpr auto codingEnumeration(LiveSimMode) {
    return Coding::stringEnumeration<LiveSimMode>("LiveSimMode", {{LiveSimMode::forward, "forward"},
                                                                  {LiveSimMode::replay, "replay"},
                                                                  {LiveSimMode::historical, "historical"},
                                                                  {LiveSimMode::recorded, "recorded"}});
}

enum class LiveSimStatus { idle, running, paused, stopped, finished };

constexpr auto codingEnumeration(LiveSimStatus) {
    return Coding::stringEnumeration<LiveSimStatus>("LiveSimStatus", {{LiveSimStatus::idle, "idle"},
                                                                      {LiveSimStatus::running, "running"},
                                                                      {LiveSimStatus::paused, "paused"},
                                                                      {LiveSimStatus::stopped, "stopped"},
                                                                      {LiveSimStatus::finished, "finished"}});
}

struct LiveSimSession {
    Uuid id;
    Clock::Instant createdAt{};
    std::optional<Clock::Instant> startedAt;
    std::optional<Clock::Instant> endedAt;
    LiveSimMode mode = LiveSimMode::historical;
    LiveSimStatus status = LiveSimStatus::idle;
    std::vector<std::string> symbols;
    SignalKit::Timeframe timeframe = SignalKit::Timeframe::m1;
    std::vector<Uuid> presetIDs;
    std::optional<std::map<std::string, SignalKit::StrategyConfig>> presetConfigOverrides;
    SimExecutionModel execution;
    SignalKit::RiskConfig risk;
    std::optional<MarketReplayRequest> replayRequest;
    std::optional<std::string> configHash;
    std::optional<Clock::Instant> dataWindowStart;
    std::optional<Clock::Instant> dataWindowEnd;
    // The most trades the run may take; empty means no limit (0 is a limit).
    std::optional<std::int64_t> maxTrades;

    // The override for a preset, looked up by the id's upper-case text.
    const SignalKit::StrategyConfig* overrideFor(const Uuid& presetID) const {
        if (!presetConfigOverrides) {
            return nullptr;
        }
        const auto found = presetConfigOverrides->find(presetID.toString());
        return found == presetConfigOverrides->end() ? nullptr : &found->second;
    }

    using Self = LiveSimSession;
    static constexpr std::string_view codingTypeName = "LiveSimSession";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &Self::id), Coding::field("createdAt", &Self::createdAt),
        Coding::field("startedAt", &Self::startedAt), Coding::field("endedAt", &Self::endedAt),
        Coding::field("mode", &Self::mode), Coding::field("status", &Self::status),
        Coding::field("symbols", &Self::symbols), Coding::field("timeframe", &Self::timeframe),
        Coding::field("presetIDs", &Self::presetIDs),
        Coding::field("presetConfigOverrides", &Self::presetConfigOverrides),
        Coding::field("execution", &Self::execution), Coding::field("risk", &Self::risk),
        Coding::field("replayRequest", &Self::replayRequest), Coding::field("configHash", &Self::configHash),
        Coding::field("dataWindowStart", &Self::dataWindowStart),
        Coding::field("dataWindowEnd", &Self::dataWindowEnd), Coding::field("maxTrades", &Self::maxTrades));
};

} // namespace LiveSimKit
