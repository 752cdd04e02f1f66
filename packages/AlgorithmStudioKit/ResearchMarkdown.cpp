/*
 * Reads the strategy document and the experiment log and picks figures out of their Markdown
 * tables by heading and column name. Loading reads both texts, then hands each to its parsers;
 * these go through one table reader, which splits lines into cleaned cells, and through one
 * lenient number reader. The log is first cut into one block per run, and each block is parsed as
 * a small document of its own. What cannot be found or read becomes an absent value, a zero or a
 * skipped row, so one bad cell does not stop the rest.
 */
#include "AlgorithmStudioKit/ResearchMarkdown.h"

#include "AlgorithmStudioKit/RunArguments.h"
#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "AlgorithmStudioKit/TextLines.h"

#include <cctype>
#include <cmath>

namespace AlgorithmStudioKit {

ResearchKey ResearchKey::forCheckout(std::string_view repository) {
    return {joinPath(repository, "Documentation/TRADING_STRATEGY.md"),
            joinPath(repository, "Documentation/experiments/EXPERIMENT_LOG.md")};
}

std::string cleanedCell(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '`') continue;
        // Bold markers go in pairs, and a lone asterisk stays as text. Trimming waits until the
        // end because removing markers can expose blanks: "** 1.8x **" becomes " 1.8x " and then
        // "1.8x".
        if (text[i] == '*' && i + 1 < text.size() && text[i + 1] == '*') {
            ++i;
            continue;
        }
        out += text[i];
    }
    return std::string(trimmed(out));
}

namespace {

std::vector<std::string> splitCells(std::string_view line) {
    // The outer pipes frame the row and would otherwise add an empty cell at each end. "| a | b |"
    // gives "a" and "b"; in "| | a |" the blank between the pipes keeps the first, empty cell.
    line = trimmedBlanks(line);
    while (!line.empty() && line.front() == '|') line.remove_prefix(1);
    while (!line.empty() && line.back() == '|') line.remove_suffix(1);
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        // The loop goes one step past the last character to close the final cell. The length test
        // must stay first, since it keeps the index from being read there.
        if (i == line.size() || line[i] == '|') {
            cells.push_back(cleanedCell(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    return cells;
}

bool beginsWithPipe(std::string_view line) {
    line = trimmedBlanks(line);
    return !line.empty() && line.front() == '|';
}

// A decimal number at the start of a text, after white space: an optional
// minus sign, digits with an optional point, and an optional exponent.
std::optional<double> scanDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t start = i;
    if (i < text.size() && text[i] == '-') ++i;
    // Counts digits on both sides of the point, so ".5" gets through while "-", "." and plain
    // words are turned away.
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent is looked at with a second index and accepted only once a digit follows, so
        // "5em" is read as 5 and not rejected for a broken exponent.
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            i = j;
        }
    }
    // Only the scanned part is converted, which is how a unit after the number is ignored: "1.8x"
    // hands over "1.8".
    const auto value = parseStrictNumber(text.substr(start, i - start));
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Keeps a column the table does not have (none) apart from a cell that is merely empty (an empty
// string).
std::optional<std::string> cell(const MarkdownTableRow& row, const std::string& column) {
    const auto found = row.find(column);
    if (found == row.end()) return std::nullopt;
    return found->second;
}

} // namespace

std::vector<MarkdownTableRow> markdownTableRows(std::string_view text, std::string_view heading,
                                                const std::set<std::string>& requiredColumns) {
    const auto lines = splitAtEveryNewline(text);
    for (std::size_t h = 0; h < lines.size(); ++h) {
        // The heading may stand anywhere in the line. When the table below it is too short or
        // lacks a column, the search goes on to the next line containing the heading.
        if (trimmedBlanks(lines[h]).find(heading) == std::string_view::npos) continue;
        std::size_t first = h + 1;
        while (first < lines.size() && !beginsWithPipe(lines[first])) ++first;
        std::size_t end = first;
        while (end < lines.size() && beginsWithPipe(lines[end])) ++end;
        // A table needs a header, a separator line and at least one row.
        if (end - first < 3) continue;
        const auto header = splitCells(lines[first]);
        bool accepted = true;
        for (const auto& column : requiredColumns) {
            if (std::find(header.begin(), header.end(), column) == header.end()) accepted = false;
        }
        if (!accepted) continue;
        std::vector<MarkdownTableRow> rows;
        // Starts two lines down to step over the header and the separator, whose content is not
        // checked.
        for (std::size_t r = first + 2; r < end; ++r) {
            const auto cells = splitCells(lines[r]);
            // A row with too few or too many cells is dropped, because its values could not be
            // matched to columns; this also keeps the index into cells within range below.
            if (cells.size() != header.size()) continue;
            MarkdownTableRow row;
            // When two columns share a name, the leftmost one wins.
            for (std::size_t c = 0; c < header.size(); ++c) row.try_emplace(header[c], cells[c]);
            rows.push_back(std::move(row));
        }
        return rows;
    }
    return {};
}

std::optional<double> parseResearchNumber(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const auto clean = cleanedCell(*text);
    // A ratio such as "12/20" must be refused here, or the scan would stop at the slash and report
    // 12.
    if (clean.find('/') != std::string::npos) return std::nullopt;
    std::string stripped;
    for (char c : clean) {
        // Symbols go before the scan because they can stand between sign and digits or inside the
        // number: "-$1,234.50" becomes "-1234.50".
        if (c != '$' && c != ',' && c != '%' && c != '+' && c != ':') stripped += c;
    }
    return scanDecimal(stripped);
}

std::optional<std::string> extractConfigPath(std::string_view text) {
    const auto marker = text.find("**Config:**");
    if (marker == std::string_view::npos) return std::nullopt;
    // The search runs on from the marker through the rest of the text, so the path need not be on
    // the same line.
    const auto open = text.find('`', marker);
    if (open == std::string_view::npos) return std::nullopt;
    const auto close = text.find('`', open + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(text.substr(open + 1, close - open - 1));
}

std::vector<ResearchMetric> parseChampionMetrics(std::string_view strategy) {
    std::vector<ResearchMetric> metrics;
    // Requiring both columns is what makes at() below certain to find them: each returned row has
    // an entry for every header name.
    for (const auto& row : markdownTableRows(strategy, "### Results", {"Metric", "Value"}))
        metrics.push_back({row.at("Metric"), row.at("Value")});
    return metrics;
}

std::vector<StrategyEvolutionEntry> parseEvolution(std::string_view strategy) {
    std::vector<StrategyEvolutionEntry> entries;
    for (const auto& row : markdownTableRows(strategy, "## 9. Evolution")) {
        const auto version = cell(row, "Version");
        const auto keyChange = cell(row, "Key Change");
        // Version and key change identify an entry, so without those columns there are no entries.
        // The figures are optional one by one.
        if (!version || !keyChange) continue;
        entries.push_back({cleanedCell(*version), parseResearchNumber(cell(row, "Trades")),
                           parseResearchNumber(cell(row, "WR")), parseResearchNumber(cell(row, "P&L")),
                           parseResearchNumber(cell(row, "PF")), cleanedCell(*keyChange)});
    }
    return entries;
}

std::vector<DirectionBreakdownEntry> parseDirections(std::string_view strategy) {
    std::vector<DirectionBreakdownEntry> entries;
    for (const auto& row : markdownTableRows(strategy, "### Direction Breakdown")) {
        const auto direction = cell(row, "Direction");
        if (!direction) continue;
        // Trades and P&L that cannot be read become 0, so the direction stays in the list, while a
        // win rate that cannot be read stays absent.
        entries.push_back({cleanedCell(*direction), parseResearchNumber(cell(row, "Trades")).value_or(0),
                           parseResearchNumber(cell(row, "WR")), parseResearchNumber(cell(row, "P&L")).value_or(0)});
    }
    return entries;
}

namespace {

// The block must begin with its heading line, which becomes the label: "## Run 12: wider stop"
// gives "Run 12: wider stop".
ExperimentRunSummary parseExperimentRun(std::string_view block) {
    ExperimentRunSummary run;
    std::string label = splitAtEveryNewline(block).front();
    // Each search restarts at the beginning, so a marker formed by joining the text around a cut
    // is removed as well.
    for (auto at = label.find("## "); at != std::string::npos; at = label.find("## ")) label.erase(at, 3);
    run.label = cleanedCell(label);
    run.configPath = extractConfigPath(block);
    std::map<std::string, std::string> metrics;
    for (const auto& row : markdownTableRows(block, "### Results")) {
        const auto metric = cell(row, "Metric");
        const auto value = cell(row, "Value");
        // The first row for a metric wins over later repeats.
        if (metric && value) metrics.try_emplace(cleanedCell(*metric), cleanedCell(*value));
    }
    // Names must match the table's text exactly, including case; a missing metric and an
    // unreadable value both give none.
    const auto number = [&](const std::string& name) -> std::optional<double> {
        const auto found = metrics.find(name);
        if (found == metrics.end()) return std::nullopt;
        return parseResearchNumber(found->second);
    };
    run.trades = number("Trades");
    run.winRate = number("Win Rate");
    run.netPnL = number("Net P&L");
    run.profitFactor = number("Profit Factor");
    run.maxDrawdown = number("Max Drawdown");
    run.returnPct = number("Return");
    return run;
}

} // namespace

std::vector<ExperimentRunSummary> parseExperiments(std::string_view experimentLog) {
    // The leading newline ties the match to the start of a line, so "### Run " or a mention within
    // a sentence does not split the log. Whatever precedes the first match belongs to no run.
    static constexpr std::string_view cut = "\n## Run ";
    std::vector<ExperimentRunSummary> runs;
    auto at = experimentLog.find(cut);
    while (at != std::string_view::npos) {
        const auto start = at + cut.size();
        const auto next = experimentLog.find(cut, start);
        const auto piece = experimentLog.substr(start, next == std::string_view::npos ? std::string_view::npos
                                                                                      : next - start);
        // The cut swallowed the heading's beginning, so it is put back for the label. The joined
        // text is temporary, which is fine because the summary keeps its own strings.
        runs.push_back(parseExperimentRun("## Run " + std::string(piece)));
        at = next;
    }
    return runs;
}

ResearchSnapshot ResearchSnapshot::load(const ResearchKey& key) {
    ResearchSnapshot snapshot;
    // Both texts must be in place before the parsers run, since those read the snapshot's own
    // fields. The results are owned strings and numbers, so the snapshot can be copied or moved
    // freely.
    snapshot.strategyMarkdown = readTextFile(key.strategyPath);
    snapshot.experimentMarkdown = readTextFile(key.experimentLogPath);
    snapshot.championMetrics = parseChampionMetrics(snapshot.strategyMarkdown);
    snapshot.evolution = parseEvolution(snapshot.strategyMarkdown);
    snapshot.directions = parseDirections(snapshot.strategyMarkdown);
    snapshot.experiments = parseExperiments(snapshot.experimentMarkdown);
    return snapshot;
}

} // namespace AlgorithmStudioKit
