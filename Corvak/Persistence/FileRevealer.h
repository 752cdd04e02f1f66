// Shows a file in the desktop's file manager, selected: the
// org.freedesktop.FileManager1 ShowItems call on the session bus, with the
// file's URL. When no file manager answers (no session bus, no service, an
// error), the folder that holds the file is opened instead through the
// desktop's URL handler. The call is asynchronous; `done` learns which way
// was taken.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace Corvak {

class FileRevealer {
public:
    enum class Outcome { shownInFileManager, openedFolder, failed };
    using FolderOpener = std::function<bool(const QUrl& folder)>;

    static const QString fileManagerService;

    // `service` names the bus service to call (tests use their own);
    // `openFolder` defaults to Desktop::open.
    explicit FileRevealer(QString service = fileManagerService, FolderOpener openFolder = {});

    void reveal(const QUrl& file, std::function<void(Outcome)> done = {}) const;
    // What a Show in File Manager button calls: reveals the file and, when
    // neither a file manager nor the desktop took it, offers the folder's
    // path to copy over `parent`'s window (Desktop::folderNotOpened). A
    // folder is shown itself, not its parent.
    void revealOrOffer(const QUrl& file, QWidget* parent) const;

private:
    QString m_service;
    FolderOpener m_openFolder;
};

} // namespace Corvak
