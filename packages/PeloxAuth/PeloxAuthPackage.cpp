/*
 * Translates between sign-in providers and their display texts, and gives each provider a symbol.
 * The reverse lookup has no table of its own: it walks allCases() and compares with rawValue(), so
 * a provider left out of that list is not found by its text.
 */
#include "PeloxAuth/PeloxAuthPackage.h"
#include "platform/Symbols/SymbolLiteral.h"

using namespace Symbols::Literals;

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
    // Reached only by a value outside the four cases, such as one cast from an integer; the result
    // is a null QString.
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
    case AuthProvider::email: return "envelope.fill"_symbol;
    case AuthProvider::apple: return "apple.logo"_symbol;
    case AuthProvider::google: return "g.circle.fill"_symbol;
    case AuthProvider::github: return "chevron.left.forwardslash.chevron.right"_symbol;
    }
    return {};
}

} // namespace PeloxAuth::AuthProviders
