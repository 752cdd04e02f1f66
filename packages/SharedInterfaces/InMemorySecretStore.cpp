/*
 * Serves secrets from a hash table. The operations check the configured failure first, so a
 * failing call leaves the table unchanged.
 */
#include "SharedInterfaces/InMemorySecretStore.h"

namespace SharedInterfaces {

tl::expected<std::optional<QString>, SecretStoreError> InMemorySecretStore::read(const QString& account) {
    if (m_failure) {
        return tl::unexpected(SecretStoreError{*m_failure});
    }
    const auto found = m_secrets.constFind(account);
    if (found == m_secrets.constEnd()) {
        // An account without a secret is a success with an empty optional, which callers can tell
        // from an error.
        return std::optional<QString>();
    }
    return std::optional<QString>(*found);
}

tl::expected<void, SecretStoreError> InMemorySecretStore::write(const QString& account, const QString& secret) {
    if (m_failure) {
        return tl::unexpected(SecretStoreError{*m_failure});
    }
    m_secrets.insert(account, secret);
    return {};
}

tl::expected<void, SecretStoreError> InMemorySecretStore::remove(const QString& account) {
    if (m_failure) {
        return tl::unexpected(SecretStoreError{*m_failure});
    }
    // Removing an absent account succeeds too, as in the keychain store.
    m_secrets.remove(account);
    return {};
}

} // namespace SharedInterfaces
