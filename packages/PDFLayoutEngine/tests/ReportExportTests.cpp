// Background report generation and the export to a file: the job writes a
// whole PDF with rising progress, the export saves it where the user chose
// and leaves nothing behind when cancelled or when the folder cannot take
// the file, and the report gallery's "Export PDF…" and page buttons are wired.
// Also the column grid the sample report's page of columns is laid out on.
#include "PDFLayoutEngine/Gallery/ReportGallery.h"
#include "PDFLayoutEngine/Gallery/ReportPDFExportDialog.h"
#include "PDFLayoutEngine/Rendering/ReportPDFExport.h"
#include "PDFLayoutEngine/Rendering/ReportPDFJob.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QPdfDocument>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace PDFLayoutEngine;

// The number of pages of a PDF, read back by QtPdf; -1 when it does not load.
int pageCount(const QByteArray& pdf) {
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready) return -1;
    return document.pageCount();
}

// The sample report laid out directly, for its page count.
int samplePages() {
    ReportPDFGenerator generator(sampleReportSections(), sampleReportConfig());
    const auto pdf = generator.generate();
    return pdf ? generator.renderer().documentPageCount() : -1;
}

TEST(ReportPDFJob, WritesTheWholeReportWithProgressRisingToComplete) {
    ReportPDFJob job(sampleReportSections(), sampleReportConfig());
    std::vector<PDFGenerationProgress> progress;
    QObject::connect(&job, &ReportPDFJob::progressChanged, [&](const PDFGenerationProgress& p) { progress.push_back(p); });
    QSignalSpy finished(&job, &ReportPDFJob::finished);
    QSignalSpy cancelled(&job, &ReportPDFJob::cancelled);
    job.start();
    EXPECT_TRUE(job.isRunning());
    EXPECT_TRUE(finished.isEmpty()) << "the sections are laid out in later turns of the event loop";
    ASSERT_TRUE(Testing::waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_FALSE(job.isRunning());
    EXPECT_TRUE(cancelled.isEmpty());

    const QByteArray pdf = finished.takeFirst().at(0).toByteArray();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pageCount(pdf), samplePages());
    EXPECT_GE(samplePages(), 4);

    ASSERT_GE(progress.size(), 4u);
    EXPECT_EQ(progress.front(), (PDFGenerationProgress{0, QStringLiteral("Starting PDF generation..."), std::nullopt}));
    EXPECT_EQ(progress[progress.size() - 2], (PDFGenerationProgress{0.9, QStringLiteral("Finalizing document..."), std::nullopt}));
    EXPECT_EQ(progress.back(), (PDFGenerationProgress{1.0, QStringLiteral("Complete"), std::nullopt}));
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i].fraction, progress[i - 1].fraction) << i;
    const auto columns = std::find_if(progress.begin(), progress.end(),
                                      [](const auto& p) { return p.currentSection == std::optional<QString>(QStringLiteral("columns")); });
    ASSERT_NE(columns, progress.end());
    EXPECT_EQ(columns->message, QStringLiteral("Rendering Sessions in columns..."));
}

TEST(ReportPDFJob, CancelStopsBeforeTheNextSectionAndNeverFinishes) {
    ReportPDFJob job(sampleReportSections(), sampleReportConfig());
    QSignalSpy finished(&job, &ReportPDFJob::finished);
    QSignalSpy cancelled(&job, &ReportPDFJob::cancelled);
    int sections = 0;
    QObject::connect(&job, &ReportPDFJob::progressChanged, [&](const PDFGenerationProgress& p) {
        if (p.currentSection && ++sections == 2) job.cancel();
    });
    job.start();
    ASSERT_TRUE(Testing::waitUntil([&] { return !cancelled.isEmpty(); }));
    EXPECT_EQ(sections, 2) << "no section is laid out after the cancel";
    EXPECT_FALSE(job.isRunning());
    EXPECT_TRUE(finished.isEmpty());
}

TEST(ReportPDFExport, SavesTheReportWhereTheUserChose) {
    Testing::TemporaryFolder folder;
    const QString path = folder.filePath(QStringLiteral("Run report.pdf"));
    ReportPDFExport report(sampleReportSections(), sampleReportConfig(), path);
    std::vector<ReportExportState> states;
    QObject::connect(&report, &ReportPDFExport::stateChanged, [&](const ReportExportState& s) { states.push_back(s); });
    QSignalSpy ended(&report, &ReportPDFExport::ended);
    report.start();
    ASSERT_TRUE(Testing::waitUntil([&] { return !ended.isEmpty(); }));
    EXPECT_EQ(report.state().phase, ReportExportState::Phase::finished) << report.state().error.toStdString();
    const auto bytes = folder.readFile(QStringLiteral("Run report.pdf"));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->startsWith("%PDF-"));
    EXPECT_EQ(pageCount(*bytes), samplePages());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Run report.pdf")});
    ASSERT_FALSE(states.empty());
    for (std::size_t i = 1; i < states.size(); ++i) EXPECT_GE(states[i].progress.fraction, states[i - 1].progress.fraction);
    EXPECT_EQ(states.back().progress.fraction, 1.0);
    EXPECT_EQ(ended.size(), 1);
}

TEST(ReportPDFExport, ACancelledExportLeavesNoFileAndKeepsAnEarlierOne) {
    const QByteArray earlier("an earlier report");
    for (const bool fileWasThere : {false, true}) {
        SCOPED_TRACE(fileWasThere ? "over an earlier file" : "into an empty folder");
        Testing::TemporaryFolder folder;
        if (fileWasThere) { ASSERT_TRUE(folder.writeFile(QStringLiteral("report.pdf"), earlier)); }
        ReportPDFExport report(sampleReportSections(), sampleReportConfig(), folder.filePath(QStringLiteral("report.pdf")));
        QSignalSpy ended(&report, &ReportPDFExport::ended);
        QObject::connect(&report, &ReportPDFExport::stateChanged, [&](const ReportExportState& s) {
            if (s.progress.currentSection == std::optional<QString>(QStringLiteral("trades"))) report.cancel();
        });
        report.start();
        ASSERT_TRUE(Testing::waitUntil([&] { return !ended.isEmpty(); }));
        EXPECT_EQ(report.state().phase, ReportExportState::Phase::cancelled);
        const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        if (fileWasThere) {
            EXPECT_EQ(left, QStringList{QStringLiteral("report.pdf")});
            EXPECT_EQ(folder.readFile(QStringLiteral("report.pdf")), std::optional<QByteArray>(earlier));
        } else {
            EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
        }
    }
}

TEST(ReportPDFExport, AFolderThatCannotTakeTheFileFailsAtOnceWithASentence) {
    Testing::TemporaryFolder folder;
    const QString path = folder.filePath(QStringLiteral("missing/report.pdf"));
    ReportPDFExport report(sampleReportSections(), sampleReportConfig(), path);
    QSignalSpy ended(&report, &ReportPDFExport::ended);
    report.start();
    EXPECT_EQ(ended.size(), 1);
    EXPECT_EQ(report.state().phase, ReportExportState::Phase::failed);
    EXPECT_TRUE(report.state().error.startsWith(QStringLiteral("The report could not be saved to ") + QDir::toNativeSeparators(path)))
        << report.state().error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(ReportPDFExport, TheDialogShowsTheStepWhileRunningAndTheOutcomeAfter) {
    using Phase = ReportExportState::Phase;
    const PDFGenerationProgress halfway{0.456, QStringLiteral("Rendering Trades..."), QStringLiteral("trades")};
    const struct {
        ReportExportState state;
        ReportExportPresentation shown;
    } cases[] = {
        {{Phase::running, halfway, QStringLiteral("/tmp/r.pdf"), {}}, {46, QStringLiteral("Rendering Trades..."), QStringLiteral("Cancel")}},
        {{Phase::running, {0, QStringLiteral("Starting PDF generation..."), std::nullopt}, QStringLiteral("/tmp/r.pdf"), {}},
         {0, QStringLiteral("Starting PDF generation..."), QStringLiteral("Cancel")}},
        {{Phase::finished, {1, QStringLiteral("Complete"), std::nullopt}, QStringLiteral("/tmp/r.pdf"), {}},
         {100, QStringLiteral("Saved to /tmp/r.pdf"), QStringLiteral("Close")}},
        {{Phase::cancelled, halfway, QStringLiteral("/tmp/r.pdf"), {}},
         {46, QStringLiteral("Export cancelled. Nothing was saved."), QStringLiteral("Close")}},
        {{Phase::failed, halfway, QStringLiteral("/tmp/r.pdf"), QStringLiteral("The disk is full")},
         {46, QStringLiteral("The disk is full"), QStringLiteral("Close")}},
    };
    for (const auto& c : cases) EXPECT_EQ(presentReportExport(c.state), c.shown) << c.shown.status.toStdString();
}

TEST(ReportGallery, ExportPDFSavesTheSampleReportToTheChosenFile) {
    Testing::TemporaryFolder folder;
    QWidget host;
    QString suggested;
    QWidget* gallery = makeReportPagesGalleryWith(&host, [&](QWidget*, const QString& name) {
        suggested = name;
        return folder.filePath(QStringLiteral("chosen.pdf"));
    });
    gallery->findChild<QPushButton*>(QStringLiteral("exportReportPDF"))->click();
    EXPECT_EQ(suggested, QStringLiteral("Run report.pdf"));
    auto* dialog = gallery->findChild<ReportPDFExportDialog*>(QStringLiteral("reportExportDialog"));
    ASSERT_NE(dialog, nullptr);
    auto* button = dialog->findChild<QPushButton*>(QStringLiteral("reportExportButton"));
    EXPECT_EQ(button->text(), QStringLiteral("Cancel"));
    ASSERT_TRUE(Testing::waitUntil([&] { return !dialog->report()->isRunning(); }));
    EXPECT_EQ(dialog->report()->state().phase, ReportExportState::Phase::finished);
    EXPECT_EQ(button->text(), QStringLiteral("Close"));
    const auto bytes = folder.readFile(QStringLiteral("chosen.pdf"));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(pageCount(*bytes), samplePages());

    // A chooser that gives nothing (the user cancelled the save dialog) starts nothing.
    QWidget* other = makeReportPagesGalleryWith(&host, [](QWidget*, const QString&) { return QString(); });
    other->findChild<QPushButton*>(QStringLiteral("exportReportPDF"))->click();
    EXPECT_EQ(other->findChild<ReportPDFExportDialog*>(), nullptr);
}

TEST(ReportGallery, ThePageButtonsStepThroughTheReportThreePagesAtATime) {
    QWidget host;
    QWidget* gallery = makeReportPagesGallery(&host);
    auto* shown = gallery->findChild<QLabel*>(QStringLiteral("reportPagesShown"));
    auto* previous = gallery->findChild<QPushButton*>(QStringLiteral("previousReportPages"));
    auto* next = gallery->findChild<QPushButton*>(QStringLiteral("nextReportPages"));
    const int pages = samplePages();
    EXPECT_EQ(shown->text(), QStringLiteral("Pages 1\u20133 of %1").arg(pages));
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    next->click();
    const int first = std::min(4, pages - 2);
    EXPECT_EQ(shown->text(), QStringLiteral("Pages %1\u2013%2 of %3").arg(first).arg(std::min(first + 2, pages)).arg(pages));
    EXPECT_TRUE(previous->isEnabled());
    previous->click();
    EXPECT_EQ(shown->text(), QStringLiteral("Pages 1\u20133 of %1").arg(pages));

    // The columns gallery opens on the last three pages, where the page of columns is.
    QWidget* columns = makeReportColumnPagesGallery(&host);
    EXPECT_EQ(columns->findChild<QLabel*>(QStringLiteral("reportPagesShown"))->text(),
              QStringLiteral("Pages %1\u2013%2 of %2").arg(pages - 2).arg(pages));
    EXPECT_FALSE(columns->findChild<QPushButton*>(QStringLiteral("nextReportPages"))->isEnabled());
}

TEST(ReportColumns, ABlockSpansItsColumnsAndTheGuttersBetweenThem) {
    const auto& letter = ChartComponents::PageConfiguration::letter();
    const double column = (468.0 - 16 * 11) / 12;
    const struct {
        int first;
        int span;
        ColumnSpan expected;
    } cases[] = {
        {0, 1, {0, column}},
        {0, 4, {0, 4 * column + 3 * 16}},
        {4, 4, {4 * (column + 16), 4 * column + 3 * 16}},
        {8, 4, {8 * (column + 16), 4 * column + 3 * 16}},
        {0, 12, {0, 468}},
        {6, 6, {6 * (column + 16), 6 * column + 5 * 16}},
    };
    for (const auto& c : cases) {
        const auto span = columnSpan(letter, c.first, c.span);
        EXPECT_NEAR(span.left, c.expected.left, 1e-9) << c.first << "+" << c.span;
        EXPECT_NEAR(span.width, c.expected.width, 1e-9) << c.first << "+" << c.span;
    }
    // Three four-column blocks end exactly at the content's right edge.
    const auto last = columnSpan(letter, 8, 4);
    EXPECT_NEAR(last.left + last.width, letter.contentWidth(), 1e-9);
}

TEST(ReportColumns, TheSampleGridIsTheReportPageWithTheLetterPresetsColumns) {
    const PDFPageConfig page = sampleReportConfig().pageConfig;
    const auto grid = sampleColumnGrid(page);
    EXPECT_EQ(grid.columnsCount, 12);
    EXPECT_EQ(grid.gutterWidth, 16);
    EXPECT_DOUBLE_EQ(grid.contentWidth(), page.contentWidth());
    EXPECT_DOUBLE_EQ(grid.contentHeight(), page.contentHeight());
    const auto whole = columnSpan(grid, 0, 12);
    EXPECT_NEAR(whole.width, page.contentWidth(), 1e-9);
}

} // namespace
