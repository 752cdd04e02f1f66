// The profile provider of the settings and admin views (SharedInterfaces'
// ProfileDataProvider) over the session owner and the profile service. Every
// value is computed on each read from the session's user and the published
// profile row; the provider stores none of them. `version` rises by one on
// every "userProfileDidChange" and every change of the session's user or of
// whether one is signed in, so views holding the provider redraw.
//
// Rules it keeps:
// - Role flags come from the profile row only; a user without a loaded row is
//   neither administrator nor super administrator. They gate screens only:
//   every write goes through the back end, which enforces access.
// - updateProfile writes the values it is given (absent ones are kept, an
//   empty avatar address clears it) and fails when the table has no column
//   for a given value; it never reports success while ignoring them.
// - completeOnboarding writes the flag into the signed-in user's profile row
//   and reports success only once the back end has stored it (then also
//   notes "hasCompletedOnboarding" in the settings); a failed write, a table
//   without the column or a missing session is reported as a failure.
// - changePassword signs in again with the current password first; a refusal
//   is "Incorrect email or password", a network failure stays a network
//   failure.
// - Failures reach the contract as ProfileProviderError: no answer or a
//   server fault as networkError, a missing session as notAuthenticated, the
//   rest as updateFailed (uploadFailed for uploads) with the failure's
//   sentence.
//
// Main thread only.
#pragma once

#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/SupabaseAuthManager.h"

#include "SharedInterfaces/ProfileDataProvider.h"

#include <QObject>
#include <QPointer>
#include <QSettings>

namespace PeloxAuth {

class SupabaseProfileProvider : public QObject, public SharedInterfaces::ProfileDataProvider {
    Q_OBJECT
    Q_PROPERTY(quint64 version READ version NOTIFY versionChanged)
public:
    // `settings` takes the onboarding flag; the application's settings when none.
    SupabaseProfileProvider(SupabaseAuthManager& auth, ProfileService& profileService, QSettings* settings = nullptr,
                            QObject* parent = nullptr);

    quint64 version() const { return m_version; }

    std::optional<QString> userId() const override;
    std::optional<QString> username() const override;
    QString displayName() const override;
    std::optional<QString> firstName() const override;
    std::optional<QString> lastName() const override;
    std::optional<QString> email() const override;
    std::optional<QUrl> avatarURL() const override;
    bool onboardingCompleted() const override;
    bool isAdmin() const override;
    bool isSuperAdmin() const override;
    bool isAuthenticated() const override;
    bool emailVerified() const override;
    std::optional<Clock::Instant> createdAt() const override;
    std::optional<Clock::Instant> updatedAt() const override;
    std::optional<Clock::Instant> lastSignInAt() const override;

    Result<void> updateProfile(std::optional<QString> username, std::optional<QString> firstName,
                               std::optional<QString> lastName, std::optional<QString> avatarURL) override;
    Result<QUrl> uploadAvatar(QByteArray imageData) override;
    Result<void> completeOnboarding() override;
    Result<void> updateEmail(QString email) override;
    Result<void> changePassword(QString currentPassword, QString newPassword) override;
    Result<void> sendPasswordReset(std::optional<QString> email) override;
    Result<void> signOut() override;
    Result<void> refreshProfile() override;

    // Outside the contract: avatar placeholder letters and the dates as texts.
    QString initials() const;
    std::optional<QString> memberSinceText() const;
    std::optional<QString> lastSignInText() const;

    static constexpr const char* onboardingKey = "hasCompletedOnboarding";

    // How a failure of the package reaches the contract; `upload` picks
    // uploadFailed over updateFailed.
    static SharedInterfaces::ProfileProviderError toProviderError(const Error& error, bool upload = false);

signals:
    void versionChanged();

private:
    const std::optional<SupabaseUserProfile>& profile() const;
    std::optional<Backend::User> sessionUser() const;

    QPointer<SupabaseAuthManager> m_auth;
    QPointer<ProfileService> m_profileService;
    QSettings* m_settings;
    quint64 m_version = 0;
};

} // namespace PeloxAuth
