// The application's signed-out content: the sign-in screen first, the sign-up
// screen and the forgot-password screen in its place on request. The portal
// keeps the reset address across visits of the forgot-password screen, which
// starts fresh each time it is shown. It never opens the signed-in content:
// the auth gate does, once the session owner reports the session. Main thread.
#pragma once

#include "PeloxAuthScreens/SignInView.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace PeloxAuth {

class ProfileService;
class SupabaseAuthManager;

class SignInPortal : public QWidget {
    Q_OBJECT
public:
    enum class Page { signIn, signUp, forgotPassword };

    SignInPortal(SupabaseAuthManager& auth, ProfileService* profile, SocialSwitches social,
                 SignInView::SocialAuthFactory makeSocialAuth, QWidget* parent = nullptr);

    Page page() const { return m_page; }
    QWidget* current() const { return m_current; }
    void showPage(Page page);

private:
    SupabaseAuthManager& m_auth;
    ProfileService* m_profile;
    SocialSwitches m_social;
    SignInView::SocialAuthFactory m_makeSocialAuth;
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_current;
    Page m_page = Page::signIn;
    QString m_resetEmail;
};

} // namespace PeloxAuth
