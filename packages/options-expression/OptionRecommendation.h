// The values of one option pick: the side, the optional narrowing constraints,
// a contract that passed the filters, its weighted score breakdown, and the
// recommendation (best contract, up to three alternates, rationale, breakdown
// and the configuration used).
//
// OptionPickerConstraints is the only one with a JSON form: keys equal to the
// field names, "maxBidAskSpreadPct" optional (left out when absent), every
// other key required, "preferredStrategy" one of "singleLeg", "debitSpread".
#pragma once

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "signals/config/StrategyConfig.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace OptionsExpressionKit {

enum class PutCallSide { put, call };

constexpr auto codingEnumeration(PutCallSide) {
    return Coding::stringEnumeration<PutCallSide>("PutCallSide", {{PutCallSide::put, "put"}, {PutCallSide::call, "call"}});
}

// "Put" or "Call".
std::string_view displayName(PutCallSide side);

enum class OptionExpressionStrategy { singleLeg, debitSpread };

constexpr auto codingEnumeration(OptionExpressionStrategy) {
    return Coding::stringEnumeration<OptionExpressionStrategy>(
        "OptionExpressionStrategy",
        {{OptionExpressionStrategy::singleLeg, "singleLeg"}, {OptionExpressionStrategy::debitSpread, "debitSpread"}});
}

struct OptionPickerConstraints {
    // Grant the in-the-money bonus.
    bool preferITM = false;
    double deltaMin = 0;
    double deltaMax = 0;
    std::int32_t dteMin = 0;
    std::int32_t dteMax = 0;
    // Spread cap as a fraction of the mid; absent means the configuration's maxSpreadPct.
    std::optional<double> maxBidAskSpreadPct;
    // Carried for callers; the selection reads neither.
    bool allowSpreads = false;
    OptionExpressionStrategy preferredStrategy = OptionExpressionStrategy::singleLeg;

    bool operator==(const OptionPickerConstraints&) const = default;

    using Self = OptionPickerConstraints;
    static constexpr std::string_view codingTypeName = "OptionPickerConstraints";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("preferITM", &Self::preferITM), Coding::field("deltaMin", &Self::deltaMin),
        Coding::field("deltaMax", &Self::deltaMax), Coding::field("dteMin", &Self::dteMin),
        Coding::field("dteMax", &Self::dteMax), Coding::field("maxBidAskSpreadPct", &Self::maxBidAskSpreadPct),
        Coding::field("allowSpreads", &Self::allowSpreads),
        Coding::field("preferredStrategy", &Self::preferredStrategy));
};

struct OptionContractCandidate {
    std::string symbol;
    // The effective bid and ask the filters used.
    double bid = 0;
    double ask = 0;
    double mid = 0;
    // (ask - bid) / mid, a fraction.
    double spreadPct = 0;
    std::int64_t volume = 0;
    std::int64_t openInterest = 0;
    std::int32_t dte = 0;
    double strike = 0;
    // As streamed (negative for puts); 0 when not streamed.
    double delta = 0;

    // "SYM | strike 450.0 | DTE 1 | mid 1.15 | spread 8.7% | delta 0.52"
    std::string summary() const;

    // The "N/A" candidate with every number 0, for a pick without candidates.
    static OptionContractCandidate placeholder();

    bool operator==(const OptionContractCandidate&) const = default;
};

struct ScoreBreakdown {
    struct Component {
        std::string_view label;
        double value = 0;
        double weight = 0;
    };

    // Every component is already weighted; total is their sum.
    double liquidityScore = 0;
    double flowScore = 0;
    double deltaFitScore = 0;
    double dteFitScore = 0;
    double extremePenalty = 0;
    double itmBonus = 0;
    double total = 0;

    // Six display rows with fixed display weights (0.45, 0.15, 0.25, 0.1, 1, 1),
    // whatever the configuration's weights.
    std::array<Component, 6> components() const;

    bool operator==(const ScoreBreakdown&) const = default;
};

struct ScoredCandidate {
    OptionContractCandidate candidate;
    double score = 0;
    ScoreBreakdown breakdown;

    bool operator==(const ScoredCandidate&) const = default;
};

struct OptionRecommendation {
    OptionContractCandidate best;
    // At most three, in rank order.
    std::vector<OptionContractCandidate> alternates;
    std::string rationale;
    std::optional<ScoreBreakdown> scoreBreakdown;
    SignalKit::StrategyConfig configUsed;

    bool operator==(const OptionRecommendation&) const = default;
};

} // namespace OptionsExpressionKit
