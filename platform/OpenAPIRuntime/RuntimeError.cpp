/*
 * Builds the runtime's own failures: each static function pairs a kind with its detail, and wrap
 * turns the pair into the general Error that callers pass around. The text is derived from kind
 * and detail in one place, text().
 */
#include "platform/OpenAPIRuntime/RuntimeError.h"

namespace OpenAPIRuntime {

namespace {

// The text is rendered first, because the move into the Error empties detail.
Error wrap(RuntimeError error) {
    std::string text = error.text();
    return Error(std::move(error), "RuntimeError", std::move(text));
}

} // namespace

std::string RuntimeError::text() const {
    switch (kind) {
    case Kind::invalidServerURL:
        return "Invalid server URL: " + detail;
    case Kind::missingRequiredHeader:
        return "The required header field named '" + detail + "' is missing.";
    case Kind::unexpectedContentType:
        return "Unexpected content type, expected: application/json, received: " + detail;
    case Kind::missingRequiredResponseBody:
        return "Missing required response body";
    }
    // Reached only when kind holds a value outside the enumerators.
    return "Unknown";
}

Error RuntimeError::invalidServerURL(std::string text) {
    return wrap(RuntimeError{Kind::invalidServerURL, std::move(text)});
}

Error RuntimeError::missingRequiredHeader(std::string name) {
    return wrap(RuntimeError{Kind::missingRequiredHeader, std::move(name)});
}

Error RuntimeError::unexpectedContentType(std::string received) {
    return wrap(RuntimeError{Kind::unexpectedContentType, std::move(received)});
}

Error RuntimeError::missingRequiredResponseBody() {
    return wrap(RuntimeError{Kind::missingRequiredResponseBody, {}});
}

} // namespace OpenAPIRuntime
