#include "SettingsKit/Pages/FileChoice.h"

#include <QFileDialog>
#include <QPointer>

namespace SettingsKit {

QString jsonFilter() {
    return QObject::tr("JSON (*.json)");
}

QString csvFilter() {
    return QObject::tr("Comma-separated text (*.csv)");
}

QString plainTextFilter() {
    return QObject::tr("Plain text (*.txt *.md *.markdown)");
}

FileChooser desktopFileChooser() {
    return [](QWidget* parent, const FileRequest& request, std::function<void(std::optional<QString>)> done) {
        auto* dialog = new QFileDialog(parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(request.message);
        dialog->setLabelText(QFileDialog::LookIn, request.message);
        if (!request.filters.isEmpty()) {
            dialog->setNameFilters(request.filters);
        }
        if (request.mode == FileRequest::Mode::save) {
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            dialog->setFileMode(QFileDialog::AnyFile);
            dialog->selectFile(request.proposedName);
        } else {
            dialog->setAcceptMode(QFileDialog::AcceptOpen);
            dialog->setFileMode(QFileDialog::ExistingFile);
        }
        if (!request.acceptTitle.isEmpty()) {
            dialog->setLabelText(QFileDialog::Accept, request.acceptTitle);
        }
        auto answered = std::make_shared<bool>(false);
        QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [done, answered](const QString& path) {
            *answered = true;
            done(path);
        });
        QObject::connect(dialog, &QDialog::finished, dialog, [done, answered](int) {
            if (!*answered) {
                *answered = true;
                done(std::nullopt);
            }
        });
        dialog->open();
    };
}

} // namespace SettingsKit
