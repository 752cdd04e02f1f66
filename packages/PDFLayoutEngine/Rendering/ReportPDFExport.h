#pragma once

// Saves one report as a PDF file without holding up the window: a
// ReportPDFJob lays the sections out a turn at a time and writes the document
// on a worker thread, and the export passes its progress on. The file is
// written whole through a save file only once the document is complete, so a
// cancelled or failed export leaves nothing at the destination (a file that
// was there before stays as it was).
//
// What the export dialog shows for a state comes from presentReportExport.

#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "PDFLayoutEngine/Rendering/ReportPDFGenerator.h"
#include "PDFLayoutEngine/Rendering/ReportPDFJob.h"

class QSaveFile;

namespace PDFLayoutEngine {

struct ReportExportState {
    enum class Phase { running, finished, failed, cancelled };
    Phase phase = Phase::running;
    PDFGenerationProgress progress;
    // The file the report goes to.
    QString destination;
    // The sentence for the user when the export failed.
    QString error;

    bool operator==(const ReportExportState&) const = default;
};

// The export dialog's bar, the line under it and its one button.
struct ReportExportPresentation {
    int percent = 0;
    QString status;
    QString buttonText;
    bool operator==(const ReportExportPresentation&) const = default;
};

ReportExportPresentation presentReportExport(const ReportExportState& state);

class ReportPDFExport : public QObject {
    Q_OBJECT

public:
    ReportPDFExport(std::vector<std::shared_ptr<const PDFSection>> sections, ReportPDFConfig config,
                    QString destination, QObject* parent = nullptr);
    ~ReportPDFExport() override;

    // Starts once; later calls do nothing. A destination that cannot be
    // written fails at once, before anything is laid out.
    void start();
    // Stops the export; nothing is written.
    void cancel();

    const ReportExportState& state() const { return state_; }
    bool isRunning() const { return state_.phase == ReportExportState::Phase::running; }

signals:
    void stateChanged(const PDFLayoutEngine::ReportExportState& state);
    // Once, when the export finished, failed or was cancelled.
    void ended();

private:
    void write(const QByteArray& pdf);
    void fail(const QString& error);
    void end(ReportExportState::Phase phase);

    ReportPDFJob* job_;
    std::unique_ptr<QSaveFile> file_;
    ReportExportState state_;
    bool started_ = false;
};

} // namespace PDFLayoutEngine
