/*
 * Tallies a list of entries in one pass and words three such numbers as one line of text.
 */
#include "ExperimentLogKit/ExperimentLogSummary.h"

namespace ExperimentLogKit {

EntryCounts entryCounts(std::span<const ExperimentLogEntry> entries) {
    EntryCounts counts;
    for (const auto& entry : entries) {
        // Any verdict other than idea counts as tested, so ideas and tested add up to the number
        // of entries; needingReview overlaps both.
        if (entry.verdict == ExperimentLogEntry::Verdict::idea) {
            ++counts.ideas;
        } else {
            ++counts.tested;
        }
        if (entry.reviewStatus == ExperimentLogEntry::ReviewStatus::needsReview) {
            ++counts.needingReview;
        }
    }
    return counts;
}

// Zero takes the plural, so 0, 1, 0 gives "0 ideas · 1 tested".
std::string summaryText(int ideas, int tested, int needingReview) {
    const std::string separator = " \u00B7 ";
    std::string text = std::to_string(ideas) + " idea" + (ideas == 1 ? "" : "s") + separator + std::to_string(tested) +
                       " tested";
    if (needingReview > 0) {
        // "needs" for one, "need" for several: the verb agrees with the count.
        text += separator + std::to_string(needingReview) + " need" + (needingReview == 1 ? "s" : "") + " review";
    }
    return text;
}

} // namespace ExperimentLogKit
