// The admin panel's export sheet: JSON or CSV, then Export asks where to
// save, writes the panel's figures, users and logs there and closes; a
// failure stays on the sheet in red so the administrator can retry or
// cancel. The file chooser is a parameter, so tests pick a path. Main thread.
#pragma once

#include "PeloxAdminKit/Console/AdminRecords.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace PeloxAdminKit {

class AdminPanelViewModel;

class ExportOptionsView : public QDialog {
    Q_OBJECT
public:
    // Answers the chosen path, or empty when the administrator cancelled.
    using ChoosePath = std::function<QString(ExportFormat format, QWidget* parent)>;

    ExportOptionsView(AdminPanelViewModel& viewModel, ChoosePath choosePath = {}, QWidget* parent = nullptr);

    ExportFormat selectedFormat() const { return m_format; }
    void setSelectedFormat(ExportFormat format);
    // Runs the export as the button does; true when the file was written.
    bool exportNow();

    static QString defaultFileName(ExportFormat format);

private:
    AdminPanelViewModel& m_viewModel;
    ChoosePath m_choosePath;
    ExportFormat m_format = ExportFormat::json;
    QPushButton* m_json;
    QPushButton* m_csv;
    QLabel* m_error;
};

} // namespace PeloxAdminKit
