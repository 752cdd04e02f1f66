// The failures the runtime itself names, each with its fixed text:
//
// - invalidServerURL:            "Invalid server URL: " and the text
// - missingRequiredHeader:       "The required header field named '<name>' is missing."
// - unexpectedContentType:       "Unexpected content type, expected: application/json, received: <type>"
// - missingRequiredResponseBody: "Missing required response body"
//
// (A header value that does not convert to its member's type is a decoding
// error, "Failed to convert to the requested type.", not one of these.)
//
// When one of them ends a call, its text is also the client error's cause
// description; every other failure is the cause "Unknown".
#pragma once

#include "platform/OpenAPIRuntime/Error.h"

#include <string>

namespace OpenAPIRuntime {

struct RuntimeError {
    enum class Kind {
        invalidServerURL,
        missingRequiredHeader,
        unexpectedContentType,
        missingRequiredResponseBody,
    };

    Kind kind = Kind::missingRequiredResponseBody;
    // The URL text, header name or received content type the text names.
    std::string detail;

    std::string text() const;

    static Error invalidServerURL(std::string text);
    static Error missingRequiredHeader(std::string name);
    static Error unexpectedContentType(std::string received);
    static Error missingRequiredResponseBody();

    bool operator==(const RuntimeError&) const = default;
};

} // namespace OpenAPIRuntime
