// The onboarding in a window of its own: a borderless, title-less window
// ("OnBoarding", identifier "pelox-onboarding") holding the onboarding card,
// sized by the card and moved by a drag anywhere on it. The card's skip and
// completion run the host's onSkip and onComplete; closing the window is up to
// the host (close()). Each opening builds a fresh card on its first page, and
// the window is not reopened at the next launch.
//
// Main thread.
#pragma once

#include "PeloxAuth/OnboardingConfiguration.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace PeloxAuthOnboarding {

class MacOnboardingWindowScene : public QObject {
    Q_OBJECT
public:
    static QString identifier() { return QStringLiteral("pelox-onboarding"); }

    MacOnboardingWindowScene(PeloxAuth::OnboardingConfiguration config, std::function<void()> onSkip,
                             std::function<void()> onComplete, QObject* parent = nullptr);
    ~MacOnboardingWindowScene() override;

    // Opens the window with `id`, or raises the one already open; null for
    // any other identifier.
    QWidget* openWindow(const QString& id);
    // The open window, else null.
    QWidget* window() const { return m_window; }
    void close();

private:
    PeloxAuth::OnboardingConfiguration m_config;
    std::function<void()> m_onSkip;
    std::function<void()> m_onComplete;
    QPointer<QWidget> m_window;
};

} // namespace PeloxAuthOnboarding
