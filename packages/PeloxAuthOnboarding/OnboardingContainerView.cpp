/*
 * Hosts the card and routes both its completion and its skip into one function that reports to the
 * host a single time.
 */
#include "PeloxAuthOnboarding/OnboardingContainerView.h"

#include "PeloxAuthOnboarding/MacOnboardingView.h"

#include <QVBoxLayout>

namespace PeloxAuthOnboarding {

OnboardingContainerView::OnboardingContainerView(PeloxAuth::OnboardingConfiguration config,
                                                 std::function<void()> onComplete, QWidget* parent)
    : Themed<QWidget>(parent), m_onComplete(std::move(onComplete)),
      m_card(new MacOnboardingView(std::move(config), [this] { end(); }, [this] { end(); }, this)) {
    setObjectName(QStringLiteral("onboardingContainer"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_card);
    setFocusProxy(m_card);
}

void OnboardingContainerView::end() {
    if (m_ended) {
        return;
    }
    // Set before the callback runs, so a press arriving while the host is still inside onComplete
    // is not reported a second time.
    m_ended = true;
    if (m_onComplete) {
        m_onComplete();
    }
}

} // namespace PeloxAuthOnboarding

#include "moc_OnboardingContainerView.cpp"
