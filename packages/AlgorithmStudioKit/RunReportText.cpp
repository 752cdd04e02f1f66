#include "AlgorithmStudioKit/RunReportText.h"
#include "AlgorithmStudioKit/StudioFormatting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace AlgorithmStudioKit {

std::string reportNumberText(double value) {
    return formatMetricNumber(value);
}

namespace {

std::string join(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

template <typename T>
std::vector<T> sortedByName(std::vector<T> items) {
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.name < b.name; });
    return items;
}

} // namespace

std::vector<AlgorithmMetricValue> metricsByName(const std::vector<AlgorithmMetricValue>& metrics) {
    return sortedByName(metrics);
}

std::string runMarkdown(const RunReportInput& run, const std::optional<AlgorithmRunSummary>& summary,
                        const ReportDateTexts& dates) {
    std::vector<std::string> lines = {
        "# " + run.title,
        "",
        "- Status: " + std::string(title(run.status)),
        "- Run Kind: " + std::string(title(run.kind)),
        "- Generated: " + dates.dateTime(run.updatedAt),
        "- Command: `" + run.commandLine + "`",
        "- Artifact Directory: `" + run.artifactDirectoryPath + "`",
    };
    if (run.symbol) lines.push_back("- Symbol: `" + *run.symbol + "`");
    if (run.startDate && run.endDate)
        lines.push_back("- Range: " + dates.date(*run.startDate) + " to " + dates.date(*run.endDate));
    if (run.failureMessage && !run.failureMessage->empty()) lines.push_back("- Failure: " + *run.failureMessage);
    if (summary) {
        lines.insert(lines.end(), {"", "## Metrics", ""});
        for (const auto& metric : metricsByName(summary->numericMetrics)) {
            std::string line = "- " + metric.name + ": " + reportNumberText(metric.value);
            if (metric.detail && !metric.detail->empty()) line += " (" + *metric.detail + ")";
            lines.push_back(std::move(line));
        }
        if (!summary->textMetrics.empty()) {
            lines.insert(lines.end(), {"", "## Context", ""});
            for (const auto& [key, value] : summary->textMetrics) lines.push_back("- " + key + ": " + value);
        }
    }
    return join(lines);
}

std::string comparisonMarkdown(const ComparisonReportInput& comparison, const AlgorithmComparisonSummary& summary,
                               const ReportDateTexts& dates) {
    std::vector<std::string> lines = {
        "# " + comparison.title,
        "",
        "- Generated: " + dates.dateTime(comparison.updatedAt),
        "- Baseline Run: `" + comparison.baselineRunID + "`",
        "- Candidate Run: `" + comparison.candidateRunID + "`",
        "",
        "## Metric Comparison",
        "",
    };
    for (const auto& metric : sortedByName(summary.metrics)) {
        lines.push_back("- " + metric.name + ": baseline " + reportNumberText(metric.baseline) + ", candidate " +
                        reportNumberText(metric.candidate) + ", delta " + reportNumberText(metric.delta));
    }
    if (!summary.notes.empty()) {
        lines.insert(lines.end(), {"", "## Notes", ""});
        for (const auto& note : summary.notes) lines.push_back("- " + note);
    }
    return join(lines);
}

std::string runDetailsText(const RunReportInput& run, const std::optional<AlgorithmRunSummary>& summary,
                           const ReportDateTexts& dates) {
    std::vector<std::string> lines = {
        "Status: " + std::string(title(run.status)),
        "Run kind: " + std::string(title(run.kind)),
        "Generated: " + dates.dateTime(run.updatedAt),
        "Artifact directory: " + run.artifactDirectoryPath,
    };
    if (run.symbol) lines.push_back("Symbol: " + *run.symbol);
    if (run.startDate && run.endDate)
        lines.push_back("Date range: " + dates.date(*run.startDate) + " to " + dates.date(*run.endDate));
    if (summary) {
        lines.push_back("Summary title: " + summary->title);
        for (const auto& [key, value] : summary->textMetrics) {
            if (!value.empty()) lines.push_back(key + ": " + value);
        }
    }
    if (run.failureMessage && !run.failureMessage->empty()) lines.push_back("Failure: " + *run.failureMessage);
    return join(lines);
}

std::string comparisonOverviewText(const ComparisonReportInput& comparison, const AlgorithmComparisonSummary& summary,
                                   const ReportDateTexts& dates) {
    std::vector<std::string> lines = {
        "Generated: " + dates.dateTime(comparison.updatedAt),
        "Baseline run ID: " + comparison.baselineRunID,
        "Candidate run ID: " + comparison.candidateRunID,
    };
    for (const auto& note : summary.notes) lines.push_back("Note: " + note);
    return join(lines);
}

} // namespace AlgorithmStudioKit
