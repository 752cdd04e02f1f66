// The data deletion and privacy pages: the deletion removes the application's
// preferences, resets the document, empties only the application's own
// folders and awaits the host's handler; the texts say what happened; the
// privacy switches bind their fields; "Delete All Data" asks first and then
// also removes the stored API keys; the keyring row says why the keyring
// manager did not start, and in the demonstration starts none at all.
#include "SettingsKit/SystemPages/AppDataDeletion.h"
#include "SettingsKit/SystemPages/DataDeletionPage.h"
#include "SettingsKit/SystemPages/PrivacySettingsPage.h"

#include "SettingsKit/Parts/SettingsText.h"

#include "SystemPagesTestSupport.h"

#include "SharedInterfaces/InMemorySecretStore.h"

#include "testing/WaitUntil.h"

#include "platform/Desktop/AddressFallbackDialog.h"

#include <QLabel>
#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace SystemPagesTests;

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

bool isEmptyFolder(const QString& path) {
    return QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class HandlerGuard {
public:
    explicit HandlerGuard(SettingsConfiguration::DataDeletedHook hook) {
        SettingsConfiguration::shared().setOnDataDeleted(std::move(hook));
    }
    ~HandlerGuard() { SettingsConfiguration::shared().setOnDataDeleted({}); }
};

TEST(DataDeletionTextTest, TheTextsSayOnlyWhatHappened) {
    DataDeletionResult clean;
    EXPECT_EQ(dataDeletionCompletionText(clean), QStringLiteral("All local data has been removed."));
    clean.handlerRan = true;
    EXPECT_EQ(dataDeletionCompletionText(clean),
              QStringLiteral("All local data has been removed. Your server-side data has been queued for deletion."));
    DataDeletionResult partial;
    partial.temporary.failed = 2;
    EXPECT_EQ(dataDeletionCompletionText(partial),
              QStringLiteral("Local data has been removed, except 2 item(s) that could not be deleted."));
    DataDeletionResult refused;
    refused.temporary.problem = QStringLiteral("The folder /tmp/x was left as it is: it belongs to another user.");
    EXPECT_EQ(dataDeletionCompletionText(refused),
              QStringLiteral("Local data has been removed. The folder /tmp/x was left as it is: it belongs to another user."));
    EXPECT_TRUE(dataDeletionConfirmationMessage(true).contains(QStringLiteral("notify the server")));
    EXPECT_FALSE(dataDeletionConfirmationMessage(false).contains(QStringLiteral("server")));
    QStringList titles;
    for (const auto& entry : dataDeletionEntries()) {
        titles << entry.title;
    }
    EXPECT_EQ(titles, (QStringList{"Profile Data", "App Preferences", "Cached Data"}));
}

TEST(DataDeletionPageTest, CancelChangesNothingAndDeleteClearsTheOwnFoldersAndAwaitsTheHandler) {
    FakeDesktop desktop;
    TestStore test;
    test.store.update([](SettingsData& d) {
        d.privacy.enableAnalytics = true;
        d.profile.localDisplayName = "Ada";
    });
    touch(desktop.cache() + QStringLiteral("/images/a.png"));
    touch(desktop.temporary() + QStringLiteral("/run.tmp"));
    const QString outside = desktop.root.filePath(QStringLiteral("outside/keep.txt"));
    touch(outside);
    ASSERT_TRUE(QFile::link(QFileInfo(outside).path(), desktop.temporary() + QStringLiteral("/link")));

    CheckerScript gate;
    int handlerCalls = 0;
    HandlerGuard handler([&]() -> QCoro::Task<> {
        ++handlerCalls;
        co_await qCoro(&gate, &CheckerScript::released);
    });

    DataDeletionPage page(test.store);
    std::vector<Confirmation> asked;
    bool answer = false;
    page.setConfirm([&](const Confirmation& c) {
        asked.push_back(c);
        return answer;
    });
    page.show();
    auto* button = page.findChild<QPushButton*>(QStringLiteral("deleteAllMyData"));
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Delete All My Data?"));
    EXPECT_EQ(asked[0].destructiveButton, QStringLiteral("Delete Everything"));
    EXPECT_FALSE(page.isDeleting());
    EXPECT_TRUE(test.store.preferences().privacy.enableAnalytics);
    EXPECT_FALSE(isEmptyFolder(desktop.cache()));
    EXPECT_EQ(*desktop.preferenceRemovals, 0);

    answer = true;
    button->click();
    EXPECT_TRUE(page.isDeleting());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text(), QStringLiteral("Deleting..."));
    EXPECT_EQ(*desktop.preferenceRemovals, 1);
    EXPECT_FALSE(test.store.preferences().privacy.enableAnalytics);
    EXPECT_TRUE(test.store.preferences().profile.localDisplayName.empty());
    EXPECT_TRUE(isEmptyFolder(desktop.cache()));
    EXPECT_TRUE(isEmptyFolder(desktop.temporary()));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(handlerCalls, 1);
    EXPECT_FALSE(page.deletionComplete());

    gate.release();
    ASSERT_TRUE(Testing::waitUntil([&] { return page.deletionComplete(); }));
    EXPECT_FALSE(page.isDeleting());
    auto* text = page.findChild<SettingsText*>(QStringLiteral("dataDeletedText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(),
              QStringLiteral("All local data has been removed. Your server-side data has been queued for deletion."));
}

TEST(PrivacyPageTest, SwitchesBindTheirFieldsAndDeleteAllDataAsksThenResetsClearsAndRemovesTheKeys) {
    FakeDesktop desktop;
    TestStore test;
    SharedInterfaces::InMemorySecretStore keys;
    ASSERT_TRUE(keys.write(QStringLiteral("openai_api_key"), QStringLiteral("sk-1")));
    ASSERT_TRUE(keys.write(QStringLiteral("exa_api_key"), QStringLiteral("exa-2")));
    ASSERT_TRUE(keys.write(QStringLiteral("unrelated"), QStringLiteral("keep")));
    touch(desktop.temporary() + QStringLiteral("/x.tmp"));

    PrivacySettingsPage page(test.store, keys);
    bool answer = false;
    int asked = 0;
    page.setConfirm([&](const Confirmation& c) {
        ++asked;
        EXPECT_EQ(c.title, QStringLiteral("Delete All Data?"));
        return answer;
    });
    auto* analytics = page.findChild<QAbstractButton*>(QStringLiteral("switch.enableAnalytics"));
    auto* crash = page.findChild<QAbstractButton*>(QStringLiteral("switch.enableCrashReporting"));
    auto* exitClear = page.findChild<QAbstractButton*>(QStringLiteral("switch.clearDataOnExit"));
    ASSERT_TRUE(analytics && crash && exitClear);
    EXPECT_FALSE(analytics->isChecked());
    EXPECT_TRUE(crash->isChecked());
    EXPECT_FALSE(exitClear->isChecked());
    test.store.update([](SettingsData& d) { d.privacy.shareUsageData = true; });
    analytics->click();
    PrivacySettings expected;
    expected.enableAnalytics = true;
    expected.shareUsageData = true;
    EXPECT_EQ(test.store.preferences().privacy, expected);

    page.findChild<QPushButton*>(QStringLiteral("manageKeyring"))->click();
    EXPECT_EQ(*desktop.keyringOpens, 1);

    auto* remove = page.findChild<QPushButton*>(QStringLiteral("deleteAllData"));
    remove->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(test.store.preferences().privacy.enableAnalytics);
    EXPECT_EQ(keys.accounts().size(), 3);

    answer = true;
    testing::internal::CaptureStdout();
    remove->click();
    const std::string output = testing::internal::GetCapturedStdout();
    // Said on the page, not on standard output; with no data folders named,
    // it says what stays.
    EXPECT_EQ(output, "");
    auto* outcome = page.findChild<SettingsText*>(QStringLiteral("privacyOutcome"));
    ASSERT_NE(outcome, nullptr);
    EXPECT_TRUE(outcome->text().startsWith(QStringLiteral("The settings, preferences, stored API keys and cache are deleted.")))
        << outcome->text().toStdString();
    EXPECT_TRUE(outcome->text().contains(QStringLiteral("are kept"))) << outcome->text().toStdString();
    EXPECT_EQ(test.store.preferences().privacy, PrivacySettings{});
    EXPECT_FALSE(analytics->isChecked());
    EXPECT_TRUE(isEmptyFolder(desktop.temporary()));
    EXPECT_EQ(*desktop.preferenceRemovals, 1);
    EXPECT_EQ(keys.accounts(), QList<QString>{QStringLiteral("unrelated")});
}

// Everything under `root`, relative to it, sorted.
QStringList everythingUnder(const QString& root) {
    QStringList found;
    QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        found << QDir(root).relativeFilePath(entries.next());
    }
    found.sort();
    return found;
}

// "Delete All Data" with the app's data folders named: the keys, settings and
// cache go at once, the app closes, and the folders with the stores go once
// they are closed (on the way out, and again at the next start, which also
// takes what the way out wrote again). A link inside is removed, not followed.
TEST(PrivacyPageTest, DeleteAllDataRemovesTheDataFoldersOnceTheAppHasClosed) {
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("data"));
    const QString config = root.filePath(QStringLiteral("config"));
    const QStringList stored{
        QStringLiteral("data/com.corvak.app/CorvakData.store"),
        QStringLiteral("data/com.corvak.app/CorvakData.store-wal"),
        QStringLiteral("data/com.corvak.app/RobinhoodCache.store"),
        QStringLiteral("data/com.corvak.app/Settings Backups/backup_2026-12-19_09-05-07.json"),
        QStringLiteral("data/Corvak/Data/marketdata.sqlite"),
        QStringLiteral("data/Corvak/settings.json"),
        QStringLiteral("data/Pelox/Themes/mine.json"),
        QStringLiteral("cache/logo.png"),
        QStringLiteral("outside/keep.txt"),
        QStringLiteral("config/Corvak/Info.json"),
    };
    for (const auto& file : stored) {
        touch(root.filePath(file));
    }
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("outside")), root.filePath(QStringLiteral("data/Corvak/link"))));

    SystemServices services;
    services.cacheFolder = root.filePath(QStringLiteral("cache"));
    services.temporaryFolder = root.filePath(QStringLiteral("tmp"));
    services.removeApplicationPreferences = [] {};
    services.dataFolders = {root.filePath(QStringLiteral("data/com.corvak.app")), root.filePath(QStringLiteral("data/Corvak")),
                            root.filePath(QStringLiteral("data/Pelox")), root.filePath(QStringLiteral("cache"))};
    services.deletionMarker = root.filePath(QStringLiteral("config/Corvak/delete-all-data"));
    QStringList quits;
    services.quitToDelete = [&](const QString& outcome) { quits << outcome; };
    const SystemServicesOverride active(services);

    TestStore test;
    SharedInterfaces::InMemorySecretStore keys;
    ASSERT_TRUE(keys.write(QStringLiteral("openai_api_key"), QStringLiteral("sk-1")));
    PrivacySettingsPage page(test.store, keys);
    QString asked;
    page.setConfirm([&](const Confirmation& c) {
        asked = c.message;
        return true;
    });
    page.findChild<QPushButton*>(QStringLiteral("deleteAllData"))->click();
    EXPECT_TRUE(asked.contains(QStringLiteral("Corvak then closes to delete"))) << asked.toStdString();
    ASSERT_EQ(quits.size(), 1);
    auto* outcome = page.findChild<SettingsText*>(QStringLiteral("privacyOutcome"));
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->text(), quits.front());
    EXPECT_TRUE(outcome->text().contains(QStringLiteral("Corvak closes now and then deletes its data folders")))
        << outcome->text().toStdString();
    EXPECT_TRUE(keys.accounts().isEmpty());

    // On the way out, once the stores are closed.
    const auto out = deleteNotedData(services.deletionMarker, services.dataFolders, false);
    EXPECT_TRUE(out.ran);
    EXPECT_TRUE(out.kept.isEmpty()) << out.kept.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(everythingUnder(data), QStringList{});
    // The way out wrote the default settings again; the next start takes them too.
    touch(root.filePath(QStringLiteral("data/Corvak/settings.json")));
    EXPECT_TRUE(isDataDeletionNoted(services.deletionMarker));
    EXPECT_TRUE(deleteNotedData(services.deletionMarker, services.dataFolders, true).ran);
    EXPECT_EQ(everythingUnder(data), QStringList{});
    EXPECT_FALSE(isDataDeletionNoted(services.deletionMarker));
    // What is not the app's data is left: the folder a link pointed to, the user's own configuration.
    EXPECT_EQ(everythingUnder(root.filePath(QStringLiteral("outside"))), QStringList{QStringLiteral("keep.txt")});
    EXPECT_EQ(everythingUnder(config), QStringList({QStringLiteral("Corvak"), QStringLiteral("Corvak/Info.json")}));
    // A start with nothing noted deletes nothing.
    touch(root.filePath(QStringLiteral("data/Corvak/settings.json")));
    EXPECT_FALSE(deleteNotedData(services.deletionMarker, services.dataFolders, true).ran);
    EXPECT_EQ(everythingUnder(data), QStringList({QStringLiteral("Corvak"), QStringLiteral("Corvak/settings.json")}));
}

TEST(PrivacyPageTest, ClearCacheEmptiesTheOwnFoldersAndSaysSoEvenWhenThereIsNothing) {
    FakeDesktop desktop;
    touch(desktop.cache() + QStringLiteral("/r/1"));
    testing::internal::CaptureStdout();
    clearPrivacyCache(SystemServices::shared());
    clearPrivacyCache(SystemServices::shared());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Cache cleared\nCache cleared\n");
    EXPECT_TRUE(isEmptyFolder(desktop.cache()));
}

TEST(PrivacyPageTest, ClearDataOnExitClearsTheCacheAtTheEndOnlyWhenItIsOn) {
    FakeDesktop desktop;
    TestStore test;
    touch(desktop.cache() + QStringLiteral("/responses/1"));
    touch(desktop.temporary() + QStringLiteral("/x.tmp"));

    testing::internal::CaptureStdout();
    EXPECT_FALSE(clearPrivacyCacheOnExit(SystemServices::shared(), test.store));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(isEmptyFolder(desktop.cache()));

    // Turned on where the user turns it on: the page's switch.
    SharedInterfaces::InMemorySecretStore keys;
    PrivacySettingsPage page(test.store, keys);
    auto* exitClear = page.findChild<QAbstractButton*>(QStringLiteral("switch.clearDataOnExit"));
    ASSERT_NE(exitClear, nullptr);
    exitClear->click();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(clearPrivacyCacheOnExit(SystemServices::shared(), test.store));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Cache cleared\n");
    EXPECT_TRUE(isEmptyFolder(desktop.cache()));
    EXPECT_TRUE(isEmptyFolder(desktop.temporary()));
}

TEST(PrivacyPageTest, AKeyringManagerThatDoesNotStartIsExplainedOnThePage) {
    FakeDesktop desktop;
    TestStore test;
    SharedInterfaces::InMemorySecretStore keys;
    auto answer = std::make_shared<tl::expected<void, QString>>(
        tl::unexpect, QStringLiteral("No keyring manager is installed: the program \"seahorse\" was not found."));
    SystemServices services = SystemServices::shared();
    services.openKeyringManager = [answer] { return *answer; };
    const SystemServicesOverride keyring(services);

    PrivacySettingsPage page(test.store, keys);
    page.show();
    auto* manage = page.findChild<QPushButton*>(QStringLiteral("manageKeyring"));
    auto* message = page.findChild<SettingsText*>(QStringLiteral("keyringMessage"));
    ASSERT_TRUE(manage && message);
    EXPECT_FALSE(message->isVisibleTo(&page));
    manage->click();
    EXPECT_TRUE(message->isVisibleTo(&page));
    EXPECT_EQ(message->text(), QStringLiteral("No keyring manager is installed: the program \"seahorse\" was not found."));
    // And, as Send Feedback does without a mail program, the line to copy.
    auto* dialog = page.findChild<Desktop::AddressFallbackDialog*>(QStringLiteral("addressFallbackDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("addressFallbackText"))->text().startsWith(message->text()));
    EXPECT_EQ(dialog->text(), QStringLiteral("sudo apt install seahorse"));
    delete dialog;
    *answer = {};
    manage->click();
    EXPECT_FALSE(message->isVisibleTo(&page));
}

TEST(PrivacyPageTest, TheDemonstrationsKeysInMemoryGetANoteInsteadOfTheUsersKeyringManager) {
    FakeDesktop desktop;
    TestStore test;
    SharedInterfaces::InMemorySecretStore keys;
    PrivacySettingsPage page(test.store, keys, PrivacyKeyLocation::demonstrationMemory);
    page.show();
    EXPECT_EQ(page.findChild<QPushButton*>(QStringLiteral("manageKeyring")), nullptr);
    auto* note = page.findChild<SettingsText*>(QStringLiteral("keyringInMemory"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisibleTo(&page));
    EXPECT_EQ(note->text(), QStringLiteral("Kept in memory by the demonstration, not in your keyring"));
    page.openKeychainAccess();
    EXPECT_EQ(*desktop.keyringOpens, 0);
}

} // namespace
