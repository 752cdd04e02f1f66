// The studio's saved inputs: one compact JSON record, written whenever an
// input changes and read back once when the studio is made.
//
// The record has seventeen keys, and an eighteenth while a search's
// combination stands in for the selected preset, written in this order: "schemaVersion"
// (always 3), "modeRawValue", "replaySpeed", "historicalStartDate",
// "historicalEndDate", "startingCapital", "riskPerTrade", "minContracts",
// "maxContracts", "maxTrades" (left out without a limit), "selectedSymbol",
// "timeframeRawValue", "selectedPresetIDStrings" (upper-case UUID texts,
// sorted), "selectedPresetNames" (in display order), "selectedRecordedSessionID"
// (left out without one), "tierBOptimizationDepthRawValue" and
// "enablePathClearanceStagePatch", then "appliedConfiguration" ({"presetIDString",
// "presetName", "settings", "config"}; left out without one). Dates are ISO 8601 in UTC with whole
// seconds ("2026-03-02T14:30:00Z").
//
// Reading: a missing or null key takes the studio's first value (version 1,
// "forward", speed 1, both dates the moment of reading, 100000, 0.5, 1, 10, no
// limit, "SPY", "m1", no presets, "standard", off); a key of the wrong type or
// a date in another form makes the whole record unreadable; unknown keys are
// ignored.
//
// Restoring applies a record of version 3 or lower to the inputs, clamped: speed
// 0…100, capital 10000…500000, risk 0.1…10 %, minimum contracts 1…50, maximum
// contracts from the minimum to 100, a trade limit below 1 as none, the symbol
// trimmed and upper-cased ("SPY" when empty), an end before the start moved
// to the start, and unknown mode, timeframe or depth texts leaving the input
// as it was. Presets come back by id, else by name (letter case ignored),
// else the first preset is selected when nothing is.
#pragma once

#include "LiveSimKit/engine/StrategyPreset.h"
#include "signals/config/StrategyConfig.h"
#include "LiveSimStudioKit/StudioInputs.h"
#include "platform/Coding/Field.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace LiveSimStudioKit {

// A search's combination taken over for a preset (AppliedConfiguration),
// kept with the inputs so a relaunch runs what the studio ran before. The
// preset is named by id and by name, since a relaunch may give the built-in
// presets new ids.
struct PersistedAppliedConfiguration {
    std::string presetIDString;
    std::string presetName;
    std::string settings;
    SignalKit::StrategyConfig config;

    bool operator==(const PersistedAppliedConfiguration&) const = default;

    using Self = PersistedAppliedConfiguration;
    static constexpr std::string_view codingTypeName = "PersistedAppliedConfiguration";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("presetIDString", &Self::presetIDString),
                       Coding::field("presetName", &Self::presetName), Coding::field("settings", &Self::settings),
                       Coding::field("config", &Self::config));
};

struct PersistedPreferences {
    static constexpr std::int64_t currentSchemaVersion = 3;

    std::int64_t schemaVersion = 1;
    std::string modeRawValue = "forward";
    double replaySpeed = 1.0;
    // Missing dates read as the moment of restoring.
    std::optional<Clock::Instant> historicalStartDate;
    std::optional<Clock::Instant> historicalEndDate;
    double startingCapital = 100000;
    double riskPerTrade = 0.5;
    std::int64_t minContracts = 1;
    std::int64_t maxContracts = 10;
    std::optional<std::int64_t> maxTrades;
    std::string selectedSymbol = "SPY";
    std::string timeframeRawValue = "m1";
    std::vector<std::string> selectedPresetIDStrings;
    std::vector<std::string> selectedPresetNames;
    std::optional<std::string> selectedRecordedSessionID;
    std::string tierBOptimizationDepthRawValue = "standard";
    bool enablePathClearanceStagePatch = false;
    std::optional<PersistedAppliedConfiguration> appliedConfiguration;

    // The record of the current inputs.
    static PersistedPreferences from(const StudioInputs& inputs, const std::vector<LiveSimKit::StrategyPreset>& presets);

    static tl::expected<PersistedPreferences, std::string> decode(std::string_view bytes);
    tl::expected<std::string, std::string> encode() const;

    // The inputs after applying this record to `current` at `now`; none
    // (nothing to apply) for version 4 or later.
    std::optional<StudioInputs> restore(const StudioInputs& current,
                                        const std::vector<LiveSimKit::StrategyPreset>& presets,
                                        Clock::Instant now) const;

    bool operator==(const PersistedPreferences&) const = default;

    using Self = PersistedPreferences;
    static constexpr std::string_view codingTypeName = "PersistedPreferences";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("schemaVersion", &Self::schemaVersion), Coding::defaulted("modeRawValue", &Self::modeRawValue),
        Coding::defaulted("replaySpeed", &Self::replaySpeed),
        Coding::field("historicalStartDate", &Self::historicalStartDate),
        Coding::field("historicalEndDate", &Self::historicalEndDate),
        Coding::defaulted("startingCapital", &Self::startingCapital),
        Coding::defaulted("riskPerTrade", &Self::riskPerTrade), Coding::defaulted("minContracts", &Self::minContracts),
        Coding::defaulted("maxContracts", &Self::maxContracts), Coding::field("maxTrades", &Self::maxTrades),
        Coding::defaulted("selectedSymbol", &Self::selectedSymbol),
        Coding::defaulted("timeframeRawValue", &Self::timeframeRawValue),
        Coding::defaulted("selectedPresetIDStrings", &Self::selectedPresetIDStrings),
        Coding::defaulted("selectedPresetNames", &Self::selectedPresetNames),
        Coding::field("selectedRecordedSessionID", &Self::selectedRecordedSessionID),
        Coding::defaulted("tierBOptimizationDepthRawValue", &Self::tierBOptimizationDepthRawValue),
        Coding::defaulted("enablePathClearanceStagePatch", &Self::enablePathClearanceStagePatch),
        Coding::field("appliedConfiguration", &Self::appliedConfiguration));
};

} // namespace LiveSimStudioKit
