// Where secrets live: generic-password items addressed by a service name and an
// account name, holding bytes. The application stores them in the Secret Service
// (KeychainSecretStore); tests use MemorySecretStore. Every operation is
// asynchronous because the Secret Service answers over D-Bus.
//
// Rules every store keeps:
// - read() of an item that does not exist is an empty optional, not an error;
//   an error means the store could not be asked (locked, no service, denied).
// - remove() of an item that does not exist succeeds.
// - write() replaces the item's value as a whole.
// - Error texts never contain the secret itself.
#pragma once

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <optional>

namespace OAuth {

struct SecretStoreError {
    // The store's own status code, 0 when it has none.
    int code = 0;
    // A sentence for logs and users, without the secret.
    QString message;
};

template<typename T>
using SecretResult = tl::expected<T, SecretStoreError>;

class SecretStore {
public:
    virtual ~SecretStore() = default;

    virtual QCoro::Task<SecretResult<std::optional<QByteArray>>> read(QString service, QString account) = 0;
    virtual QCoro::Task<SecretResult<void>> write(QString service, QString account, QByteArray value) = 0;
    virtual QCoro::Task<SecretResult<void>> remove(QString service, QString account) = 0;
};

} // namespace OAuth
