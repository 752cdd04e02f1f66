/*
 * Shows the onboarding card in a window that deletes itself on close, tracked through a QPointer
 * so that the deletion clears the reference and the next opening builds a new card. The card's
 * callbacks capture the scene and forward to the host's functions, so a press by itself leaves the
 * window open. It goes away through close(), which the destructor also calls.
 */
#include "PeloxAuthOnboarding/MacOnboardingWindowScene.h"

#include "PeloxAuthOnboarding/MacOnboardingView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace PeloxAuthOnboarding {

// Takes skip before completion, the reverse of the card's order; both share one type, so swapped
// arguments would still compile.
MacOnboardingWindowScene::MacOnboardingWindowScene(PeloxAuth::OnboardingConfiguration config,
                                                   std::function<void()> onSkip, std::function<void()> onComplete,
                                                   QObject* parent)
    : QObject(parent), m_config(std::move(config)), m_onSkip(std::move(onSkip)),
      m_onComplete(std::move(onComplete)) {}

MacOnboardingWindowScene::~MacOnboardingWindowScene() {
    close();
}

QWidget* MacOnboardingWindowScene::openWindow(const QString& id) {
    if (id != identifier()) {
        return nullptr;
    }
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
        return m_window;
    }
    auto* window = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->setObjectName(identifier());
    window->setWindowTitle(tr("OnBoarding"));
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    // The configuration is copied here, not moved, so a later opening still has its pages.
    auto* card = new MacOnboardingView(
        m_config,
        [this] {
            // Calling an empty std::function throws, so an absent host action is passed over.
            if (m_onComplete) {
                m_onComplete();
            }
        },
        [this] {
            if (m_onSkip) {
                m_onSkip();
            }
        },
        window);
    column->addWidget(card);
    window->resize(card->sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
    m_window = window;
    window->show();
    card->setFocus();
    return window;
}

void MacOnboardingWindowScene::close() {
    if (m_window) {
        m_window->close();
    }
}

} // namespace PeloxAuthOnboarding

#include "moc_MacOnboardingWindowScene.cpp"
