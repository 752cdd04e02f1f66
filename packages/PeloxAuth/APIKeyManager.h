// The owner of the user's API keys for the four services: at most one key per
// service, each kept in the keychain as a generic-password item (service
// "com.peloxos.apikeys." + the service's raw value, account the raw value).
// It loads the keys at construction, checks a key against its service's rule
// before storing it, and publishes the list, a loading flag and the last error.
//
// Rules it keeps:
// - The item holds the key and its enabled flag together, so both survive a
//   restart; an item written by an older version (the bare key text) loads as
//   enabled.
// - A replacement is one write of the new item over the old one: the old key
//   is never removed first, so a failed write leaves it as it was.
// - A failed read counts as a missing key; a failed write or removal leaves
//   the list as it was and sets lastError.
// - Key texts never appear in logs, errors or the export.
//
// Main thread.
#pragma once

#include "PeloxAuth/APIKey.h"
#include "PeloxAuth/AuthError.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"
#include "platform/OAuth/SecretStore.h"

#include <QList>
#include <QObject>

#include <memory>
#include <optional>

namespace PeloxAuth {

class APIKeyManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY lastErrorChanged)
public:
    static inline const QString keychainService = QStringLiteral("com.peloxos.apikeys");

    APIKeyManager(std::shared_ptr<OAuth::SecretStore> store, const Clock::TimeSource& clock, QObject* parent = nullptr);
    ~APIKeyManager() override;

    const QList<APIKey>& apiKeys() const { return m_apiKeys; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& lastError() const { return m_lastError; }
    // True once the loading that construction started has finished.
    bool isLoaded() const { return m_loaded; }

    std::optional<APIKey> apiKey(APIKeyService service) const;
    QCoro::Task<bool> saveAPIKey(QString key, APIKeyService service, bool isEnabled = true);
    QCoro::Task<bool> removeAPIKey(APIKeyService service);
    QCoro::Task<> toggleAPIKey(APIKeyService service);
    QCoro::Task<> validateAllKeys();
    // A pretty-printed JSON array describing the records, without key texts.
    QString exportKeyInfo() const;

    QCoro::Task<> loadAPIKeys();

    static QString itemService(APIKeyService service);

signals:
    void apiKeysChanged();
    void isLoadingChanged();
    void lastErrorChanged();
    void loaded();

private:
    QString lastErrorText() const { return m_lastError.value_or(QString()); }
    void setLoading(bool value);
    void setLastError(std::optional<QString> error);
    QCoro::Task<Outcome<void>> storeInKeychain(QString key, bool isEnabled, APIKeyService service);
    QCoro::Task<std::optional<std::pair<QString, bool>>> retrieveFromKeychain(APIKeyService service);
    QCoro::Task<Outcome<void>> deleteFromKeychain(APIKeyService service);

    std::shared_ptr<OAuth::SecretStore> m_store;
    const Clock::TimeSource& m_clock;
    QList<APIKey> m_apiKeys;
    bool m_isLoading = false;
    bool m_loaded = false;
    std::optional<QString> m_lastError;
    Concurrency::TaskOwner m_load;
};

} // namespace PeloxAuth
