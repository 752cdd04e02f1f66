// What the parameter optimizer reports: the outcome of one combination's
// run, progress after each run, and a summary for callers that keep one.
//
// OptimizationResult: counts and win rate from the run's last metrics; total
// P&L the change of equity, after costs as the account keeps it, with the
// P&L before commissions (grossPnL) and the commissions (costs) beside it;
// profit factor over the closed positions' P&L after their commissions
// (infinite with only winners, 0 with none closed), maxDrawdown the largest
// fall of the equity curve as a fraction of its peak, an annualised Sharpe
// ratio of the curve's step returns, and the change of equity in per cent.
// Equal when all thirteen fields are equal. JSON: the thirteen keys, all
// required but grossPnL and costs (0 when missing, as results saved before
// they were kept read); non-finite metrics follow the stored-double rule of
// RunResult.h.
//
// OptimizationProgress costs the same whatever the number of results so far:
// it shares the optimizer's append-only result log and names how many of its
// entries it covers, instead of copying them.
#pragma once

#include "LiveSimKit/engine/ExperimentScoringRule.h"
#include "LiveSimKit/engine/ParameterCombination.h"
#include "platform/Clock/Instant.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace LiveSimKit {

struct OptimizationResult {
    SignalKit::Uuid id;
    ParameterCombination combination;
    std::int64_t totalTrades = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    double winRate = 0;
    double totalPnL = 0;
    double profitFactor = 0;
    double maxDrawdown = 0;
    double sharpeRatio = 0;
    double returnPercent = 0;
    double grossPnL = 0;
    double costs = 0;

    // The score under a rule; maxDrawdown is negated.
    double score(ExperimentScoringRule rule) const;

    bool operator==(const OptimizationResult&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, OptimizationResult& out);
    friend bool codingEncode(Coding::Encoder& encoder, const OptimizationResult& value);
};

// The results of one optimization in run order. Only appended to; entries
// never move, so a reader may hold references while the log grows. Safe to
// read from another thread than the one appending.
class OptimizationResultLog {
public:
    void append(OptimizationResult result);
    std::size_t size() const;
    // The entry at `index`; it must be below size().
    OptimizationResult at(std::size_t index) const;
    // A copy of the first `count` entries.
    std::vector<OptimizationResult> prefix(std::size_t count) const;

private:
    mutable std::mutex mutex_;
    std::deque<OptimizationResult> results_;
};

struct OptimizationProgress {
    // Runs finished so far (1 after the first).
    std::int64_t currentCombination = 0;
    // Combinations the generator produced, after its filter.
    std::int64_t totalCombinations = 0;
    ParameterCombination currentParams;
    std::optional<OptimizationResult> bestResult;
    // The optimizer's log; this progress covers its first currentCombination
    // entries.
    std::shared_ptr<const OptimizationResultLog> resultLog;

    // Every result so far, in run order (a copy made on request).
    std::vector<OptimizationResult> allResults() const;
    // currentCombination ÷ totalCombinations × 100, cut toward zero; 0 when
    // nothing is planned.
    std::int64_t percentComplete() const;
};

struct OptimizationSummary {
    SignalKit::Uuid id;
    std::string symbol;
    std::string timeframe;
    Clock::Instant startDate{};
    Clock::Instant endDate{};
    ExperimentScoringRule scoringRule = ExperimentScoringRule::profitFactor;
    std::int64_t totalCombinations = 0;
    Clock::Instant completedAt{};
    std::vector<OptimizationResult> results;

    // The highest score, the earliest of equal scores; absent without results.
    std::optional<OptimizationResult> bestResult() const;
    // The `count` best, highest first, equal scores in run order; a negative
    // count gives none.
    std::vector<OptimizationResult> topResults(std::int64_t count) const;

    bool operator==(const OptimizationSummary&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, OptimizationSummary& out);
    friend bool codingEncode(Coding::Encoder& encoder, const OptimizationSummary& value);
};

} // namespace LiveSimKit
