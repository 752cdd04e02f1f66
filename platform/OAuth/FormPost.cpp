#include "platform/OAuth/FormPost.h"

#include "platform/Coding/JsonParser.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <QCoro/QCoroNetworkReply>

#include <memory>

namespace OAuth {

QByteArray formEncode(const FormFields& fields) {
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty()) {
            body += '&';
        }
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

QCoro::Task<OAuthResult<FormAnswer>> postForm(QNetworkAccessManager& network, QUrl url, FormFields fields,
                                              std::chrono::milliseconds timeout, Concurrency::CancellationToken token) {
    if (token.isCancelled()) {
        co_return tl::unexpected(OAuthError::make(OAuthError::Kind::cancelled, QStringLiteral("The sign-in was cancelled.")));
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("Accept", "application/json");
    QNetworkReply* reply = network.post(request, formEncode(fields));
    bool cancelled = false;
    QPointer<QNetworkReply> guard(reply);
    auto registration = token.onCancelled([guard, &cancelled] {
        cancelled = true;
        if (guard) {
            guard->abort();
        }
    });
    co_await reply;
    registration.reset();
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        if (cancelled) {
            co_return tl::unexpected(OAuthError::make(OAuthError::Kind::cancelled, QStringLiteral("The sign-in was cancelled.")));
        }
        if (reply->error() == QNetworkReply::TimeoutError || reply->error() == QNetworkReply::OperationCanceledError) {
            co_return tl::unexpected(OAuthError::make(OAuthError::Kind::timeout,
                                                      QStringLiteral("The sign-in server did not answer in time.")));
        }
        // Qt's own error text can name the URL; a fixed sentence says enough.
        co_return tl::unexpected(OAuthError::make(OAuthError::Kind::network,
                                                  QStringLiteral("The sign-in server could not be reached.")));
    }
    FormAnswer answer;
    answer.status = status.toInt();
    answer.body = reply->readAll();
    co_return answer;
}

OAuthError tokenEndpointError(const FormAnswer& answer) {
    QString code;
    const auto parsed = Coding::parseJson(std::string_view(answer.body.constData(), static_cast<std::size_t>(answer.body.size())));
    if (parsed && parsed->is_object()) {
        const auto it = parsed->find("error");
        if (it != parsed->end() && it->is_string()) {
            code = QString::fromStdString(it->get<std::string>());
        }
    }
    if (code == QStringLiteral("invalid_grant")) {
        return OAuthError::make(OAuthError::Kind::invalidGrant,
                                QStringLiteral("The sign-in has expired or was revoked. Please sign in again."),
                                answer.status, code);
    }
    const auto detail = code.isEmpty() ? QStringLiteral("status %1").arg(answer.status) : code;
    return OAuthError::make(OAuthError::Kind::server, QStringLiteral("The sign-in server refused the request (%1).").arg(detail),
                            answer.status, code);
}

} // namespace OAuth
