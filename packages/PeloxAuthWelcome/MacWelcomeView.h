// The first screen of the welcome-style sign-in flow: the application's name,
// a choice of ways in (Apple and Google when switched on, then "Continue with
// Email" and "Create a new account"), compact sign-in and sign-up forms inside
// the same screen, and the links to the legal pages. Without a social
// provider the compact sign-up form takes the place of the choice.
//
// The compact forms call the back end themselves, through the session owner's
// client: a successful sign-in keeps the spinner until the session owner
// reports the session and the flow is replaced. A sign-in refused because the
// address is not confirmed, and a sign-up that waits for a confirmation, hand
// the address to the caller's verification step; a sign-up that comes back
// without a session while no confirmation step is configured opens the
// sign-in form with what was typed and says to sign in. Other failures show
// the back end's text as it is worded.
//
// While a request runs the form stays as it is, with what was typed: the
// switches and links of the forms wait for the answer.
//
// The social buttons only call the caller's actions; the caller reports a
// social sign-in under way (setSocialBusy) and its failure (showError).
// Main thread.
#pragma once

#include "PeloxAuthWelcome/WelcomeFlowRules.h"
#include "platform/Concurrency/TaskOwner.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace PeloxAuth {

class AppConfig;
class EntranceMotion;
class SupabaseAuthManager;
class WelcomeCapsuleButton;
class WelcomeCapsuleField;
class WelcomeLinkButton;
class WelcomeSecureField;
class WelcomeText;

struct WelcomeActions {
    std::function<void()> onSignInWithApple;
    std::function<void()> onSignInWithGoogle;
    // The address waits for its confirmation mail (after a compact sign-up, or
    // a compact sign-in refused for that reason).
    std::function<void(const QString& email)> onEmailVerificationNeeded;
    // "Forgot password?" on the compact sign-in form, with the typed address.
    std::function<void(const QString& email)> onForgotPassword;
    // Opens a legal page; the system browser when not given.
    std::function<void(const QUrl&)> openUrl;
};

class MacWelcomeView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // `offersSocialSignIn`: a service exists to run the provider buttons.
    MacWelcomeView(SupabaseAuthManager& authManager, const AppConfig& config, bool offersSocialSignIn,
                   WelcomeActions actions, QWidget* parent = nullptr);
    ~MacWelcomeView() override;

    bool showsProviderChoice() const { return m_showsProviderChoice; }
    std::optional<InlineForm> inlineForm() const { return m_inlineForm; }
    WelcomePanel panel() const { return welcomePanel(m_showsProviderChoice, m_inlineForm); }
    bool isLoading() const { return m_isLoading; }
    bool isSocialBusy() const { return m_socialBusy; }
    const QString& errorMessage() const { return m_errorMessage; }
    const QString& noticeMessage() const { return m_noticeMessage; }
    EntranceMotion& entrance() const { return *m_entrance; }

    QString firstName() const;
    QString lastName() const;
    QString email() const;
    QString password() const;

    // The screen's operations.
    void resetInlineFields();
    void performInlineSignIn();
    void performInlineSignUp();
    void switchForm(WelcomeSwitch control);
    void openLegalPage(const QString& setting);

    // From the caller's social sign-in.
    void setSocialBusy(bool busy);
    void showError(const QString& message);

signals:
    void stateChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildProviderPanel();
    QWidget* buildCompactForm();
    QWidget* buildLegalFooter();
    void refresh();
    void setError(const QString& message);

    SupabaseAuthManager& m_auth;
    const AppConfig& m_config;
    WelcomeActions m_actions;
    bool m_showsProviderChoice;
    std::optional<InlineForm> m_inlineForm;
    bool m_isLoading = false;
    bool m_socialBusy = false;
    QString m_errorMessage;
    QString m_noticeMessage;

    QVBoxLayout* m_layout = nullptr;
    QWidget* m_providerPanel = nullptr;
    QWidget* m_compactForm = nullptr;
    WelcomeCapsuleButton* m_apple = nullptr;
    WelcomeCapsuleButton* m_google = nullptr;
    WelcomeText* m_providerError = nullptr;
    WelcomeCapsuleField* m_firstName = nullptr;
    WelcomeCapsuleField* m_lastName = nullptr;
    WelcomeCapsuleField* m_email = nullptr;
    WelcomeSecureField* m_password = nullptr;
    WelcomeText* m_error = nullptr;
    WelcomeText* m_notice = nullptr;
    WelcomeCapsuleButton* m_submit = nullptr;
    WelcomeLinkButton* m_forgot = nullptr;
    WelcomeLinkButton* m_switch = nullptr;
    WelcomeLinkButton* m_back = nullptr;
    EntranceMotion* m_entrance = nullptr;
    Concurrency::TaskOwner m_request;
};

} // namespace PeloxAuth
