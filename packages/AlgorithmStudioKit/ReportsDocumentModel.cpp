#include "AlgorithmStudioKit/ReportsDocumentModel.h"

#include "AlgorithmStudioKit/ResearchDocumentModel.h"

#include <array>
#include <charconv>
#include <string_view>

namespace AlgorithmStudioKit {

namespace {

const std::string reportSymbol = "doc.richtext";

// The shortest text that reads back as the same double, with ".0" after a
// whole number ("788918400.0", "788918400.25").
std::string doubleText(double value) {
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::string text(buffer.data(), end);
    if (text.find_first_of(".eEni") == std::string::npos) text += ".0";
    return text;
}

ReportSection section(ReportSection::Of of, std::string_view heading, const ReportSource& source,
                      const std::optional<std::string>& report) {
    ReportSection section;
    section.of = of;
    section.title = std::string(heading) + source.title;
    section.symbol = reportSymbol;
    if (of == ReportSection::Of::run && source.rebuildable)
        section.buttons.push_back({ReportAction::regenerate, "Regenerate", "arrow.clockwise", {}});
    if (source.markdownPath)
        section.buttons.push_back({ReportAction::openMarkdown, "Open Markdown", {}, *source.markdownPath});
    if (source.pdfPath) section.buttons.push_back({ReportAction::openPDF, "Open PDF", {}, *source.pdfPath});
    // The run's report laid out afresh as a PDF file the user picks.
    if (of == ReportSection::Of::run && source.rebuildable)
        section.buttons.push_back({ReportAction::exportPDF, "Export PDF\u2026", {}, {}});
    section.body = reportBody(report);
    return section;
}

} // namespace

ReportPlaceholder noReportsPlaceholder() {
    return {"No Reports", "doc.text.image", "Select a run or comparison to read its report.", 320};
}

ReportPlaceholder noReportYetPlaceholder() {
    return {"No Report Yet", "doc.text.magnifyingglass", "A report is written when the run finishes with a summary.", 220};
}

ReportBody reportBody(const std::optional<std::string>& text) {
    if (!text) return {ReportBody::Kind::loading, {}, std::nullopt};
    if (!hasResearchText(*text)) return {ReportBody::Kind::placeholder, {}, noReportYetPlaceholder()};
    return {ReportBody::Kind::text, *text, std::nullopt};
}

ReportsPage reportsPage(const std::optional<ReportSource>& run, const std::optional<std::string>& runReport,
                        const std::optional<ReportSource>& comparison,
                        const std::optional<std::string>& comparisonReport) {
    ReportsPage page;
    if (!run && !comparison) {
        page.placeholder = noReportsPlaceholder();
        return page;
    }
    if (run) page.sections.push_back(section(ReportSection::Of::run, "Run Report: ", *run, runReport));
    if (comparison && comparison->markdownPath)
        page.sections.push_back(
            section(ReportSection::Of::comparison, "Comparison Report: ", *comparison, comparisonReport));
    return page;
}

std::string reportLoadKey(const ObjectStore::Uuid& id, const std::optional<std::string>& markdownPath,
                          Clock::Instant updatedAt) {
    return id.toString() + "|" + markdownPath.value_or(std::string()) + "|" +
           doubleText(Clock::toReferenceDateSeconds(updatedAt));
}

} // namespace AlgorithmStudioKit
