/*
 * Turns each failure into the sentence shown to the user. Error::description() looks at the type
 * held in the variant and takes the text from an errorDescription overload, a stored message or
 * the type's own description(). Kinds that carry a detail append it to a fixed opening.
 */
#include "PeloxAuth/AuthError.h"

namespace PeloxAuth {

// The switch has no default label, so a compiler with switch warnings on reports an enumerator
// left out. A value outside the enum gives an empty string.
QString errorDescription(AuthError error) {
    switch (error) {
    case AuthError::notAuthenticated: return QStringLiteral("Please sign in to continue");
    case AuthError::profileNotFound: return QStringLiteral("We couldn't find your profile. Please try signing in again.");
    case AuthError::invalidCredentials: return QStringLiteral("Incorrect email or password. Please try again.");
    case AuthError::missingEmail: return QStringLiteral("No email address is available for this account.");
    case AuthError::imageCompressionFailed:
        return QStringLiteral("Unable to process image. Please try a different image.");
    case AuthError::emailNotConfirmed:
        return QStringLiteral("Please check your email to verify your account before signing in.");
    case AuthError::networkError:
        return QStringLiteral("Unable to connect. Please check your internet connection and try again.");
    case AuthError::simulatorNetworkLimitation:
        return QStringLiteral("Authentication may be unreliable in iOS Simulator due to networking stack differences. "
                              "For reliable authentication testing, please use a physical device.");
    case AuthError::userNotFound:
        return QStringLiteral("No account found with this email. Please check your email or create a new account.");
    case AuthError::invalidConfiguration: return QStringLiteral("Invalid Supabase configuration");
    case AuthError::featureDisabled: return QStringLiteral("This feature is currently disabled");
    case AuthError::cancelled: return QStringLiteral("Sign-in was cancelled");
    }
    return {};
}

// Only the first three kinds show detail: updateFailed with "timeout" reads "Failed to update
// profile: timeout".
QString ProfileProviderError::description() const {
    switch (kind) {
    case Kind::networkError: return QStringLiteral("Network error: ") + detail;
    case Kind::updateFailed: return QStringLiteral("Failed to update profile: ") + detail;
    case Kind::uploadFailed: return QStringLiteral("Failed to upload: ") + detail;
    case Kind::notAuthenticated: return QStringLiteral("You must be signed in to perform this action");
    case Kind::notSupported: return QStringLiteral("This operation is not supported");
    }
    return {};
}

// Only refreshFailed shows detail; text set for another kind is not displayed.
QString GoogleTokenError::description() const {
    switch (kind) {
    case Kind::refreshFailed: return QStringLiteral("Failed to refresh Google token: ") + detail;
    case Kind::notSignedIn: return QStringLiteral("Not signed in to Google. Please sign in first.");
    case Kind::noAccessToken: return QStringLiteral("No Google access token available");
    case Kind::scopesNotGranted:
        return QStringLiteral("Gmail permissions not granted. Please sign in again and grant Gmail access.");
    }
    return {};
}

// Here networkError is a fixed sentence without detail, unlike the kind of the same name in
// ProfileProviderError.
QString TokenRefreshError::description() const {
    switch (kind) {
    case Kind::refreshFailed: return QStringLiteral("Token refresh failed: ") + detail;
    case Kind::notSignedIn: return QStringLiteral("Not signed in to Google");
    case Kind::networkError: return QStringLiteral("Network error during token refresh");
    }
    return {};
}

QString UserLinkingError::description() const {
    switch (kind) {
    case Kind::supabaseNotConfigured:
        return QStringLiteral("Supabase is not configured. Call UserLinkingService.shared.configure(client:) first.");
    case Kind::profileNotFound: return QStringLiteral("User profile not found in Supabase.");
    case Kind::updateFailed: return QStringLiteral("Failed to update profile: ") + detail;
    }
    return {};
}

QString APIKeychainError::description() const {
    // Built before the switch because the three kinds share it. With status -5 and no text,
    // loadFailed reads "Failed to load from keychain: Unknown security error (-5)".
    const auto text = statusText.isEmpty() ? QStringLiteral("Unknown security error (%1)").arg(status) : statusText;
    switch (kind) {
    case Kind::storeFailed: return QStringLiteral("Failed to store in keychain: ") + text;
    case Kind::deleteFailed: return QStringLiteral("Failed to delete from keychain: ") + text;
    case Kind::loadFailed: return QStringLiteral("Failed to load from keychain: ") + text;
    }
    return {};
}

QString errorDescription(ConfigError error) {
    switch (error) {
    case ConfigError::invalidURL: return QStringLiteral("Invalid Supabase URL format");
    }
    return {};
}

QString Error::description() const {
    return std::visit(
        [](const auto& value) -> QString {
            using T = std::decay_t<decltype(value)>;
            // The branch is chosen at compile time because enums have no members:
            // value.description() would not compile for them. A type added to the variant needs a
            // description() const or a branch of its own. Back-end and OAuth errors take the last
            // branch, so their own text comes through unchanged.
            if constexpr (std::is_same_v<T, AuthError> || std::is_same_v<T, ConfigError>) {
                return errorDescription(value);
            } else if constexpr (std::is_same_v<T, FacilityError>) {
                return value.message;
            } else {
                return value.description();
            }
        },
        m_value);
}

// Looks at the held type, not at the meaning: an Error made from
// ProfileProviderError::Kind::notAuthenticated gives nothing here, so
// is(AuthError::notAuthenticated) is false for it.
std::optional<AuthError> Error::auth() const {
    if (const auto* auth = std::get_if<AuthError>(&m_value)) {
        return *auth;
    }
    return std::nullopt;
}

} // namespace PeloxAuth
