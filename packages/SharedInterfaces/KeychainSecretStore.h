// The secret store of the application: the system keyring through the Secret
// Service (qtkeychain), one item per account under a fixed service name.
//
// The keyring answers asynchronously; each call here waits for its answer in a
// local event loop that leaves user input queued, up to a time limit, so the
// settings store can stay synchronous as its callers expect. Use it on a thread
// with an event loop (the UI thread).
#pragma once

#include "SharedInterfaces/SecretStore.h"

#include <chrono>

namespace SharedInterfaces {

class KeychainSecretStore final : public SecretStore {
public:
    explicit KeychainSecretStore(QString service, std::chrono::milliseconds timeout = std::chrono::seconds(20));

    tl::expected<std::optional<QString>, SecretStoreError> read(const QString& account) override;
    tl::expected<void, SecretStoreError> write(const QString& account, const QString& secret) override;
    tl::expected<void, SecretStoreError> remove(const QString& account) override;

    const QString& service() const { return m_service; }

private:
    QString m_service;
    std::chrono::milliseconds m_timeout;
};

} // namespace SharedInterfaces
