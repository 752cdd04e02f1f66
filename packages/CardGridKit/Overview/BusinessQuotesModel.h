#pragma once

// The business quotes card's record: how many quotes are open, their total
// value as the host formatted it, and a short footnote. The card shows both
// texts verbatim and never parses the value.

#include <cstdint>
#include <string>

namespace CardGridOverview {

struct BusinessQuotesData {
    std::int64_t openCount = 0;
    std::string formattedPipelineValue;
    std::string footnote;

    bool operator==(const BusinessQuotesData&) const = default;
    // 7 open quotes worth "$48,200", "Open pipeline".
    static const BusinessQuotesData& sample();
};

// "7 open": the same form for every count (no plural), the sign kept.
std::string businessQuotesCountText(std::int64_t openCount);

// How much the pipeline value shrinks to fit `available` points: not at all
// when it fits, else in proportion, but never below 0.7 (the rest is cut).
double businessQuotesValueScale(double textWidth, double available);

} // namespace CardGridOverview
