// Which runs a new comparison offers. Two runs compare when they are of the
// same kind and their summaries share at least one numeric metric (two
// back-tests, say); a candle fetch beside a back-test has nothing to set
// against each other. The Baseline picker offers the runs that have a
// partner, the Candidate picker the baseline's partners, and the form starts
// on the newest such pair: the older run as the baseline, the newer as the
// candidate, as a comparison's record and inspector name them.
#pragma once

#include "platform/ObjectStore/Uuid.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace AlgorithmStudioKit {

struct ComparableRun {
    ObjectStore::Uuid id;
    // The run's kind as stored ("backtest", "fetch-candles", …).
    std::string kind;
    // The names of the summary's numeric metrics; empty without a summary.
    std::set<std::string> metricNames;
};

bool canCompare(const ComparableRun& a, const ComparableRun& b);

// Positions in `runs` (newest first, as listed) of the runs with at least one
// partner, in list order.
std::vector<std::size_t> comparableRuns(const std::vector<ComparableRun>& runs);

// Positions of the runs that compare with `runs[index]`, in list order.
std::vector<std::size_t> comparisonPartners(const std::vector<ComparableRun>& runs, std::size_t index);

struct ComparisonPair {
    std::size_t baseline = 0;
    std::size_t candidate = 0;
    bool operator==(const ComparisonPair&) const = default;
};

// The newest run with a partner as the candidate and its newest partner,
// which is older, as the baseline; absent when no two runs compare.
std::optional<ComparisonPair> preselectedComparison(const std::vector<ComparableRun>& runs);

// What the form says when it has runs but no two of them compare.
inline constexpr const char* noComparableRunsText =
    "No two runs can be compared yet. A comparison needs two runs of the same kind that recorded the same metrics, "
    "such as two back-tests.";

} // namespace AlgorithmStudioKit
