// The signed-in user's profile as the settings pages show it: a mirror of a
// profile provider (SharedInterfaces::ProfileDataProvider) with its fifteen
// values, re-read every 2 seconds, the picture loaded through the avatar cache
// or the network, and the profile actions forwarded to the provider with a
// busy flag each and the text of the last failure. Without a provider it is a
// guest named "Guest".
//
// Rules it keeps:
// - The provider is held weakly: when it goes away, the next re-read returns
//   the state to the guest values.
// - changed() is emitted only when a value actually changes, so a re-read of
//   an unchanged profile notifies no one and loads no picture.
// - The picture is loaded only when the address changes: memory, disk, and
//   only last the network (https, or http on this computer; see ImageFetch).
//   A newer load cancels the older one, whose late result is dropped. Failed
//   or undecodable downloads leave the picture as it was.
// - resetToGuest() forgets the last picture address and cancels a running
//   download, so signing in again shows the user's picture again.
// - Actions that need a provider fail with "You must be signed in to perform
//   this action" and change nothing when there is none; refreshProfile() and
//   signOut() then simply return. A failed action records its sentence in
//   errorMessage() and returns the error to the caller. Passwords and e-mail
//   addresses handed to the actions are passed on and never logged or kept.
//
// Main thread: every action runs and resumes there.
#pragma once

#include "SharedInterfaces/ProfileDataProvider.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QImage>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace SettingsKit {

class AvatarImageCache;

// The fifteen values a profile provider reports.
struct ProfileValues {
    std::optional<QString> userId;
    std::optional<QString> username;
    QString displayName = QStringLiteral("Guest");
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> email;
    std::optional<QUrl> avatarURL;
    bool onboardingCompleted = false;
    bool isAdmin = false;
    bool isSuperAdmin = false;
    bool isAuthenticated = false;
    bool emailVerified = false;
    std::optional<Clock::Instant> createdAt;
    std::optional<Clock::Instant> updatedAt;
    std::optional<Clock::Instant> lastSignInAt;

    static ProfileValues of(const SharedInterfaces::ProfileDataProvider& provider);
    bool operator==(const ProfileValues&) const = default;
};

class ProfileState : public QObject {
    Q_OBJECT

public:
    using Error = SharedInterfaces::ProfileProviderError;
    template <typename T>
    using Outcome = tl::expected<T, Error>;

    static constexpr std::chrono::milliseconds defaultRefreshInterval{2000};

    // Over the shared avatar cache and network.
    explicit ProfileState(QObject* parent = nullptr);
    ProfileState(AvatarImageCache& cache, QNetworkAccessManager& network,
                 std::chrono::milliseconds refreshInterval = defaultRefreshInterval, QObject* parent = nullptr);
    ~ProfileState() override;

    // Holds the provider weakly, copies its values and starts the re-read. A
    // provider that announces its changes (a "versionChanged()" signal) is
    // also copied the moment it does, so a sign-in or sign-out made anywhere
    // shows at once rather than at the next re-read.
    void setProvider(const std::shared_ptr<SharedInterfaces::ProfileDataProvider>& provider);
    void startRefreshTimer();
    // Stops the re-read, drops the provider and returns to the guest values.
    void disconnectProvider();
    void resetToGuest();
    void loadAvatar();

    const ProfileValues& values() const { return m_values; }
    bool hasProvider() const { return !m_provider.expired(); }
    // A provider is attached and says its user is signed in.
    bool isSignedIn() const { return hasProvider() && m_values.isAuthenticated; }
    // A back end is there to sign in to again, but no one is signed in to
    // it: the user signed out here and no provider came since, or the
    // provider says its user signed out (from another page, the Account
    // menu, or the back end). Unlike a state that never had a provider.
    bool hasSignedOut() const { return m_signedOut || (hasProvider() && !m_values.isAuthenticated); }
    bool isRefreshing() const { return m_refreshTimer.isActive(); }
    bool isLoading() const { return m_isLoading; }
    bool isUploadingImage() const { return m_isUploadingImage; }
    bool isUpdatingProfile() const { return m_isUpdatingProfile; }
    bool isUpdatingEmail() const { return m_isUpdatingEmail; }
    bool isChangingPassword() const { return m_isChangingPassword; }
    bool isSendingPasswordReset() const { return m_isSendingPasswordReset; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    const std::optional<QImage>& profileImage() const { return m_profileImage; }
    const std::optional<QUrl>& lastAvatarURL() const { return m_lastAvatarURL; }

    QString initials() const;
    // The dates in the user's (or the given) language: the day alone, and the
    // day with the time.
    std::optional<QString> memberSinceText(const QLocale& locale = QLocale()) const;
    std::optional<QString> lastSignInText(const QLocale& locale = QLocale()) const;

    QCoro::Task<> refreshProfile();
    QCoro::Task<Outcome<void>> updateProfile(std::optional<QString> username, std::optional<QString> firstName,
                                             std::optional<QString> lastName, std::optional<QString> avatarURL);
    QCoro::Task<Outcome<QUrl>> uploadProfileImage(QByteArray imageData);
    QCoro::Task<Outcome<void>> updateEmail(QString email);
    QCoro::Task<Outcome<void>> changePassword(QString currentPassword, QString newPassword);
    QCoro::Task<Outcome<void>> sendPasswordReset(QString email);
    QCoro::Task<Outcome<void>> signOut();

public Q_SLOTS:
    void syncFromProvider();

Q_SIGNALS:
    // Any value, flag, the error text or the picture changed.
    void changed();

private:
    template <typename T>
    void assign(T& field, T value);
    void setValues(ProfileValues values);
    std::shared_ptr<SharedInterfaces::ProfileDataProvider> provider() const { return m_provider.lock(); }

    AvatarImageCache& m_cache;
    QNetworkAccessManager& m_network;
    std::weak_ptr<SharedInterfaces::ProfileDataProvider> m_provider;
    QMetaObject::Connection m_providerChanges;
    ProfileValues m_values;
    bool m_signedOut = false;
    bool m_isLoading = false;
    bool m_isUploadingImage = false;
    bool m_isUpdatingProfile = false;
    bool m_isUpdatingEmail = false;
    bool m_isChangingPassword = false;
    bool m_isSendingPasswordReset = false;
    std::optional<QString> m_errorMessage;
    std::optional<QImage> m_profileImage;
    std::optional<QUrl> m_lastAvatarURL;
    QTimer m_refreshTimer;
    Concurrency::TaskOwner m_imageLoad; // last member: destroyed (and cancelled) first
};

// The profile state in the widget environment, for the profile pages.
struct ProfileStateKey {
    using Value = QPointer<ProfileState>;
    static Value defaultValue() { return nullptr; }
};

} // namespace SettingsKit
