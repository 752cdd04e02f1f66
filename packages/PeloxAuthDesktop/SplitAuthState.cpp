#include "PeloxAuthDesktop/SplitAuthState.h"

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "platform/Desktop/DesktopOpener.h"


namespace PeloxAuthDesktop {

using PeloxAuth::PasswordRules::StrengthBand;
using PeloxComponents::ColorRole;

namespace {

bool isUnconfirmedAddress(const PeloxAuth::Error& error) {
    return error.is(PeloxAuth::AuthError::emailNotConfirmed) ||
           error.description().toLower().contains(QStringLiteral("email not confirmed"));
}

// Keeps a photo upload running after the sign-in screen has gone (a new
// account's session replaces the screen at once). It lives as long as the
// profile service, whose child it is, and removes itself when done.
class DetachedUpload : public QObject {
public:
    explicit DetachedUpload(PeloxAuth::ProfileService& profile) : QObject(&profile) {}

    void start(QByteArray data, QUuid userId) {
        m_task.start([self = QPointer(this), profile = QPointer(qobject_cast<PeloxAuth::ProfileService*>(parent())),
                      data = std::move(data), userId](Concurrency::CancellationToken token) -> QCoro::Task<> {
            if (profile) {
                // The outcome is not shown: the account exists either way,
                // and the photo can be set later from the profile.
                auto upload = profile->uploadAvatar(data, userId);
                co_await std::move(upload);
            }
            if (!token.isCancelled() && self) {
                self->deleteLater();
            }
        });
    }

private:
    Concurrency::TaskOwner m_task;
};

} // namespace

StrengthColor strengthColor(StrengthBand band) {
    switch (band) {
    case StrengthBand::weak: return {ColorRole::error, 1};
    case StrengthBand::fair: return {ColorRole::warning, 1};
    case StrengthBand::good: return {ColorRole::warning, 0.8};
    case StrengthBand::strong: return {ColorRole::success, 1};
    }
    return {ColorRole::error, 1};
}

bool isOpenableLegalAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) &&
           !url.host().isEmpty();
}

SplitAuthState::SplitAuthState(PeloxAuth::SupabaseAuthManager& auth, PeloxAuth::ProfileService* profile,
                               const PeloxAuth::AppConfig& config, SplitAuthServices services, QObject* parent)
    : QObject(parent), m_auth(auth), m_profile(profile), m_config(config), m_services(std::move(services)) {
    if (!m_services.openUrl) {
        m_services.openUrl = [](const QUrl& url) { Desktop::openOrOffer(url, QApplication::activeWindow()); };
    }
}

SplitAuthState::~SplitAuthState() = default;

PeloxAuth::ProfileService* SplitAuthState::profile() const {
    return m_profile;
}

void SplitAuthState::setText(QString& field, const QString& value) {
    if (field == value) {
        return;
    }
    field = value;
    emit changed();
}

void SplitAuthState::setEmail(const QString& value) {
    setText(m_email, value);
}

void SplitAuthState::setPassword(const QString& value) {
    setText(m_password, value);
}

void SplitAuthState::setFirstName(const QString& value) {
    setText(m_firstName, value);
}

void SplitAuthState::setLastName(const QString& value) {
    setText(m_lastName, value);
}

void SplitAuthState::setConfirmPassword(const QString& value) {
    setText(m_confirmPassword, value);
}

void SplitAuthState::setShowPassword(bool value) {
    if (m_showPassword != value) {
        m_showPassword = value;
        emit changed();
    }
}

void SplitAuthState::setShowConfirmPassword(bool value) {
    if (m_showConfirmPassword != value) {
        m_showConfirmPassword = value;
        emit changed();
    }
}

void SplitAuthState::setAvatarData(QByteArray data) {
    m_avatarData = std::move(data);
    emit changed();
}

PeloxAuth::PasswordRules::SignUpPasswordCheck SplitAuthState::passwordCheck() const {
    return PeloxAuth::PasswordRules::checkSignUpPassword(m_password, m_confirmPassword);
}

bool SplitAuthState::isSignUpFormValid() const {
    return PeloxAuth::PasswordRules::signUpFormComplete(m_firstName, m_lastName, m_email, m_password,
                                                        m_confirmPassword);
}

bool SplitAuthState::canSubmitSignIn() const {
    return !m_email.isEmpty() && !m_password.isEmpty();
}

bool SplitAuthState::canSubmitReset() const {
    return !m_email.isEmpty();
}

bool SplitAuthState::showsAppleButton() const {
    return m_config.socialAuthEnabled && m_config.appleAuthEnabled;
}

bool SplitAuthState::showsGoogleButton() const {
    return m_config.socialAuthEnabled && m_config.googleAuthEnabled;
}

void SplitAuthState::switchMode(AuthMode mode, ModeAnimation animation, bool clear) {
    m_mode = mode;
    if (clear) {
        clearForm();
    }
    emit modeChanged(mode, animation);
    emit changed();
}

void SplitAuthState::switchToSignUp() {
    switchMode(AuthMode::signUp, ModeAnimation::spring, true);
}

void SplitAuthState::switchToSignInFromSignUp() {
    switchMode(AuthMode::signIn, ModeAnimation::spring, true);
}

void SplitAuthState::switchToForgotPassword() {
    switchMode(AuthMode::forgotPassword, ModeAnimation::medium, false);
}

void SplitAuthState::backFromReset() {
    switchMode(AuthMode::signIn, ModeAnimation::medium, false);
}

void SplitAuthState::backFromVerification() {
    switchMode(AuthMode::signIn, ModeAnimation::medium, true);
}

void SplitAuthState::clearForm() {
    m_email.clear();
    m_password.clear();
    m_confirmPassword.clear();
    m_firstName.clear();
    m_lastName.clear();
    m_signInError.reset();
    m_signUpError.reset();
    m_signUpNotice.reset();
    m_resetError.reset();
    m_resetSuccess.reset();
    emit changed();
}

void SplitAuthState::dismissSignInError() {
    m_signInError.reset();
    emit messageDismissed();
    emit changed();
}

void SplitAuthState::dismissSignUpError() {
    m_signUpError.reset();
    emit messageDismissed();
    emit changed();
}

void SplitAuthState::dismissResetError() {
    m_resetError.reset();
    emit messageDismissed();
    emit changed();
}

void SplitAuthState::dismissResendError() {
    m_resendError.reset();
    emit messageDismissed();
    emit changed();
}

void SplitAuthState::submitSignIn() {
    if (m_signInLoading || !canSubmitSignIn()) {
        return;
    }
    m_signInLoading = true;
    m_signInError.reset();
    emit changed();
    m_signIn.start([self = QPointer(this), email = m_email,
                    password = m_password](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto request = self->m_auth.signIn(email, password);
        auto outcome = co_await std::move(request);
        if (token.isCancelled() || !self) {
            co_return;
        }
        // Success: the session owner reports the session and the gate takes
        // the screen away; the spinner turns until then.
        if (outcome) {
            co_return;
        }
        self->m_signInLoading = false;
        if (isUnconfirmedAddress(outcome.error())) {
            self->switchMode(AuthMode::emailVerification, ModeAnimation::medium, false);
            co_return;
        }
        self->m_signInError = outcome.error().description();
        emit self->changed();
    });
}

void SplitAuthState::submitSignUp() {
    if (!isSignUpFormValid() || m_signUpLoading) {
        return;
    }
    m_signUpLoading = true;
    m_signUpError.reset();
    m_signUpNotice.reset();
    emit changed();
    Coding::Json metadata = {{"first_name", m_firstName.toStdString()}, {"last_name", m_lastName.toStdString()}};
    m_signUp.start([self = QPointer(this), email = m_email, password = m_password,
                    metadata = std::move(metadata)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto request = self->m_auth.client().auth().signUp(email, password, metadata);
        auto result = co_await std::move(request);
        if (token.isCancelled() || !self) {
            co_return;
        }
        self->m_signUpLoading = false;
        if (!result) {
            self->m_signUpError = PeloxAuth::Error(result.error()).description();
            emit self->changed();
            co_return;
        }
        if (self->m_profile && self->m_avatarData && result->session) {
            (new DetachedUpload(*self->m_profile))->start(*self->m_avatarData, result->user.id);
        }
        if (!result->session) {
            if (self->m_config.emailVerificationEnabled) {
                self->switchMode(AuthMode::emailVerification, ModeAnimation::medium, false);
                co_return;
            }
            // The back end waits for something before the account can be
            // used; the user is told to sign in rather than left guessing.
            self->m_signUpNotice = self->tr(signInToContinueMessage);
        }
        emit self->changed();
    });
}

void SplitAuthState::submitPasswordReset() {
    if (m_resetLoading || !canSubmitReset()) {
        return;
    }
    m_resetLoading = true;
    m_resetError.reset();
    m_resetSuccess.reset();
    emit changed();
    m_reset.start([self = QPointer(this), email = m_email](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto request = self->m_auth.sendPasswordReset(email);
        auto outcome = co_await std::move(request);
        if (token.isCancelled() || !self) {
            co_return;
        }
        self->m_resetLoading = false;
        if (outcome) {
            self->m_resetSuccess = self->tr(resetSentMessage);
        } else {
            self->m_resetError = outcome.error().description();
        }
        emit self->changed();
    });
}

void SplitAuthState::resendVerification() {
    if (m_isResending) {
        return;
    }
    m_isResending = true;
    m_resendSuccess.reset();
    m_resendError.reset();
    emit changed();
    m_resend.start([self = QPointer(this), email = m_email](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto request = self->m_auth.resendVerificationEmail(email);
        auto outcome = co_await std::move(request);
        if (token.isCancelled() || !self) {
            co_return;
        }
        self->m_isResending = false;
        if (outcome) {
            self->m_resendSuccess = self->tr(resendSentMessage);
        } else {
            self->m_resendError = outcome.error().description();
        }
        emit self->changed();
    });
}

void SplitAuthState::startAppleSignIn() {
    if (!m_services.makeSocialAuth) {
        return;
    }
    // A new bridge for every press; the task keeps it until it ends. The
    // bridge keeps its own failures; the sign-in screen shows none of them.
    std::shared_ptr<PeloxAuth::SocialAuthService> service = m_services.makeSocialAuth();
    if (!service) {
        return;
    }
    m_social.start([service](Concurrency::CancellationToken) -> QCoro::Task<> {
        auto request = service->signInWithApple();
        co_await std::move(request);
    });
}

void SplitAuthState::startGoogleSignIn() {
    if (!m_services.makeSocialAuth) {
        return;
    }
    std::shared_ptr<PeloxAuth::SocialAuthService> service = m_services.makeSocialAuth();
    if (!service) {
        return;
    }
    m_signInError.reset();
    emit changed();
    m_social.start([self = QPointer(this), service](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto request = service->signInWithGoogle();
        auto outcome = co_await std::move(request);
        if (token.isCancelled() || !self) {
            co_return;
        }
        // A sign-in the user closed is their choice, not a failure to show.
        if (!outcome && !outcome.error().is(PeloxAuth::AuthError::cancelled)) {
            self->m_signInError = outcome.error().description();
            emit self->changed();
        }
    });
}

void SplitAuthState::openLegalURL(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (isOpenableLegalAddress(url)) {
        m_services.openUrl(url);
    }
}

} // namespace PeloxAuthDesktop

#include "moc_SplitAuthState.cpp"
