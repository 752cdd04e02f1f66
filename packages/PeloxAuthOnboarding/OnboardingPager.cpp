/*
 * Holds the page index and turns button presses into actions for the caller to run. The labels,
 * symbols and dots are computed from that index on each call, so they need no updating after a
 * move. With no pages the index stays 0 and the page counts as the last one.
 */
#include "PeloxAuthOnboarding/OnboardingPager.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QCoreApplication>

#include <algorithm>

namespace PeloxAuthOnboarding {

using PeloxComponents::ColorRole;
using namespace Symbols::Literals;

OnboardingPager::OnboardingPager(PeloxAuth::OnboardingConfiguration config) : m_config(std::move(config)) {}

std::optional<PeloxAuth::OnboardingPage> OnboardingPager::activePage() const {
    if (isEmpty()) {
        return std::nullopt;
    }
    return m_config.pages.at(m_activeIndex);
}

QString OnboardingPager::continueTitle() const {
    const QString continueText = QCoreApplication::translate("PeloxAuthOnboarding", "Continue");
    // Also false for an empty configuration, which therefore gets the final text.
    if (!isLastPage()) {
        return continueText;
    }
    return m_config.finalButtonText.isEmpty() ? continueText : m_config.finalButtonText;
}

QString OnboardingPager::leftSymbol() const {
    return QString::fromLatin1(m_activeIndex == 0 ? "xmark"_symbol : "chevron.left"_symbol);
}

QString OnboardingPager::rightSymbol() {
    return QString::fromLatin1("checkmark"_symbol);
}

double OnboardingPager::dotWidth(int index) const {
    return index == m_activeIndex ? 25.0 : 6.0;
}

double OnboardingPager::dotOpacity(int index) const {
    return index == m_activeIndex ? 1.0 : 0.4;
}

OnboardingPager::Action OnboardingPager::pressContinue() {
    if (isLastPage()) {
        return Action::completed;
    }
    m_activeIndex = std::min(m_activeIndex + 1, pageCount() - 1);
    return Action::advanced;
}

OnboardingPager::Action OnboardingPager::pressLeft() {
    if (m_activeIndex == 0) {
        return Action::skipped;
    }
    // The early return already rules out index 0; the clamp restates the lower bound.
    m_activeIndex = std::max(m_activeIndex - 1, 0);
    return Action::wentBack;
}

OnboardingPager::Action OnboardingPager::pressRight() {
    return Action::skipped;
}

std::pair<ColorRole, ColorRole> gradientPageColors(qint64 index) {
    // The remainder keeps the sign of the id: -3 gives 0 and takes the first pair, while -1 gives
    // -1 and -2 gives -2, which both fall to the default, as 2 does.
    switch (index % 3) {
    case 0:
        return {ColorRole::brandPrimary, ColorRole::brandSecondary};
    case 1:
        return {ColorRole::brandSecondary, ColorRole::brandAccent};
    default:
        return {ColorRole::brandAccent, ColorRole::brandPrimary};
    }
}

} // namespace PeloxAuthOnboarding
