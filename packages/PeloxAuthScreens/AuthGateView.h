// The gate in front of a window's content. It follows the session owner and
// the network monitor and shows exactly one of five things (see AuthGateRule):
// a progress indicator while the owner checks for a session, the
// password-recovery content while a reset link is followed, the window content
// when signed in (with the offline banner on top when the network is gone),
// the offline notice for a signed-out user without network, and otherwise the
// sign-in content. The gate holds no sign-in logic: the three kinds of content
// come from the caller's factories, and each is built afresh when the gate
// switches to it, so nothing of a signed-out user stays behind.
//
// The offline banner floats over the top edge of the signed-in content (it
// never pushes the content down) and slides in and out with a fade. The
// offline notice's "Check Connection" rebuilds the notice and asks the
// network monitor again; the gate moves on only when the monitor answers
// online. Main thread.
#pragma once

#include "PeloxAuthScreens/AuthGateRule.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QVBoxLayout;

namespace PeloxAuthChrome {
class OfflineStatusBanner;
}
namespace PeloxDesignSystem {
class MotionAware;
}

namespace PeloxAuth {

class ReachabilityMonitor;
class SupabaseAuthManager;

class AuthGateView : public QWidget {
    Q_OBJECT
public:
    using ContentFactory = std::function<QWidget*(QWidget* parent)>;

    static constexpr const char* defaultOfflineBannerMessage = "Working offline — changes sync when you reconnect.";

    // Without password-recovery content the gate shows nothing while a
    // recovery link is followed.
    AuthGateView(SupabaseAuthManager& auth, ReachabilityMonitor& reachability, bool showsOfflineChrome,
                 QString offlineBannerMessage, ContentFactory authenticated, ContentFactory unauthenticated,
                 ContentFactory passwordRecovery = {}, QWidget* parent = nullptr);

    AuthGateChoice choice() const { return m_choice; }
    // The widget shown for the current choice (the offline notice, the
    // progress indicator or the caller's content).
    QWidget* content() const { return m_content; }
    PeloxAuthChrome::OfflineStatusBanner* offlineBanner() const { return m_banner; }
    // How often the offline notice was rebuilt by its retry button.
    int offlineRetryCount() const { return m_offlineRetryNonce; }

signals:
    void choiceChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void update();
    void placeBanner();
    QWidget* build(AuthGateContent content);
    QWidget* makeOfflineNotice();

    SupabaseAuthManager& m_auth;
    ReachabilityMonitor& m_reachability;
    bool m_showsOfflineChrome;
    ContentFactory m_authenticated;
    ContentFactory m_unauthenticated;
    ContentFactory m_passwordRecovery;
    QVBoxLayout* m_layout;
    PeloxAuthChrome::OfflineStatusBanner* m_banner;
    QGraphicsOpacityEffect* m_bannerOpacity;
    PeloxDesignSystem::MotionAware* m_bannerMotion;
    double m_bannerProgress = 0;
    QPointer<QWidget> m_content;
    AuthGateChoice m_choice;
    bool m_built = false;
    int m_offlineRetryNonce = 0;
};

} // namespace PeloxAuth
