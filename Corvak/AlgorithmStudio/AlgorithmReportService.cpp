/*
 * Turns a run record or a comparison record into one Markdown text and an ordered list of PDF
 * sections, and writes both into a folder. Each record is first reduced to a plain input
 * structure, from which the Markdown and the overview text are built; a run's charts also draw on
 * CSV tables read from its artifact folder. One Markdown string serves both as report.md and as
 * the closing section of the PDF, so the two files agree. Writing comes last, Markdown before PDF,
 * and the first failure ends the work with a sentence for the user.
 */
#include "Corvak/AlgorithmStudio/AlgorithmReportService.h"

#include "AlgorithmStudioKit/ArtifactTables.h"
#include "AlgorithmStudioKit/ReportChartData.h"
#include "AlgorithmStudioKit/RunArguments.h"
#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "Corvak/AlgorithmStudio/ReportChartSection.h"
#include "PDFLayoutEngine/Rendering/BasicSections.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "PDFLayoutEngine/Rendering/ReportPDFGenerator.h"

#include <QDir>
#include <QLocale>
#include <QSaveFile>

namespace Corvak {

namespace {

using namespace AlgorithmStudioKit;
using Sections = std::vector<std::shared_ptr<const PDFLayoutEngine::PDFSection>>;

// QSaveFile collects the bytes in a temporary file, and commit() puts that in place of the target.
// A return before the commit discards the temporary file, so a report already at the path stays as
// it was.
tl::expected<void, QString> writeAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return tl::unexpected(file.errorString());
    // write() gives -1 on an error and may take fewer bytes than asked; comparing with the full
    // size catches both before a cut-off file could be committed.
    if (file.write(bytes) != bytes.size()) return tl::unexpected(file.errorString());
    if (!file.commit()) return tl::unexpected(file.errorString());
    return {};
}

// The files are written one after the other, not as a pair. When the PDF step fails, the new
// report.md is already in place next to whatever report.pdf was there before.
tl::expected<ReportFiles, QString> writeReport(const QString& directory, const QString& markdown,
                                               const Sections& sections, PDFLayoutEngine::ReportPDFConfig config) {
    // mkpath also makes missing parent folders and succeeds when the folder exists, so a report
    // can be generated again into the same place.
    if (!QDir().mkpath(directory)) return tl::unexpected(QStringLiteral("The folder %1 could not be created.").arg(directory));
    ReportFiles files{QDir(directory).filePath(QStringLiteral("report.md")), QDir(directory).filePath(QStringLiteral("report.pdf"))};
    if (auto written = writeAtomically(files.markdownPath, markdown.toUtf8()); !written)
        return tl::unexpected(written.error());
    PDFLayoutEngine::ReportPDFGenerator generator(sections, std::move(config));
    const auto pdf = generator.generate();
    // *pdf may be read only when generate() gave a result, hence the order of the test. A failed
    // render and a failed write end in the same sentence, while a Markdown failure passes on the
    // file system's own text.
    if (!pdf || !writeAtomically(files.pdfPath, *pdf)) return tl::unexpected(unableToRenderPDFMessage);
    return files;
}

// Callers choose the id, the body and the font size; the other settings are shared by the text
// blocks of run and comparison reports, so a change here shows in both.
std::shared_ptr<const PDFLayoutEngine::PDFSection> text(std::string id, const QString& body, double size) {
    return std::make_shared<PDFLayoutEngine::TextSection>(std::move(id), body, PDFLayoutEngine::reportFont(size),
                                                          QColor(Qt::black), Qt::AlignLeft, std::nullopt, true, 50);
}

// The outline text is separate from the title: the comparison's first heading reads "Comparison
// Overview" but is listed as "Overview". A subtitle of nullopt leaves the heading with its title
// alone.
std::shared_ptr<const PDFLayoutEngine::PDFSection> header(std::string id, const QString& title,
                                                          std::optional<QString> subtitle, std::string outline) {
    return std::make_shared<PDFLayoutEngine::HeaderSection>(std::move(id), title, std::move(subtitle), std::move(outline));
}

// A builder that has too little data returns nullopt, and then no section is added at all. That
// lets the callers list their charts in a row without testing each one.
template <typename Chart>
void addChart(Sections& sections, std::string id, const std::optional<Chart>& chart, double height) {
    if (chart) sections.push_back(std::make_shared<ReportChartSection>(std::move(id), *chart, height));
}

} // namespace

// Reads from disk as well as from the record: trades.csv is opened on each call, and one run
// report calls this for its Markdown, its document settings and its sections.
RunReportInput AlgorithmReportService::reportInput(const AlgorithmRunRecord& run) {
    RunReportInput input{run.title,         runKindFromStored(run.runKindRaw), runStatusFromStored(run.statusRaw),
                         run.updatedAt,     run.commandLine,                   run.artifactDirectoryPath,
                         run.symbol,        run.startDate,                     run.endDate,
                         run.failureMessage, std::nullopt};
    // The trade list the run's card takes its profit factor from.
    if (!run.artifactDirectoryPath.empty()) {
        // Without a folder or a readable file tradeResults stays unset, which keeps "no trade
        // list" apart from a list that was parsed.
        if (const auto trades = readOptionalTextFile(joinPath(run.artifactDirectoryPath, "trades.csv")))
            input.tradeResults = parseTradeResults(*trades);
    }
    return input;
}

ComparisonReportInput AlgorithmReportService::reportInput(const AlgorithmComparisonRecord& comparison, ComparedRuns runs) {
    // A run is named only when it is the one the comparison refers to.
    const auto named = [](const AlgorithmRunRecord* run, const ObjectStore::Uuid& id) {
        // A null run or one with another id gives an empty name. The id texts below are filled in
        // either way, so the comparison can still be told by its ids.
        return run && run->id == id ? runName(*run) : std::string();
    };
    return {comparison.title,
            comparison.updatedAt,
            comparison.baselineRunID.toString(),
            comparison.candidateRunID.toString(),
            named(runs.baseline, comparison.baselineRunID),
            named(runs.candidate, comparison.candidateRunID)};
}

std::string AlgorithmReportService::runName(const AlgorithmRunRecord& run) {
    // The day comes from createdAt, not updatedAt, so a run keeps its name when it is updated
    // later.
    return runReferenceName(run.title, run.symbol, localDates().date(run.createdAt));
}

ReportDateTexts AlgorithmReportService::localDates() {
    // The shown date and date-time forms, in the user's locale and the
    // computer's zone: the report is read by the user who ran the study.
    namespace Shown = PeloxDesignSystem::DisplayFormat;
    // The two functions go in by position: date with time first, the day alone second. Locale and
    // zone are looked up at each call, not captured when the pair is made.
    return {[](Clock::Instant instant) {
                return Shown::dateTime(instant, Shown::localZone(), QLocale::system()).toStdString();
            },
            [](Clock::Instant instant) { return Shown::date(instant, Shown::localZone(), QLocale::system()).toStdString(); }};
}

// Builds the sections in the order they are added. The Markdown is passed in rather than made
// here, so that the caller can use the same string for report.md.
Sections AlgorithmReportService::runPDFSections(const AlgorithmRunRecord& run, const std::optional<AlgorithmRunSummary>& summary,
                                                const QString& markdown) {
    const auto input = reportInput(run);
    // title() returns a view, so its length is passed along instead of relying on a terminating
    // zero.
    const QString kindTitle = QString::fromUtf8(title(input.kind).data(), static_cast<qsizetype>(title(input.kind).size()));
    // Both tables are read whatever the kind of run; the chart builders below decide from them,
    // the kind and the summary which charts there are.
    const auto candles = parseCandleTable(readTextFile(joinPath(run.artifactDirectoryPath, "candles.csv")));
    const auto equity = parseCurveTable(readTextFile(joinPath(run.artifactDirectoryPath, "equity_curve.csv")));

    Sections sections;
    sections.push_back(std::make_shared<PDFLayoutEngine::GenericHeaderSection>(
        QStringLiteral("Corvak"), QString::fromStdString(run.title),
        summary ? QString::fromStdString(summary->title) : kindTitle));
    // A run without a symbol shows its kind here, so the subtitle is filled in both cases.
    sections.push_back(header("overview-header", QStringLiteral("Overview"),
                              run.symbol ? QString::fromStdString(*run.symbol) : kindTitle, "Overview"));
    sections.push_back(text("overview-text", QString::fromStdString(runDetailsText(input, summary, localDates())), 11));
    addChart(sections, "trend-chart", trendChartData(input.kind, run.symbol, candles, equity), 230);
    addChart(sections, "metrics-chart", keyMetricsChartData(summary), 260);
    addChart(sections, "composition-chart", compositionChartData(input.kind, summary, candles), 240);
    addChart(sections, "range-chart", dailyRangeChartData(candles), 260);
    sections.push_back(header("markdown-header", QStringLiteral("Executive Summary"),
                              QStringLiteral("Generated markdown snapshot"), "Executive Summary"));
    sections.push_back(text("markdown-body", markdown, 10));
    return sections;
}

Sections AlgorithmReportService::comparisonPDFSections(const AlgorithmComparisonRecord& comparison,
                                                       const AlgorithmComparisonSummary& summary, const QString& markdown,
                                                       ComparedRuns runs) {
    Sections sections;
    sections.push_back(std::make_shared<PDFLayoutEngine::GenericHeaderSection>(
        QStringLiteral("Corvak"), QString::fromStdString(comparison.title), QStringLiteral("Historical run comparison")));
    sections.push_back(header("comparison-overview-header", QStringLiteral("Comparison Overview"),
                              QStringLiteral("Baseline vs candidate performance"), "Overview"));
    // The run names come from reportInput, so with the default empty runs both names are empty and
    // the ids remain.
    sections.push_back(text("comparison-overview-text",
                            QString::fromStdString(comparisonOverviewText(reportInput(comparison, runs), summary, localDates())), 11));
    addChart(sections, "comparison-deltas", comparisonDeltaChartData(summary), 280);
    // The heading and its text are added together or not at all, so a comparison without notes has
    // no empty Notes section. Each note starts on its own line.
    if (!summary.notes.empty()) {
        sections.push_back(header("comparison-notes-header", QStringLiteral("Notes"), std::nullopt, "Notes"));
        QStringList notes;
        for (const auto& note : summary.notes) notes << QString::fromStdString(note);
        sections.push_back(text("comparison-notes-text", notes.join(QLatin1Char('\n')), 11));
    }
    sections.push_back(header("comparison-markdown-header", QStringLiteral("Markdown Snapshot"), std::nullopt,
                              "Markdown Snapshot"));
    sections.push_back(text("comparison-markdown-body", markdown, 10));
    return sections;
}

namespace {

QString runReportMarkdown(const AlgorithmRunRecord& run, const std::optional<AlgorithmRunSummary>& summary) {
    return QString::fromStdString(runMarkdown(AlgorithmReportService::reportInput(run), summary, AlgorithmReportService::localDates()));
}

// Pairs the sections with the document settings. It takes finished Markdown, which lets the report
// writer and the export share it.
ReportPDFDocument runDocument(const AlgorithmRunRecord& run, const std::optional<AlgorithmRunSummary>& summary,
                              const QString& markdown) {
    const auto input = AlgorithmReportService::reportInput(run);
    PDFLayoutEngine::ReportPDFConfig config;
    config.title = QString::fromStdString(run.title);
    config.author = QStringLiteral("Corvak Algorithm Studio");
    // Follows the same rule as the PDF's top header: the summary's title when there is a summary,
    // else the title of the run's kind.
    config.subject = summary ? QString::fromStdString(summary->title) : QString::fromUtf8(title(input.kind).data());
    // The keyword is the kind's coded form, not the title shown to the reader; the symbol joins it
    // only when the run has one.
    config.keywords << QString::fromUtf8(Coding::toString(input.kind).data());
    if (run.symbol) config.keywords << QString::fromStdString(*run.symbol);
    return {AlgorithmReportService::runPDFSections(run, summary, markdown), std::move(config)};
}

} // namespace

// Makes the Markdown itself and writes no file, so an export does not depend on an earlier
// report.md.
ReportPDFDocument AlgorithmReportService::runPDFDocument(const AlgorithmRunRecord& run,
                                                         const std::optional<AlgorithmRunSummary>& summary) {
    return runDocument(run, summary, runReportMarkdown(run, summary));
}

tl::expected<ReportFiles, QString> AlgorithmReportService::generateRunReport(const AlgorithmRunRecord& run,
                                                                             const std::optional<AlgorithmRunSummary>& summary,
                                                                             const QString& directory) const {
    const auto markdown = runReportMarkdown(run, summary);
    // Not const, because the settings are moved out of it below while the sections are only lent
    // to the writer.
    auto document = runDocument(run, summary, markdown);
    return writeReport(directory, markdown, document.sections, std::move(document.config));
}

tl::expected<ReportFiles, QString> AlgorithmReportService::generateComparisonReport(
    const AlgorithmComparisonRecord& comparison, const AlgorithmComparisonSummary& summary, const QString& directory,
    ComparedRuns runs) const {
    const auto markdown = QString::fromStdString(comparisonMarkdown(reportInput(comparison, runs), summary, localDates()));
    PDFLayoutEngine::ReportPDFConfig config;
    config.title = QString::fromStdString(comparison.title);
    config.author = QStringLiteral("Corvak Algorithm Studio");
    config.subject = QStringLiteral("Historical comparison");
    config.keywords << QStringLiteral("comparison") << QString::fromStdString(comparison.baselineRunID.toString())
                    << QString::fromStdString(comparison.candidateRunID.toString());
    // The sections are a temporary that lives until writeReport returns, which is enough because
    // the PDF is generated within that call.
    return writeReport(directory, markdown, comparisonPDFSections(comparison, summary, markdown, runs), std::move(config));
}

} // namespace Corvak
