/*
 * Gives providers the behaviour they inherit when they override nothing, and turns profile errors
 * into text. Failures travel as values inside the awaited result, so callers check the
 * tl::expected and not an exception. The last two functions store and look up the provider under
 * ProfileDataProviderKey.
 */
#include "SharedInterfaces/ProfileDataProvider.h"

namespace SharedInterfaces {

// The detail is appended as it stands, so updateFailed("timeout") reads "Failed to update profile:
// timeout". The return after the switch covers a value outside the enumeration.
QString ProfileProviderError::errorDescription() const {
    switch (m_kind) {
    case Kind::networkError:
        return QStringLiteral("Network error: ") + m_detail;
    case Kind::updateFailed:
        return QStringLiteral("Failed to update profile: ") + m_detail;
    case Kind::uploadFailed:
        return QStringLiteral("Failed to upload: ") + m_detail;
    case Kind::notAuthenticated:
        return QStringLiteral("You must be signed in to perform this action");
    case Kind::notSupported:
        return QStringLiteral("This operation is not supported");
    }
    return {};
}

// Reads the names through the virtual getters, so a provider's own values are used. Names are not
// trimmed: a single space counts as non-empty. With first name "Ana" and an empty last name the
// result is "Ana", without a trailing space.
QString ProfileDataProvider::displayName() const {
    const auto first = firstName();
    const auto last = lastName();
    const bool hasFirst = first && !first->isEmpty();
    const bool hasLast = last && !last->isEmpty();
    if (hasFirst && hasLast) {
        return *first + u' ' + *last;
    }
    if (hasFirst) {
        return *first;
    }
    if (hasLast) {
        return *last;
    }
    if (const auto name = username()) {
        return *name;
    }
    return QStringLiteral("User");
}

ProfileDataProvider::Result<QUrl> ProfileDataProvider::uploadAvatar(QByteArray) {
    co_return tl::unexpected(ProfileProviderError::notSupported());
}

ProfileDataProvider::Result<void> ProfileDataProvider::completeOnboarding() {
    // A default-constructed expected<void> is the success state, so callers can await this step
    // without knowing whether the provider does anything.
    co_return tl::expected<void, ProfileProviderError>();
}

ProfileDataProvider::Result<void> ProfileDataProvider::updateEmail(QString) {
    co_return tl::unexpected(ProfileProviderError::notSupported());
}

ProfileDataProvider::Result<void> ProfileDataProvider::changePassword(QString, QString) {
    co_return tl::unexpected(ProfileProviderError::notSupported());
}

ProfileDataProvider::Result<void> ProfileDataProvider::sendPasswordReset(std::optional<QString>) {
    co_return tl::unexpected(ProfileProviderError::notSupported());
}

ProfileDataProvider::Result<void> ProfileDataProvider::refreshProfile() {
    co_return tl::expected<void, ProfileProviderError>();
}

void setProfileDataProvider(QWidget* widget, std::shared_ptr<ProfileDataProvider> provider) {
    setEnvironment<ProfileDataProviderKey>(widget, std::move(provider));
}

std::shared_ptr<ProfileDataProvider> profileDataProvider(const QWidget* widget) {
    return environment<ProfileDataProviderKey>(widget);
}

} // namespace SharedInterfaces
