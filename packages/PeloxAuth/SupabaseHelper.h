// A stand-alone way to build a back-end client straight from the
// configuration, with a default set of client options, and the printed status
// of the configured key's format. The application builds its client through
// the client factory; this helper is for tools and hosts that want one quickly.
//
// It refuses an address that does not parse (ConfigError::invalidURL) and,
// like the factory, a secret (service-role) key: such a key must never ship
// inside a desktop program. A key that is not of the new publishable format
// draws a three-line warning on standard output.
#pragma once

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/AuthError.h"
#include "platform/Backend/BackendClient.h"

#include <memory>
#include <optional>

namespace PeloxAuth::SupabaseHelper {

// Schema "public", PKCE with automatic refresh, the stored session emitted as
// the initial one, the "X-Client-Info" header "<app name>/<app version>", and
// the realtime defaults (heartbeat 25 s, reconnect 7 s, time-out 10 s, 5 retries).
Backend::ClientOptions defaultClientOptions(const AppConfig& config);

Outcome<std::unique_ptr<Backend::BackendClient>> createClient(const AppConfig& config,
                                                              std::optional<Backend::ClientOptions> options = std::nullopt);

// The key's format status, one line per entry, to standard output.
void printStatus(const AppConfig& config);

} // namespace PeloxAuth::SupabaseHelper
