// A small finished historical run for the run-history tests: two presets,
// one option trade reached through its signal, order and fill, one stock
// trade of the second preset, one trade of a preset the run does not list
// (closed without a closing time), snapshots around them and each preset's
// metrics. Times are fixed UTC instants.
#pragma once

#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimKit/engine/SimEvent.h"
#include "LiveSimStudioKit/HistoricalRunContext.h"
#include "platform/Coding/Iso8601.h"

#include <string>
#include <vector>

namespace RunHistoryFixtures {

std::string goldenFolder();

inline Clock::Instant utc(const char* text) {
    return Coding::parseIso8601(text, Coding::FractionalSeconds::allowed).value();
}

inline SignalKit::Uuid id(const char* text) {
    return SignalKit::Uuid::parse(text).value();
}

inline const SignalKit::Uuid presetA = id("0A000000-0000-4000-8000-00000000000A");
inline const SignalKit::Uuid presetB = id("0B000000-0000-4000-8000-00000000000B");
inline const SignalKit::Uuid unlistedPreset = id("1A2B3C4D-0000-4000-8000-000000000001");
inline const SignalKit::Uuid sessionID = id("5E551010-0000-4000-8000-000000000001");

struct SampleRun {
    LiveSimStudioKit::HistoricalRunContext context;
    LiveSimKit::LiveSimSession session;
    std::vector<LiveSimKit::SimEvent> events;
    std::vector<SignalKit::Candle> candles;
};

SampleRun sampleRun();

} // namespace RunHistoryFixtures
