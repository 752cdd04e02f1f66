// Reads the research checkout's two Markdown documents, the strategy document
// and the experiment log, into tables: the champion's metrics, the strategy's
// evolution, the breakdown by trade direction and one summary per experiment
// run. The reader never fails: a missing document gives empty text and lists,
// a malformed table fewer entries. Numbers keep the units the documents print
// (a win rate printed as 55% reads as 55).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace AlgorithmStudioKit {

struct ResearchMetric {
    std::string name;
    std::string value;
    bool operator==(const ResearchMetric&) const = default;
};

struct StrategyEvolutionEntry {
    std::string version;
    std::optional<double> trades;
    std::optional<double> winRate;
    std::optional<double> netPnL;
    std::optional<double> profitFactor;
    std::string keyChange;
    bool operator==(const StrategyEvolutionEntry&) const = default;
};

struct DirectionBreakdownEntry {
    std::string direction;
    double trades = 0;
    std::optional<double> winRate;
    double pnl = 0;
    bool operator==(const DirectionBreakdownEntry&) const = default;
};

struct ExperimentRunSummary {
    std::string label;
    std::optional<std::string> configPath;
    std::optional<double> trades;
    std::optional<double> winRate;
    std::optional<double> netPnL;
    std::optional<double> profitFactor;
    std::optional<double> maxDrawdown;
    std::optional<double> returnPct;
    bool operator==(const ExperimentRunSummary&) const = default;
};

struct ResearchKey {
    std::string strategyPath;
    std::string experimentLogPath;
    bool operator==(const ResearchKey&) const = default;

    // "Documentation/TRADING_STRATEGY.md" and "Documentation/experiments/EXPERIMENT_LOG.md".
    static ResearchKey forCheckout(std::string_view repository);
};

struct ResearchSnapshot {
    std::string strategyMarkdown;
    std::string experimentMarkdown;
    std::vector<ResearchMetric> championMetrics;
    std::vector<StrategyEvolutionEntry> evolution;
    std::vector<DirectionBreakdownEntry> directions;
    std::vector<ExperimentRunSummary> experiments;

    static ResearchSnapshot load(const ResearchKey& key);
};

using MarkdownTableRow = std::map<std::string, std::string>;

// The rows of the first table under a line containing `heading` whose header
// holds every required column; each row maps column name to cleaned cell.
std::vector<MarkdownTableRow> markdownTableRows(std::string_view text, std::string_view heading,
                                                const std::set<std::string>& requiredColumns = {});

// Removes every "**" and backtick, then trims white space at both ends.
std::string cleanedCell(std::string_view text);
// A number printed in a document: "+12.5%" gives 12.5, "$1,234.50" 1234.5,
// "1.8x" 1.8, "12:30" 1230; "n/a", ratios with "/" and text give none.
std::optional<double> parseResearchNumber(const std::optional<std::string>& text);
// The text between the first pair of backticks after "**Config:**".
std::optional<std::string> extractConfigPath(std::string_view text);

std::vector<ResearchMetric> parseChampionMetrics(std::string_view strategy);
std::vector<StrategyEvolutionEntry> parseEvolution(std::string_view strategy);
std::vector<DirectionBreakdownEntry> parseDirections(std::string_view strategy);
std::vector<ExperimentRunSummary> parseExperiments(std::string_view experimentLog);

} // namespace AlgorithmStudioKit
