// The plain-text summary of a path-clearance A/B result that the summary
// section copies to the pasteboard, and the small texts it shares with the
// section: the win-rate delta, the rounded win rate and the profit factor.
// Deltas are always treatment minus baseline. Dates come in already written
// (the caller formats them for the user's locale and for New York).
#pragma once

#include "LiveSimStudioKit/PathClearanceABResult.h"

#include <string>
#include <vector>

namespace LiveSimStudioKit {

// "+2.5%", "+0.0%", "-3.0%" for a delta in percentage points.
std::string formatWinRateDelta(double points);
// The win rate (a fraction) in whole per cent, halves away from zero: "13%".
std::string roundedWinRateText(double winRate);
// "∞" when infinite, else two decimals.
std::string profitFactorText(double profitFactor);
// "+3", "0", "-2".
std::string tradesDeltaText(std::int64_t delta);
// True when neither side placed a mean-reversion order, so the comparison
// can't show the stage's effect.
bool hasNoMeasurableImpact(const PathClearanceABResult& result);

// The ten lines of one side.
std::vector<std::string> variantSummaryLines(const PathClearanceABVariantResult& variant);
// The whole summary, lines joined by a line feed, none after the last.
std::string abSummaryText(const PathClearanceABResult& result, const std::string& executedText,
                          const std::string& rangeText);

} // namespace LiveSimStudioKit
