// The statistics of one run of one preset over one experiment window.
// Counts are integers; money is in the simulated account's currency.
// grossLoss, avgLoss and largestLoss are positive amounts; maxDrawdown is the
// largest fall of the run's equity curve as a fraction of its peak (a
// positive number). A run without losses has an infinite profit factor.
//
// JSON: every key required. A float that is not finite is written as the
// string "Infinity", "-Infinity" or "NaN" and read back as that value, so a
// leaderboard holding such a run still stores.
#pragma once

#include "LiveSimKit/engine/ExperimentScoringRule.h"
#include "platform/Clock/Instant.h"
#include "signals/signal/Uuid.h"

#include <cstdint>
#include <string>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace LiveSimKit {

struct RunResult {
    SignalKit::Uuid id;
    SignalKit::Uuid presetID;
    SignalKit::Uuid windowID;
    std::string windowName;
    Clock::Instant startDate{};
    Clock::Instant endDate{};
    std::string configHash;
    std::int64_t totalTrades = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    double winRate = 0;
    double totalPnL = 0;
    double grossProfit = 0;
    double grossLoss = 0;
    double profitFactor = 0;
    double maxDrawdown = 0;
    double sharpeRatio = 0;
    double avgWin = 0;
    double avgLoss = 0;
    double largestWin = 0;
    double largestLoss = 0;

    // The run's score under a rule; maxDrawdown is negated.
    double score(ExperimentScoringRule rule) const;

    bool operator==(const RunResult&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, RunResult& out);
    friend bool codingEncode(Coding::Encoder& encoder, const RunResult& value);
};

} // namespace LiveSimKit
