// The keychain items of the connected Google account: six generic-password
// items under the service "com.Pelox.GoogleOAuth", one per account name, each
// holding UTF-8 text. Failures are silent by design: a save or delete that
// fails reports nothing and a failed read is a missing item, so a locked or
// missing keyring degrades to "not connected" instead of an error.
//
// The access token's expiry is stored as an internet date-time in UTC with
// whole seconds and "Z"; an expired (or unreadable) expiry restores nothing.
// Scopes are stored joined with "," and loaded without empty parts.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/OAuth/SecretStore.h"

#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <utility>

namespace PeloxAuth {

class KeychainTokenStorage {
public:
    static inline const QString service = QStringLiteral("com.Pelox.GoogleOAuth");
    static inline const QString accessTokenItem = QStringLiteral("GoogleAccessToken");
    static inline const QString accessTokenExpiryItem = QStringLiteral("GoogleAccessTokenExpiry");
    static inline const QString refreshTokenItem = QStringLiteral("GoogleRefreshToken");
    static inline const QString userEmailItem = QStringLiteral("GoogleUserEmail");
    static inline const QString userIdItem = QStringLiteral("GoogleUserId");
    static inline const QString scopesItem = QStringLiteral("GoogleScopes");

    explicit KeychainTokenStorage(std::shared_ptr<OAuth::SecretStore> store) : m_store(std::move(store)) {}

    QCoro::Task<> saveAccessToken(QString token, Clock::Instant expiry);
    // The stored token with its expiry, when both are there and the expiry is after `now`.
    QCoro::Task<std::optional<std::pair<QString, Clock::Instant>>> loadAccessToken(Clock::Instant now);
    QCoro::Task<> deleteAccessToken();

    QCoro::Task<> saveRefreshToken(QString token);
    QCoro::Task<std::optional<QString>> loadRefreshToken();
    QCoro::Task<> deleteRefreshToken();

    QCoro::Task<> saveUserEmail(QString email);
    QCoro::Task<std::optional<QString>> loadUserEmail();
    QCoro::Task<> deleteUserEmail();

    QCoro::Task<> saveUserId(QString userId);
    QCoro::Task<std::optional<QString>> loadUserId();
    QCoro::Task<> deleteUserId();

    QCoro::Task<> saveScopes(QStringList scopes);
    QCoro::Task<std::optional<QStringList>> loadScopes();
    QCoro::Task<> deleteScopes();

    // Deletes the six items in the order above.
    QCoro::Task<> clearAll();

    // Whether an access-token item exists, whatever its expiry.
    QCoro::Task<bool> hasAccessTokenItem();

private:
    QCoro::Task<> save(QString account, QString value);
    QCoro::Task<std::optional<QString>> load(QString account);
    QCoro::Task<> remove(QString account);

    std::shared_ptr<OAuth::SecretStore> m_store;
};

} // namespace PeloxAuth
