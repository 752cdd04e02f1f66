// One form POST to an OAuth endpoint (application/x-www-form-urlencoded, the
// encoding RFC 6749 prescribes for token requests), with a time-out and
// cancellation. Failures without an answer are `network`, `timeout` or
// `cancelled`; any answer, error statuses included, comes back as it is.
// Nothing here logs the fields: they hold codes, tokens and secrets.
#pragma once

#include "platform/Concurrency/CancellationToken.h"
#include "platform/OAuth/OAuthError.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>

class QNetworkAccessManager;

namespace OAuth {

struct FormAnswer {
    int status = 0;
    QByteArray body;
};

using FormFields = QList<QPair<QString, QString>>;

// Each name and value percent-encoded, joined as name=value with "&".
QByteArray formEncode(const FormFields& fields);

QCoro::Task<OAuthResult<FormAnswer>> postForm(QNetworkAccessManager& network, QUrl url, FormFields fields,
                                              std::chrono::milliseconds timeout,
                                              Concurrency::CancellationToken token = {});

// Reads an error answer of a token endpoint ({"error": ..., "error_description": ...}):
// invalid_grant becomes invalidGrant, anything else `server`.
OAuthError tokenEndpointError(const FormAnswer& answer);

} // namespace OAuth
