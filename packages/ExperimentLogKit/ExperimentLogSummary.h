// The Experiment Log section's subtitle: how many ideas, how many tested
// entries and, when any, how many need review, e.g. "3 ideas · 2 tested · 1
// needs review".
#pragma once

#include "ExperimentLogKit/ExperimentLogEntry.h"

#include <span>
#include <string>

namespace ExperimentLogKit {

struct EntryCounts {
    int ideas = 0;
    int tested = 0;
    int needingReview = 0;
    bool operator==(const EntryCounts&) const = default;
};

EntryCounts entryCounts(std::span<const ExperimentLogEntry> entries);

std::string summaryText(int ideas, int tested, int needingReview);

} // namespace ExperimentLogKit
