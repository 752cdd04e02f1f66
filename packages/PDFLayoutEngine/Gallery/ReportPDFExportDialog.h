#pragma once

// The dialog of a report export: where the report goes, a progress bar with
// the step being written, and Cancel, which becomes Close once the export has
// ended. Closing the dialog while the export runs cancels it. The dialog
// deletes itself when closed.
//
// exportReportPDF asks where to save (a PDF save dialog unless the caller
// gives its own chooser) and runs the export in such a dialog over `parent`.

#include <functional>
#include <memory>
#include <vector>

#include <QDialog>

#include "PDFLayoutEngine/Rendering/ReportPDFExport.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace PDFLayoutEngine {

class ReportPDFExportDialog : public QDialog {
    Q_OBJECT

public:
    // Shows `report`, which the dialog takes over; call report->start() after.
    ReportPDFExportDialog(ReportPDFExport* report, QWidget* parent = nullptr);

    // Shows `state` (the dialog follows its export by itself).
    void showState(const ReportExportState& state);
    ReportPDFExport* report() const { return report_; }

protected:
    void reject() override;

private:
    ReportPDFExport* report_;
    QLabel* destination_;
    QProgressBar* bar_;
    QLabel* status_;
    QPushButton* button_;
};

// The file a report is saved to, or empty when the user cancelled.
using SavePathChooser = std::function<QString(QWidget* parent, const QString& suggestedName)>;

// A save dialog for PDF documents, starting at `suggestedName` in the home
// folder; a chosen name without an extension gets ".pdf".
QString choosePDFSavePath(QWidget* parent, const QString& suggestedName);

// Asks `choose` where to save, then exports the report there in a dialog over
// `parent`. Returns the running dialog, or null when no file was chosen.
ReportPDFExportDialog* exportReportPDF(QWidget* parent, std::vector<std::shared_ptr<const PDFSection>> sections,
                                       ReportPDFConfig config, const QString& suggestedName,
                                       const SavePathChooser& choose = choosePDFSavePath);

} // namespace PDFLayoutEngine
