// The text of a run's and a comparison's reports: "report.md" line by line,
// and the plain-text blocks of the PDF. Texts are inserted as stored:
// nothing is escaped, trimmed or truncated. Metrics are listed by key in
// plain code-point order (stable), each under its display name ("Net P&L")
// with its value in the form its unit gives it: money as "$37.60", a
// percentage with one decimal, another unit in brackets after the number.
// Text metrics follow by key. A comparison names its two runs as the user
// knows them (title, symbol, day), not by their ids. Date texts come from
// the caller, which formats them in the user's locale.
#pragma once

#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "AlgorithmStudioKit/RunVocabulary.h"
#include "platform/Clock/Instant.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace AlgorithmStudioKit {

// What a report reads of a run record.
struct RunReportInput {
    std::string title;
    AlgorithmRunKind kind = AlgorithmRunKind::fetchCandles;
    AlgorithmRunStatus status = AlgorithmRunStatus::queued;
    Clock::Instant updatedAt{};
    std::string commandLine;
    std::string artifactDirectoryPath;
    std::optional<std::string> symbol;
    std::optional<Clock::Instant> startDate;
    std::optional<Clock::Instant> endDate;
    std::optional<std::string> failureMessage;
    // Each closed trade's result, from the run's trade list: the report's
    // profit factor when the summary has none, as the run's card shows it.
    std::optional<std::vector<double>> tradeResults;
};

// What a report reads of a comparison record.
struct ComparisonReportInput {
    std::string title;
    Clock::Instant updatedAt{};
    std::string baselineRunID;
    std::string candidateRunID;
    // The runs as runReferenceName gives them; empty for a run no longer
    // there, which the report calls "Deleted run".
    std::string baselineRunName;
    std::string candidateRunName;
};

// A run as a report names it: its title, its symbol when it has one, and the
// day it was made, joined by " · " ("Backtest breakout · SPY · Jun 13, 2025").
std::string runReferenceName(const std::string& title, const std::optional<std::string>& symbol,
                             const std::string& createdDay);
// A metric's value as the report writes it, by the unit of its detail.
std::string reportMetricValueText(const AlgorithmMetricValue& metric);

struct ReportDateTexts {
    // Medium date and time, for generation times.
    std::function<std::string(Clock::Instant)> dateTime;
    // Medium date alone, for the ends of a date range.
    std::function<std::string(Clock::Instant)> date;
};

// 42.0 prints as 42 and 2.99996 as 3 (within 0.0001 of an integer); any
// other value with four decimals (0.5 as 0.5000); nan and inf as printf prints them.
std::string reportNumberText(double value);

std::string runMarkdown(const RunReportInput& run, const std::optional<AlgorithmRunSummary>& summary,
                        const ReportDateTexts& dates);
std::string comparisonMarkdown(const ComparisonReportInput& comparison, const AlgorithmComparisonSummary& summary,
                               const ReportDateTexts& dates);
std::string runDetailsText(const RunReportInput& run, const std::optional<AlgorithmRunSummary>& summary,
                           const ReportDateTexts& dates);
std::string comparisonOverviewText(const ComparisonReportInput& comparison, const AlgorithmComparisonSummary& summary,
                                   const ReportDateTexts& dates);

// Numeric metrics sorted by name, stable among equal names.
std::vector<AlgorithmMetricValue> metricsByName(const std::vector<AlgorithmMetricValue>& metrics);

} // namespace AlgorithmStudioKit
