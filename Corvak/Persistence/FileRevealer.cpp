#include "Corvak/Persistence/FileRevealer.h"

#include "platform/Desktop/AddressFallbackDialog.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace Corvak {

const QString FileRevealer::fileManagerService = QStringLiteral("org.freedesktop.FileManager1");

FileRevealer::FileRevealer(QString service, FolderOpener openFolder)
    : m_service(std::move(service)), m_openFolder(std::move(openFolder)) {
    if (!m_openFolder) {
        m_openFolder = [](const QUrl& folder) { return Desktop::open(folder); };
    }
}

void FileRevealer::revealOrOffer(const QUrl& file, QWidget* parent) const {
    const QString path = file.toLocalFile();
    const QFileInfo info(path);
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    QPointer<QWidget> over(parent);
    const auto offer = [over, folder](Outcome outcome) {
        if (outcome == Outcome::failed) {
            Desktop::AddressFallbackDialog::present(Desktop::folderNotOpened(folder), over.data());
        }
    };
    if (info.isDir()) {
        offer(m_openFolder(QUrl::fromLocalFile(folder)) ? Outcome::openedFolder : Outcome::failed);
        return;
    }
    reveal(file, offer);
}

void FileRevealer::reveal(const QUrl& file, std::function<void(Outcome)> done) const {
    const FolderOpener openFolder = m_openFolder;
    const auto fallBack = [file, openFolder, done] {
        const QUrl folder = QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath());
        const bool opened = openFolder(folder);
        if (done) {
            done(opened ? Outcome::openedFolder : Outcome::failed);
        }
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        fallBack();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(m_service, QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("ShowItems"));
    call << QStringList{file.toString(QUrl::FullyEncoded)} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, fallBack, done] {
        const QDBusPendingReply<> reply = *watcher;
        watcher->deleteLater();
        if (reply.isError()) {
            fallBack();
        } else if (done) {
            done(Outcome::shownInFileManager);
        }
    });
}

} // namespace Corvak
