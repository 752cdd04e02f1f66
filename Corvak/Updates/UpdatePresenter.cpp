#include "Corvak/Updates/UpdatePresenter.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace Corvak {

void DialogUpdatePresenter::presentUpdate(const UpdateItem& item, const QString& currentVersion) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Software Update"));
    box.setText(QStringLiteral("Corvak %1 is available. You have %2.").arg(item.displayVersion, currentVersion));
    box.setInformativeText(QStringLiteral("Install it with your system's package manager, or download it from "
                                          "the release page."));
    if (item.notes) {
        box.setDetailedText(*item.notes);
    }
    auto* download = box.addButton(QStringLiteral("Open Download Page"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Later"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == download) {
        Desktop::openOrOffer(item.downloadURL, QApplication::activeWindow());
    }
}

void DialogUpdatePresenter::presentUpToDate(const QString& currentVersion) {
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Software Update"),
                             QStringLiteral("You're up to date: Corvak %1 is the newest version.").arg(currentVersion));
}

void DialogUpdatePresenter::presentError(const QString& message) {
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Software Update"), message);
}

} // namespace Corvak
