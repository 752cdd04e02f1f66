/*
 * Builds a modal progress window around a running export and keeps it in step with that export.
 * Each state signal from the export passes through presentReportExport, whose percent, status and
 * button text go straight into the widgets. The free function at the end ties the steps together:
 * ask for a path, create the export, hand it to the window, show the window, and only then start
 * the work.
 */
#include "PDFLayoutEngine/Gallery/ReportPDFExportDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace PDFLayoutEngine {

ReportPDFExportDialog::ReportPDFExportDialog(ReportPDFExport* report, QWidget* parent)
    : QDialog(parent), report_(report) {
    setObjectName(QStringLiteral("reportExportDialog"));
    setWindowTitle(tr("Export PDF"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    // Reparenting makes the window own the export, so the deletion on close set above also
    // destroys the export; callers must not delete it or keep using it after that.
    report_->setParent(this);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    auto* heading = new QLabel(tr("Exporting the report"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    layout->addWidget(heading);
    destination_ = new QLabel(this);
    destination_->setObjectName(QStringLiteral("reportExportDestination"));
    destination_->setWordWrap(true);
    destination_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(destination_);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("reportExportProgress"));
    bar_->setRange(0, 100);
    layout->addWidget(bar_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("reportExportStatus"));
    status_->setWordWrap(true);
    layout->addWidget(status_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    button_ = new QPushButton(this);
    button_->setObjectName(QStringLiteral("reportExportButton"));
    buttons->addWidget(button_);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(report_, &ReportPDFExport::stateChanged, this, &ReportPDFExportDialog::showState);
    connect(button_, &QPushButton::clicked, this, [this] {
        // The same button has two jobs, chosen at the moment of the click. Cancelling leaves the
        // window open to show how the export ended, and a later click closes it.
        if (report_->isRunning()) {
            report_->cancel();
        } else {
            accept();
        }
    });
    // The signal reports only later changes, so the labels and the button, created without text,
    // are filled from the current state here.
    showState(report_->state());
}

void ReportPDFExportDialog::showState(const ReportExportState& state) {
    const auto shown = presentReportExport(state);
    destination_->setText(QDir::toNativeSeparators(state.destination));
    bar_->setValue(shown.percent);
    status_->setText(shown.status);
    button_->setText(shown.buttonText);
}

void ReportPDFExportDialog::reject() {
    // Escape or the window's close button: a running export stops first.
    if (report_->isRunning()) report_->cancel();
    QDialog::reject();
}

QString choosePDFSavePath(QWidget* parent, const QString& suggestedName) {
    QString path = QFileDialog::getSaveFileName(parent, QObject::tr("Export PDF"), QDir::home().filePath(suggestedName),
                                                QObject::tr("PDF documents (*.pdf)"));
    // A suffix that is already there is kept: "report" becomes "report.pdf", while "report.v2"
    // counts as having the suffix "v2" and stays unchanged.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    return path;
}

ReportPDFExportDialog* exportReportPDF(QWidget* parent, std::vector<std::shared_ptr<const PDFSection>> sections,
                                       ReportPDFConfig config, const QString& suggestedName,
                                       const SavePathChooser& choose) {
    const QString path = choose(parent, suggestedName);
    if (path.isEmpty()) return nullptr;
    auto* report = new ReportPDFExport(std::move(sections), std::move(config), path);
    auto* dialog = new ReportPDFExportDialog(report, parent);
    dialog->show();
    // Started after the window has connected to stateChanged, so that the first states are shown
    // too.
    report->start();
    return dialog;
}

} // namespace PDFLayoutEngine

#include "moc_ReportPDFExportDialog.cpp"
