// What the replay benchmark's files share: the month's bar count, the
// figures each replay run leaves for the summary, and the events of one
// replay without recording (for the hand-off). The replays
// (LiveSimReplayBenchmarkRun.cpp) and the hand-off
// (LiveSimReplayBenchmarkHandOff.cpp) are measured in files of their own,
// and the synthetic month is made in one more.
#pragma once

#include "LiveSimKit/engine/SimEvent.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace LiveSimKit {
class MarketDataSource;
}

namespace LiveSimReplayBench {

struct ReplayFigures {
    std::size_t events = 0;
    std::size_t positionsOpened = 0;
    std::size_t loopTurns = 0;
    // CPU seconds of every replay: of the replay's thread, and of the process.
    std::vector<double> threadCpu;
    std::vector<double> processCpu;
};

// The figures of the replays with recording (true) and without (false).
std::map<bool, ReplayFigures>& figures();

// The month every replay runs over (21 sessions of one-minute bars): its
// bar count, its first and last bar's times, and a fresh historical source
// over it for one replay. Made in LiveSimReplayBenchmarkMarket.cpp.
std::size_t monthBars();
Clock::Instant monthFirst();
Clock::Instant monthLast();
std::shared_ptr<LiveSimKit::MarketDataSource> monthSource();

// Every event of one replay of the month without recording, in order.
std::vector<LiveSimKit::SimEvent> replayEvents();

} // namespace LiveSimReplayBench
