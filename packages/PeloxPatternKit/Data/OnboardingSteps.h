// The page rules of the onboarding flow: where the flow stands among its
// pages, what its buttons read and do, and how the position follows a change
// of the page list. The position is the flow's own; it starts at 0 and is not
// reported to the caller.
#pragma once

#include <string>

namespace PeloxPatternKit {

struct OnboardingSteps {
    int index = 0;
    int pageCount = 0;

    // The index names an existing page (false for an empty list).
    bool showsPage() const { return index >= 0 && index < pageCount; }
    bool canGoBack() const { return index != 0; }
    bool isLastPage() const { return index + 1 >= pageCount; }
    // "Continue" before the last page, the caller's finish title on it (and
    // with no pages at all).
    std::string advanceTitle(const std::string& finishTitle) const;
    // "Step 2 of 5".
    std::string stepLabel() const;

    // Back: one page earlier; nothing on the first page.
    OnboardingSteps back() const;
    // Advance: one page later, or, on the last page, the signal to complete
    // with the position unchanged.
    struct Advance {
        int index = 0;
        bool complete = false;
        bool operator==(const Advance&) const = default;
    };
    Advance advance() const;

    // After the page list changed to `newCount` pages: the position stays
    // while it is still in range and moves to the new last page otherwise;
    // an empty list gives 0.
    OnboardingSteps withPageCount(int newCount) const;

    bool operator==(const OnboardingSteps&) const = default;
};

} // namespace PeloxPatternKit
