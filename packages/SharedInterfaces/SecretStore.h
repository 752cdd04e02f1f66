// Where secret settings live: a store of texts by account name, the keychain
// in the application and an in-memory store in tests. Calls are synchronous
// and made on the UI thread; a failure comes back as a SecretStoreError whose
// message never contains the secret.
#pragma once

#include <QString>

#include <tl/expected.hpp>

#include <optional>

namespace SharedInterfaces {

struct SecretStoreError {
    QString message;
};

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The secret stored under `account`, or nothing when there is none.
    virtual tl::expected<std::optional<QString>, SecretStoreError> read(const QString& account) = 0;
    // Stores `secret` under `account`, replacing what was there.
    virtual tl::expected<void, SecretStoreError> write(const QString& account, const QString& secret) = 0;
    // Removes the secret; removing one that does not exist succeeds.
    virtual tl::expected<void, SecretStoreError> remove(const QString& account) = 0;

protected:
    SecretStore() = default;
};

} // namespace SharedInterfaces
