#include "SettingsKit/Pages/APIKeyStorage.h"

#include "platform/OAuth/KeychainSecretStore.h"

#include <QStringDecoder>

namespace SettingsKit {

namespace {

std::shared_ptr<OAuth::SecretStore>& applicationStore() {
    static std::shared_ptr<OAuth::SecretStore> store;
    return store;
}

} // namespace

APIKeyStorage::APIKeyStorage(std::shared_ptr<OAuth::SecretStore> store) : m_store(std::move(store)) {}

std::shared_ptr<APIKeyStorage> APIKeyStorage::keychain() {
    if (const auto& store = applicationStore()) {
        return std::make_shared<APIKeyStorage>(store);
    }
    return std::make_shared<APIKeyStorage>(std::make_shared<OAuth::KeychainSecretStore>());
}

void APIKeyStorage::useApplicationStore(std::shared_ptr<OAuth::SecretStore> store) {
    applicationStore() = std::move(store);
}

bool APIKeyStorage::keepsKeysInMemory() {
    return applicationStore() != nullptr;
}

QCoro::Task<std::optional<QString>> APIKeyStorage::readKey(APIKeyType type) const {
    auto store = m_store;
    const auto result = co_await store->read(apiKeysKeychainService(), keychainAccount(type));
    if (!result || !result->has_value()) {
        co_return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(**result);
    if (decoder.hasError()) {
        co_return std::nullopt;
    }
    co_return text;
}

QCoro::Task<bool> APIKeyStorage::storeKey(QString value, APIKeyType type) const {
    auto store = m_store;
    const auto result = co_await store->write(apiKeysKeychainService(), keychainAccount(type), value.toUtf8());
    co_return result.has_value();
}

QCoro::Task<> APIKeyStorage::deleteKey(APIKeyType type) const {
    auto store = m_store;
    co_await store->remove(apiKeysKeychainService(), keychainAccount(type));
}

} // namespace SettingsKit
