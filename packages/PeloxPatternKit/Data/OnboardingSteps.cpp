/*
 * Computes page moves as new values, so the caller has to store the result for the flow to move.
 */
#include "PeloxPatternKit/Data/OnboardingSteps.h"

#include <algorithm>

namespace PeloxPatternKit {

std::string OnboardingSteps::advanceTitle(const std::string& finishTitle) const {
    return isLastPage() ? finishTitle : std::string("Continue");
}

std::string OnboardingSteps::stepLabel() const {
    return "Step " + std::to_string(index + 1) + " of " + std::to_string(pageCount);
}

OnboardingSteps OnboardingSteps::back() const {
    return canGoBack() ? OnboardingSteps{index - 1, pageCount} : *this;
}

OnboardingSteps::Advance OnboardingSteps::advance() const {
    if (!isLastPage()) {
        // From index 1 of 3 this gives index 2, not complete; the next call gives index 2,
        // complete.
        return {index + 1, false};
    }
    return {index, true};
}

OnboardingSteps OnboardingSteps::withPageCount(int newCount) const {
    // The floor of 0 keeps an empty list from giving -1. Index 4 with 3 pages left becomes 2.
    const int lastValid = std::max(0, newCount - 1);
    return {std::min(index, lastValid), newCount};
}

} // namespace PeloxPatternKit
