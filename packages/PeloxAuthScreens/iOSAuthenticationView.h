// The package's compact single-window sign-in flow. On the desktop it is only
// a notice that sends the integrator to the desktop flow: one line of
// secondary text, no controls, no call to the session owner or the profile
// service. It keeps the compact flow's values (e-mail, password, the current
// mode) so the type reads the same everywhere, and never changes them.
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

namespace PeloxAuth {

class ProfileService;
class SupabaseAuthManager;

class iOSAuthenticationView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    enum class AuthMode { signIn, signUp, forgotPassword, emailVerification };

    iOSAuthenticationView(SupabaseAuthManager& auth, ProfileService* profile, QWidget* parent = nullptr);

    // The notice shown in place of the flow.
    static QString desktopNotice();

    SupabaseAuthManager& auth() const { return m_auth; }
    ProfileService* profile() const { return m_profile; }
    const QString& email() const { return m_email; }
    const QString& password() const { return m_password; }
    AuthMode authMode() const { return m_authMode; }

private:
    SupabaseAuthManager& m_auth;
    ProfileService* m_profile;
    QString m_email;
    QString m_password;
    AuthMode m_authMode = AuthMode::signIn;
};

} // namespace PeloxAuth
