#include "packages/PeloxAuth/AuthError.h"

namespace PeloxAuth {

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

QString Error::description() const {
    if (const auto* backend = this->backend()) {
        return backend->description();
    }
    if (const auto* auth = std::get_if<AuthError>(&m_value)) {
        return errorDescription(*auth);
    }
    if (const auto* provider = profileProvider()) {
        return provider->description();
    }
    return std::get<FacilityError>(m_value).message;
}

std::optional<AuthError> Error::auth() const {
    if (const auto* auth = std::get_if<AuthError>(&m_value)) {
        return *auth;
    }
    return std::nullopt;
}

} // namespace PeloxAuth
