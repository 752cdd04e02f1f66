// The welcome-style flow's account-creation screen: a profile picture picker
// and white header above a light card with first and last name, address,
// password and its confirmation, a live strength bar with four requirement
// chips (shown once a password is typed), the error banner, "Create Account"
// and the way to sign-in, and "Back" below the card.
//
// The password rules are PasswordRules' (length and match enable the button;
// capitals and digits only colour the chips and the bar). Creating the account
// goes through the session owner's client with the two names as user data. A
// session that comes back signs the user in (and hands a picked picture to
// the profile service, without waiting and without reporting its outcome);
// no session leads to the verification step when e-mail verification is on,
// and otherwise says that the account is ready and the user should sign in.
// Failures show the back end's sentence in the banner; what was typed stays.
// Main thread.
#pragma once

#include "PeloxAuthScreens/PasswordRules.h"
#include "platform/Concurrency/TaskOwner.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QByteArray>
#include <QWidget>

#include <functional>
#include <optional>

namespace PeloxAuthDesktop {
class MacErrorBanner;
class MacPrimaryButton;
class MacSecureField;
class MacTextField;
} // namespace PeloxAuthDesktop

class QAbstractButton;
class QVBoxLayout;

namespace PeloxAuth {

class AppConfig;
class AuthCredentials;
class EntranceMotion;
class ProfileService;
class SupabaseAuthManager;

struct SignUpFormActions {
    std::function<void()> onSwitchToSignIn;
    std::function<void()> onEmailVerificationNeeded;
    std::function<void()> onBack;
    // Asks for a picture file; nothing when cancelled. A file dialog when not given.
    std::function<std::optional<QString>(QWidget* parent)> pickPhotoFile;
};

class MacSignUpForm : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    MacSignUpForm(SupabaseAuthManager& authManager, ProfileService* profile, const AppConfig& config,
                  AuthCredentials& credentials, SignUpFormActions actions, QWidget* parent = nullptr);
    ~MacSignUpForm() override;

    bool isLoading() const { return m_isLoading; }
    const QString& errorMessage() const { return m_errorMessage; }
    const QString& noticeMessage() const { return m_noticeMessage; }
    const std::optional<QByteArray>& avatarData() const { return m_avatarData; }
    PasswordRules::SignUpPasswordCheck passwordCheck() const;
    bool isSignUpFormValid() const;
    EntranceMotion& entrance() const { return *m_entrance; }

    void pickPhoto();
    void createAccount();
    void dismissError();

signals:
    void stateChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    SupabaseAuthManager& m_auth;
    ProfileService* m_profile;
    const AppConfig& m_config;
    AuthCredentials& m_credentials;
    SignUpFormActions m_actions;
    bool m_isLoading = false;
    QString m_errorMessage;
    QString m_noticeMessage;
    std::optional<QByteArray> m_avatarData;

    QAbstractButton* m_avatar;
    PeloxAuthDesktop::MacTextField* m_firstName;
    PeloxAuthDesktop::MacTextField* m_lastName;
    PeloxAuthDesktop::MacTextField* m_email;
    PeloxAuthDesktop::MacSecureField* m_password;
    PeloxAuthDesktop::MacSecureField* m_confirm;
    QWidget* m_meter;
    class StrengthMeter* m_strength;
    PeloxAuthDesktop::MacErrorBanner* m_error;
    QWidget* m_notice;
    PeloxAuthDesktop::MacPrimaryButton* m_submit;
    QList<QWidget*> m_links;
    QVBoxLayout* m_cardWrapper;
    EntranceMotion* m_entrance;
    Concurrency::TaskOwner m_request;
    Concurrency::TaskOwner m_upload;
};

} // namespace PeloxAuth
