// The auth package's failures. AuthError is the package's own vocabulary, one
// English sentence per case for the user; Error carries whatever failed (a
// back-end client error passed on unchanged, an AuthError, a profile-provider
// error or a keychain error) with one description for the user.
#pragma once

#include "platform/Backend/BackendError.h"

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

class Error {
public:
    Error(Backend::BackendError error) : m_value(std::move(error)) {}
    Error(AuthError error) : m_value(error) {}
    Error(ProfileProviderError error) : m_value(std::move(error)) {}
    Error(FacilityError error) : m_value(std::move(error)) {}

    QString description() const;

    const Backend::BackendError* backend() const { return std::get_if<Backend::BackendError>(&m_value); }
    std::optional<AuthError> auth() const;
    const ProfileProviderError* profileProvider() const { return std::get_if<ProfileProviderError>(&m_value); }

    bool is(AuthError error) const { return auth() == error; }

private:
    std::variant<Backend::BackendError, AuthError, ProfileProviderError, FacilityError> m_value;
};

template<typename T>
using Outcome = tl::expected<T, Error>;

} // namespace PeloxAuth
