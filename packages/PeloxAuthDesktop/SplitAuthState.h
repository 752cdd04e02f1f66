// The state of the split-panel sign-in view: which of its four panels shows,
// the form values all panels share, the busy flags and messages of each
// request, the picked profile photo, and the actions of the panels' buttons.
// The view only binds its controls to these values and runs these actions.
//
// Rules it keeps:
// - Each request guards against a second press with its own busy flag, clears
//   its previous message, and reads the form at the moment it starts. A
//   failure shows the back end's or the network's sentence unchanged.
// - A successful sign-in leaves signInLoading on: the session owner reports
//   the session and the sign-in gate replaces the screen. Everything typed
//   stays while a request runs and after it fails.
// - A sign-in refused because the address is not confirmed (AuthError's
//   emailNotConfirmed, or a sentence containing "email not confirmed" in any
//   letter case) opens the verification panel instead of showing a message.
// - A sign-up that returns no session opens the verification panel when
//   e-mail verification is switched on, and otherwise says the account was
//   created and asks the user to sign in. A photo picked before a sign-up
//   that returns a session is uploaded through the profile service, without
//   waiting for it and without reporting its outcome.
// - A failed resend shows its sentence on the verification panel.
// - Every switch of panel is announced with the animation it runs under;
//   some switches also clear the form (clearForm: the text fields and the
//   sign-in, sign-up and reset messages; never the busy flags, the reveal
//   flags, the photo or the resend messages).
//
// Main thread. Its requests hold it weakly and end with it.
#pragma once

#include "PeloxAuthScreens/PasswordRules.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace PeloxAuth {
class AppConfig;
class ProfileService;
class SocialAuthService;
class SupabaseAuthManager;
} // namespace PeloxAuth

namespace PeloxAuthDesktop {

enum class AuthMode { signIn, signUp, forgotPassword, emailVerification };

// Which of the theme's animations a switch of panel runs under.
enum class ModeAnimation { fast, medium, spring };

// The colour of the password strength bar: a theme colour at an opacity.
struct StrengthColor {
    PeloxComponents::ColorRole role;
    double opacity = 1;
    bool operator==(const StrengthColor&) const = default;
};

// error below 0.4, warning below 0.7, warning at 0.8 below 1.0, success at 1.0.
StrengthColor strengthColor(PeloxAuth::PasswordRules::StrengthBand band);

// Whether a legal-page address may be opened: an http or https address with a host.
bool isOpenableLegalAddress(const QUrl& url);

struct SplitAuthServices {
    // Builds the social sign-in bridge for one Apple or Google sign-in.
    std::function<std::unique_ptr<PeloxAuth::SocialAuthService>()> makeSocialAuth;
    // Opens a legal page; the system browser by default.
    std::function<void(const QUrl&)> openUrl;
};

class SplitAuthState : public QObject {
    Q_OBJECT
public:
    static constexpr const char* resetSentMessage = "Check your email for the reset link!";
    static constexpr const char* resendSentMessage = "Verification email sent!";
    static constexpr const char* signInToContinueMessage = "Your account was created. Sign in to continue.";

    SplitAuthState(PeloxAuth::SupabaseAuthManager& auth, PeloxAuth::ProfileService* profile,
                   const PeloxAuth::AppConfig& config, SplitAuthServices services = {}, QObject* parent = nullptr);
    ~SplitAuthState() override;

    PeloxAuth::SupabaseAuthManager& auth() const { return m_auth; }
    PeloxAuth::ProfileService* profile() const;
    const PeloxAuth::AppConfig& config() const { return m_config; }

    AuthMode mode() const { return m_mode; }
    const QString& email() const { return m_email; }
    const QString& password() const { return m_password; }
    const QString& firstName() const { return m_firstName; }
    const QString& lastName() const { return m_lastName; }
    const QString& confirmPassword() const { return m_confirmPassword; }
    bool showPassword() const { return m_showPassword; }
    bool showConfirmPassword() const { return m_showConfirmPassword; }
    bool signInLoading() const { return m_signInLoading; }
    const std::optional<QString>& signInError() const { return m_signInError; }
    bool signUpLoading() const { return m_signUpLoading; }
    const std::optional<QString>& signUpError() const { return m_signUpError; }
    const std::optional<QString>& signUpNotice() const { return m_signUpNotice; }
    const std::optional<QByteArray>& avatarData() const { return m_avatarData; }
    bool resetLoading() const { return m_resetLoading; }
    const std::optional<QString>& resetSuccess() const { return m_resetSuccess; }
    const std::optional<QString>& resetError() const { return m_resetError; }
    bool isResending() const { return m_isResending; }
    const std::optional<QString>& resendSuccess() const { return m_resendSuccess; }
    const std::optional<QString>& resendError() const { return m_resendError; }

    void setEmail(const QString& value);
    void setPassword(const QString& value);
    void setFirstName(const QString& value);
    void setLastName(const QString& value);
    void setConfirmPassword(const QString& value);
    void setShowPassword(bool value);
    void setShowConfirmPassword(bool value);
    // The bytes of a newly picked photo; they stay until the next pick.
    void setAvatarData(QByteArray data);

    // Derived values.
    PeloxAuth::PasswordRules::SignUpPasswordCheck passwordCheck() const;
    bool isSignUpFormValid() const;
    // "Sign In" and "Send Reset Link" ignore presses while these are false.
    bool canSubmitSignIn() const;
    bool canSubmitReset() const;
    // Whether the sign-in panel offers Apple or Google.
    bool showsAppleButton() const;
    bool showsGoogleButton() const;
    bool showsSocialSection() const { return showsAppleButton() || showsGoogleButton(); }

    // Switches of panel, each with its animation.
    void switchToSignUp();        // spring, clears the form
    void switchToSignInFromSignUp(); // spring, clears the form
    void switchToForgotPassword(); // medium
    void backFromReset();          // medium, keeps the form
    void backFromVerification();   // medium, clears the form
    void clearForm();

    void dismissSignInError();
    void dismissSignUpError();
    void dismissResetError();
    void dismissResendError();

    // The buttons' actions.
    void submitSignIn();
    void submitSignUp();
    void submitPasswordReset();
    void resendVerification();
    void startAppleSignIn();
    void startGoogleSignIn();
    // Opens an http or https address in the system browser; anything else does nothing.
    void openLegalURL(const QString& address);

signals:
    // Any value above.
    void changed();
    // The panel shown changed, under `animation`.
    void modeChanged(PeloxAuthDesktop::AuthMode mode, PeloxAuthDesktop::ModeAnimation animation);
    // A dismissal, run under the theme's fast animation.
    void messageDismissed();

private:
    void switchMode(AuthMode mode, ModeAnimation animation, bool clear);
    void setText(QString& field, const QString& value);

    PeloxAuth::SupabaseAuthManager& m_auth;
    QPointer<PeloxAuth::ProfileService> m_profile;
    const PeloxAuth::AppConfig& m_config;
    SplitAuthServices m_services;

    AuthMode m_mode = AuthMode::signIn;
    QString m_email;
    QString m_password;
    bool m_signInLoading = false;
    std::optional<QString> m_signInError;
    bool m_showPassword = false;
    QString m_firstName;
    QString m_lastName;
    QString m_confirmPassword;
    bool m_signUpLoading = false;
    std::optional<QString> m_signUpError;
    std::optional<QString> m_signUpNotice;
    bool m_showConfirmPassword = false;
    std::optional<QByteArray> m_avatarData;
    bool m_resetLoading = false;
    std::optional<QString> m_resetSuccess;
    std::optional<QString> m_resetError;
    bool m_isResending = false;
    std::optional<QString> m_resendSuccess;
    std::optional<QString> m_resendError;

    // Last members: destroyed, and so cancelled, first.
    Concurrency::TaskOwner m_upload;
    Concurrency::TaskOwner m_social;
    Concurrency::TaskOwner m_resend;
    Concurrency::TaskOwner m_reset;
    Concurrency::TaskOwner m_signUp;
    Concurrency::TaskOwner m_signIn;
};

} // namespace PeloxAuthDesktop
