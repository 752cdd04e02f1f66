// What the reports document shows of the selected run and comparison: a
// section for each, titled after it, with its buttons and its report's
// Markdown source (a progress indicator while the text is still being read,
// a placeholder when there is none), or one placeholder when nothing is
// selected; and the key that says when the comparison's report is read again.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Uuid.h"

#include <optional>
#include <string>
#include <vector>

namespace AlgorithmStudioKit {

// What the page reads of a run or a comparison.
struct ReportSource {
    std::string title;
    std::optional<std::string> markdownPath;
    std::optional<std::string> pdfPath;
    // A run whose report can be built again: it has a summary and is no
    // stock research. A comparison's report is never built again from here.
    bool rebuildable = false;
};

// A content-unavailable placeholder and the height it takes at least.
struct ReportPlaceholder {
    std::string title;
    std::string symbol;
    std::string description;
    int minimumHeight = 0;
    bool operator==(const ReportPlaceholder&) const = default;
};

enum class ReportAction { regenerate, openMarkdown, openPDF, exportPDF };

struct ReportButton {
    ReportAction action = ReportAction::openMarkdown;
    std::string title;
    // Empty: a button with its title only.
    std::string symbol;
    // The file an open button opens.
    std::string path;
    bool operator==(const ReportButton&) const = default;
};

struct ReportBody {
    enum class Kind { loading, text, placeholder };
    Kind kind = Kind::loading;
    // The report's Markdown source as it was read, untrimmed.
    std::string text;
    std::optional<ReportPlaceholder> placeholder;
    bool operator==(const ReportBody&) const = default;
};

struct ReportSection {
    enum class Of { run, comparison };
    Of of = Of::run;
    std::string title;
    std::string symbol;
    std::vector<ReportButton> buttons;
    ReportBody body;
    bool operator==(const ReportSection&) const = default;
};

struct ReportsPage {
    // The run's section first, then the comparison's.
    std::vector<ReportSection> sections;
    // Only when neither a run nor a comparison is selected.
    std::optional<ReportPlaceholder> placeholder;
    bool operator==(const ReportsPage&) const = default;
};

// "No Reports", when nothing is selected.
ReportPlaceholder noReportsPlaceholder();
// "No Report Yet", for a report that is missing, unreadable, empty or blank.
ReportPlaceholder noReportYetPlaceholder();

// Absent text: still being read. Text with anything but white space and line
// breaks: shown whole. Otherwise the "No Report Yet" placeholder.
ReportBody reportBody(const std::optional<std::string>& text);

// The report as the page lays it out for reading: the Markdown source without
// the lines that only name where the run was made on this computer (its
// command line and its artifact folder, often temporary paths); the Open
// buttons reach the files themselves.
std::string reportReadingMarkdown(const std::string& source);

// The run's section whenever a run is selected; the comparison's when one is
// selected and its Markdown path is set, even to an empty path.
ReportsPage reportsPage(const std::optional<ReportSource>& run, const std::optional<std::string>& runReport,
                        const std::optional<ReportSource>& comparison,
                        const std::optional<std::string>& comparisonReport);

// Which comparison report the page reads: the comparison's id, its Markdown
// path and when it was last updated ("<ID>|<path>|<seconds since 2001>"), so
// that another comparison, another path or a rebuilt report reads it again.
// Without a comparison the key is empty and nothing is read.
std::string reportLoadKey(const ObjectStore::Uuid& id, const std::optional<std::string>& markdownPath,
                          Clock::Instant updatedAt);

} // namespace AlgorithmStudioKit
