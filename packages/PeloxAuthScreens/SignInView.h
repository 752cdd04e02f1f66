// The e-mail and password sign-in screen. It signs in through the session
// owner's back-end client and never switches to the signed-in content itself:
// after a successful sign-in it shows "Welcome back!" and the auth gate takes
// over once the session owner reports the session. A failure whose text says
// "email not confirmed" goes to the caller's verification step when one is
// given; any other failure is shown above the button, as the back end worded
// it. Social buttons follow the configuration switches and run through the
// shared social sign-in service (Google and Apple in the system browser); a
// browser sign-in that cannot start shows the service's sentence above the
// button instead of doing nothing.
//
// The screen is built from the auth package's controls: the header with its
// symbol, the rounded fields, the brand-coloured button (dimmed to 60 % while
// a field is empty), the "or" divider and the privacy and terms footer, which
// opens the app's own legal pages (the ones Settings shows). Header
// and form rise 20 points while they fade in, shortly after the screen is
// first shown. Main thread.
#pragma once

#include "platform/Concurrency/TaskOwner.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QGraphicsOpacityEffect;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace PeloxComponents::Kit {
class KitCompletion;
class MessageView;
enum class SocialSignInPlatform;
} // namespace PeloxComponents::Kit

namespace PeloxAuth {

class AppConfig;
class SocialAuthService;
class SupabaseAuthManager;

struct SignInActions {
    std::function<void()> onForgotPassword;
    std::function<void()> onSwitchToSignUp;
    std::function<void()> onEmailVerificationNeeded;
};

struct SocialSwitches {
    bool apple = false;
    bool google = false;
    bool github = false;

    static SocialSwitches from(const AppConfig& config);
    bool any() const { return apple || google || github; }
};

class SignInView : public QWidget {
    Q_OBJECT
public:
    // Builds the social sign-in service on the first press of a social button.
    using SocialAuthFactory = std::function<std::unique_ptr<SocialAuthService>()>;

    SignInView(SupabaseAuthManager& auth, SignInActions actions, SocialSwitches social = {},
               SocialAuthFactory makeSocialAuth = {}, QWidget* parent = nullptr);
    ~SignInView() override;

    bool isLoading() const { return m_isLoading; }
    bool showsSuccess() const { return m_showSuccess; }
    QString errorMessage() const { return m_errorMessage; }

    // The sign-in button's action.
    void signIn();
    void clearError();

signals:
    void stateChanged();

private:
    void setError(const QString& message);
    // The footer's links: the app's privacy and terms pages in the browser,
    // or their address to copy where no browser takes it.
    void openLegalPage(const QString& setting);
    void refresh();
    SocialAuthService* socialAuth();
    // Runs one provider's sign-in on the social task; `ended` opens when it
    // is over (or could not start), which ends that button's busy state.
    void startSocial(PeloxComponents::Kit::SocialSignInPlatform platform,
                     std::shared_ptr<PeloxComponents::Kit::KitCompletion> ended);

    SupabaseAuthManager& m_auth;
    SignInActions m_actions;
    SocialAuthFactory m_makeSocialAuth;
    std::unique_ptr<SocialAuthService> m_socialAuth;
    bool m_isLoading = false;
    bool m_showSuccess = false;
    QString m_errorMessage;

    QWidget* m_header;
    QWidget* m_form;
    PeloxComponents::Kit::MessageView* m_success;
    QWidget* m_body;
    QWidget* m_footer;
    QVBoxLayout* m_bodyLayout;
    QLineEdit* m_email;
    QLineEdit* m_password;
    PeloxComponents::Kit::MessageView* m_error;
    class ModernPrimaryButton* m_signIn;
    Concurrency::TaskOwner m_task;
    Concurrency::TaskOwner m_socialTask;
};

} // namespace PeloxAuth
