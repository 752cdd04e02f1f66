#include "platform/Desktop/DesktopOpener.h"

#include "platform/Desktop/AddressFallbackDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace Desktop {

namespace {

const Opener*& current() {
    static const Opener* opener = nullptr;
    return opener;
}

} // namespace

bool open(const QUrl& url) {
    if (const Opener* opener = current(); opener != nullptr && *opener) {
        return (*opener)(url);
    }
    return QDesktopServices::openUrl(url);
}

OpenerOverride::OpenerOverride(Opener opener) : m_previous(current()), m_opener(std::move(opener)) {
    current() = &m_opener;
}

OpenerOverride::~OpenerOverride() { current() = m_previous; }

bool openOrOffer(const QUrl& url, const OpenFallback& fallback, QWidget* parent) {
    if (url.isValid() && !url.isEmpty() && open(url)) {
        return true;
    }
    AddressFallbackDialog::present(fallback, parent);
    return false;
}

bool openOrOffer(const QUrl& url, QWidget* parent) {
    return openOrOffer(url, fallbackFor(url), parent);
}

OpenFallback fallbackFor(const QUrl& url) {
    if (url.scheme() == QLatin1String("mailto")) {
        return mailNotOpened(url.path());
    }
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        return QFileInfo(path).isDir() ? folderNotOpened(path) : fileNotOpened(path);
    }
    return pageNotOpened(url.toString());
}

OpenFallback fileNotOpened(const QString& path) {
    return {QCoreApplication::translate("Desktop", "File Not Opened"),
            QCoreApplication::translate("Desktop", "No program on this computer opened the file, so it is not shown. "
                                                   "Open it from the program you use; its path is:"),
            QDir::toNativeSeparators(path)};
}

OpenFallback pageNotOpened(const QString& address) {
    return {QCoreApplication::translate("Desktop", "Page Not Opened"),
            QCoreApplication::translate("Desktop", "No web browser on this computer opened the page. Open this "
                                                   "address in the browser you use:"),
            address};
}

OpenFallback mailNotOpened(const QString& address) {
    return {QCoreApplication::translate("Desktop", "Mail Not Started"),
            QCoreApplication::translate("Desktop", "No mail program on this computer started the message. Write "
                                                   "to this address from the mail program you use:"),
            address};
}

OpenFallback folderNotOpened(const QString& path) {
    return {QCoreApplication::translate("Desktop", "Folder Not Shown"),
            QCoreApplication::translate("Desktop", "No file manager on this computer showed the folder. Open it from "
                                                   "the file manager you use; its path is:"),
            QDir::toNativeSeparators(path)};
}

} // namespace Desktop
