// The auth package's failures. AuthError is the package's own vocabulary, one
// English sentence per case for the user; Error carries whatever failed (a
// back-end client error passed on unchanged, an AuthError, a profile-provider
// error or a keychain error) with one description for the user.
#pragma once

#include "platform/Backend/BackendError.h"
#include "platform/OAuth/OAuthError.h"

#include <QString>

#include <tl/expected.hpp>

#include <variant>

namespace PeloxAuth {

enum class AuthError {
    notAuthenticated,
    profileNotFound,
    invalidCredentials,
    missingEmail,
    imageCompressionFailed,
    emailNotConfirmed,
    networkError,
    simulatorNetworkLimitation,
    userNotFound,
    invalidConfiguration,
    featureDisabled,
    cancelled,
};

QString errorDescription(AuthError error);

// The profile-data-provider contract's errors.
struct ProfileProviderError {
    enum class Kind { networkError, updateFailed, uploadFailed, notAuthenticated, notSupported };
    Kind kind;
    QString detail;

    QString description() const;
    bool operator==(const ProfileProviderError&) const = default;
};

// A failure from the keychain or another platform facility, with its sentence.
struct FacilityError {
    QString message;
    bool operator==(const FacilityError&) const = default;
};

// The Google token manager's own failures.
struct GoogleTokenError {
    enum class Kind { refreshFailed, notSignedIn, noAccessToken, scopesNotGranted };
    Kind kind;
    // refreshFailed: what failed.
    QString detail;

    QString description() const;
    bool operator==(const GoogleTokenError&) const = default;
};

// The Google token refresh service's own failures.
struct TokenRefreshError {
    enum class Kind { refreshFailed, notSignedIn, networkError };
    Kind kind;
    QString detail;

    QString description() const;
    bool operator==(const TokenRefreshError&) const = default;
};

// The account-linking service's failures.
struct UserLinkingError {
    enum class Kind { supabaseNotConfigured, profileNotFound, updateFailed };
    Kind kind;
    QString detail;

    QString description() const;
    bool operator==(const UserLinkingError&) const = default;
};

// A keychain operation of the API key manager that failed, with the store's
// status code and text.
struct APIKeychainError {
    enum class Kind { storeFailed, deleteFailed, loadFailed };
    Kind kind;
    int status = 0;
    QString statusText;

    QString description() const;
    bool operator==(const APIKeychainError&) const = default;
};

// The stand-alone client helper's failure: an unusable back-end address.
enum class ConfigError { invalidURL };
QString errorDescription(ConfigError error);

class Error {
public:
    Error(Backend::BackendError error) : m_value(std::move(error)) {}
    Error(AuthError error) : m_value(error) {}
    Error(ProfileProviderError error) : m_value(std::move(error)) {}
    Error(FacilityError error) : m_value(std::move(error)) {}
    Error(GoogleTokenError error) : m_value(std::move(error)) {}
    Error(TokenRefreshError error) : m_value(std::move(error)) {}
    Error(UserLinkingError error) : m_value(std::move(error)) {}
    Error(APIKeychainError error) : m_value(std::move(error)) {}
    Error(ConfigError error) : m_value(error) {}
    Error(OAuth::OAuthError error) : m_value(std::move(error)) {}

    QString description() const;

    const Backend::BackendError* backend() const { return std::get_if<Backend::BackendError>(&m_value); }
    std::optional<AuthError> auth() const;
    const ProfileProviderError* profileProvider() const { return std::get_if<ProfileProviderError>(&m_value); }

    bool is(AuthError error) const { return auth() == error; }

    // The failure as one of the kinds above, or null.
    template<typename T>
    const T* as() const {
        return std::get_if<T>(&m_value);
    }

private:
    std::variant<Backend::BackendError, AuthError, ProfileProviderError, FacilityError, GoogleTokenError,
                 TokenRefreshError, UserLinkingError, APIKeychainError, ConfigError, OAuth::OAuthError>
        m_value;
};

template<typename T>
using Outcome = tl::expected<T, Error>;

} // namespace PeloxAuth
