#include "packages/PeloxAuth/PeloxAuthPackage.h"

namespace PeloxAuth::AuthProviders {

QList<AuthProvider> allCases() {
    return {AuthProvider::email, AuthProvider::apple, AuthProvider::google, AuthProvider::github};
}

QString rawValue(AuthProvider provider) {
    switch (provider) {
    case AuthProvider::email: return QStringLiteral("Email");
    case AuthProvider::apple: return QStringLiteral("Apple");
    case AuthProvider::google: return QStringLiteral("Google");
    case AuthProvider::github: return QStringLiteral("GitHub");
    }
    return {};
}

std::optional<AuthProvider> fromRawValue(const QString& raw) {
    for (const auto provider : allCases()) {
        if (rawValue(provider) == raw) {
            return provider;
        }
    }
    return std::nullopt;
}

QString icon(AuthProvider provider) {
    switch (provider) {
    case AuthProvider::email: return QStringLiteral("envelope.fill");
    case AuthProvider::apple: return QStringLiteral("apple.logo");
    case AuthProvider::google: return QStringLiteral("g.circle.fill");
    case AuthProvider::github: return QStringLiteral("chevron.left.forwardslash.chevron.right");
    }
    return {};
}

} // namespace PeloxAuth::AuthProviders
