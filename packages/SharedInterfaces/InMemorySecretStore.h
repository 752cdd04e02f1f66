// A secret store that keeps its secrets in memory, for tests and for runs
// without a keyring. It can be told to fail, so callers' error paths can be
// exercised.
#pragma once

#include "SharedInterfaces/SecretStore.h"

#include <QHash>

namespace SharedInterfaces {

class InMemorySecretStore final : public SecretStore {
public:
    tl::expected<std::optional<QString>, SecretStoreError> read(const QString& account) override;
    tl::expected<void, SecretStoreError> write(const QString& account, const QString& secret) override;
    tl::expected<void, SecretStoreError> remove(const QString& account) override;

    // While set, every operation fails with this message.
    void setFailure(std::optional<QString> message) { m_failure = std::move(message); }

    QList<QString> accounts() const { return m_secrets.keys(); }

private:
    QHash<QString, QString> m_secrets;
    std::optional<QString> m_failure;
};

} // namespace SharedInterfaces
