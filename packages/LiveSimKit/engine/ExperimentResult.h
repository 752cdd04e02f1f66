// The state and outcome of one experiment: one leaderboard entry per preset,
// ranked by the mean score of its runs (larger first, a stable order so equal
// scores keep their places), and the count of runs done and planned.
// ExperimentProgress is what the runner hands out before each run and once at
// the end; it has no JSON form.
//
// JSON: every key required but "completedAt", which may be missing or null
// and is left out while the experiment runs. The aggregate score follows the
// stored-double rule of RunResult.h.
#pragma once

#include "LiveSimKit/engine/RunResult.h"

#include <optional>
#include <span>
#include <vector>

namespace LiveSimKit {

// The mean score of the runs under the rule; 0 for none. One infinite score
// makes the mean infinite.
double computeAggregateScore(std::span<const RunResult> runs, ExperimentScoringRule rule);

struct PresetLeaderboardEntry {
    SignalKit::Uuid id;
    SignalKit::Uuid presetID;
    std::string presetName;
    double aggregateScore = 0;
    std::vector<RunResult> runResults;

    std::int64_t totalTrades() const;
    // The mean win rate of the runs; 0 for none.
    double avgWinRate() const;
    double totalPnL() const;

    bool operator==(const PresetLeaderboardEntry&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, PresetLeaderboardEntry& out);
    friend bool codingEncode(Coding::Encoder& encoder, const PresetLeaderboardEntry& value);
};

struct ExperimentResult {
    SignalKit::Uuid id;
    SignalKit::Uuid planID;
    std::string planName;
    ExperimentScoringRule scoringRule = ExperimentScoringRule::profitFactor;
    Clock::Instant startedAt{};
    std::optional<Clock::Instant> completedAt;
    std::vector<PresetLeaderboardEntry> leaderboard;
    std::int64_t totalRunsCompleted = 0;
    std::int64_t totalRunsPlanned = 0;

    // completed ÷ planned; 0 when nothing is planned.
    double fractionComplete() const;
    bool isComplete() const { return totalRunsCompleted >= totalRunsPlanned; }
    // Larger aggregate score first; equal scores keep their order.
    void sortLeaderboard();

    bool operator==(const ExperimentResult&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, ExperimentResult& out);
    friend bool codingEncode(Coding::Encoder& encoder, const ExperimentResult& value);
};

struct ExperimentProgress {
    // The run about to start (1-based); in the last value, the runs finished.
    std::int64_t currentRun = 0;
    std::int64_t totalRuns = 0;
    std::string currentPresetName;
    std::string currentWindowName;
    ExperimentResult result;

    // currentRun ÷ totalRuns; 0 when no run is planned.
    double fractionComplete() const {
        return totalRuns <= 0 ? 0.0 : static_cast<double>(currentRun) / static_cast<double>(totalRuns);
    }
};

} // namespace LiveSimKit
