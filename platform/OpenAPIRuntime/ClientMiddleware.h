// A step between a client and its transport. A client's middlewares run in
// list order: the first sees the request first and the response last. Each
// receives the request, its body, the base URL, the operation id and the next
// step, and answers with the response and its body, or fails.
//
// A middleware's own failure ends the call with the cause "Middleware of type
// '<typeName()>' threw an error."; a failure it merely passes on from the next
// step (already a client error) reaches the caller unchanged.
//
// Middlewares are shared by every call of a client and may run concurrently,
// so they hold no mutable state of their own.
#pragma once

#include "platform/OpenAPIRuntime/ClientTransport.h"

#include <functional>
#include <string_view>

namespace OpenAPIRuntime {

class ClientMiddleware {
public:
    using Next = std::function<QCoro::Task<TransportResult>(HttpRequest request, HttpBody body, ServerURL baseURL)>;

    virtual ~ClientMiddleware() = default;

    virtual std::string_view typeName() const = 0;

    virtual QCoro::Task<TransportResult> intercept(HttpRequest request, HttpBody body, ServerURL baseURL,
                                                   std::string operationId, Next next) = 0;
};

} // namespace OpenAPIRuntime
