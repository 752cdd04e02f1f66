/*
 * Builds the reports page from the selected run and comparison as plain values, without reading a
 * file or keeping state. reportsPage makes the sections, and each takes its body from the report
 * text the caller passes in, absent while still loading. reportReadingMarkdown filters a report's
 * text separately, and the load key lets a caller notice that the comparison's text must be read
 * again.
 */
#include "AlgorithmStudioKit/ReportsDocumentModel.h"

#include "AlgorithmStudioKit/ResearchDocumentModel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace AlgorithmStudioKit {

namespace {

const std::string reportSymbol = "doc.richtext";

// The shortest text that reads back as the same double, with ".0" after a
// whole number ("788918400.0", "788918400.25").
std::string doubleText(double value) {
    // The shortest form of a double needs at most 24 characters, so the buffer can't run out and
    // the error code of to_chars goes unread.
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::string text(buffer.data(), end);
    // A point or an exponent already marks the text as a double, and the letters n and i catch nan
    // and inf, which must not gain a ".0".
    if (text.find_first_of(".eEni") == std::string::npos) text += ".0";
    return text;
}

ReportSection section(ReportSection::Of of, std::string_view heading, const ReportSource& source,
                      const std::optional<std::string>& report) {
    ReportSection section;
    section.of = of;
    section.title = std::string(heading) + source.title;
    section.symbol = reportSymbol;
    // The order of these steps is the order of the buttons: for a rebuildable run Regenerate comes
    // first and Export PDF last, around whichever open buttons have a path.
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

std::string reportReadingMarkdown(const std::string& source) {
    static constexpr std::array<std::string_view, 2> local = {"- Command: ", "- Artifact Directory: "};
    std::string shown;
    shown.reserve(source.size());
    std::size_t start = 0;
    while (start < source.size()) {
        const auto end = source.find('\n', start);
        // next lies past the line break, so a kept line carries its own break along and a last
        // line without one is copied as it is.
        const auto next = end == std::string::npos ? source.size() : end + 1;
        const std::string_view line(source.data() + start, next - start);
        // A label counts only at the very start of a line, so an indented mention stays. Of the
        // lines "# Run", "- Command: x" and "Done", the first and third are kept.
        const bool names = std::any_of(local.begin(), local.end(),
                                       [&](std::string_view label) { return line.substr(0, label.size()) == label; });
        if (!names) shown.append(line);
        start = next;
    }
    return shown;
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
    // An absent path and an empty one give the same key.
    return id.toString() + "|" + markdownPath.value_or(std::string()) + "|" +
           doubleText(Clock::toReferenceDateSeconds(updatedAt));
}

} // namespace AlgorithmStudioKit
