/*
 * Builds each answer from canCompare: comparisonPartners applies it to one run against the list,
 * and the other two functions look for runs whose partner list is not empty. Results are positions
 * in the vector passed in, so they hold only while that list is unchanged. Nothing is sorted here;
 * "newest" rests on the caller's order.
 */
#include "AlgorithmStudioKit/ComparisonChoices.h"

#include <algorithm>

namespace AlgorithmStudioKit {

bool canCompare(const ComparableRun& a, const ComparableRun& b) {
    if (a.id == b.id || a.kind != b.kind) {
        return false;
    }
    // With no metric names on either side nothing matches, so a run without a summary has no
    // partners.
    return std::any_of(a.metricNames.begin(), a.metricNames.end(),
                       [&](const std::string& name) { return b.metricNames.contains(name); });
}

std::vector<std::size_t> comparisonPartners(const std::vector<ComparableRun>& runs, std::size_t index) {
    std::vector<std::size_t> partners;
    if (index >= runs.size()) {
        return partners;
    }
    for (std::size_t other = 0; other < runs.size(); ++other) {
        if (other != index && canCompare(runs[index], runs[other])) {
            partners.push_back(other);
        }
    }
    return partners;
}

std::vector<std::size_t> comparableRuns(const std::vector<ComparableRun>& runs) {
    std::vector<std::size_t> comparable;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        if (!comparisonPartners(runs, index).empty()) {
            comparable.push_back(index);
        }
    }
    return comparable;
}

std::optional<ComparisonPair> preselectedComparison(const std::vector<ComparableRun>& runs) {
    for (std::size_t index = 0; index < runs.size(); ++index) {
        // The first run with a partner is newer than all of its partners.
        if (const auto partners = comparisonPartners(runs, index); !partners.empty()) {
            // With a fetch at 0 and comparable back-tests at 1 and 3, the result is baseline 3,
            // candidate 1. A partner before index would have ended the loop earlier, since
            // canCompare is symmetric.
            return ComparisonPair{partners.front(), index};
        }
    }
    return std::nullopt;
}

} // namespace AlgorithmStudioKit
