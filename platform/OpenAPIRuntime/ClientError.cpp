/*
 * Words a client error's message and wraps the error in the general Error type. The cause is
 * worked out separately and stored in the error, and text() only puts the stored parts together.
 */
#include "platform/OpenAPIRuntime/ClientError.h"

#include "platform/OpenAPIRuntime/RuntimeError.h"

namespace OpenAPIRuntime {

std::string ClientError::text() const {
    return "Client encountered an error invoking the operation \"" + operationId + "\", caused by \"" +
           causeDescription + "\", underlying error: " + underlyingError.text() + ".";
}

std::string ClientError::causeOf(const Error& underlying) {
    if (const auto* runtimeError = underlying.as<RuntimeError>()) {
        return runtimeError->text();
    }
    return "Unknown";
}

std::string ClientError::middlewareCause(std::string_view middlewareTypeName) {
    return "Middleware of type '" + std::string(middlewareTypeName) + "' threw an error.";
}

Error asError(ClientError error) {
    // The text is taken first, because the next line moves the error away.
    std::string text = error.text();
    return Error(std::move(error), "ClientError", std::move(text));
}

} // namespace OpenAPIRuntime
