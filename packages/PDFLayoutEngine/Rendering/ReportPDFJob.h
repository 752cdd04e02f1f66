#pragma once

// Generates one report without holding up the user interface, with progress
// and cancellation. The sections are laid out one per turn of the event loop
// on the thread the job lives on (the UI thread, because chart sections build
// chart widgets), so the window stays responsive between sections; the pages
// are then drawn into the PDF and decorated with libqpdf on a worker thread,
// where nothing but recorded operations and bitmaps is touched.
//
// Progress: "Starting PDF generation..." at 0, "Rendering <outline title or
// id>..." before each section (the sections share 0 … 0.9, so the figure never
// goes back), "Finalizing document..." at 0.9 and "Complete" at 1. cancel()
// stops before the next section, or drops the document being written; the job
// then reports cancelled() and never finished().

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "PDFLayoutEngine/PDFError.h"
#include "PDFLayoutEngine/Rendering/ReportPDFGenerator.h"

namespace PDFLayoutEngine {

struct PDFGenerationProgress {
    double fraction = 0;
    QString message;
    std::optional<QString> currentSection;

    bool operator==(const PDFGenerationProgress&) const = default;
};

class ReportPDFJob : public QObject {
    Q_OBJECT

public:
    ReportPDFJob(std::vector<std::shared_ptr<const PDFSection>> sections, ReportPDFConfig config,
                 QObject* parent = nullptr);
    ~ReportPDFJob() override;

    // Starts once; later calls do nothing.
    void start();
    void cancel();
    bool isRunning() const { return running_; }

    // The progress report before section `index` of `count`.
    static PDFGenerationProgress sectionProgress(const PDFSection& section, int index, int count);

signals:
    void progressChanged(const PDFLayoutEngine::PDFGenerationProgress& progress);
    void finished(const QByteArray& pdf);
    void failed(PDFLayoutEngine::PDFError error);
    void cancelled();

private:
    void renderNext();
    void writeDocument();
    void stopCancelled();

    std::vector<std::shared_ptr<const PDFSection>> sections_;
    std::shared_ptr<ReportPDFGenerator> generator_;
    std::shared_ptr<std::atomic_bool> cancelRequested_ = std::make_shared<std::atomic_bool>(false);
    std::size_t next_ = 0;
    bool started_ = false;
    bool running_ = false;
};

} // namespace PDFLayoutEngine
