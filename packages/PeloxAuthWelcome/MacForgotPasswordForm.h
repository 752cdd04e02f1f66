// The welcome-style flow's password-reset screen: a white header ("Reset
// Password") above a light card with the address field, a confirmation line
// after a successful request, the error banner, "Send Reset Link" and "Back to
// Sign In". The address is the flow's shared one and is sent as typed.
//
// Each press clears both messages first; a success shows "Check your email
// for the reset link!", a failure the back end's sentence. One request at a
// time; "Back to Sign In" stays usable while it runs. Main thread.
#pragma once

#include "platform/Concurrency/TaskOwner.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <functional>

namespace PeloxAuthDesktop {
class MacErrorBanner;
class MacPrimaryButton;
class MacTextField;
} // namespace PeloxAuthDesktop

namespace PeloxAuth {

class AuthCredentials;
class SupabaseAuthManager;

class MacForgotPasswordForm : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // The only text successMessage() holds.
    static QString sentMessage();

    MacForgotPasswordForm(SupabaseAuthManager& authManager, AuthCredentials& credentials, std::function<void()> onBack,
                          QWidget* parent = nullptr);
    ~MacForgotPasswordForm() override;

    bool isLoading() const { return m_isLoading; }
    const QString& successMessage() const { return m_successMessage; }
    const QString& errorMessage() const { return m_errorMessage; }

    void sendResetLink();
    void dismissError();

signals:
    void stateChanged();

private:
    void refresh();

    SupabaseAuthManager& m_auth;
    AuthCredentials& m_credentials;
    std::function<void()> m_onBack;
    bool m_isLoading = false;
    QString m_successMessage;
    QString m_errorMessage;

    PeloxAuthDesktop::MacTextField* m_email;
    QWidget* m_confirmation;
    PeloxAuthDesktop::MacErrorBanner* m_error;
    PeloxAuthDesktop::MacPrimaryButton* m_submit;
    Concurrency::TaskOwner m_request;
};

} // namespace PeloxAuth
