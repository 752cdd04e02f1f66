// The keyring items of the API keys page: one generic password per key kind,
// service "com.pelox.apikeys", account the kind's keychainAccount(), value the
// key's UTF-8 bytes, kept in the project's secret store (the desktop's Secret
// Service in the app, the demonstration's own store in `corvak --demo`, an
// in-memory store in most tests).
//
// - readKey() gives nothing for a missing item, a store that cannot be asked
//   and bytes that are not UTF-8: the page shows all of them as "Not
//   configured".
// - storeKey() replaces the item's value (the Secret Service updates an item
//   in place and creates it when there is none); false when the store refused.
// - deleteKey() reports nothing; the caller reads the item again to learn what
//   is left.
// No key text is logged. Main thread.
#pragma once

#include "SettingsKit/Pages/APIKeyType.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace OAuth {
class SecretStore;
}

namespace SettingsKit {

class APIKeyStorage {
public:
    explicit APIKeyStorage(std::shared_ptr<OAuth::SecretStore> store);

    // The application's store: the Secret Service, or the store given to
    // useApplicationStore.
    static std::shared_ptr<APIKeyStorage> keychain();
    // Makes keychain() keep the keys in `store` from now on (the
    // demonstration's, so it never reaches the user's keyring); null gives the
    // Secret Service back. Call before the first page or model asks for keys.
    static void useApplicationStore(std::shared_ptr<OAuth::SecretStore> store);
    // True while keychain() keeps the keys in the store given to
    // useApplicationStore (in memory) rather than in the user's keyring.
    static bool keepsKeysInMemory();

    QCoro::Task<std::optional<QString>> readKey(APIKeyType type) const;
    QCoro::Task<bool> storeKey(QString value, APIKeyType type) const;
    QCoro::Task<> deleteKey(APIKeyType type) const;

    const std::shared_ptr<OAuth::SecretStore>& store() const { return m_store; }

private:
    std::shared_ptr<OAuth::SecretStore> m_store;
};

} // namespace SettingsKit
