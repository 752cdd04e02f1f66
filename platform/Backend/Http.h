// The HTTP layer under every part of the back-end client: one request, one
// answer, through Qt Network, with a transfer time-out and cancellation. It
// adds the headers every request carries ("apikey", "X-Client-Info", the
// caller's extra fields) and turns a missing answer into a BackendError.
//
// The bearer of a request is chosen per request by the caller (the user's
// access token, or the anonymous key when nobody is signed in).
#pragma once

#include "platform/Backend/BackendError.h"
#include "platform/Backend/ClientOptions.h"
#include "platform/Concurrency/CancellationToken.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

#include <QCoro/QCoroTask>

#include <memory>

class QNetworkAccessManager;

namespace Backend {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    HeaderList headers;
    QByteArray body;

    void setHeader(const QByteArray& name, const QByteArray& value);
};

struct HttpReply {
    int status = 0;
    HeaderList headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const;
    bool isSuccess() const { return status >= 200 && status < 300; }
};

class Http {
public:
    Http(const ClientOptions& options, QNetworkAccessManager* network);

    // Sends the request; an error only when no answer came (any status is an answer).
    QCoro::Task<Result<HttpReply>> send(HttpRequest request, Concurrency::CancellationToken token = {});

    const QUrl& baseUrl() const { return m_baseUrl; }
    // The base address joined with a path such as "/rest/v1/profiles".
    QUrl endpoint(const QString& path, const QString& query = {}) const;
    const QString& anonKey() const { return m_anonKey; }

private:
    QUrl m_baseUrl;
    QString m_anonKey;
    HeaderList m_headers;
    std::chrono::milliseconds m_timeout;
    QPointer<QNetworkAccessManager> m_network;
};

// Percent-encodes one path segment (a table, bucket or object name part).
QString encodePathSegment(const QString& segment);
// Percent-encodes an object path, keeping its "/" separators.
QString encodeObjectPath(const QString& path);
// "key=value&..." with both sides percent-encoded, nothing left ambiguous.
QString encodeQuery(const QList<QPair<QString, QString>>& items);

} // namespace Backend
