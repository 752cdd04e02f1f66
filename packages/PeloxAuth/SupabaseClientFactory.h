// Builds the one back-end client of the application from AppConfig: the
// configured address and key (or the given ones), the session kept in the
// secret store under the bundle identifier, the redirect address of mail links
// and OAuth returns, the PKCE flow with automatic refresh, and the realtime
// settings (heartbeat 25 s, reconnect 7 s, time-out 10 s, 5 retries).
//
// It refuses, with a sentence the start-up can show, an address that does not
// parse, an empty key, and a key whose format marks it as a secret
// (service-role) key: such a key must never ship inside a desktop program.
#pragma once

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/AuthError.h"
#include "platform/Backend/BackendClient.h"

#include <memory>
#include <optional>

namespace PeloxAuth {

struct ClientFactoryOptions {
    std::optional<QUrl> url;
    std::optional<QString> anonKey;
    // The keychain service of the session; the bundle identifier, or
    // "supabase.auth" when there is none.
    std::optional<QString> keychainService;
    std::optional<QString> schema;
    std::shared_ptr<OAuth::SecretStore> secretStore;
    const Clock::TimeSource* clock = nullptr;
    QNetworkAccessManager* network = nullptr;
    // For tests: the realtime address and timings.
    std::optional<Backend::RealtimeOptions> realtime;
};

namespace SupabaseClientFactory {

// The client options the factory builds, without building a client.
Outcome<Backend::ClientOptions> makeOptions(const AppConfig& config, const ClientFactoryOptions& options = {});
Outcome<std::unique_ptr<Backend::BackendClient>> makeClient(const AppConfig& config,
                                                            const ClientFactoryOptions& options = {});

} // namespace SupabaseClientFactory

// The back end's key formats, told apart by their beginning only.
enum class SupabaseKeyKind { publishable, secret, legacy, unknown };

namespace SupabaseKeyMigration {
inline constexpr auto publishablePrefix = "sb_publishable_";
inline constexpr auto secretPrefix = "sb_secret_";

SupabaseKeyKind kindOf(const QString& key);
// True for a key that grants service-role rights: the new secret format, or a
// legacy token whose claims name the "service_role".
bool isServiceRoleKey(const QString& key);
bool needsMigration(const QString& key);
QString migrationInstructions(const QString& key, const QString& documentationUrl);
QStringList statusLines(const QString& key);
} // namespace SupabaseKeyMigration

} // namespace PeloxAuth
