/*
 * Merges a sign-up request's name fields into its metadata and maps each provider kind to a raw
 * name, title, symbol and option bit. The list from allCases() drives both the lookup by raw name
 * and the expansion of a bit mask, so a kind left out of it is found by neither.
 */
#include "PeloxAuth/AuthContract.h"
#include "platform/Symbols/SymbolLiteral.h"

using namespace Symbols::Literals;

namespace PeloxAuth {

PeloxJSONObject PeloxSignUpRequest::resolvedMetadata() const {
    PeloxJSONObject resolved = metadata;
    const std::pair<const char*, const std::optional<QString>*> fields[] = {
        {"username", &username}, {"first_name", &firstName}, {"last_name", &lastName}, {"display_name", &displayName}};
    for (const auto& [key, field] : fields) {
        // A usable field overwrites the same key in metadata; an absent or blank one leaves the
        // caller's value in place.
        if (*field && !(*field)->trimmed().isEmpty()) {
            resolved[QString::fromLatin1(key)] = PeloxJSONValue(**field);
        }
    }
    return resolved;
}

namespace ProviderKind {

QList<PeloxAuthProviderKind> allCases() {
    return {PeloxAuthProviderKind::emailPassword, PeloxAuthProviderKind::magicLink, PeloxAuthProviderKind::google,
            PeloxAuthProviderKind::apple, PeloxAuthProviderKind::github};
}

QString rawValue(PeloxAuthProviderKind kind) {
    switch (kind) {
    case PeloxAuthProviderKind::emailPassword: return QStringLiteral("emailPassword");
    case PeloxAuthProviderKind::magicLink: return QStringLiteral("magicLink");
    case PeloxAuthProviderKind::google: return QStringLiteral("google");
    case PeloxAuthProviderKind::apple: return QStringLiteral("apple");
    case PeloxAuthProviderKind::github: return QStringLiteral("github");
    }
    return {};
}

// The match is exact and case-sensitive: "github" gives a kind, "GitHub" gives none.
std::optional<PeloxAuthProviderKind> fromRawValue(const QString& raw) {
    for (const auto kind : allCases()) {
        if (rawValue(kind) == raw) {
            return kind;
        }
    }
    return std::nullopt;
}

QString title(PeloxAuthProviderKind kind) {
    switch (kind) {
    case PeloxAuthProviderKind::emailPassword: return QStringLiteral("Email");
    case PeloxAuthProviderKind::magicLink: return QStringLiteral("Magic Link");
    case PeloxAuthProviderKind::google: return QStringLiteral("Google");
    case PeloxAuthProviderKind::apple: return QStringLiteral("Apple");
    case PeloxAuthProviderKind::github: return QStringLiteral("GitHub");
    }
    return {};
}

QString systemImage(PeloxAuthProviderKind kind) {
    switch (kind) {
    case PeloxAuthProviderKind::emailPassword: return "envelope.fill"_symbol;
    case PeloxAuthProviderKind::magicLink: return "link"_symbol;
    case PeloxAuthProviderKind::google: return "g.circle.fill"_symbol;
    case PeloxAuthProviderKind::apple: return "apple.logo"_symbol;
    case PeloxAuthProviderKind::github: return "chevron.left.forwardslash.chevron.right"_symbol;
    }
    return {};
}

// The bit follows the enumerator's position: github is fifth, value 4, so 1 << 4 = 16, equal to
// PeloxAuthProviderOptions::github. Reordering the enum would break those constants.
int option(PeloxAuthProviderKind kind) {
    return 1 << static_cast<int>(kind);
}

} // namespace ProviderKind

// A rawValue of 5 (1 + 4) gives emailPassword and google. Bits that belong to no kind are ignored.
QList<PeloxAuthProviderKind> PeloxAuthProviderOptions::kinds() const {
    QList<PeloxAuthProviderKind> out;
    for (const auto kind : ProviderKind::allCases()) {
        if (contains(kind)) {
            out << kind;
        }
    }
    return out;
}

} // namespace PeloxAuth
