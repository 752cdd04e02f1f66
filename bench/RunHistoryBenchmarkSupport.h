// What the run history benchmark's files share: the 20-day one-minute
// historical run whose export is measured (built once, in
// RunHistoryBenchmarkRun.cpp) and the time of its first bar. The export and
// the imported chart's marks are measured in files of their own.
#pragma once

#include "LiveSimKit/engine/SimEvent.h"
#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimStudioKit/HistoricalRunContext.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace RunHistoryBench {

inline const Clock::Instant firstBar = Clock::Instant{} + std::chrono::hours(24 * 20454) + std::chrono::hours(14) +
                                       std::chrono::minutes(30);

SignalKit::Uuid uuid(std::uint64_t n);

struct Run {
    LiveSimStudioKit::HistoricalRunContext context;
    LiveSimKit::LiveSimSession session;
    std::vector<LiveSimKit::SimEvent> events;
};

// 20 sessions of 390 one-minute bars; a trade opens every 15 bars and closes
// 10 bars later.
const Run& twentyDayRun();

} // namespace RunHistoryBench
