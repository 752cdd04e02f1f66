#include "LiveSimStudioKit/StudioPreferences.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <algorithm>
#include <cctype>

namespace LiveSimStudioKit {

namespace {

std::optional<LiveSimKit::LiveSimMode> modeFromString(std::string_view text) {
    using LiveSimKit::LiveSimMode;
    for (const auto& [mode, name] : {std::pair{LiveSimMode::forward, "forward"}, {LiveSimMode::replay, "replay"},
                                     {LiveSimMode::historical, "historical"}, {LiveSimMode::recorded, "recorded"}}) {
        if (text == name) {
            return mode;
        }
    }
    return std::nullopt;
}

std::string_view modeText(LiveSimKit::LiveSimMode mode) {
    switch (mode) {
    case LiveSimKit::LiveSimMode::forward:
        return "forward";
    case LiveSimKit::LiveSimMode::replay:
        return "replay";
    case LiveSimKit::LiveSimMode::historical:
        return "historical";
    case LiveSimKit::LiveSimMode::recorded:
        return "recorded";
    }
    return "forward";
}

std::optional<SignalKit::Timeframe> timeframeFromString(std::string_view text) {
    using SignalKit::Timeframe;
    for (const auto& [timeframe, name] : {std::pair{Timeframe::m1, "m1"}, {Timeframe::m5, "m5"},
                                          {Timeframe::m15, "m15"}}) {
        if (text == name) {
            return timeframe;
        }
    }
    return std::nullopt;
}

std::string_view timeframeText(SignalKit::Timeframe timeframe) {
    switch (timeframe) {
    case SignalKit::Timeframe::m1:
        return "m1";
    case SignalKit::Timeframe::m5:
        return "m5";
    case SignalKit::Timeframe::m15:
        return "m15";
    }
    return "m1";
}

bool isBlank(unsigned char c) {
    return std::isspace(c) != 0;
}

std::string normalizedSymbol(const std::string& text) {
    auto begin = text.begin();
    auto end = text.end();
    while (begin != end && isBlank(static_cast<unsigned char>(*begin))) {
        ++begin;
    }
    while (end != begin && isBlank(static_cast<unsigned char>(*(end - 1)))) {
        --end;
    }
    std::string symbol(begin, end);
    std::transform(symbol.begin(), symbol.end(), symbol.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return symbol.empty() ? "SPY" : symbol;
}

} // namespace

PersistedPreferences PersistedPreferences::from(const StudioInputs& inputs,
                                                const std::vector<LiveSimKit::StrategyPreset>& presets) {
    PersistedPreferences record;
    record.schemaVersion = currentSchemaVersion;
    record.modeRawValue = modeText(inputs.mode);
    record.replaySpeed = inputs.replaySpeed;
    record.historicalStartDate = inputs.historicalStartDate;
    record.historicalEndDate = inputs.historicalEndDate;
    record.startingCapital = inputs.startingCapital;
    record.riskPerTrade = inputs.riskPerTrade;
    record.minContracts = inputs.minContracts;
    record.maxContracts = inputs.maxContracts;
    record.maxTrades = inputs.maxTrades;
    record.selectedSymbol = inputs.selectedSymbol;
    record.timeframeRawValue = timeframeText(inputs.timeframe);
    for (const auto& id : inputs.selectedPresetIDs) {
        record.selectedPresetIDStrings.push_back(id.toString());
    }
    std::sort(record.selectedPresetIDStrings.begin(), record.selectedPresetIDStrings.end());
    for (const auto& preset : presets) {
        if (std::find(inputs.selectedPresetIDs.begin(), inputs.selectedPresetIDs.end(), preset.id) !=
            inputs.selectedPresetIDs.end()) {
            record.selectedPresetNames.push_back(preset.name);
        }
    }
    if (inputs.selectedRecordedSessionID) {
        record.selectedRecordedSessionID = inputs.selectedRecordedSessionID->toString();
    }
    record.tierBOptimizationDepthRawValue = toString(inputs.tierBOptimizationDepth);
    record.enablePathClearanceStagePatch = inputs.enablePathClearanceStagePatch;
    return record;
}

tl::expected<PersistedPreferences, std::string> PersistedPreferences::decode(std::string_view bytes) {
    Coding::DecoderOptions options;
    options.dateStrategy = Coding::DateDecodingStrategy::iso8601();
    auto record = Coding::decode<PersistedPreferences>(bytes, options);
    if (!record) {
        return tl::unexpected(record.error().message());
    }
    return std::move(*record);
}

tl::expected<std::string, std::string> PersistedPreferences::encode() const {
    Coding::EncoderOptions options;
    options.dateStrategy = Coding::DateEncodingStrategy::iso8601();
    Coding::WriteOptions write;
    write.escapeSlashes = false;
    auto text = Coding::encode(*this, options, write);
    if (!text) {
        return tl::unexpected(text.error().debugDescription);
    }
    return std::move(*text);
}

std::optional<StudioInputs> PersistedPreferences::restore(const StudioInputs& current,
                                                          const std::vector<LiveSimKit::StrategyPreset>& presets,
                                                          Clock::Instant now) const {
    if (schemaVersion > currentSchemaVersion) {
        return std::nullopt;
    }
    StudioInputs inputs = current;
    if (const auto mode = modeFromString(modeRawValue)) {
        inputs.mode = *mode;
    }
    inputs.replaySpeed = replaySpeed <= 0 ? 0 : std::min(replaySpeed, 100.0);
    const Clock::Instant start = historicalStartDate.value_or(now);
    const Clock::Instant end = historicalEndDate.value_or(now);
    inputs.historicalStartDate = start;
    inputs.historicalEndDate = start >= end ? start : end;
    inputs.selectedSymbol = normalizedSymbol(selectedSymbol);
    if (const auto timeframe = timeframeFromString(timeframeRawValue)) {
        inputs.timeframe = *timeframe;
    }
    inputs.startingCapital = std::clamp(startingCapital, 10000.0, 500000.0);
    inputs.riskPerTrade = std::clamp(riskPerTrade, 0.1, 10.0);
    inputs.minContracts = std::clamp<std::int64_t>(minContracts, 1, 50);
    inputs.maxContracts = std::min<std::int64_t>(std::max(maxContracts, inputs.minContracts), 100);
    inputs.maxTrades = maxTrades && *maxTrades >= 1 ? maxTrades : std::nullopt;
    if (const auto depth = tierBOptimizationDepthFromString(tierBOptimizationDepthRawValue)) {
        inputs.tierBOptimizationDepth = *depth;
    }
    inputs.enablePathClearanceStagePatch = enablePathClearanceStagePatch;
    inputs.selectedRecordedSessionID.reset();
    if (selectedRecordedSessionID) {
        inputs.selectedRecordedSessionID = OptionsDataKit::Uuid::fromString(*selectedRecordedSessionID);
    }

    std::vector<SignalKit::Uuid> stored;
    for (const auto& text : selectedPresetIDStrings) {
        if (const auto id = SignalKit::Uuid::parse(text)) {
            stored.push_back(*id);
        }
    }
    auto byID = inDisplayOrder(stored, presets);
    if (!byID.empty()) {
        inputs.selectedPresetIDs = std::move(byID);
    } else if (auto byName = presetIDsMatchingNames(selectedPresetNames, presets); !byName.empty()) {
        inputs.selectedPresetIDs = inDisplayOrder(byName, presets);
    } else if (inputs.selectedPresetIDs.empty() && !presets.empty()) {
        inputs.selectedPresetIDs = {presets.front().id};
    }
    return inputs;
}

} // namespace LiveSimStudioKit
