/*
 * Turns each kind of preferences failure into its sentence and wraps the failure with that
 * sentence as an OpenAPIRuntime::Error.
 */
#include "Corvak/Schwab/SchwabPreferencesError.h"

namespace Corvak {

QString SchwabPreferencesError::description() const {
    switch (kind) {
    case Kind::networkError:
        return QStringLiteral("Network error: ") + QString::fromStdString(underlying.text());
    case Kind::apiError:
        // The code goes in before the message, so a "%1" in the server's text stays as it is.
        return QStringLiteral("API error %1: %2").arg(code).arg(message);
    case Kind::noStreamerInfo:
        return QStringLiteral("No streamer info found in user preferences");
    case Kind::invalidURL:
        return QStringLiteral("Invalid streamer URL");
    case Kind::unauthorized:
        return QStringLiteral("Unauthorized - please re-authenticate");
    }
    return {};
}

OpenAPIRuntime::Error toError(const SchwabPreferencesError& error) {
    return OpenAPIRuntime::Error(error, "SchwabPreferencesError", error.description().toStdString());
}

} // namespace Corvak
