// The Robinhood connection's one secret per app user: the OAuth client id of
// dynamic registration and the last refresh token, as a small JSON record
// {"clientID", "refreshToken"?} in the secret store under the service
// "com.peloxapps.corvak.robinhood" and the user's upper-case UUID. Access
// tokens are never stored.
//
// A save is one replacing write of the whole record: a failed write leaves the
// previous record, refresh token included, in place. An unreadable record
// loads as none. The application's store is the Secret Service without any
// plain-text fallback.
#pragma once

#include "platform/OAuth/SecretStore.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUuid>

#include <optional>

namespace Corvak {

struct RobinhoodStoredCredentials {
    QString clientID;
    std::optional<QString> refreshToken;

    bool operator==(const RobinhoodStoredCredentials&) const = default;

    QByteArray encoded() const;
    static std::optional<RobinhoodStoredCredentials> decoded(const QByteArray& data);
};

class RobinhoodCredentialStore {
public:
    static constexpr const char* serviceName = "com.peloxapps.corvak.robinhood";

    explicit RobinhoodCredentialStore(OAuth::SecretStore& secrets) : m_secrets(secrets) {}

    QCoro::Task<std::optional<RobinhoodStoredCredentials>> load(QUuid userID);
    // False when the store refused the write; the previous record then stays.
    QCoro::Task<bool> save(RobinhoodStoredCredentials credentials, QUuid userID);
    QCoro::Task<> remove(QUuid userID);

    static QString accountName(const QUuid& userID);

private:
    OAuth::SecretStore& m_secrets;
};

} // namespace Corvak
