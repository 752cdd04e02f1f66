// What an experiment runs: presets over date windows of historical data, one
// simulation per window and preset, ranked by one scoring rule. Plain values
// compared field by field.
//
// JSON: every key required (dates and UUIDs in the carrying encoder's form);
// the scoring rule and the timeframe are their raw strings.
#pragma once

#include "LiveSimKit/engine/ExperimentScoringRule.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/Field.h"
#include "signals/market/Timeframe.h"
#include "signals/signal/Uuid.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace LiveSimKit {

struct ExperimentWindow {
    SignalKit::Uuid id;
    std::string name;
    Clock::Instant start{};
    Clock::Instant end{};
    bool includePremarket = false;
    bool includeAfterHours = false;

    // end − start in seconds, negative when the end lies before the start.
    double duration() const { return std::chrono::duration<double>(end - start).count(); }

    bool operator==(const ExperimentWindow&) const = default;

    using Self = ExperimentWindow;
    static constexpr std::string_view codingTypeName = "ExperimentWindow";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &Self::id), Coding::field("name", &Self::name), Coding::field("start", &Self::start),
        Coding::field("end", &Self::end), Coding::field("includePremarket", &Self::includePremarket),
        Coding::field("includeAfterHours", &Self::includeAfterHours));
};

struct ExperimentPlan {
    SignalKit::Uuid id;
    std::string name;
    std::string description;
    std::vector<std::string> symbols;
    SignalKit::Timeframe timeframe = SignalKit::Timeframe::m1;
    std::vector<ExperimentWindow> windows;
    std::vector<SignalKit::Uuid> presetIDs;
    ExperimentScoringRule scoringRule = ExperimentScoringRule::profitFactor;
    Clock::Instant createdAt{};
    Clock::Instant updatedAt{};

    // Windows × preset ids, counting ids that name no stored preset.
    std::int64_t totalRuns() const {
        return static_cast<std::int64_t>(windows.size()) * static_cast<std::int64_t>(presetIDs.size());
    }

    bool operator==(const ExperimentPlan&) const = default;

    using Self = ExperimentPlan;
    static constexpr std::string_view codingTypeName = "ExperimentPlan";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &Self::id), Coding::field("name", &Self::name),
        Coding::field("description", &Self::description), Coding::field("symbols", &Self::symbols),
        Coding::field("timeframe", &Self::timeframe), Coding::field("windows", &Self::windows),
        Coding::field("presetIDs", &Self::presetIDs), Coding::field("scoringRule", &Self::scoringRule),
        Coding::field("createdAt", &Self::createdAt), Coding::field("updatedAt", &Self::updatedAt));
};

} // namespace LiveSimKit
