/*
 * Turns a client id and an optional refresh token into compact JSON and moves that record in and
 * out of the secret store. Load, save and remove find the entry by the same service name and the
 * same account name, so all three must build them alike. A record without a string client id
 * counts as absent when it is read back.
 */
#include "Corvak/Robinhood/RobinhoodCredentialStore.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Corvak {

QByteArray RobinhoodStoredCredentials::encoded() const {
    QJsonObject object{{QStringLiteral("clientID"), clientID}};
    if (refreshToken) {
        object.insert(QStringLiteral("refreshToken"), *refreshToken);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<RobinhoodStoredCredentials> RobinhoodStoredCredentials::decoded(const QByteArray& data) {
    const auto document = QJsonDocument::fromJson(data);
    if (!document.isObject()) {
        return std::nullopt;
    }
    const auto object = document.object();
    if (!object.value(QStringLiteral("clientID")).isString()) {
        return std::nullopt;
    }
    RobinhoodStoredCredentials credentials;
    credentials.clientID = object.value(QStringLiteral("clientID")).toString();
    // A missing or non-string refresh token leaves the field empty and the record still loads.
    if (const auto refresh = object.value(QStringLiteral("refreshToken")); refresh.isString()) {
        credentials.refreshToken = refresh.toString();
    }
    return credentials;
}

// This text is the lookup key, so changing its case or braces would orphan records already saved.
QString RobinhoodCredentialStore::accountName(const QUuid& userID) {
    return userID.toString(QUuid::WithoutBraces).toUpper();
}

QCoro::Task<std::optional<RobinhoodStoredCredentials>> RobinhoodCredentialStore::load(QUuid userID) {
    const auto stored = co_await m_secrets.read(QString::fromLatin1(serviceName), accountName(userID));
    // The read can fail, or succeed with no entry; the caller gets nullopt for both.
    if (!stored || !stored->has_value()) {
        co_return std::nullopt;
    }
    co_return RobinhoodStoredCredentials::decoded(**stored);
}

QCoro::Task<bool> RobinhoodCredentialStore::save(RobinhoodStoredCredentials credentials, QUuid userID) {
    // One write replaces the record; there is no delete first, so a refused
    // write cannot lose the refresh token saved before.
    const auto written = co_await m_secrets.write(QString::fromLatin1(serviceName), accountName(userID), credentials.encoded());
    co_return written.has_value();
}

QCoro::Task<> RobinhoodCredentialStore::remove(QUuid userID) {
    co_await m_secrets.remove(QString::fromLatin1(serviceName), accountName(userID));
}

} // namespace Corvak
