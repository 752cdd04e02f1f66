#include "options-expression/OptionRecommendation.h"

#include "platform/Coding/NumberText.h"
#include "signals/text/FixedText.h"

namespace OptionsExpressionKit {

using SignalKit::fixedText;

std::string_view displayName(PutCallSide side) {
    return side == PutCallSide::call ? "Call" : "Put";
}

std::string OptionContractCandidate::summary() const {
    std::string text = symbol;
    text += " | strike ";
    text += Coding::formatDouble(strike, {.wholeNumberSuffix = true}).value_or(fixedText(strike, 1));
    text += " | DTE ";
    text += std::to_string(dte);
    text += " | mid ";
    text += fixedText(mid, 2);
    text += " | spread ";
    text += fixedText(spreadPct * 100, 1);
    text += "% | delta ";
    text += fixedText(delta, 2);
    return text;
}

OptionContractCandidate OptionContractCandidate::placeholder() {
    OptionContractCandidate candidate;
    candidate.symbol = "N/A";
    return candidate;
}

std::array<ScoreBreakdown::Component, 6> ScoreBreakdown::components() const {
    return {Component{"Liquidity", liquidityScore, 0.45}, Component{"Flow", flowScore, 0.15},
            Component{"Delta Fit", deltaFitScore, 0.25},  Component{"DTE Fit", dteFitScore, 0.1},
            Component{"Extreme Penalty", extremePenalty, 1.0}, Component{"ITM Bonus", itmBonus, 1.0}};
}

} // namespace OptionsExpressionKit
