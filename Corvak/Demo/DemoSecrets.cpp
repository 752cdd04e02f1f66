/*
 * Wraps one in-memory store of bytes as text secrets and installs it behind the settings code.
 * Each ServiceSecrets fixes a service name, so the two made in keepSecretsIn share the store and
 * differ only in the service under which they look up an account. Writing encodes to UTF-8 and
 * reading decodes it again. A missing item is a successful read of nullopt, and only bytes that
 * are not valid UTF-8 give an error.
 */
#include "Corvak/Demo/DemoSecrets.h"

#include "SettingsKit/Pages/APIKeyStorage.h"
#include "SettingsKit/Pages/APIKeyType.h"
#include "SettingsKit/SystemPages/PrivacySettingsPage.h"
#include "SharedInterfaces/ModuleConfiguration.h"
#include "platform/OAuth/MemorySecretStore.h"

#include <QStringDecoder>

namespace Corvak::DemoMode {

ServiceSecrets::ServiceSecrets(std::shared_ptr<OAuth::MemorySecretStore> store, QString service)
    : m_store(std::move(store)), m_service(std::move(service)) {}

tl::expected<std::optional<QString>, SharedInterfaces::SecretStoreError> ServiceSecrets::read(const QString& account) {
    const auto value = m_store->value(m_service, account);
    if (!value) {
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when decode's result becomes a QString, so hasError() must come after
    // this line. Being stateless, the decoder also reports a character cut off at the end.
    QString text = decoder.decode(*value);
    if (decoder.hasError()) {
        return tl::unexpected(SharedInterfaces::SecretStoreError{
            QStringLiteral("The demonstration's secret \"%1\" is not text.").arg(account)});
    }
    return text;
}

tl::expected<void, SharedInterfaces::SecretStoreError> ServiceSecrets::write(const QString& account,
                                                                              const QString& secret) {
    m_store->setValue(m_service, account, secret.toUtf8());
    return {};
}

tl::expected<void, SharedInterfaces::SecretStoreError> ServiceSecrets::remove(const QString& account) {
    m_store->removeValue(m_service, account);
    return {};
}

void keepSecretsIn(const std::shared_ptr<OAuth::MemorySecretStore>& store) {
    SettingsKit::APIKeyStorage::useApplicationStore(store);
    SettingsKit::usePrivacyPageKeyStore(std::make_shared<ServiceSecrets>(store, SettingsKit::apiKeysKeychainService()),
                                        SettingsKit::PrivacyKeyLocation::demonstrationMemory);
    SharedInterfaces::ModuleConfiguration::shared().setSecretStore(
        std::make_shared<ServiceSecrets>(store, QString::fromLatin1(SharedInterfaces::ModuleConfiguration::keychainService)));
}

} // namespace Corvak::DemoMode
