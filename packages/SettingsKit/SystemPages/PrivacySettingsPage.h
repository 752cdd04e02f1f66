// The privacy page: switches for analytics, crash reporting and clearing data
// on exit (stored in the document's privacy section), a fixed statement of
// what the application collects, the keyring manager, "Clear Cache" and,
// after a confirmation, "Delete All Data": the settings document back to its
// defaults, the cache cleared, the application's preferences and the stored
// API keys removed. The page only stores the switches. Main thread.
#pragma once

#include "SettingsKit/SystemPages/PageParts.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace SharedInterfaces {
class SecretStore;
}

namespace SettingsKit {

class Settings;
struct SystemServices;

// The keyring accounts the API keys are stored under ("com.pelox.apikeys").
const QStringList& storedKeyAccounts();

struct PrivacyFact {
    QString label;
    QString value;
};
const std::vector<PrivacyFact>& privacyFacts();

// The cache folder and the application's temporary folder emptied; writes
// "Cache cleared" to standard output.
void clearPrivacyCache(const SystemServices& services);
// The whole reset after the confirmation; writes "Cache cleared" and
// "All data deleted". Keys that cannot be removed are named in the error
// line, the rest goes on.
void deleteAllPrivacyData(const SystemServices& services, Settings& store, SharedInterfaces::SecretStore& keys);
// Where a page made without a key store removes the API keys: the Secret
// Service, or `keys` once given (the demonstration's own store). Call before
// the first page is made.
void usePrivacyPageKeyStore(std::shared_ptr<SharedInterfaces::SecretStore> keys);

class PrivacySettingsPage : public QWidget {
    Q_OBJECT

public:
    using Confirm = std::function<bool(const Confirmation&)>;

    explicit PrivacySettingsPage(QWidget* parent = nullptr);
    PrivacySettingsPage(Settings& store, SharedInterfaces::SecretStore& keys, QWidget* parent = nullptr);

    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }

    void openKeychainAccess();
    void clearCache();
    // Asks first; deletes only when confirmed.
    void deleteAllData();

private:
    Settings* m_store;
    SharedInterfaces::SecretStore* m_keys;
    Confirm m_confirm;
};

} // namespace SettingsKit
