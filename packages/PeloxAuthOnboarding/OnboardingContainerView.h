// The entry view of the onboarding: the paged onboarding card with the host's
// one onComplete as both its completion and its skip, so skipping the
// onboarding counts as finishing it. The onboarding ends once: the first
// completion or skip is reported and later presses are not.
//
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"
#include "PeloxAuth/OnboardingConfiguration.h"

#include <QWidget>

#include <functional>

namespace PeloxAuthOnboarding {

class MacOnboardingView;

class OnboardingContainerView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    OnboardingContainerView(PeloxAuth::OnboardingConfiguration config, std::function<void()> onComplete,
                            QWidget* parent = nullptr);

    MacOnboardingView& card() const { return *m_card; }
    bool hasEnded() const { return m_ended; }

private:
    void end();

    std::function<void()> m_onComplete;
    bool m_ended = false;
    MacOnboardingView* m_card;
};

} // namespace PeloxAuthOnboarding
