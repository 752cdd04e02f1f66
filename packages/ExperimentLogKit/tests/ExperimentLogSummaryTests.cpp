/*
 * Checks the one-line summary of the log and the counts that feed it, both on plain values without
 * files.
 */
#include "ExperimentLogKit/ExperimentLogSummary.h"

#include <gtest/gtest.h>

namespace ExperimentLogKit {
namespace {

TEST(ExperimentLogSummary, Text) {
    struct Case {
        int ideas, tested, review;
        std::string expected;
    };
    // Covers the wording rules: "1 idea" but "0 ideas", "1 needs" but "2 need", and no review part
    // at zero.
    for (const auto& [ideas, tested, review, expected] : std::vector<Case>{
             {3, 2, 1, "3 ideas · 2 tested · 1 needs review"},
             {1, 0, 0, "1 idea · 0 tested"},
             {4, 7, 2, "4 ideas · 7 tested · 2 need review"},
             {0, 0, 0, "0 ideas · 0 tested"},
         }) {
        EXPECT_EQ(summaryText(ideas, tested, review), expected);
    }
}

TEST(ExperimentLogSummary, CountsVerdictsAndReviewStatus) {
    std::vector<ExperimentLogEntry> entries(4);
    entries[0].verdict = ExperimentLogEntry::Verdict::idea;
    entries[1].verdict = ExperimentLogEntry::Verdict::failure;
    entries[1].reviewStatus = ExperimentLogEntry::ReviewStatus::needsReview;
    entries[2].verdict = ExperimentLogEntry::Verdict::inconclusive;
    entries[2].reviewStatus = ExperimentLogEntry::ReviewStatus::reviewed;
    entries[3].verdict = ExperimentLogEntry::Verdict::idea;
    entries[3].reviewStatus = ExperimentLogEntry::ReviewStatus::needsReview;
    // Entries 0 and 3 are ideas, 1 and 2 count as tested, 1 and 3 need review. Entry 3 falls under
    // two counts, so verdict and review status are counted independently.
    EXPECT_EQ(entryCounts(entries), (EntryCounts{2, 2, 2}));
}

} // namespace
} // namespace ExperimentLogKit
