// The signed-in user's profile as the settings framework and the admin console
// see it, without knowing who signs users in: fifteen read-only properties and
// eight asynchronous operations. The sign-in layer supplies the one provider
// (backed by the back end) and places it in the widget environment.
//
// Defaults for a provider that leaves them out: displayName() is composed from
// the names (see the function); uploadAvatar, updateEmail, changePassword and
// sendPasswordReset fail with "This operation is not supported";
// completeOnboarding and refreshProfile complete at once without change.
//
// Providers live on the UI thread: properties are read there and operations
// start there; while an operation waits for its source, the thread stays free.
#pragma once

#include "SharedInterfaces/Environment.h"
#include "SharedInterfaces/ProfileProviderError.h"

#include "platform/Clock/Instant.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <memory>
#include <optional>

namespace SharedInterfaces {

class ProfileDataProvider {
public:
    template <typename T>
    using Result = QCoro::Task<tl::expected<T, ProfileProviderError>>;

    virtual ~ProfileDataProvider() = default;

    virtual std::optional<QString> userId() const = 0;
    virtual std::optional<QString> username() const = 0;
    // The name to show; never absent. By default: "First Last" when both names
    // are non-empty, else whichever of them is non-empty, else the user name
    // (even an empty one), else "User".
    virtual QString displayName() const;
    virtual std::optional<QString> firstName() const = 0;
    virtual std::optional<QString> lastName() const = 0;
    virtual std::optional<QString> email() const = 0;
    virtual std::optional<QUrl> avatarURL() const = 0;
    virtual bool onboardingCompleted() const = 0;
    virtual bool isAdmin() const = 0;
    virtual bool isSuperAdmin() const = 0;
    virtual bool isAuthenticated() const = 0;
    virtual bool emailVerified() const = 0;
    virtual std::optional<Clock::Instant> createdAt() const = 0;
    virtual std::optional<Clock::Instant> updatedAt() const = 0;
    virtual std::optional<Clock::Instant> lastSignInAt() const = 0;

    virtual Result<void> updateProfile(std::optional<QString> username, std::optional<QString> firstName,
                                       std::optional<QString> lastName, std::optional<QString> avatarURL) = 0;
    // Stores the bytes as the user's avatar; gives the address to fetch it from.
    virtual Result<QUrl> uploadAvatar(QByteArray imageData);
    virtual Result<void> completeOnboarding();
    virtual Result<void> updateEmail(QString email);
    virtual Result<void> changePassword(QString currentPassword, QString newPassword);
    // To the given address, or to the signed-in user's when none is given.
    virtual Result<void> sendPasswordReset(std::optional<QString> email);
    virtual Result<void> signOut() = 0;
    virtual Result<void> refreshProfile();
};

struct ProfileDataProviderKey {
    using Value = std::shared_ptr<ProfileDataProvider>;
    static Value defaultValue() { return nullptr; }
};

// Places the provider in the environment of the widget and everything inside it.
void setProfileDataProvider(QWidget* widget, std::shared_ptr<ProfileDataProvider> provider);
// The provider in force at the widget; null when none is installed there.
std::shared_ptr<ProfileDataProvider> profileDataProvider(const QWidget* widget);

} // namespace SharedInterfaces
