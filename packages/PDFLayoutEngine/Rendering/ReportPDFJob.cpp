/*
 * Drives a report generator from the event loop. start() opens the document and queues
 * renderNext(), which lays out one section and queues itself again until none are left;
 * writeDocument() then hands the generator to a worker thread and waits for its future through a
 * watcher. The cancel flag is read at the start of each turn and again when the worker is done, so
 * a cancel takes effect at the next of these points.
 */
#include "PDFLayoutEngine/Rendering/ReportPDFJob.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace PDFLayoutEngine {

ReportPDFJob::ReportPDFJob(std::vector<std::shared_ptr<const PDFSection>> sections, ReportPDFConfig config,
                           QObject* parent)
    : QObject(parent), sections_(sections),
      generator_(std::make_shared<ReportPDFGenerator>(std::move(sections), std::move(config))) {}

ReportPDFJob::~ReportPDFJob() { cancelRequested_->store(true); }

PDFGenerationProgress ReportPDFJob::sectionProgress(const PDFSection& section, int index, int count) {
    const QString name = QString::fromStdString(section.outlineTitle().value_or(section.id()));
    // The index counts sections already done, so the second of three reports 0.9 * 1 / 3 = 0.3. A
    // count of zero gives 0 and avoids the division.
    const double fraction = count > 0 ? 0.9 * index / count : 0;
    return {fraction, QStringLiteral("Rendering %1...").arg(name), QString::fromStdString(section.id())};
}

void ReportPDFJob::start() {
    if (started_) return;
    started_ = true;
    running_ = true;
    generator_->beginDocument();
    emit progressChanged({0, QStringLiteral("Starting PDF generation..."), std::nullopt});
    QTimer::singleShot(0, this, &ReportPDFJob::renderNext);
}

void ReportPDFJob::cancel() { cancelRequested_->store(true); }

void ReportPDFJob::stopCancelled() {
    running_ = false;
    emit cancelled();
}

void ReportPDFJob::renderNext() {
    // Cancellation is tested before the end of the list, so a cancel during the last section still
    // keeps the document from being written.
    if (cancelRequested_->load()) return stopCancelled();
    if (next_ >= sections_.size()) return writeDocument();
    const auto& section = *sections_[next_];
    emit progressChanged(sectionProgress(section, static_cast<int>(next_), static_cast<int>(sections_.size())));
    generator_->renderSection(section);
    ++next_;
    // One section per turn, so input and repaints run in between.
    QTimer::singleShot(0, this, &ReportPDFJob::renderNext);
}

void ReportPDFJob::writeDocument() {
    emit progressChanged({0.9, QStringLiteral("Finalizing document..."), std::nullopt});
    auto* watcher = new QFutureWatcher<tl::expected<QByteArray, PDFError>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        running_ = false;
        // The worker is not interrupted by a cancel: it runs to its end and its result, good or
        // bad, is dropped here.
        if (cancelRequested_->load()) return stopCancelled();
        const auto result = watcher->result();
        if (!result) {
            emit failed(result.error());
            return;
        }
        emit progressChanged({1.0, QStringLiteral("Complete"), std::nullopt});
        emit finished(*result);
    });
    // The worker keeps the generator alive even if the job goes first.
    auto generator = generator_;
    // The future is set after the connection is made, so a worker that finishes quickly is still
    // noticed. From here on the generator belongs to the worker, and the job does not touch it
    // again.
    watcher->setFuture(QtConcurrent::run([generator] { return generator->finalizeDocument(); }));
}

} // namespace PDFLayoutEngine

#include "moc_ReportPDFJob.cpp"
