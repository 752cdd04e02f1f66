#include "SettingsKit/SystemPages/PrivacySettingsPage.h"

#include "platform/Desktop/AddressFallbackDialog.h"

#include "SettingsKit/Pages/APIKeyType.h"

#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/SystemPages/SystemServices.h"

#include "SharedInterfaces/KeychainSecretStore.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

void printLine(const QString& line) {
    std::fputs((line.toStdString() + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::shared_ptr<SharedInterfaces::SecretStore>& applicationKeyStore() {
    static std::shared_ptr<SharedInterfaces::SecretStore> keys =
        std::make_shared<SharedInterfaces::KeychainSecretStore>(apiKeysKeychainService());
    return keys;
}

PrivacyKeyLocation& applicationKeyLocation() {
    static PrivacyKeyLocation location = PrivacyKeyLocation::keyring;
    return location;
}

SharedInterfaces::SecretStore& applicationKeys() {
    return *applicationKeyStore();
}

} // namespace

const QStringList& storedKeyAccounts() {
    static const QStringList accounts = [] {
        QStringList all;
        for (const auto type : allAPIKeyTypes) {
            all << keychainAccount(type);
        }
        return all;
    }();
    return accounts;
}

const std::vector<PrivacyFact>& privacyFacts() {
    static const std::vector<PrivacyFact> facts{
        {QStringLiteral("Data Collected"), QStringLiteral("Anonymous usage patterns")},
        {QStringLiteral("Storage"), QStringLiteral("Local only")},
        {QStringLiteral("Third Parties"), QStringLiteral("None")},
    };
    return facts;
}

void clearPrivacyCache(const SystemServices& services) {
    for (const auto& sweep : {clearFolderContents(services.cacheFolder, FolderOwner::user),
                              clearFolderContents(services.temporaryFolder, FolderOwner::userAlone)}) {
        if (!sweep.problem.isEmpty()) {
            printLine(sweep.problem);
        }
    }
    printLine(QStringLiteral("Cache cleared"));
}

void usePrivacyPageKeyStore(std::shared_ptr<SharedInterfaces::SecretStore> keys, PrivacyKeyLocation location) {
    if (keys) {
        applicationKeyStore() = std::move(keys);
        applicationKeyLocation() = location;
    }
}

void deleteAllPrivacyData(const SystemServices& services, Settings& store, SharedInterfaces::SecretStore& keys) {
    store.resetToDefaults();
    clearPrivacyCache(services);
    if (services.removeApplicationPreferences) {
        services.removeApplicationPreferences();
    }
    QStringList kept;
    for (const auto& account : storedKeyAccounts()) {
        if (!keys.remove(account)) {
            kept << account;
        }
    }
    if (!kept.isEmpty()) {
        printLine(QStringLiteral("Could not remove the stored keys: ") + kept.join(QStringLiteral(", ")));
    }
    printLine(QStringLiteral("All data deleted"));
}

PrivacySettingsPage::PrivacySettingsPage(QWidget* parent)
    : PrivacySettingsPage(Settings::shared(), applicationKeys(), applicationKeyLocation(), parent) {}

PrivacySettingsPage::PrivacySettingsPage(Settings& store, SharedInterfaces::SecretStore& keys, QWidget* parent)
    : PrivacySettingsPage(store, keys, PrivacyKeyLocation::keyring, parent) {}

PrivacySettingsPage::PrivacySettingsPage(Settings& store, SharedInterfaces::SecretStore& keys,
                                         PrivacyKeyLocation location, QWidget* parent)
    : QWidget(parent), m_store(&store), m_keys(&keys), m_keyLocation(location) {
    setObjectName(QStringLiteral("privacySettingsPage"));
    m_confirm = [this](const Confirmation& confirmation) { return confirm(this, confirmation); };
    auto* form = makeLaidOutPageForm(this);
    const auto privacy = [&store](bool PrivacySettings::*member) {
        return settingsField(store, [member](SettingsData& d) -> bool& { return d.privacy.*member; });
    };
    const auto section = [form](const QString& title) {
        auto* box = new SettingsSection(title, form);
        form->addRow(box);
        return box;
    };
    const auto help = [](SettingsSection* box, const QString& text, ColorRole color = ColorRole::secondaryText) {
        auto* note = noteText(text, color, box);
        box->addRow(paddedRow(note, box));
    };
    const auto toggleRow = [&](SettingsSection* box, const QString& label, const QString& name, bool PrivacySettings::*member) {
        box->addRow(labelledRow(label, boundSwitch(privacy(member), name, label, box), box));
    };
    const auto buttonRow = [&](SettingsSection* box, const QString& label, const QString& button, const QString& name,
                               std::function<void()> action) {
        auto* push = new QPushButton(button, box);
        push->setObjectName(name);
        connect(push, &QPushButton::clicked, this, std::move(action));
        box->addRow(labelledRow(label, push, box));
    };

    auto* collection = section(tr("Data Collection"));
    toggleRow(collection, tr("Analytics"), QStringLiteral("enableAnalytics"), &PrivacySettings::enableAnalytics);
    help(collection, tr("Help us improve by sharing anonymous usage data"));
    toggleRow(collection, tr("Crash Reporting"), QStringLiteral("enableCrashReporting"),
              &PrivacySettings::enableCrashReporting);
    help(collection, tr("Send crash reports to help diagnose issues"));

    auto* information = section(tr("Privacy Information"));
    for (const auto& fact : privacyFacts()) {
        information->addRow(labelledRow(tr(fact.label.toUtf8().constData()),
                                        new SettingsText(tr(fact.value.toUtf8().constData()), FontRole::caption,
                                                         ColorRole::secondaryText, information),
                                        information));
    }

    auto* security = section(tr("Security"));
    toggleRow(security, tr("Clear Data on Exit"), QStringLiteral("clearDataOnExit"), &PrivacySettings::clearDataOnExit);
    help(security, tr("Automatically clear sensitive data when the app closes"));
    if (m_keyLocation == PrivacyKeyLocation::demonstrationMemory) {
        // The keyring manager would show the user's own keyring, which holds
        // none of the demonstration's keys.
        auto* note = new SettingsText(tr("Kept in memory by the demonstration, not in your keyring"), FontRole::caption,
                                      ColorRole::secondaryText, security);
        note->setObjectName(QStringLiteral("keyringInMemory"));
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        security->addRow(labelledRow(tr("Keyring"), note, security));
    } else {
        buttonRow(security, tr("Keyring"), tr("Manage"), QStringLiteral("manageKeyring"), [this] { openKeychainAccess(); });
        m_keyringMessage = noteText(QString(), ColorRole::error, security);
        m_keyringMessage->setObjectName(QStringLiteral("keyringMessage"));
        m_keyringMessageRow = paddedRow(m_keyringMessage, security);
        m_keyringMessageRow->hide();
        security->addRow(m_keyringMessageRow);
    }

    auto* management = section(tr("Data Management"));
    buttonRow(management, tr("Clear Cache"), tr("Clear"), QStringLiteral("clearCache"), [this] { clearCache(); });
    help(management, tr("Remove temporary files and cached data"));
    buttonRow(management, tr("Delete All Data"), tr("Delete"), QStringLiteral("deleteAllData"), [this] { deleteAllData(); });
    help(management, tr("Permanently delete all app data, including the stored API keys. This cannot be undone."),
         ColorRole::error);
}

void PrivacySettingsPage::openKeychainAccess() {
    if (m_keyLocation == PrivacyKeyLocation::demonstrationMemory || !m_keyringMessage) {
        return;
    }
    const auto& open = SystemServices::shared().openKeyringManager;
    const auto started = open ? open() : tl::expected<void, QString>(tl::unexpect, tr("No keyring manager is set up."));
    m_keyringMessage->setText(started ? QString() : started.error());
    m_keyringMessageRow->setVisible(!started);
    if (!started) {
        // As where no mail program takes a support mail: what happened, and
        // the line that installs the manager, to copy.
        Desktop::AddressFallbackDialog::present(
            {tr("Keyring Manager Not Opened"),
             started.error() + QLatin1Char(' ') + tr("It can be installed with this command:"),
             QStringLiteral("sudo apt install %1").arg(QString::fromLatin1(keyringManagerProgram))},
            this);
    }
}

void PrivacySettingsPage::clearCache() { clearPrivacyCache(SystemServices::shared()); }

void PrivacySettingsPage::deleteAllData() {
    if (!m_confirm({tr("Delete All Data?"),
                    tr("This will permanently delete all your app data including settings, preferences, stored API "
                       "keys, and cached content. This action cannot be undone."),
                    tr("Delete")})) {
        return;
    }
    deleteAllPrivacyData(SystemServices::shared(), *m_store, *m_keys);
}

} // namespace SettingsKit

#include "moc_PrivacySettingsPage.cpp"
