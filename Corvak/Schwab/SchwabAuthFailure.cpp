#include "Corvak/Schwab/SchwabAuthFailure.h"

#include "Corvak/Schwab/SchwabPreferencesError.h"
#include "platform/OpenAPIRuntime/ClientError.h"

namespace Corvak {

namespace {

const OpenAPIRuntime::Error* unwrap(const OpenAPIRuntime::Error& error) {
    if (const auto* client = error.as<OpenAPIRuntime::ClientError>()) {
        return &client->underlyingError;
    }
    if (const auto* preferences = error.as<SchwabPreferencesError>()) {
        if (preferences->kind == SchwabPreferencesError::Kind::networkError) {
            return &preferences->underlying;
        }
    }
    return nullptr;
}

} // namespace

QString SchwabAuthFailure::description() const {
    if (kind == Kind::auth) {
        return QString::fromStdString(auth.description());
    }
    return text;
}

OpenAPIRuntime::Error toError(const SchwabAuthFailure& failure) {
    return OpenAPIRuntime::Error(failure, "SchwabAuthError", failure.description().toStdString());
}

bool isSchwabReconnectRequired(const OpenAPIRuntime::Error& error) {
    // Wrappings are followed to any depth, but never round a cycle.
    const OpenAPIRuntime::Error* current = &error;
    for (int depth = 0; current != nullptr && depth < 32; ++depth) {
        if (const auto* failure = current->as<SchwabAuthFailure>()) {
            return failure->requiresReconnect();
        }
        if (const auto* authError = current->as<SchwabKit::SchwabAuthError>()) {
            return authError->requiresReconnect();
        }
        current = unwrap(*current);
    }
    return false;
}

} // namespace Corvak
