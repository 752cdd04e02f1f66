// The failures of the user-preferences service, each with the sentence the
// user sees:
//   networkError(e)   "Network error: " + e's text
//   apiError(code, m) "API error <code>: <m>"
//   noStreamerInfo    "No streamer info found in user preferences"
//   invalidURL        "Invalid streamer URL"
//   unauthorized      "Unauthorized - please re-authenticate"
// A network error keeps the failure it wraps, so a token failure underneath
// still tells whether a new Schwab sign-in is needed.
#pragma once

#include "platform/OpenAPIRuntime/Error.h"

#include <QString>

namespace Corvak {

struct SchwabPreferencesError {
    enum class Kind { networkError, apiError, noStreamerInfo, invalidURL, unauthorized };

    Kind kind = Kind::noStreamerInfo;
    OpenAPIRuntime::Error underlying;
    int code = 0;
    QString message;

    static SchwabPreferencesError networkError(OpenAPIRuntime::Error error) {
        return {Kind::networkError, std::move(error), 0, {}};
    }
    static SchwabPreferencesError apiError(int code, QString message) {
        return {Kind::apiError, {}, code, std::move(message)};
    }
    static SchwabPreferencesError noStreamerInfo() { return {Kind::noStreamerInfo, {}, 0, {}}; }
    static SchwabPreferencesError invalidURL() { return {Kind::invalidURL, {}, 0, {}}; }
    static SchwabPreferencesError unauthorized() { return {Kind::unauthorized, {}, 0, {}}; }

    QString description() const;
};

OpenAPIRuntime::Error toError(const SchwabPreferencesError& error);

} // namespace Corvak
