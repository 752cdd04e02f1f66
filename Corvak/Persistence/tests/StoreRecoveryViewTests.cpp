// The store-recovery screen in a window: a corrupt store shows it, "Back Up
// and Start Fresh" (after its confirmation) brings the ready content, and
// "Show Data in File Manager" reaches the file manager over D-Bus.
#include "Fixtures.h"

#include "Corvak/Persistence/BacktestHistoryView.h"
#include "Corvak/Persistence/PersistenceController.h"
#include "Corvak/Persistence/StoreRecoveryView.h"
#include "Corvak/Persistence/StoreStateHost.h"

#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QDBusConnection>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace PersistenceTest;
using namespace Corvak;

// A file manager on the session bus that records what it was asked to show.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shown;

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId) {
        Q_UNUSED(startupId);
        shown += uris;
    }
};

QString uniqueServiceName(const char* role) {
    return QStringLiteral("org.corvak.test.%1.p%2").arg(QLatin1String(role)).arg(getpid());
}

QAbstractButton* buttonNamed(QMessageBox* dialog, const QString& text) {
    for (QAbstractButton* button : dialog->buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

TEST(StoreRecoveryViewTests, ACorruptStoreShowsTheRecoveryScreenUntilBackUpAndStartFreshBringsTheReadyWindow) {
    StorageFixture fixture;
    fixture.writeCorruptMainStore();
    const QByteArray corrupt = readBytes(fixture.mainStorePath());
    PersistenceController controller(fixture.storage());
    StoreStateHost window(&controller, [](const ObjectStore::Container& container, QWidget* parent) -> QWidget* {
        return new BacktestHistoryView(container, parent);
    });
    window.resize(800, 600);
    window.show();

    StoreRecoveryView* recovery = window.recoveryView();
    ASSERT_NE(recovery, nullptr);
    QStringList texts;
    for (const QLabel* label : recovery->findChildren<QLabel*>()) {
        texts.append(label->text());
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Corvak Can't Open Its Data")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Your data has not been changed or deleted. Try again, or keep a backup "
                                              "of it and start with empty data.")));
    const auto* description = recovery->findChild<QLabel*>(QStringLiteral("failureDescription"));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->text(), controller.failureDescription()) << "shown exactly as the opener gave it";
    EXPECT_TRUE(description->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_FALSE(recovery->findChild<QLabel*>(QStringLiteral("recoveryError"))->isVisible());
    EXPECT_EQ(recovery->startFreshButton()->text(), QStringLiteral("Back Up and Start Fresh\u2026"));

    recovery->startFreshButton()->click();
    ASSERT_TRUE(recovery->isConfirmingFreshStart());
    QMessageBox* dialog = recovery->confirmation();
    EXPECT_EQ(dialog->text(), QStringLiteral("Start with empty data?"));
    EXPECT_EQ(dialog->informativeText(),
              QStringLiteral("Your current data is moved to a dated folder in Corvak's Backups folder. Nothing is "
                             "deleted."));
    EXPECT_EQ(readBytes(fixture.mainStorePath()), corrupt) << "asking moves nothing";

    QAbstractButton* confirm = buttonNamed(dialog, QStringLiteral("Back Up and Start Fresh"));
    ASSERT_NE(confirm, nullptr);
    confirm->click();

    ASSERT_TRUE(controller.isReady()) << controller.recoveryError().toStdString();
    auto* history = qobject_cast<BacktestHistoryView*>(window.current());
    ASSERT_NE(history, nullptr) << "the window shows its ready content";
    EXPECT_TRUE(history->isVisible());
    EXPECT_TRUE(history->isShowingEmptyState()) << "with an empty store";
    const QString backup =
        QDir(fixture.storeFolder()).filePath(QStringLiteral("Backups/CorvakData-2026-02-03T09-05-07/CorvakData.store"));
    EXPECT_EQ(readBytes(backup), corrupt) << "the old file is kept in the backup folder";
}

TEST(StoreRecoveryViewTests, CancellingTheConfirmationAndAFailedBackupLeaveTheStoreInPlace) {
    StorageFixture fixture([](const std::filesystem::path&, const std::filesystem::path&) {
        return std::make_error_code(std::errc::read_only_file_system);
    });
    fixture.writeCorruptMainStore();
    PersistenceController controller(fixture.storage());
    StoreRecoveryView view(&controller);
    view.show();

    view.startFreshButton()->click();
    view.confirmation()->reject();
    EXPECT_FALSE(view.isConfirmingFreshStart());
    EXPECT_TRUE(QFile::exists(fixture.mainStorePath()));

    view.startFreshButton()->click();
    buttonNamed(view.confirmation(), QStringLiteral("Back Up and Start Fresh"))->click();
    const auto* message = view.findChild<QLabel*>(QStringLiteral("recoveryError"));
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("The backup could not be made, so nothing was changed. ")));
    EXPECT_TRUE(QFile::exists(fixture.mainStorePath()));

    view.tryAgainButton()->click();
    EXPECT_FALSE(message->isVisible()) << "trying again clears the message";
}

TEST(StoreRecoveryViewTests, ShowDataAsksTheFileManagerToShowTheStoreFile) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        GTEST_SKIP() << "no session bus";
    }
    const QString service = uniqueServiceName("FileManager");
    FakeFileManager fileManager;
    ASSERT_TRUE(bus.registerService(service));
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fileManager,
                                   QDBusConnection::ExportAllSlots));

    StorageFixture fixture;
    fixture.writeCorruptMainStore();
    PersistenceController controller(fixture.storage());
    QList<QUrl> openedFolders;
    StoreRecoveryView view(&controller, nullptr, FileRevealer(service, [&](const QUrl& folder) {
                               openedFolders.append(folder);
                               return true;
                           }));
    view.showDataButton()->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !fileManager.shown.isEmpty(); }));
    EXPECT_EQ(fileManager.shown, QStringList{QUrl::fromLocalFile(fixture.mainStorePath()).toString()});
    EXPECT_TRUE(openedFolders.isEmpty());

    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    bus.unregisterService(service);
}

TEST(StoreRecoveryViewTests, WithoutAFileManagerTheStoresFolderIsOpened) {
    StorageFixture fixture;
    fixture.writeCorruptMainStore();
    PersistenceController controller(fixture.storage());
    QList<QUrl> openedFolders;
    StoreRecoveryView view(&controller, nullptr, FileRevealer(uniqueServiceName("Nobody"), [&](const QUrl& folder) {
                               openedFolders.append(folder);
                               return true;
                           }));
    view.showDataButton()->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !openedFolders.isEmpty(); }));
    EXPECT_EQ(openedFolders, QList<QUrl>{QUrl::fromLocalFile(fixture.storeFolder())});
}

} // namespace

#include "StoreRecoveryViewTests.moc"
