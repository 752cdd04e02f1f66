#include "Corvak/Persistence/DeleteRunsConfirmation.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace Corvak {

QString deleteRunsTitle(std::size_t count) {
    return count == 1 ? QCoreApplication::translate("Corvak", "Delete this saved run?")
                      : QCoreApplication::translate("Corvak", "Delete %1 saved runs?").arg(count);
}

QMessageBox* openDeleteRunsConfirmation(QWidget* parent, std::size_t count, const QString& explanation,
                                        std::function<void(bool confirmed)> finished) {
    const QString title = deleteRunsTitle(count);
    auto* dialog = new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::NoButton, parent);
    dialog->setInformativeText(explanation);
    auto* confirm = dialog->addButton(QCoreApplication::translate("Corvak", "Delete"), QMessageBox::DestructiveRole);
    dialog->addButton(QMessageBox::Cancel);
    dialog->setDefaultButton(QMessageBox::Cancel);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QMessageBox::finished, dialog, [dialog, confirm, finished = std::move(finished)] {
        finished(dialog->clickedButton() == confirm);
    });
    dialog->open();
    return dialog;
}

} // namespace Corvak
