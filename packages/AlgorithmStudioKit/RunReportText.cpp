/*
 * Builds the Markdown reports and the plain-text blocks for a run or a comparison by collecting
 * finished lines in a vector and joining them at the end. Each builder starts from a fixed list of
 * header lines, appends the optional parts its input carries, and hands the vector to join. Dates
 * are written through the caller's two callbacks, which must be set, since calling an empty
 * std::function throws. No state is kept here between calls.
 */
#include "AlgorithmStudioKit/RunReportText.h"
#include "AlgorithmStudioKit/RunDocumentModel.h"
#include "AlgorithmStudioKit/StudioFormatting.h"
#include "platform/Coding/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace AlgorithmStudioKit {

std::string reportNumberText(double value) {
    return formatMetricNumber(value);
}

namespace {

// The newline goes in front of every line but the first, so the text has none at its end. An empty
// string in the list becomes a blank line: "a", "", "b" gives a, an empty line, then b.
std::string join(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

// Takes the items by value, so the sort works on a copy and the caller's summary keeps its own
// order. Entries with equal names are all kept; nothing is merged.
template <typename T>
std::vector<T> sortedByName(std::vector<T> items) {
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.name < b.name; });
    return items;
}

} // namespace

std::vector<AlgorithmMetricValue> metricsByName(const std::vector<AlgorithmMetricValue>& metrics) {
    return sortedByName(metrics);
}

std::string runReferenceName(const std::string& title, const std::optional<std::string>& symbol,
                             const std::string& createdDay) {
    std::string name = title;
    // An empty symbol counts as no symbol, so no separator is left without text after it: title
    // "A", symbol "" and day "D" give "A · D".
    if (symbol && !symbol->empty()) name += " \u00b7 " + *symbol;
    if (!createdDay.empty()) name += " \u00b7 " + createdDay;
    return name;
}

std::string reportMetricValueText(const AlgorithmMetricValue& metric) {
    // The unit comes from the detail text. The branch for other units dereferences the detail, so
    // it relies on metricUnit giving that result only when a detail is present.
    switch (metricUnit(metric.detail)) {
    case MetricUnit::money: return formatMoneyText(metric.value);
    // The value is already a percentage and is not multiplied by 100: 12 reads as "12.0%".
    case MetricUnit::percent: return Coding::fixedText(metric.value, 1) + "%";
    case MetricUnit::other: return reportNumberText(metric.value) + " (" + *metric.detail + ")";
    case MetricUnit::none: break;
    }
    return reportNumberText(metric.value);
}

namespace {

// Used for both names in the Markdown and in the overview text, so neither label stands without a
// name.
std::string runNamed(const std::string& name) { return name.empty() ? std::string("Deleted run") : name; }

} // namespace

std::string runMarkdown(const RunReportInput& run, const std::optional<AlgorithmRunSummary>& summary,
                        const ReportDateTexts& dates) {
    // The title overloads return a string_view, which is turned into a std::string because the two
    // are not joined with + directly.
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
    // One end alone gives no range line; both are dereferenced here.
    if (run.startDate && run.endDate)
        lines.push_back("- Range: " + dates.date(*run.startDate) + " to " + dates.date(*run.endDate));
    if (run.failureMessage && !run.failureMessage->empty()) lines.push_back("- Failure: " + *run.failureMessage);
    if (summary) {
        // The empty strings set the heading apart from the list above it and the entries below it.
        // The heading appears for any summary, even one without numeric metrics.
        lines.insert(lines.end(), {"", "## Metrics", ""});
        // A summary without a profit factor gets the one its trades give,
        // in its place by name, as the run's card shows it.
        std::vector<std::pair<std::string, std::string>> metricLines;
        // Each finished line is paired with its raw metric name, because the order follows the raw
        // name and not the display name. The pairs are sorted from the start, which the search
        // below depends on.
        for (const auto& metric : metricsByName(summary->numericMetrics))
            metricLines.emplace_back(metric.name, "- " + metricDisplayName(metric.name) + ": " + reportMetricValueText(metric));
        const bool hasProfitFactor = std::any_of(summary->numericMetrics.begin(), summary->numericMetrics.end(),
                                                 [](const auto& metric) { return metric.name == "profit_factor"; });
        // Trade results never replace a profit factor the summary already has. A present but empty
        // list still adds the line, with whatever profitFactorText gives for no trades.
        if (!hasProfitFactor && run.tradeResults) {
            const std::string key = "profit_factor";
            // Finds the first line whose name is greater than the key. Between "net_profit" and
            // "total_trades" the new line lands in the middle; when no name is greater, it goes to
            // the end.
            const auto place = std::upper_bound(metricLines.begin(), metricLines.end(), key,
                                                [](const std::string& name, const auto& line) { return name < line.first; });
            metricLines.insert(place, {key, "- " + metricDisplayName(key) + ": " + profitFactorText(*run.tradeResults)});
        }
        // The names were needed only for ordering. The lines can be moved out because metricLines
        // is not read again.
        for (auto& [name, line] : metricLines) lines.push_back(std::move(line));
        if (!summary->textMetrics.empty()) {
            lines.insert(lines.end(), {"", "## Context", ""});
            for (const auto& [key, value] : summary->textMetrics)
                lines.push_back("- " + metricDisplayName(key) + ": " + value);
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
        "- Baseline Run: " + runNamed(comparison.baselineRunName),
        "- Candidate Run: " + runNamed(comparison.candidateRunName),
        "",
        "## Metric Comparison",
        "",
    };
    for (const auto& metric : sortedByName(summary.metrics)) {
        // Values are written in the plain number form, without the unit that reportMetricValueText
        // would add. The change is the stored delta, not a subtraction made here.
        lines.push_back("- " + metricDisplayName(metric.name) + ": baseline " + reportNumberText(metric.baseline) +
                        ", candidate " + reportNumberText(metric.candidate) + ", change " +
                        formatSignedMetricNumber(metric.delta));
    }
    if (!summary.notes.empty()) {
        lines.insert(lines.end(), {"", "## Notes", ""});
        for (const auto& note : summary.notes) lines.push_back("- " + note);
    }
    return join(lines);
}

std::string runDetailsText(const RunReportInput& run, const std::optional<AlgorithmRunSummary>& summary,
                           const ReportDateTexts& dates) {
    // Holds much the same facts as the head of runMarkdown, but without the command line, and the
    // failure comes last, after the summary's lines.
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
            // Text metrics with an empty value are skipped here, while runMarkdown lists them with
            // nothing after the colon.
            if (!value.empty()) lines.push_back(metricDisplayName(key) + ": " + value);
        }
    }
    if (run.failureMessage && !run.failureMessage->empty()) lines.push_back("Failure: " + *run.failureMessage);
    return join(lines);
}

std::string comparisonOverviewText(const ComparisonReportInput& comparison, const AlgorithmComparisonSummary& summary,
                                   const ReportDateTexts& dates) {
    std::vector<std::string> lines = {
        "Generated: " + dates.dateTime(comparison.updatedAt),
        "Baseline run: " + runNamed(comparison.baselineRunName),
        "Candidate run: " + runNamed(comparison.candidateRunName),
    };
    // Only the notes are taken from the summary; its metrics do not appear in this text.
    for (const auto& note : summary.notes) lines.push_back("Note: " + note);
    return join(lines);
}

} // namespace AlgorithmStudioKit
