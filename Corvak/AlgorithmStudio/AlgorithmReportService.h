// Writes the two report files of a finished run or of a comparison into its
// folder: "report.md" (replaced atomically) and "report.pdf" (header,
// overview, the charts its data allows, and the Markdown as its last
// section). Holds no state; main thread, synchronous.
#pragma once

#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "AlgorithmStudioKit/RunReportText.h"
#include "Corvak/Persistence/AlgorithmComparisonRecord.h"
#include "Corvak/Persistence/AlgorithmRunRecord.h"

#include "PDFLayoutEngine/Rendering/ReportPDFGenerator.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <tl/expected.hpp>

namespace Corvak {

inline const QString unableToRenderPDFMessage = QStringLiteral("The report PDF could not be rendered.");

struct ReportFiles {
    QString markdownPath;
    QString pdfPath;
};

// A report PDF before it is laid out: its sections and document settings.
struct ReportPDFDocument {
    std::vector<std::shared_ptr<const PDFLayoutEngine::PDFSection>> sections;
    PDFLayoutEngine::ReportPDFConfig config;
};

// The two runs a comparison report names; a run no longer in the store is null.
struct ComparedRuns {
    const AlgorithmRunRecord* baseline = nullptr;
    const AlgorithmRunRecord* candidate = nullptr;
};

class AlgorithmReportService {
public:
    // The error is the sentence for the user (a file system error or the PDF sentence above).
    tl::expected<ReportFiles, QString> generateRunReport(const AlgorithmRunRecord& run,
                                                         const std::optional<AlgorithmStudioKit::AlgorithmRunSummary>& summary,
                                                         const QString& directory) const;
    tl::expected<ReportFiles, QString> generateComparisonReport(const AlgorithmComparisonRecord& comparison,
                                                                const AlgorithmStudioKit::AlgorithmComparisonSummary& summary,
                                                                const QString& directory, ComparedRuns runs) const;

    // The run's report PDF as generateRunReport writes it, for an export elsewhere.
    static ReportPDFDocument runPDFDocument(const AlgorithmRunRecord& run,
                                            const std::optional<AlgorithmStudioKit::AlgorithmRunSummary>& summary);

    static AlgorithmStudioKit::RunReportInput reportInput(const AlgorithmRunRecord& run);
    static AlgorithmStudioKit::ComparisonReportInput reportInput(const AlgorithmComparisonRecord& comparison,
                                                                 ComparedRuns runs);
    // The run as a report names it: title, symbol and the day it was made.
    static std::string runName(const AlgorithmRunRecord& run);
    // Medium-style date texts in the user's locale and time zone.
    static AlgorithmStudioKit::ReportDateTexts localDates();

    static std::vector<std::shared_ptr<const PDFLayoutEngine::PDFSection>> runPDFSections(
        const AlgorithmRunRecord& run, const std::optional<AlgorithmStudioKit::AlgorithmRunSummary>& summary,
        const QString& markdown);
    static std::vector<std::shared_ptr<const PDFLayoutEngine::PDFSection>> comparisonPDFSections(
        const AlgorithmComparisonRecord& comparison, const AlgorithmStudioKit::AlgorithmComparisonSummary& summary,
        const QString& markdown, ComparedRuns runs = {});
};

} // namespace Corvak
