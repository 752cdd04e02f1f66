/*
 * Runs one step of a client's request chain: it waits for a token, returns early with an error
 * when there is none to use, and otherwise passes the request on.
 */
#include "SchwabAPIShared/AuthMiddleware.h"

namespace SchwabAPIShared {

QCoro::Task<OpenAPIRuntime::TransportResult> AuthMiddleware::intercept(OpenAPIRuntime::HttpRequest request,
                                                                       OpenAPIRuntime::HttpBody body,
                                                                       OpenAPIRuntime::ServerURL baseURL, std::string,
                                                                       Next next) {
    // The provider is asked on each call and the token is not kept here, so a renewed one applies
    // from the next request.
    auto token = co_await tokenProvider_();
    if (!token) {
        co_return tl::unexpected(std::move(token.error()));
    }
    if (token->empty()) {
        co_return tl::unexpected(
            OpenAPIRuntime::Error(EmptyTokenError{}, "EmptyTokenError", "The token provider gave an empty token."));
    }
    request.headerFields.set("Authorization", "Bearer " + *token);
    co_return co_await next(std::move(request), std::move(body), std::move(baseURL));
}

} // namespace SchwabAPIShared
