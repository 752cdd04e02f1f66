/*
 * Sends one prepared request through Qt Network and hands back whatever answer came, leaving the
 * judgement of its status to the caller. Callers build the address with the encoding helpers and
 * endpoint(), then await send(), which lays the request's headers over the client-wide ones. The
 * helpers escape before endpoint() joins the parts, and endpoint() must not escape them again.
 */
#include "platform/Backend/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <QCoro/QCoroNetworkReply>

namespace Backend {

void HttpRequest::setHeader(const QByteArray& name, const QByteArray& value) {
    for (auto& header : headers) {
        // Header names are case-insensitive, so "content-type" replaces an earlier "Content-Type"
        // instead of adding a second field.
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    headers.append({name, value});
}

QByteArray HttpReply::header(const QByteArray& name) const {
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            return header.second;
        }
    }
    return {};
}

Http::Http(const ClientOptions& options, QNetworkAccessManager* network)
    : m_baseUrl(options.url), m_anonKey(options.anonKey), m_headers(options.headers),
      m_timeout(options.requestTimeout), m_network(network) {
    auto path = m_baseUrl.path();
    // Paths given to endpoint() begin with a slash, so a base path "/api/" is cut to "/api" to
    // avoid "/api//rest".
    while (path.endsWith(u'/')) {
        path.chop(1);
    }
    m_baseUrl.setPath(path);
}

QUrl Http::endpoint(const QString& path, const QString& query) const {
    QUrl url = m_baseUrl;
    // Both halves are already percent-encoded. Tolerant mode keeps an escape such as "%2F" as it
    // is, where decoded mode would turn it into "%252F" and name another object.
    url.setPath(m_baseUrl.path(QUrl::FullyEncoded) + path, QUrl::TolerantMode);
    if (!query.isEmpty()) {
        url.setQuery(query, QUrl::StrictMode);
    }
    return url;
}

QCoro::Task<Result<HttpReply>> Http::send(HttpRequest request, Concurrency::CancellationToken token) {
    if (token.isCancelled()) {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::cancelled, {}));
    }
    if (!m_network) {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::network, {}));
    }
    QNetworkRequest networkRequest(request.url);
    networkRequest.setTransferTimeout(static_cast<int>(m_timeout.count()));
    // Redirects are not followed: a 3xx comes back as an ordinary answer, and the key and bearer
    // are not sent on to the redirect's target.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    networkRequest.setRawHeader("apikey", m_anonKey.toUtf8());
    networkRequest.setRawHeader("X-Client-Info", "corvak-backend/1.0");
    for (const auto& header : m_headers) {
        networkRequest.setRawHeader(header.first, header.second);
    }
    // setRawHeader() replaces a field of the same name, so the order sets the precedence: request
    // over client options over the fixed fields.
    for (const auto& header : request.headers) {
        networkRequest.setRawHeader(header.first, header.second);
    }
    QNetworkReply* reply = nullptr;
    if (request.method == "HEAD") {
        // Only Qt's own HEAD knows that the answer's Content-Length announces
        // no body; sent as a custom verb it would wait for those bytes.
        reply = m_network->head(networkRequest);
    } else if (request.body.isEmpty() && request.method == "GET") {
        reply = m_network->sendCustomRequest(networkRequest, request.method);
    } else {
        reply = m_network->sendCustomRequest(networkRequest, request.method, request.body);
    }
    bool cancelled = false;
    QPointer<QNetworkReply> guard(reply);
    // Aborting finishes the reply, which resumes the co_await below. The flag is what later tells
    // the caller's cancellation from a time-out.
    auto registration = token.onCancelled([guard, &cancelled] {
        cancelled = true;
        if (guard) {
            guard->abort();
        }
    });
    co_await reply;
    // The callback refers to a local variable of this coroutine, so it is unregistered before the
    // coroutine can return.
    registration.reset();
    // deleteLater() because this code may be running inside the reply's own finished signal, where
    // Qt forbids deleting it directly.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusAttribute.isValid()) {
        // Tested before the reply's error, because Qt can report OperationCanceledError both for
        // an abort and for an expired transfer time-out.
        if (cancelled) {
            co_return tl::unexpected(BackendError::make(BackendError::Kind::cancelled, {}));
        }
        // Qt's own error text can name the URL; a fixed sentence says enough.
        const auto kind = reply->error() == QNetworkReply::TimeoutError || reply->error() == QNetworkReply::OperationCanceledError
                              ? BackendError::Kind::timeout
                              : BackendError::Kind::network;
        co_return tl::unexpected(BackendError::make(kind, {}));
    }
    HttpReply answer;
    answer.status = statusAttribute.toInt();
    answer.body = reply->readAll();
    for (const auto& pair : reply->rawHeaderPairs()) {
        answer.headers.append(pair);
    }
    co_return answer;
}

QString encodePathSegment(const QString& segment) {
    return QString::fromLatin1(QUrl::toPercentEncoding(segment));
}

QString encodeObjectPath(const QString& path) {
    QStringList parts = path.split(u'/');
    for (auto& part : parts) {
        // Each part is escaped alone, so "my docs/a b" becomes "my%20docs/a%20b" with its slash
        // intact.
        part = encodePathSegment(part);
    }
    return parts.join(u'/');
}

QString encodeQuery(const QList<QPair<QString, QString>>& items) {
    QStringList parts;
    for (const auto& [key, value] : items) {
        // The characters left bare are PostgREST's own syntax; "&", "=" and "+" are escaped, so
        // "a&b" is sent as "a%26b". Items keep their order, and repeated keys stay separate.
        parts << QString::fromLatin1(QUrl::toPercentEncoding(key, "*,()")) + u'=' +
                     QString::fromLatin1(QUrl::toPercentEncoding(value, "*,().:"));
    }
    return parts.join(u'&');
}

} // namespace Backend
