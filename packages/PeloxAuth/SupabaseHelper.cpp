/*
 * Turns the configuration into client options and then into a client, checking the address and the
 * key before anything is built. createClient takes the caller's options or the defaults, lays the
 * configured address and key over them and hands the result to BackendClient::make. The legacy-key
 * warning and printStatus share one printing routine.
 */
#include "PeloxAuth/SupabaseHelper.h"

#include "PeloxAuth/SupabaseClientFactory.h"

#include <cstdio>

namespace PeloxAuth::SupabaseHelper {

namespace {

void printLines(const QStringList& lines) {
    for (const auto& line : lines) {
        // The text is an argument of "%s" and not the format itself, so a percent sign in an
        // address prints as it stands.
        std::printf("%s\n", qUtf8Printable(line));
    }
    std::fflush(stdout);
}

} // namespace

Backend::ClientOptions defaultClientOptions(const AppConfig& config) {
    Backend::ClientOptions options;
    options.schema = QStringLiteral("public");
    options.auth.flow = Backend::AuthFlow::pkce;
    options.auth.autoRefreshToken = true;
    options.auth.emitLocalSessionAsInitialSession = true;
    options.headers.append({QByteArrayLiteral("X-Client-Info"), (config.appName + u'/' + config.appVersion).toUtf8()});
    options.realtime.heartbeatInterval = std::chrono::seconds(25);
    options.realtime.reconnectDelay = std::chrono::seconds(7);
    options.realtime.timeout = std::chrono::seconds(10);
    options.realtime.disconnectOnSessionLoss = true;
    options.realtime.connectOnSubscribe = true;
    options.realtime.maxRetryAttempts = 5;
    return options;
}

Outcome<std::unique_ptr<Backend::BackendClient>> createClient(const AppConfig& config,
                                                              std::optional<Backend::ClientOptions> options) {
    const QUrl url(config.supabaseURL, QUrl::StrictMode);
    // Parsing alone is not enough: "project.example" is a valid relative address with neither
    // scheme nor host, so both are asked for.
    if (config.supabaseURL.isEmpty() || !url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        return tl::unexpected(Error(ConfigError::invalidURL));
    }
    if (SupabaseKeyMigration::isServiceRoleKey(config.supabaseAnonKey)) {
        return tl::unexpected(Error(FacilityError{QStringLiteral(
            "The configured back-end key is a secret (service-role) key. Only the anonymous (publishable) key may be "
            "used in the application; replace SUPABASE_ANON_KEY.")}));
    }
    // Given options replace the defaults as a whole and are not merged with them; to change one
    // setting, start from defaultClientOptions. The address and key come from the configuration,
    // whatever the options hold.
    auto clientOptions = options.value_or(defaultClientOptions(config));
    clientOptions.url = url;
    clientOptions.anonKey = config.supabaseAnonKey;
    auto client = Backend::BackendClient::make(std::move(clientOptions));
    if (!client) {
        return tl::unexpected(Error(client.error()));
    }
    // Reached only once a client exists, so a refused configuration prints no warning.
    if (!config.supabaseAnonKey.startsWith(QLatin1String(SupabaseKeyMigration::publishablePrefix))) {
        printLines({QStringLiteral("⚠️ Warning: Using legacy JWT-based API key format."),
                    QStringLiteral("   Consider migrating to new API keys (") +
                        QLatin1String(SupabaseKeyMigration::publishablePrefix) + QStringLiteral("...) before November 2025."),
                    QStringLiteral("   See: ") + config.supabaseKeyDocumentationURL});
    }
    return std::move(*client);
}

void printStatus(const AppConfig& config) {
    printLines(SupabaseKeyMigration::statusLines(config.supabaseAnonKey));
}

} // namespace PeloxAuth::SupabaseHelper
