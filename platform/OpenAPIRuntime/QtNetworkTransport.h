// The transport of the application's broker clients, on Qt Network.
//
// The request URL is the base URL's text followed by the rendered path, taken
// as already encoded, so what the operation rendered ("%2F", "%24") is what
// travels. Header fields are sent as given, repeated ones combined into one
// comma-separated field. Redirects are not followed (a 3xx
// comes back as a response, so a bearer token never follows a redirect to
// another host), and a transfer that stalls longer than the time-out is
// aborted and fails.
//
// Any answer with an HTTP status is a response, whatever the status; only a
// network failure (refused connection, time-out, TLS failure) fails, with a
// TransportError naming Qt's error text. A response with no body bytes has no
// body.
//
// The transport lives on the thread that made it, and its calls must start on
// that thread (the application's main thread).
#pragma once

#include "platform/OpenAPIRuntime/ClientTransport.h"

#include <QPointer>

#include <chrono>
#include <memory>
#include <string>

class QNetworkAccessManager;

namespace OpenAPIRuntime {

struct TransportError {
    std::string text;
};

class QtNetworkTransport final : public ClientTransport {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{60'000};

    // Uses its own network access manager.
    explicit QtNetworkTransport(std::chrono::milliseconds timeout = defaultTimeout);
    // Uses a manager that another owner keeps alive longer than the transport.
    explicit QtNetworkTransport(QNetworkAccessManager* manager, std::chrono::milliseconds timeout = defaultTimeout);
    ~QtNetworkTransport() override;

    QCoro::Task<TransportResult> send(HttpRequest request, HttpBody body, ServerURL baseURL,
                                      std::string operationId) override;

private:
    std::unique_ptr<QNetworkAccessManager> owned_;
    QPointer<QNetworkAccessManager> manager_;
    std::chrono::milliseconds timeout_;
};

} // namespace OpenAPIRuntime
