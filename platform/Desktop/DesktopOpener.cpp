#include "platform/Desktop/DesktopOpener.h"

#include "platform/Desktop/AddressFallbackDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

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

OpenFallback folderNotOpened(const QString& path) {
    return {QCoreApplication::translate("Desktop", "Folder Not Shown"),
            QCoreApplication::translate("Desktop", "No file manager on this computer showed the folder. Open it from "
                                                   "the file manager you use; its path is:"),
            QDir::toNativeSeparators(path)};
}

} // namespace Desktop
