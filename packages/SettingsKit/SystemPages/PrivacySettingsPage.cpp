#include "SettingsKit/SystemPages/PrivacySettingsPage.h"

#include "platform/Desktop/AddressFallbackDialog.h"

#include "SettingsKit/Pages/APIKeyType.h"

#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/SystemPages/AppDataDeletion.h"
#include "SettingsKit/SystemPages/SystemServices.h"

#include "SharedInterfaces/KeychainSecretStore.h"

#include <QDir>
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

namespace {

// Why a folder of the cache was left as it is, one sentence each.
QStringList sweepCache(const SystemServices& services) {
    QStringList problems;
    const std::pair<QString, FolderOwner> folders[] = {{services.cacheFolder, FolderOwner::user},
                                                       {services.temporaryFolder, FolderOwner::userAlone}};
    for (const auto& [folder, owner] : folders) {
        const auto sweep = clearFolderContents(folder, owner);
        if (!sweep.problem.isEmpty()) {
            problems << sweep.problem;
        } else if (sweep.failed > 0) {
            problems << QObject::tr("%1 item(s) in the folder %2 could not be removed.")
                            .arg(sweep.failed)
                            .arg(QDir::toNativeSeparators(folder));
        }
    }
    return problems;
}

} // namespace

QString clearPrivacyCache(const SystemServices& services) {
    const QStringList problems = sweepCache(services);
    for (const auto& problem : problems) {
        printLine(problem);
    }
    printLine(QStringLiteral("Cache cleared"));
    return (problems + QStringList{QObject::tr("Cache cleared")}).join(QLatin1Char(' '));
}

bool clearPrivacyCacheOnExit(const SystemServices& services, const Settings& store) {
    if (!store.preferences().privacy.clearDataOnExit) {
        return false;
    }
    clearPrivacyCache(services);
    return true;
}

void usePrivacyPageKeyStore(std::shared_ptr<SharedInterfaces::SecretStore> keys, PrivacyKeyLocation location) {
    if (keys) {
        applicationKeyStore() = std::move(keys);
        applicationKeyLocation() = location;
    }
}

PrivacyOutcome deleteAllPrivacyData(const SystemServices& services, Settings& store, SharedInterfaces::SecretStore& keys) {
    PrivacyOutcome outcome;
    QStringList kept;
    for (const auto& account : storedKeyAccounts()) {
        if (!keys.remove(account)) {
            kept << account;
        }
    }
    const bool saved = store.resetToDefaults();
    const QStringList cacheProblems = sweepCache(services);
    if (services.removeApplicationPreferences) {
        services.removeApplicationPreferences();
    }
    QStringList lines;
    lines << QObject::tr("The settings, preferences, stored API keys and cache are deleted.");
    if (!kept.isEmpty()) {
        outcome.failed = true;
        lines << QObject::tr("These stored keys could not be removed: %1.").arg(kept.join(QStringLiteral(", ")));
    }
    if (!saved) {
        outcome.failed = true;
        lines << QObject::tr("The settings file could not be written: the old settings return when the app starts "
                             "again.");
    }
    if (!cacheProblems.isEmpty()) {
        outcome.failed = true;
        lines << cacheProblems;
    }
    QStringList folders;
    for (const auto& folder : services.dataFolders) {
        folders << QDir::toNativeSeparators(folder);
    }
    if (folders.isEmpty()) {
        lines << QObject::tr("Stored runs, account history and captured quotes are kept: no data folders are known "
                             "here.");
    } else if (auto noted = noteDataDeletion(services.deletionMarker); !noted) {
        outcome.failed = true;
        lines << QObject::tr("The data folders (%1) could not be marked for deletion and are kept: %2")
                     .arg(folders.join(QStringLiteral(", ")), noted.error());
    } else {
        outcome.quits = true;
        lines << QObject::tr("Corvak closes now and then deletes its data folders, once its stores are closed: %1. "
                             "Stored runs, account history, the Robinhood cache, captured quotes and backups go with "
                             "them.")
                     .arg(folders.join(QStringLiteral(", ")));
    }
    outcome.text = lines.join(QLatin1Char(' '));
    return outcome;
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
    help(management,
         SystemServices::shared().dataFolders.isEmpty()
             ? tr("Permanently delete the settings, preferences, stored API keys and cache. This cannot be undone.")
             : tr("Permanently delete all app data: settings, stored API keys, cache, stored runs, account history and "
                  "captured quotes. Corvak closes to finish. This cannot be undone."),
         ColorRole::error);
    m_outcome = noteText(QString(), ColorRole::secondaryText, management);
    m_outcome->setObjectName(QStringLiteral("privacyOutcome"));
    m_outcomeRow = paddedRow(m_outcome, management);
    m_outcomeRow->hide();
    management->addRow(m_outcomeRow);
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

void PrivacySettingsPage::showOutcome(const QString& text, bool failed) {
    m_outcome->setText(text);
    m_outcome->setColorRole(failed ? ColorRole::error : ColorRole::secondaryText);
    m_outcomeRow->setVisible(!text.isEmpty());
}

void PrivacySettingsPage::clearCache() {
    const auto& services = SystemServices::shared();
    const QString text = clearPrivacyCache(services);
    showOutcome(text, text != tr("Cache cleared"));
}

void PrivacySettingsPage::deleteAllData() {
    QString message = tr("This will permanently delete all your app data including settings, preferences, stored "
                         "API keys, and cached content. This action cannot be undone.");
    // Said before, not after: the stores can go only once the app has closed them.
    message += QLatin1Char(' ') +
               (SystemServices::shared().dataFolders.isEmpty()
                    ? tr("Stored runs, account history and captured quotes are kept.")
                    : tr("Corvak then closes to delete its stored runs, account history and captured quotes."));
    if (!m_confirm({tr("Delete All Data?"), message, tr("Delete")})) {
        return;
    }
    const auto& services = SystemServices::shared();
    const auto outcome = deleteAllPrivacyData(services, *m_store, *m_keys);
    showOutcome(outcome.text, outcome.failed);
    if (outcome.quits && services.quitToDelete) {
        services.quitToDelete(outcome.text);
    }
}

} // namespace SettingsKit

#include "moc_PrivacySettingsPage.cpp"
