// Puts the bearer token on every request of a broker client: it asks the
// token provider, sets "Authorization: Bearer <token>" (replacing any value
// already there, so a request leaves with exactly one) and passes the request
// on. A provider that fails, or yields an empty token, ends the call before
// anything is sent; the call fails with "Middleware of type 'AuthMiddleware'
// threw an error." and the provider's error underneath. The token never
// appears in an error or a log line.
#pragma once

#include "SchwabAPIShared/TokenProvider.h"
#include "platform/OpenAPIRuntime/ClientMiddleware.h"

namespace SchwabAPIShared {

// The failure of a token provider that yielded an empty token.
struct EmptyTokenError {};

class AuthMiddleware final : public OpenAPIRuntime::ClientMiddleware {
public:
    explicit AuthMiddleware(TokenProvider tokenProvider) : tokenProvider_(std::move(tokenProvider)) {}

    std::string_view typeName() const override { return "AuthMiddleware"; }

    QCoro::Task<OpenAPIRuntime::TransportResult> intercept(OpenAPIRuntime::HttpRequest request,
                                                           OpenAPIRuntime::HttpBody body,
                                                           OpenAPIRuntime::ServerURL baseURL, std::string operationId,
                                                           Next next) override;

private:
    TokenProvider tokenProvider_;
};

} // namespace SchwabAPIShared
