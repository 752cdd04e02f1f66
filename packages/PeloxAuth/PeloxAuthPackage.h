// The package namespace's own vocabulary: the package version, the sign-in
// providers with their display names and symbols, and an authentication state.
#pragma once

#include "PeloxAuth/AuthError.h"
#include "platform/Backend/Session.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace PeloxAuth {

inline const QString version = QStringLiteral("4.5.0");

// The raw value doubles as the display name.
enum class AuthProvider { email, apple, google, github };

namespace AuthProviders {
QList<AuthProvider> allCases();
QString rawValue(AuthProvider provider);
// Exact and case-sensitive: "email" is no provider, "Email" is.
std::optional<AuthProvider> fromRawValue(const QString& raw);
QString icon(AuthProvider provider);
} // namespace AuthProviders

struct AuthState {
    struct Authenticated {
        Backend::User user;
    };
    struct Failed {
        Error error;
    };
    struct Unauthenticated {};
    struct Authenticating {};

    std::variant<Unauthenticated, Authenticating, Authenticated, Failed> value;

    bool isAuthenticated() const { return std::holds_alternative<Authenticated>(value); }
};

} // namespace PeloxAuth
