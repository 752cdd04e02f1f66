// The privacy page: switches for analytics, crash reporting and clearing data
// on exit (stored in the document's privacy section), a fixed statement of
// what the application collects, the keyring manager, "Clear Cache" and,
// after a confirmation, "Delete All Data": the settings document back to its
// defaults, the cache cleared, the application's preferences and the stored
// API keys removed, and the app's data folders deleted once the app has
// closed (it closes to do so). What was and was not deleted shows on the page.
//
// The "Keyring" row follows where the keys are: with the user's keyring it
// starts the keyring manager and says in words when that cannot be done; in
// the demonstration, whose keys live in memory, it says so and starts
// nothing, since the keyring manager would show the user's own keyring.
// Main thread.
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
class SettingsText;
struct SystemServices;

// The keyring accounts the API keys are stored under ("com.pelox.apikeys").
const QStringList& storedKeyAccounts();

struct PrivacyFact {
    QString label;
    QString value;
};
const std::vector<PrivacyFact>& privacyFacts();

// The cache folder and the application's private temporary folder emptied;
// writes why a folder was left as it is, if one was, and then "Cache cleared"
// to standard output, and gives the same as one text for the page.
QString clearPrivacyCache(const SystemServices& services);
// "Clear Data on Exit": when the switch is on, the cache is cleared as
// "Clear Cache" clears it (its lines on standard output, as there); called once
// the app's windows have closed. Says whether it cleared.
bool clearPrivacyCacheOnExit(const SystemServices& services, const Settings& store);

struct PrivacyOutcome {
    QString text;        // what was deleted and what was not, for the page
    bool failed = false; // something the text names could not be deleted
    bool quits = false;  // the data folders go once the app has closed
};
// The whole deletion after the confirmation: the stored API keys, the
// settings document (back to its defaults), the cache and the application's
// preferences at once; the data folders noted for deletion once the app has
// closed its stores (AppDataDeletion.h). Keys or folders that cannot be
// removed are named in the text, the rest goes on.
PrivacyOutcome deleteAllPrivacyData(const SystemServices& services, Settings& store,
                                    SharedInterfaces::SecretStore& keys);
// Where the API keys the page removes are kept.
enum class PrivacyKeyLocation {
    keyring,             // the user's keyring (the Secret Service)
    demonstrationMemory, // the demonstration's store in memory
};

// Where a page made without a key store removes the API keys: the Secret
// Service, or `keys` once given (the demonstration's own store), kept where
// `location` says. Call before the first page is made.
void usePrivacyPageKeyStore(std::shared_ptr<SharedInterfaces::SecretStore> keys,
                            PrivacyKeyLocation location = PrivacyKeyLocation::keyring);

class PrivacySettingsPage : public QWidget {
    Q_OBJECT

public:
    using Confirm = std::function<bool(const Confirmation&)>;

    explicit PrivacySettingsPage(QWidget* parent = nullptr);
    PrivacySettingsPage(Settings& store, SharedInterfaces::SecretStore& keys, QWidget* parent = nullptr);
    PrivacySettingsPage(Settings& store, SharedInterfaces::SecretStore& keys, PrivacyKeyLocation location,
                        QWidget* parent = nullptr);

    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }

    // Starts the keyring manager; shows why when it does not start. Starts
    // nothing for the demonstration's keys.
    void openKeychainAccess();
    void clearCache();
    // Asks first; deletes only when confirmed.
    void deleteAllData();

private:
    void showOutcome(const QString& text, bool failed);

    Settings* m_store;
    SharedInterfaces::SecretStore* m_keys;
    PrivacyKeyLocation m_keyLocation;
    SettingsText* m_keyringMessage = nullptr;
    QWidget* m_keyringMessageRow = nullptr;
    SettingsText* m_outcome = nullptr;
    QWidget* m_outcomeRow = nullptr;
    Confirm m_confirm;
};

} // namespace SettingsKit
