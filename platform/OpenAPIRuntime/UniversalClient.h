// The runtime's client, which a generated client holds and hands every call
// to: the server URL, the configuration, the transport and the ordered
// middlewares. It never changes after construction; copies share the
// transport and the middlewares.
//
// A call (send) runs, in this order: the operation's serializer on the input,
// the middlewares in list order and then the transport, and the operation's
// deserializer on the response. Any failure ends the call with a ClientError
// naming the operation and carrying what was known: the input, the request
// (credentials redacted) and body, the base URL, the response and body, a
// cause and the underlying error. Nothing is retried or cached.
//
// Calls may run concurrently. A call keeps the client's shared parts alive
// until it ends, so the client value itself may go away meanwhile.
#pragma once

#include "platform/OpenAPIRuntime/ClientError.h"
#include "platform/OpenAPIRuntime/ClientMiddleware.h"
#include "platform/OpenAPIRuntime/ClientTransport.h"
#include "platform/OpenAPIRuntime/Configuration.h"
#include "platform/OpenAPIRuntime/Operation.h"
#include "platform/OpenAPIRuntime/ServerURL.h"

#include <QCoro/QCoroTask>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace OpenAPIRuntime {

class UniversalClient {
public:
    UniversalClient(ServerURL serverURL, Configuration configuration, std::shared_ptr<ClientTransport> transport,
                    std::vector<std::shared_ptr<ClientMiddleware>> middlewares = {});

    const ServerURL& serverURL() const { return shared_->serverURL; }
    const Configuration& configuration() const { return shared_->configuration; }
    const std::vector<std::shared_ptr<ClientMiddleware>>& middlewares() const { return shared_->middlewares; }

    // serialize: (const Input&, const Configuration&) -> tl::expected<SerializedRequest, Error>
    // deserialize: (const HttpResponse&, const HttpBody&, const Configuration&) -> tl::expected<Output, Error>
    template <typename Output, typename Input, typename Serialize, typename Deserialize>
    QCoro::Task<ClientResult<Output>> send(Input input, std::string operationId, Serialize serialize,
                                           Deserialize deserialize) const {
        const std::shared_ptr<const Shared> shared = shared_;
        auto serialized = serialize(input, shared->configuration);
        if (!serialized) {
            co_return tl::unexpected(
                failure(*shared, operationId, std::any(std::move(input)), std::move(serialized.error()), nullptr, nullptr));
        }
        const SerializedRequest sent = *serialized;
        auto exchanged = co_await exchange(shared, sent.request, sent.body, operationId);
        if (!exchanged) {
            ClientError error = std::move(exchanged.error());
            error.input = std::move(input);
            co_return tl::unexpected(std::move(error));
        }
        auto output = deserialize(exchanged->response, exchanged->body, shared->configuration);
        if (!output) {
            ClientError error = failure(*shared, operationId, std::any(std::move(input)), std::move(output.error()),
                                        &sent, &*exchanged);
            co_return tl::unexpected(std::move(error));
        }
        co_return std::move(*output);
    }

private:
    struct Shared {
        ServerURL serverURL;
        Configuration configuration;
        std::shared_ptr<ClientTransport> transport;
        std::vector<std::shared_ptr<ClientMiddleware>> middlewares;
    };

    // Sends a serialized request through the middlewares and the transport;
    // failures come back as client errors without the input.
    static QCoro::Task<ClientResult<TransportResponse>> exchange(std::shared_ptr<const Shared> shared,
                                                                 HttpRequest request, HttpBody body,
                                                                 std::string operationId);
    static QCoro::Task<TransportResult> callFrom(std::shared_ptr<const Shared> shared, std::size_t index,
                                                 HttpRequest request, HttpBody body, ServerURL baseURL,
                                                 std::string operationId);
    static ClientError failure(const Shared& shared, const std::string& operationId, std::any input,
                               Error underlying, const SerializedRequest* sent, const TransportResponse* received);

    std::shared_ptr<const Shared> shared_;
};

} // namespace OpenAPIRuntime
