/*
 * Holds one content widget in a box layout and swaps it when the session owner's or the monitor's
 * signals lead chooseAuthGateContent() to another kind of content. Those signals, the constructor
 * and the retry button all go through update(), which reads the flags anew, drives the banner and
 * calls build() only when the kind changes or m_built is false. The banner is a sibling of the
 * content outside the layout; placeBanner() derives its geometry and opacity from m_bannerProgress
 * and the gate's width.
 */
#include "PeloxAuthScreens/AuthGateView.h"

#include "PeloxAuth/ReachabilityMonitor.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthChrome/OfflineStatusBanner.h"
#include "PeloxAuthChrome/OfflineUnauthenticatedView.h"
#include "PeloxDesignSystem/MotionAware.h"

#include <QGraphicsOpacityEffect>
#include <QProgressBar>
#include <QVBoxLayout>

namespace PeloxAuth {

// The session owner and the monitor are kept as references and must outlive the gate. The banner
// and its motion object are created before the closing update(), which uses both.
AuthGateView::AuthGateView(SupabaseAuthManager& auth, ReachabilityMonitor& reachability, bool showsOfflineChrome,
                           QString offlineBannerMessage, ContentFactory authenticated, ContentFactory unauthenticated,
                           ContentFactory passwordRecovery, QWidget* parent)
    : QWidget(parent), m_auth(auth), m_reachability(reachability), m_showsOfflineChrome(showsOfflineChrome),
      m_authenticated(std::move(authenticated)), m_unauthenticated(std::move(unauthenticated)),
      m_passwordRecovery(std::move(passwordRecovery)) {
    setObjectName(QStringLiteral("authGate"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    // The banner lies over the content, outside the layout, so the content
    // never moves when it comes and goes.
    m_banner = new PeloxAuthChrome::OfflineStatusBanner(std::move(offlineBannerMessage), this);
    m_banner->setObjectName(QStringLiteral("auth.offlineBanner"));
    m_bannerOpacity = new QGraphicsOpacityEffect(m_banner);
    m_bannerOpacity->setOpacity(0);
    m_banner->setGraphicsEffect(m_bannerOpacity);
    m_banner->hide();
    m_bannerMotion = new PeloxDesignSystem::MotionAware(this, PeloxComponents::ThemeAnimation::easeInOut(0.25), 0,
                                                        [this](double progress) {
                                                            m_bannerProgress = progress;
                                                            placeBanner();
                                                        });

    connect(&m_auth, &SupabaseAuthManager::isLoadingChanged, this, &AuthGateView::update);
    connect(&m_auth, &SupabaseAuthManager::isAuthenticatedChanged, this, &AuthGateView::update);
    connect(&m_auth, &SupabaseAuthManager::isPasswordRecoveryChanged, this, &AuthGateView::update);
    connect(&m_reachability, &ReachabilityMonitor::isOnlineChanged, this, &AuthGateView::update);
    update();
}

void AuthGateView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeBanner();
}

void AuthGateView::placeBanner() {
    // Progress 0 is fully above the top edge and transparent, 1 in place
    // (8 points down, which the banner's own shadow margin provides) and opaque.
    const QSize size = m_banner->sizeHint().boundedTo(QSize(width(), m_banner->sizeHint().height()));
    const int restingTop = 0;
    // With a banner 40 high, progress 0.25 gives a top of -30, so only its lowest 10 units are
    // inside the gate; progress 1 gives 0.
    const int top = restingTop - static_cast<int>((1.0 - m_bannerProgress) * size.height());
    m_banner->setGeometry((width() - size.width()) / 2, top, size.width(), size.height());
    m_bannerOpacity->setOpacity(m_bannerProgress);
    m_banner->setVisible(m_bannerProgress > 0);
    m_banner->raise();
}

void AuthGateView::update() {
    // The values fill AuthGateState by position, so their order must follow the order of its
    // fields.
    const auto choice = chooseAuthGateContent({m_auth.isLoading(), m_auth.isPasswordRecovery(),
                                               m_auth.isAuthenticated(), m_showsOfflineChrome,
                                               m_reachability.isOnline()});
    m_bannerMotion->setValue(choice.showsOfflineBanner ? 1.0 : 0.0);
    // The widget stays, with whatever state it holds, when only the banner flag flips, as when the
    // network drops for a signed-in user. An unchanged choice emits no signal.
    if (m_built && choice.content == m_choice.content) {
        if (choice != m_choice) {
            m_choice = choice;
            emit choiceChanged();
        }
        return;
    }
    m_built = true;
    m_choice = choice;
    if (m_content) {
        m_layout->removeWidget(m_content);
        // Deletion waits for the event loop because the offline notice's retry callback gets here
        // while that notice is still running it. Hiding the old widget keeps it from showing
        // beside its successor until then.
        m_content->deleteLater();
        m_content->hide();
    }
    m_content = build(choice.content);
    m_layout->addWidget(m_content, 1);
    m_content->show();
    // A newly created child stacks above its older siblings, so the banner must be raised again.
    m_banner->raise();
    emit choiceChanged();
}

QWidget* AuthGateView::build(AuthGateContent content) {
    switch (content) {
    case AuthGateContent::loading: {
        auto* box = new QWidget(this);
        box->setObjectName(QStringLiteral("auth.loading"));
        auto* layout = new QVBoxLayout(box);
        auto* progress = new QProgressBar(box);
        // An equal minimum and maximum of 0 makes Qt show a busy indicator instead of a
        // percentage.
        progress->setRange(0, 0);
        progress->setMaximumWidth(200);
        layout->addWidget(progress, 0, Qt::AlignCenter);
        return box;
    }
    case AuthGateContent::passwordRecovery:
        if (m_passwordRecovery) {
            return m_passwordRecovery(this);
        }
        return new QWidget(this);
    case AuthGateContent::authenticated:
        // Called without a check, unlike the recovery factory, so the caller must supply it: an
        // empty std::function throws when called.
        return m_authenticated(this);
    case AuthGateContent::offline:
        return makeOfflineNotice();
    case AuthGateContent::signIn:
        return m_unauthenticated(this);
    }
    return new QWidget(this);
}

QWidget* AuthGateView::makeOfflineNotice() {
    // A retry replaces the notice with a fresh one (its animation starts
    // over) and asks the monitor again; the rule itself only changes when the
    // monitor reports the network back.
    return new PeloxAuthChrome::OfflineUnauthenticatedView(
        [this] {
            ++m_offlineRetryNonce;
            // The choice is still the offline notice at this point, so without clearing the flag
            // update() would return early and keep the old widget.
            m_built = false;
            update();
            m_reachability.checkAgain();
        },
        this);
}

} // namespace PeloxAuth

#include "moc_AuthGateView.cpp"
