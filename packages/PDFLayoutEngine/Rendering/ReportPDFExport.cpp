/*
 * Opens a save file at the destination, runs a report job, and commits the job's bytes to that
 * file when they arrive. start() opens the file before the job begins, and the job's signals then
 * drive everything: progress is copied into the state, and finished, failed and cancelled each
 * lead to end(). The phase in the state is the gate, because once it is no longer running, later
 * reports and cancel() have no effect. A separate function turns a state into a percentage, a
 * status line and a button text.
 */
#include "PDFLayoutEngine/Rendering/ReportPDFExport.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace PDFLayoutEngine {

namespace {

QString unsavedSentence(const QString& destination, const QString& reason) {
    // Both values go in through one arg() call, so a "%2" inside the path is kept as text and not
    // taken for the place of the reason.
    return QObject::tr("The report could not be saved to %1: %2").arg(QDir::toNativeSeparators(destination), reason);
}

} // namespace

ReportExportPresentation presentReportExport(const ReportExportState& state) {
    using Phase = ReportExportState::Phase;
    // The fraction is clamped before rounding, so the bar stays within 0 to 100: 0.456 gives 46
    // and 1.2 gives 100.
    const int percent = static_cast<int>(std::lround(std::clamp(state.progress.fraction, 0.0, 1.0) * 100));
    switch (state.phase) {
    case Phase::running:
        return {percent, state.progress.message, QObject::tr("Cancel")};
    case Phase::finished:
        return {100, QObject::tr("Saved to %1").arg(QDir::toNativeSeparators(state.destination)), QObject::tr("Close")};
    case Phase::failed:
        return {percent, state.error, QObject::tr("Close")};
    case Phase::cancelled:
        return {percent, QObject::tr("Export cancelled. Nothing was saved."), QObject::tr("Close")};
    }
    return {};
}

ReportPDFExport::ReportPDFExport(std::vector<std::shared_ptr<const PDFSection>> sections, ReportPDFConfig config,
                                 QString destination, QObject* parent)
    : QObject(parent), job_(new ReportPDFJob(std::move(sections), std::move(config), this)),
      file_(std::make_unique<QSaveFile>(destination)) {
    // The save file was built from this string in the initializer list, so it can be moved from
    // here.
    state_.destination = std::move(destination);
    state_.progress = {0, tr("Waiting to start..."), std::nullopt};
    connect(job_, &ReportPDFJob::progressChanged, this, [this](const PDFGenerationProgress& progress) {
        if (!isRunning()) return;
        state_.progress = progress;
        emit stateChanged(state_);
    });
    connect(job_, &ReportPDFJob::finished, this, &ReportPDFExport::write);
    connect(job_, &ReportPDFJob::failed, this, [this](PDFError error) {
        const auto sentence = errorDescription(error);
        fail(unsavedSentence(state_.destination, QString::fromUtf8(sentence.data(), static_cast<qsizetype>(sentence.size()))));
    });
    connect(job_, &ReportPDFJob::cancelled, this, [this] { end(ReportExportState::Phase::cancelled); });
}

// The save file's destructor drops what it holds without touching the destination.
ReportPDFExport::~ReportPDFExport() = default;

void ReportPDFExport::start() {
    if (started_) return;
    started_ = true;
    // Opening first tells at once whether the folder can take the file; the
    // save file writes beside the destination and only replaces it on commit.
    if (!file_->open(QIODevice::WriteOnly)) {
        fail(unsavedSentence(state_.destination, file_->errorString()));
        return;
    }
    job_->start();
}

void ReportPDFExport::cancel() {
    if (!isRunning()) return;
    // A job that was never started has no turn in which to report cancelled(), so the export ends
    // here. Setting started_ makes a later start() do nothing.
    if (!started_) {
        started_ = true;
        end(ReportExportState::Phase::cancelled);
        return;
    }
    // The job reports cancelled() once it has stopped.
    job_->cancel();
}

void ReportPDFExport::write(const QByteArray& pdf) {
    if (!isRunning()) return;
    // A short write skips the commit. The destination is replaced when commit() succeeds, so both
    // must hold before the export counts as finished.
    if (file_->write(pdf) != pdf.size() || !file_->commit()) {
        fail(unsavedSentence(state_.destination, file_->errorString()));
        return;
    }
    state_.progress = {1.0, tr("Complete"), std::nullopt};
    end(ReportExportState::Phase::finished);
}

void ReportPDFExport::fail(const QString& error) {
    if (!isRunning()) return;
    state_.error = error;
    end(ReportExportState::Phase::failed);
}

// Every ending passes through here once, as the callers check isRunning() first. The phase is set
// before the signals go out, so a listener that reads state() sees the final one.
void ReportPDFExport::end(ReportExportState::Phase phase) {
    if (phase != ReportExportState::Phase::finished) file_->cancelWriting();
    // Closing a save file that was not committed removes what it wrote.
    if (file_->isOpen() && phase != ReportExportState::Phase::finished) file_->commit();
    state_.phase = phase;
    emit stateChanged(state_);
    emit ended();
}

} // namespace PDFLayoutEngine

#include "moc_ReportPDFExport.cpp"
