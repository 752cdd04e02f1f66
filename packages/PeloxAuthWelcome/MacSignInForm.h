// The welcome-style flow's e-mail and password sign-in screen: a white header
// ("Welcome Back"), a light card with the address and password fields,
// "Forgot password?", the error banner, "Sign In" and the way to sign-up, and
// "Back" below the card. The card rises into place when the screen appears.
//
// The address and password live in the flow's shared credentials. Signing in
// goes through the session owner's client; a success keeps the button's
// spinner until the session owner reports the session and the flow is
// replaced. A refusal because the address is not confirmed goes to the
// verification step; any other failure shows the back end's sentence in the
// banner. While the request runs the form keeps what was typed and its links
// wait for the answer. Main thread.
#pragma once

#include "platform/Concurrency/TaskOwner.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <functional>

namespace PeloxAuthDesktop {
class MacErrorBanner;
class MacPrimaryButton;
class MacSecureField;
class MacTextField;
} // namespace PeloxAuthDesktop

class QVBoxLayout;

namespace PeloxAuth {

class AuthCredentials;
class EntranceMotion;
class SupabaseAuthManager;

struct SignInFormActions {
    std::function<void()> onSwitchToSignUp;
    std::function<void()> onForgotPassword;
    std::function<void()> onEmailVerificationNeeded;
    std::function<void()> onBack;
};

class MacSignInForm : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    MacSignInForm(SupabaseAuthManager& authManager, AuthCredentials& credentials, SignInFormActions actions,
                  QWidget* parent = nullptr);
    ~MacSignInForm() override;

    bool isLoading() const { return m_isLoading; }
    const QString& errorMessage() const { return m_errorMessage; }
    EntranceMotion& entrance() const { return *m_entrance; }

    void performSignIn();
    void dismissError();

signals:
    void stateChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    SupabaseAuthManager& m_auth;
    AuthCredentials& m_credentials;
    SignInFormActions m_actions;
    bool m_isLoading = false;
    QString m_errorMessage;

    PeloxAuthDesktop::MacTextField* m_email;
    PeloxAuthDesktop::MacSecureField* m_password;
    PeloxAuthDesktop::MacErrorBanner* m_error;
    PeloxAuthDesktop::MacPrimaryButton* m_submit;
    QList<QWidget*> m_links;
    QVBoxLayout* m_cardWrapper;
    EntranceMotion* m_entrance;
    Concurrency::TaskOwner m_request;
};

} // namespace PeloxAuth
