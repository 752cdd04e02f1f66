// What the paged onboarding card shows and does, apart from drawing: the page
// on show, the labels and symbols of its buttons, the page dots, and what each
// button press leads to. The card draws from it and runs the action a press
// returns.
//
// Rules it keeps:
// - activeIndex stays within the pages: it starts at 0 and every move is
//   clamped. It moves only through Continue (forward) and the left button
//   (back).
// - Continue on the last page completes and leaves the page as it is; the left
//   button on the first page skips; the right button skips on every page.
// - A configuration without pages is finished from the start: the card shows
//   its finished state, Continue completes and both round buttons skip.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxAuth/OnboardingConfiguration.h"

#include <QString>

#include <optional>
#include <utility>

namespace PeloxAuthOnboarding {

class OnboardingPager {
public:
    enum class Action { advanced, wentBack, completed, skipped };

    explicit OnboardingPager(PeloxAuth::OnboardingConfiguration config);

    const PeloxAuth::OnboardingConfiguration& config() const { return m_config; }
    int pageCount() const { return static_cast<int>(m_config.pages.size()); }
    bool isEmpty() const { return m_config.pages.isEmpty(); }
    int activeIndex() const { return m_activeIndex; }
    bool isLastPage() const { return isEmpty() || m_activeIndex == pageCount() - 1; }
    // The page on show; nothing without pages.
    std::optional<PeloxAuth::OnboardingPage> activePage() const;

    // The final button text on the last page (or without pages; "Continue" when
    // that text is empty), "Continue" before it.
    QString continueTitle() const;
    // "xmark" on the first page (and without pages), "chevron.left" after it.
    QString leftSymbol() const;
    static QString rightSymbol();

    // The width of the dot of `index`: 25 points for the active page, else 6.
    double dotWidth(int index) const;
    // Its opacity: 1 for the active page, else 0.4.
    double dotOpacity(int index) const;

    Action pressContinue();
    Action pressLeft();
    Action pressRight();

private:
    PeloxAuth::OnboardingConfiguration m_config;
    int m_activeIndex = 0;
};

// The two colours of the gradient drawn for a page without a picture, chosen
// by the truncated remainder of the page id divided by 3 (negative for
// negative ids): 0 primary then secondary, 1 secondary then accent, any other
// accent then primary.
std::pair<PeloxComponents::ColorRole, PeloxComponents::ColorRole> gradientPageColors(qint64 index);

} // namespace PeloxAuthOnboarding
