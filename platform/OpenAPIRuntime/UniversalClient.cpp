/*
 * Runs a serialized request through the middlewares and then the transport, and turns whatever
 * fails into a ClientError. exchange starts callFrom at index 0; each middleware gets a next
 * function that calls callFrom with the following index, until the index equals the list's size
 * and the transport sends. On the way back, the first level to see a plain error wraps it, and
 * outer levels pass a ClientError on unchanged. failure builds the errors for the steps before and
 * after the exchange.
 */
#include "platform/OpenAPIRuntime/UniversalClient.h"

namespace OpenAPIRuntime {

namespace {

// Fills in what an error raised deeper in the chain could not know.
void complete(ClientError& error, const std::string& operationId, const HttpRequest& request, const HttpBody& body,
              const ServerURL& baseURL) {
    // Only empty members are filled, so what an inner level recorded, such as a request that a
    // middleware had changed, is not overwritten by an outer one.
    if (error.operationId.empty()) {
        error.operationId = operationId;
    }
    if (!error.request) {
        error.request = redactedForDiagnostics(request);
        error.requestBody = body;
    }
    if (!error.baseURL) {
        error.baseURL = baseURL;
    }
}

} // namespace

// Shared is const and held by shared_ptr, so copies of the client and running calls can use it
// together.
UniversalClient::UniversalClient(ServerURL serverURL, Configuration configuration,
                                 std::shared_ptr<ClientTransport> transport,
                                 std::vector<std::shared_ptr<ClientMiddleware>> middlewares)
    : shared_(std::make_shared<const Shared>(
          Shared{std::move(serverURL), std::move(configuration), std::move(transport), std::move(middlewares)})) {}

QCoro::Task<TransportResult> UniversalClient::callFrom(std::shared_ptr<const Shared> shared, std::size_t index,
                                                       HttpRequest request, HttpBody body, ServerURL baseURL,
                                                       std::string operationId) {
    // With two middlewares, indexes 0 and 1 intercept and index 2 sends; with none, index 0 sends
    // at once.
    if (index == shared->middlewares.size()) {
        // The arguments are passed as copies, not moved, because complete needs them if the send
        // fails.
        auto sent = co_await shared->transport->send(request, body, baseURL, operationId);
        if (!sent) {
            if (sent.error().as<ClientError>() == nullptr) {
                ClientError error;
                error.causeDescription = ClientError::transportCause;
                error.underlyingError = std::move(sent.error());
                complete(error, operationId, request, body, baseURL);
                co_return tl::unexpected(asError(std::move(error)));
            }
        }
        co_return sent;
    }
    const auto& middleware = shared->middlewares[index];
    // Captures by value, so next holds its own reference to the shared parts and does not depend
    // on this coroutine's frame.
    ClientMiddleware::Next next = [shared, index, operationId](HttpRequest nextRequest, HttpBody nextBody,
                                                               ServerURL nextBaseURL) {
        return callFrom(shared, index + 1, std::move(nextRequest), std::move(nextBody), std::move(nextBaseURL),
                        operationId);
    };
    auto answered = co_await middleware->intercept(request, body, baseURL, operationId, std::move(next));
    // A ClientError from further in already names its cause, so wrapping it here would blame this
    // middleware for another's failure.
    if (!answered && answered.error().as<ClientError>() == nullptr) {
        ClientError error;
        error.causeDescription = ClientError::middlewareCause(middleware->typeName());
        error.underlyingError = std::move(answered.error());
        complete(error, operationId, request, body, baseURL);
        co_return tl::unexpected(asError(std::move(error)));
    }
    co_return answered;
}

QCoro::Task<ClientResult<TransportResponse>> UniversalClient::exchange(std::shared_ptr<const Shared> shared,
                                                                       HttpRequest request, HttpBody body,
                                                                       std::string operationId) {
    const ServerURL baseURL = shared->serverURL;
    auto answered = co_await callFrom(shared, 0, request, body, baseURL, operationId);
    if (answered) {
        co_return std::move(*answered);
    }
    // The dereference relies on callFrom, which returns no error other than a ClientError; a new
    // failure path there must wrap its error too.
    ClientError error = *answered.error().as<ClientError>();
    complete(error, operationId, request, body, baseURL);
    co_return tl::unexpected(std::move(error));
}

ClientError UniversalClient::failure(const Shared& shared, const std::string& operationId, std::any input,
                                     Error underlying, const SerializedRequest* sent,
                                     const TransportResponse* received) {
    ClientError error;
    error.operationId = operationId;
    error.input = std::move(input);
    error.baseURL = shared.serverURL;
    if (sent != nullptr) {
        error.request = redactedForDiagnostics(sent->request);
        error.requestBody = sent->body;
    }
    if (received != nullptr) {
        error.response = received->response;
        error.responseBody = received->body;
    }
    // An underlying ClientError is returned as it is, with its own cause and request; only a
    // missing input is added from this call.
    if (const auto* passed = underlying.as<ClientError>()) {
        ClientError inner = *passed;
        if (!inner.input.has_value()) {
            inner.input = std::move(error.input);
        }
        return inner;
    }
    error.causeDescription = ClientError::causeOf(underlying);
    error.underlyingError = std::move(underlying);
    return error;
}

} // namespace OpenAPIRuntime
