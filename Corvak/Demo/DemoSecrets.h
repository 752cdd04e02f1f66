// The demonstration's secrets: every secret a demonstration run reads or
// writes lives in one store in memory (the same OAuth::MemorySecretStore that
// holds the back end's and Robinhood's tokens), never in the user's keyring,
// and goes with the run. That covers the API keys (the API keys page, the theme
// generator's key, the privacy page's removal of the keys) and the secret
// settings of modules (ModuleConfiguration). Main thread.
#pragma once

#include "SharedInterfaces/SecretStore.h"

#include <QString>

#include <memory>

namespace OAuth {
class MemorySecretStore;
}

namespace Corvak::DemoMode {

// A store of module-settings secrets whose items are `store`'s items of
// `service`, by account.
class ServiceSecrets final : public SharedInterfaces::SecretStore {
public:
    ServiceSecrets(std::shared_ptr<OAuth::MemorySecretStore> store, QString service);

    tl::expected<std::optional<QString>, SharedInterfaces::SecretStoreError> read(const QString& account) override;
    tl::expected<void, SharedInterfaces::SecretStoreError> write(const QString& account, const QString& secret) override;
    tl::expected<void, SharedInterfaces::SecretStoreError> remove(const QString& account) override;

private:
    std::shared_ptr<OAuth::MemorySecretStore> m_store;
    QString m_service;
};

// Sends every secret named above to `store` for the rest of the process.
// Call once the application object is named, before the first window,
// settings page or module reads a secret.
void keepSecretsIn(const std::shared_ptr<OAuth::MemorySecretStore>& store);

} // namespace Corvak::DemoMode
