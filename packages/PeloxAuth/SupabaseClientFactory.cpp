/*
 * Sorts back-end keys by their format and builds the client from the application's configuration.
 * makeClient calls makeOptions, which merges overrides with the configuration and turns away
 * service-role keys before a client exists. The migration helpers rest on the same sorting and
 * only produce text; they change no key or setting.
 */
#include "PeloxAuth/SupabaseClientFactory.h"

#include "platform/Backend/JsonText.h"

namespace PeloxAuth {

namespace SupabaseKeyMigration {

// Only the start of the key is looked at, so a kind says nothing about whether the back end
// accepts it.
SupabaseKeyKind kindOf(const QString& key) {
    if (key.startsWith(QLatin1String(publishablePrefix))) {
        return SupabaseKeyKind::publishable;
    }
    if (key.startsWith(QLatin1String(secretPrefix))) {
        return SupabaseKeyKind::secret;
    }
    // A JSON object whose first key begins with an ASCII letter starts with these three characters
    // in Base64, as the header of a JSON Web Token does.
    if (key.startsWith(QStringLiteral("eyJ"))) {
        return SupabaseKeyKind::legacy;
    }
    return SupabaseKeyKind::unknown;
}

bool isServiceRoleKey(const QString& key) {
    const auto kind = kindOf(key);
    if (kind == SupabaseKeyKind::secret) {
        return true;
    }
    if (kind != SupabaseKeyKind::legacy) {
        return false;
    }
    // A legacy key is a JSON Web Token; its middle part holds the role claim.
    const auto parts = key.split(u'.');
    // A token has the form header.payload.signature. Anything else has no role to read and counts
    // as not service-role.
    if (parts.size() != 3) {
        return false;
    }
    // Tokens use the URL alphabet of Base64, with - and _ in place of + and /. The signature is
    // not verified; only the claim is read. A payload of {"role":"anon"} gives false, and
    // {"role":"service_role"} gives true.
    const auto payload = QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding);
    const auto claims = Backend::Json::parse(payload);
    return claims && Backend::Json::text(*claims, "role") == QStringLiteral("service_role");
}

// A key of unknown format counts as needing migration too, not only a legacy one.
bool needsMigration(const QString& key) {
    const auto kind = kindOf(key);
    return kind != SupabaseKeyKind::publishable && kind != SupabaseKeyKind::secret;
}

QString migrationInstructions(const QString& key, const QString& documentationUrl) {
    const QString prefix = QLatin1String(publishablePrefix);
    // The empty strings become blank lines when joined. The key itself is not put into the text,
    // only the name of its format.
    QStringList lines{
        QStringLiteral("API Key Migration Instructions:"),
        QString(),
        QStringLiteral("1. Go to your Supabase Dashboard"),
        QStringLiteral("2. Navigate to Settings → API"),
        QStringLiteral("3. Click \"Enable new API keys\" (if available)"),
        QStringLiteral("4. Copy your new publishable key (") + prefix + QStringLiteral("...)"),
        QStringLiteral("5. Update your .xcconfig file:"),
        QStringLiteral("   - Replace SUPABASE_ANON_KEY value with the new ") + prefix + QStringLiteral("... key"),
        QString(),
        QStringLiteral("Benefits of migrating:"),
        QStringLiteral("- Better security with easier key rotation"),
        QStringLiteral("- Improved performance"),
        QStringLiteral("- Future-proof your application"),
        QString(),
        QStringLiteral("Timeline:"),
        QStringLiteral("- Migration is optional until November 1, 2025"),
        QStringLiteral("- After this date, legacy keys will stop working"),
        QString(),
        QStringLiteral("Current key format: ") +
            (kindOf(key) == SupabaseKeyKind::legacy ? QStringLiteral("Legacy JWT") : QStringLiteral("Unknown")),
        QString(),
        QStringLiteral("Learn more: ") + documentationUrl,
    };
    return lines.join(u'\n');
}

QStringList statusLines(const QString& key) {
    if (!needsMigration(key)) {
        return {QStringLiteral("✅ Supabase API Key Status: Using new key format")};
    }
    return {QStringLiteral("🔄 Supabase API Key Migration Status:"), QStringLiteral("   Current: Legacy JWT key (anon)"),
            QStringLiteral("   Required: New publishable key (") + QLatin1String(publishablePrefix) + QStringLiteral("...)"),
            QStringLiteral("   Deadline: November 1, 2025"),
            QStringLiteral("   Action: Update key in Supabase Dashboard → Settings → API")};
}

} // namespace SupabaseKeyMigration

namespace SupabaseClientFactory {

Outcome<Backend::ClientOptions> makeOptions(const AppConfig& config, const ClientFactoryOptions& options) {
    Backend::ClientOptions client;
    // An address from the configuration is parsed strictly, so a malformed one is not quietly
    // repaired, while an override is taken as it is.
    client.url = options.url ? *options.url : QUrl(config.supabaseURL, QUrl::StrictMode);
    client.anonKey = options.anonKey ? *options.anonKey : config.supabaseAnonKey;
    // This runs after the override is chosen, so it covers a key from either source.
    if (SupabaseKeyMigration::isServiceRoleKey(client.anonKey)) {
        return tl::unexpected(Error(FacilityError{QStringLiteral(
            "The configured back-end key is a secret (service-role) key. Only the anonymous (publishable) key may be "
            "used in the application; replace SUPABASE_ANON_KEY.")}));
    }
    client.schema = options.schema;
    client.auth.sessionStore = options.secretStore;
    // The first choice is an explicit service name, then the bundle identifier, then the fixed
    // name. An explicit but empty name is still used, since value_or only looks at whether a value
    // is present.
    client.auth.storageService = options.keychainService.value_or(
        config.bundleIdentifier.isEmpty() ? QStringLiteral("supabase.auth") : config.bundleIdentifier);
    client.auth.redirectUrl = config.redirectUrl();
    // With PKCE the callback carries a code that works only with the verifier made when the
    // sign-in began, so the client that started a sign-in has to complete it.
    client.auth.flow = Backend::AuthFlow::pkce;
    client.auth.autoRefreshToken = true;
    // The stored session can therefore arrive close to expiry, which is why SupabaseAuthManager
    // checks the time left on its initial event.
    client.auth.emitLocalSessionAsInitialSession = true;
    client.realtime = options.realtime.value_or(Backend::RealtimeOptions{});
    client.clock = options.clock;
    client.network = options.network;
    return client;
}

Outcome<std::unique_ptr<Backend::BackendClient>> makeClient(const AppConfig& config, const ClientFactoryOptions& options) {
    auto clientOptions = makeOptions(config, options);
    if (!clientOptions) {
        return tl::unexpected(clientOptions.error());
    }
    auto client = Backend::BackendClient::make(std::move(*clientOptions));
    if (!client) {
        return tl::unexpected(Error(client.error()));
    }
    // Ownership goes to the caller, who must keep the client alive: SupabaseAuthManager holds only
    // a QPointer to it.
    return std::move(*client);
}

} // namespace SupabaseClientFactory

} // namespace PeloxAuth
