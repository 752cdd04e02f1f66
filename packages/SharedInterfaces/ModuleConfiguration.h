// The one place where the values of modules' settings live: the application's
// settings (QSettings), read afresh on every call, plus the keychain for
// secrets. Values are texts, Booleans or signed 64-bit integers.
//
// Storage keys. A setting lives under "module_config_" + module id + "_" +
// setting key, so the setting "theme" of the module "settings" is
// "module_config_settings_theme". Module ids may contain underscores, which
// would make the key of module "a" with setting "b_x" the key of module "a_b"
// with setting "x"; to keep every module's keys its own, the characters "_",
// "%", "/" and "\" of a module id and "%", "/" and "\" of a setting key are
// written percent-encoded ("a_b" is stored as "a%5Fb"). Listing and clearing a
// module therefore select exactly its keys, never those of a module whose id
// merely begins with its id.
//
// Kinds. The settings file keeps each value as a JSON scalar ("\"dark\"",
// true, 42), so a Boolean or an integer is still one after a restart; a value
// placed under a module's prefix by other code reads as plain text.
//
// Secrets. A setting whose declared type is an API key or a password is kept
// in the secret store (the keychain); the settings file keeps only a marker
// that it exists. The store learns which settings are secrets from a module's
// requirements (declare(), which the registry calls on registration and the
// module-taking operations call themselves); declaring moves any such value
// still in the settings file into the keychain. Secrets are never listed in
// bulk or exported: getAllConfiguration() and exportConfiguration() leave them
// out and secretKeys() names them. Nothing here logs a secret.
//
// Every operation runs on the UI thread.
#pragma once

#include "SharedInterfaces/AppModule.h"
#include "SharedInterfaces/ConfigurationError.h"
#include "SharedInterfaces/ConfigurationValidationResult.h"
#include "SharedInterfaces/SecretStore.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <tl/expected.hpp>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

class QSettings;

namespace SharedInterfaces {

using ConfigurationValue = std::variant<QString, bool, qint64>;

class ModuleConfiguration {
public:
    // The keychain service shared() keeps the secrets under.
    static constexpr const char* keychainService = "Corvak";

    // The process's store: the application's settings and the keychain (or
    // the store given to setSecretStore).
    static ModuleConfiguration& shared();

    ModuleConfiguration(std::unique_ptr<QSettings> settings, std::shared_ptr<SecretStore> secrets);
    ~ModuleConfiguration();
    ModuleConfiguration(const ModuleConfiguration&) = delete;
    ModuleConfiguration& operator=(const ModuleConfiguration&) = delete;

    // Keeps the secrets in `secrets` from now on instead of the keychain: the
    // demonstration gives its own store, so it never reaches the user's
    // keyring. Secrets kept in the previous store stay there.
    void setSecretStore(std::shared_ptr<SecretStore> secrets);

    // Learns which of the module's settings are secrets, and moves their values
    // from the settings file into the keychain.
    void declare(const AppModule& module);

    std::optional<QString> getValue(const QString& moduleId, const QString& key) const;
    // Stores the text, or removes the setting when there is none.
    tl::expected<void, ConfigurationError> setValue(const std::optional<QString>& value, const QString& moduleId,
                                                    const QString& key);
    bool getBoolValue(const QString& moduleId, const QString& key, bool defaultValue) const;
    tl::expected<void, ConfigurationError> setBoolValue(bool value, const QString& moduleId, const QString& key);
    qint64 getIntValue(const QString& moduleId, const QString& key, qint64 defaultValue) const;
    tl::expected<void, ConfigurationError> setIntValue(qint64 value, const QString& moduleId, const QString& key);

    // Every stored setting of the module but its secrets, by setting key.
    std::map<QString, ConfigurationValue> getAllConfiguration(const QString& moduleId) const;
    // The keys of the module's secret settings that hold a value.
    QStringList secretKeys(const QString& moduleId) const;
    // Removes every setting of the module, secrets included. A secret the
    // keychain refuses to remove keeps its marker, so it is not forgotten.
    tl::expected<void, ConfigurationError> clearConfiguration(const QString& moduleId);

    // One result per requirement of the module, in order.
    std::vector<ConfigurationValidationResult> validateConfiguration(const AppModule& module);
    bool isConfigurationValid(const AppModule& module);

    // The module's settings (secrets left out) as a pretty-printed JSON object.
    tl::expected<QByteArray, ConfigurationError> exportConfiguration(const QString& moduleId) const;
    // Stores the texts, Booleans and whole numbers of a JSON object under the
    // given module; other members are skipped. Settings not named stay.
    tl::expected<void, ConfigurationError> importConfiguration(const QString& moduleId, const QByteArray& document);

    // Checks a non-empty text against a kind: (valid, message when not).
    static std::pair<bool, std::optional<QString>> validateValue(const QString& text, ConfigurationType type);

    // The settings key under which a module's setting is stored.
    static QString storageKey(const QString& moduleId, const QString& key);

private:
    struct Stored;

    std::optional<Stored> stored(const QString& storageKey) const;
    QStringList moduleStorageKeys(const QString& moduleId) const;
    bool isDeclaredSecret(const QString& moduleId, const QString& key) const;
    tl::expected<void, ConfigurationError> storeSecret(const QString& moduleId, const QString& key,
                                                       const QString& text);
    tl::expected<void, ConfigurationError> removeSetting(const QString& moduleId, const QString& key);

    std::unique_ptr<QSettings> m_settings;
    std::shared_ptr<SecretStore> m_secrets;
    QHash<QString, QSet<QString>> m_declaredSecrets;
};

} // namespace SharedInterfaces
