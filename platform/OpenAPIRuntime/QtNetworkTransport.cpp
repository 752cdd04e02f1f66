/*
 * Sends one HTTP request through Qt's network access manager and turns the finished reply into a
 * response or a TransportError. Both constructors leave manager_ pointing at the manager to use;
 * only the first also fills owned_, which then deletes it. send checks that pointer, builds the
 * URL and header fields, starts the transfer, suspends until the reply finishes, and then copies
 * status, header fields and bytes out of it.
 */
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace OpenAPIRuntime {

namespace {

// Copies the text before moving it into the TransportError, so the description keeps the same
// words.
Error transportError(std::string text) {
    std::string description = text;
    return Error(TransportError{std::move(text)}, "TransportError", std::move(description));
}

} // namespace

// Reading owned_ to set manager_ works because the header declares owned_ first.
QtNetworkTransport::QtNetworkTransport(std::chrono::milliseconds timeout)
    : owned_(std::make_unique<QNetworkAccessManager>()), manager_(owned_.get()), timeout_(timeout) {}

// owned_ stays null here. The QPointer turns null once the other owner destroys the manager, which
// send checks before it starts.
QtNetworkTransport::QtNetworkTransport(QNetworkAccessManager* manager, std::chrono::milliseconds timeout)
    : manager_(manager), timeout_(timeout) {}

// Defined here, where QNetworkAccessManager is a complete type, as deleting through owned_
// requires.
QtNetworkTransport::~QtNetworkTransport() = default;

QCoro::Task<TransportResult> QtNetworkTransport::send(HttpRequest request, HttpBody body, ServerURL baseURL,
                                                      std::string) {
    if (manager_.isNull()) {
        co_return tl::unexpected(transportError("The network access manager is gone."));
    }
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(baseURL.join(request.path)), QUrl::StrictMode);
    if (!url.isValid()) {
        co_return tl::unexpected(transportError("The request URL is not valid."));
    }
    QNetworkRequest networkRequest(url);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    networkRequest.setTransferTimeout(static_cast<int>(timeout_.count()));
    // Qt keeps one value per name, so repeated fields travel combined into one
    // comma-separated field, which HTTP defines as the same thing.
    for (const auto& field : request.headerFields.fields()) {
        const QByteArray name = QByteArray::fromStdString(field.name);
        const QByteArray value = QByteArray::fromStdString(field.value);
        networkRequest.setRawHeader(name, networkRequest.hasRawHeader(name)
                                              ? networkRequest.rawHeader(name) + ", " + value
                                              : value);
    }
    const QByteArray payload = body ? QByteArray::fromStdString(*body) : QByteArray();

    QNetworkReply* reply = nullptr;
    switch (request.method) {
    case HttpMethod::get:
        reply = manager_->get(networkRequest);
        break;
    case HttpMethod::head:
        reply = manager_->head(networkRequest);
        break;
    case HttpMethod::delete_:
        // deleteResource carries no payload, so a DELETE with a body goes out as a custom request.
        reply = body ? manager_->sendCustomRequest(networkRequest, "DELETE", payload)
                     : manager_->deleteResource(networkRequest);
        break;
    default:
        reply = manager_->sendCustomRequest(networkRequest, QByteArray(methodName(request.method).data()), payload);
        break;
    }
    // Each co_return below hands the reply to deleteLater, not delete, because the coroutine may
    // resume from within the reply's own finished signal.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });
    co_await reply;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Qt sets an error on the reply for a 404 too, so the status decides and not error().
    if (!status.isValid()) {
        co_return tl::unexpected(transportError(reply->errorString().toStdString()));
    }
    TransportResponse received;
    received.response.status = status.toInt();
    for (const auto& [name, value] : reply->rawHeaderPairs()) {
        received.response.headerFields.append(name.toStdString(), value.toStdString());
    }
    const QByteArray bytes = reply->readAll();
    if (!bytes.isEmpty()) {
        received.body = makeBody(bytes.toStdString());
    }
    co_return received;
}

} // namespace OpenAPIRuntime
