// What sends a request: the transport at the end of a client's middleware
// chain. It receives the request (a rendered path without scheme or host),
// its body, the server's base URL and the operation id, and answers with the
// response and its body, or fails (a network failure; a non-2xx status is a
// response, not a failure).
//
// The application's transport is QtNetworkTransport; tests run the same one
// against a loopback server.
#pragma once

#include "platform/OpenAPIRuntime/Error.h"
#include "platform/OpenAPIRuntime/HttpTypes.h"
#include "platform/OpenAPIRuntime/ServerURL.h"

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <string>

namespace OpenAPIRuntime {

struct TransportResponse {
    HttpResponse response;
    HttpBody body;
};

using TransportResult = tl::expected<TransportResponse, Error>;

class ClientTransport {
public:
    virtual ~ClientTransport() = default;

    virtual QCoro::Task<TransportResult> send(HttpRequest request, HttpBody body, ServerURL baseURL,
                                              std::string operationId) = 0;
};

} // namespace OpenAPIRuntime
