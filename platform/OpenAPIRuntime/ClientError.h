// The one error a generated client's operation fails with, and the error of an
// output accessor asked for the wrong case.
//
// ClientError carries what is known when the call failed: the operation id,
// the input, the request and its body once built, the base URL, the response
// and its body once received, a cause description and the underlying error.
// Its text is
//   Client encountered an error invoking the operation "<id>", caused by
//   "<cause>", underlying error: <underlying text>.
// (one line). The kept request has its credential fields redacted, and the
// text never includes a request or its header fields at all, so the bearer
// token cannot reach a log through an error.
//
// Causes: the runtime's own failures (RuntimeError) give their own text;
// "Transport threw an error."; "Middleware of type '<name>' threw an error.";
// "Unknown" for anything else (a JSON decoding error above all).
//
// UnexpectedStatusError's text is "Unexpected response, expected status code:
// <case>, response: <the output's text form>".
#pragma once

#include "platform/OpenAPIRuntime/Error.h"
#include "platform/OpenAPIRuntime/HttpTypes.h"
#include "platform/OpenAPIRuntime/ServerURL.h"

#include <tl/expected.hpp>

#include <any>
#include <optional>
#include <string>

namespace OpenAPIRuntime {

struct ClientError {
    std::string operationId;
    std::any input;
    std::optional<HttpRequest> request;
    HttpBody requestBody;
    std::optional<ServerURL> baseURL;
    std::optional<HttpResponse> response;
    HttpBody responseBody;
    std::string causeDescription;
    Error underlyingError;

    std::string text() const;

    // The cause a failure gets when it ends a call outside the transport and
    // the middlewares: its own text for a RuntimeError, else "Unknown".
    static std::string causeOf(const Error& underlying);

    static constexpr std::string_view transportCause = "Transport threw an error.";
    static std::string middlewareCause(std::string_view middlewareTypeName);
};

// A ClientError as an Error, for passing it through middlewares unchanged.
Error asError(ClientError error);

struct UnexpectedStatusError {
    std::string expectedStatus;
    std::string response;

    std::string text() const {
        return "Unexpected response, expected status code: " + expectedStatus + ", response: " + response;
    }
};

template <typename T>
using ClientResult = tl::expected<T, ClientError>;

} // namespace OpenAPIRuntime
