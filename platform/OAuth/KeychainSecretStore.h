// The secret store of the application: items in the desktop's Secret Service
// (gnome-keyring, KWallet) through qtkeychain. The service name and account name
// of an item become the keychain job's service and key. qtkeychain's fallback to
// a plain-text file is switched off: when no Secret Service answers, operations
// fail instead of writing secrets in the clear.
#pragma once

#include "platform/OAuth/SecretStore.h"

namespace OAuth {

class KeychainSecretStore final : public SecretStore {
public:
    QCoro::Task<SecretResult<std::optional<QByteArray>>> read(QString service, QString account) override;
    QCoro::Task<SecretResult<void>> write(QString service, QString account, QByteArray value) override;
    QCoro::Task<SecretResult<void>> remove(QString service, QString account) override;
};

} // namespace OAuth
