/*
 * Turns a loaded research snapshot into the values a view can draw: the summary board, chart
 * points, milestone rows and document titles. The functions share no state; each reads the
 * snapshot it is given and builds fresh values, apart from the text and path getters, which hand
 * back references into their arguments. Optional figures decide what appears: a missing one drops
 * a chart point or one part of a milestone's summary, while a figure of zero still counts as
 * present. The limited lists cut their window from the end of the log first and look at the
 * figures afterwards.
 */
#include "AlgorithmStudioKit/ResearchDocumentModel.h"

#include "AlgorithmStudioKit/StudioFormatting.h"
#include "signals/text/FixedText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace AlgorithmStudioKit {

namespace {

// The parameter is unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for the bytes of non-ASCII text.
std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return result;
}

// The label with every "Run " taken out.
std::string withoutRun(std::string_view label) {
    std::string result(label);
    // The search resumes where the cut was made, not after it, so neighbouring repeats go too:
    // "Run Run 3" becomes "Run 3", then "3".
    for (auto at = result.find("Run "); at != std::string::npos; at = result.find("Run ", at)) result.erase(at, 4);
    return result;
}

// The separator goes in front of a part when something is already there, so callers can skip
// missing figures without leaving a dot at either end.
void appendPart(std::string& summary, const std::string& part) {
    if (!summary.empty()) summary += " \u00b7 ";
    summary += part;
}

// The rate is already in percent, so it is printed without scaling: 55 reads "WR 55.0%".
std::string winRatePart(double winRate) { return "WR " + SignalKit::fixedText(winRate, 1) + "%"; }

} // namespace

DirectionRole directionRole(std::string_view direction) {
    const auto name = lowered(direction);
    // "long" is tested first, so a name holding both words, such as "Long/Short", gets the success
    // role.
    if (name.find("long") != std::string::npos) return DirectionRole::success;
    if (name.find("short") != std::string::npos) return DirectionRole::error;
    return DirectionRole::brandAccent;
}

std::optional<ResearchSummaryBoard> researchSummaryBoard(const ResearchSnapshot& snapshot) {
    ResearchSummaryBoard board;
    for (const auto& metric : snapshot.championMetrics) {
        if (board.stats.size() == researchBoardStatLimit) break;
        board.stats.push_back({metric.name, metric.value});
    }
    double total = 0;
    for (const auto& direction : snapshot.directions) {
        // Written as a negated comparison so that NaN is skipped along with zero and negative
        // counts. The total below therefore covers exactly the directions that are listed.
        if (!(direction.trades > 0)) continue;
        board.directions.push_back({direction.direction, direction.trades, directionRole(direction.direction)});
        total += direction.trades;
    }
    // This comes before the hint is built: strategy versions alone do not make a board.
    if (board.stats.empty() && board.directions.empty()) return std::nullopt;
    if (!snapshot.evolution.empty()) {
        const auto& latest = snapshot.evolution.back();
        board.hint = "Latest version " + latest.version + ": " + latest.keyChange;
    }
    board.totalTrades = formatMetricNumber(total);
    return board;
}

bool showsChampionResults(const ResearchSnapshot& snapshot) {
    // Uses the same limit as the board: four results fit there, a fifth brings up the table.
    return snapshot.championMetrics.size() > researchBoardStatLimit;
}

std::vector<LabeledValue> experimentNetPnL(const ResearchSnapshot& snapshot) {
    std::vector<LabeledValue> values;
    for (std::size_t index = 0; index < snapshot.experiments.size(); ++index) {
        const auto& experiment = snapshot.experiments[index];
        // Tests whether a figure exists, not its value, so a run that broke even at 0 keeps its
        // place in the chart.
        if (!experiment.netPnL) continue;
        auto label = withoutRun(experiment.label);
        // The number is the place in the whole log, counting skipped experiments: if the first has
        // no net P&L and the second has an empty label, the second reads "Run 2".
        if (label.empty()) label = "Run " + std::to_string(index + 1);
        values.push_back({std::move(label), *experiment.netPnL});
    }
    return values;
}

std::vector<LabeledValue> strategyVersionNetPnL(const ResearchSnapshot& snapshot) {
    std::vector<LabeledValue> values;
    for (const auto& entry : snapshot.evolution)
        if (entry.netPnL) values.push_back({entry.version, *entry.netPnL});
    return values;
}

std::vector<EnvelopePoint> drawdownToReturn(const ResearchSnapshot& snapshot) {
    const auto& experiments = snapshot.experiments;
    // The sizes are unsigned, so the comparison must come before the subtraction, which would wrap
    // to a huge index for a short log. With 14 experiments the window starts at index 4.
    const std::size_t first = experiments.size() > researchEnvelopeLimit ? experiments.size() - researchEnvelopeLimit : 0;
    std::vector<EnvelopePoint> points;
    for (std::size_t index = first; index < experiments.size(); ++index) {
        const auto& experiment = experiments[index];
        // Incomplete experiments still use up a place in the window; older ones are not pulled in
        // to replace them, so fewer than ten points can come back.
        if (!experiment.maxDrawdown || !experiment.returnPct) continue;
        points.push_back({withoutRun(experiment.label), *experiment.maxDrawdown, *experiment.returnPct,
                          experiment.winRate});
    }
    return points;
}

std::vector<ResearchMilestone> versionMilestones(const ResearchSnapshot& snapshot, const ResearchDollars& dollars) {
    const auto& evolution = snapshot.evolution;
    const std::size_t first = evolution.size() > researchMilestoneLimit ? evolution.size() - researchMilestoneLimit : 0;
    std::vector<ResearchMilestone> rows;
    for (std::size_t index = first; index < evolution.size(); ++index) {
        const auto& entry = evolution[index];
        // The range test on the trade count has to precede std::llround, whose result is
        // unspecified when the value does not fit. A count of 41.5 gives "Trades 42".
        std::string summary;
        // Rounded half away from zero; a count that is no finite 64-bit
        // number is left out.
        if (entry.trades && std::isfinite(*entry.trades) && std::fabs(*entry.trades) < 9.2e18)
            appendPart(summary, "Trades " + std::to_string(std::llround(*entry.trades)));
        if (entry.winRate) appendPart(summary, winRatePart(*entry.winRate));
        // The formatter is called just for figures that exist, but it must hold a function by
        // then: calling an empty std::function throws.
        if (entry.netPnL) appendPart(summary, dollars(*entry.netPnL));
        rows.push_back({entry.version, std::move(summary), entry.keyChange});
    }
    return rows;
}

std::vector<ResearchMilestone> experimentMilestones(const ResearchSnapshot& snapshot, const ResearchDollars& dollars) {
    const auto& experiments = snapshot.experiments;
    const std::size_t first =
        experiments.size() > researchMilestoneLimit ? experiments.size() - researchMilestoneLimit : 0;
    std::vector<ResearchMilestone> rows;
    // The index stays one above the element it reads, so the unsigned counter can stop at 0
    // without wrapping. With 8 experiments first is 2, and elements 7 down to 2 are shown.
    for (std::size_t index = experiments.size(); index > first; --index) {
        const auto& experiment = experiments[index - 1];
        std::string summary;
        if (experiment.netPnL) appendPart(summary, dollars(*experiment.netPnL));
        if (experiment.winRate) appendPart(summary, winRatePart(*experiment.winRate));
        if (experiment.profitFactor) appendPart(summary, "PF " + SignalKit::fixedText(*experiment.profitFactor, 2));
        // The title keeps the full label, including the "Run " that the charts leave out.
        rows.push_back({experiment.label, std::move(summary), experiment.configPath.value_or("No config recorded")});
    }
    return rows;
}

std::string_view researchDocumentTitle(ResearchDocument document) {
    switch (document) {
    case ResearchDocument::strategy: return "Trading Strategy";
    case ResearchDocument::experiments: return "Experiment Log";
    }
    return "";
}

std::optional<ResearchDocument> researchDocumentFromTitle(std::string_view title) {
    for (const auto document : allResearchDocuments)
        if (researchDocumentTitle(document) == title) return document;
    return std::nullopt;
}

// The reference points into the snapshot, so the snapshot must outlive its use; do not pass a
// temporary and keep the result.
const std::string& researchDocumentText(const ResearchSnapshot& snapshot, ResearchDocument document) {
    return document == ResearchDocument::strategy ? snapshot.strategyMarkdown : snapshot.experimentMarkdown;
}

const std::string& researchDocumentPath(const ResearchKey& key, ResearchDocument document) {
    return document == ResearchDocument::strategy ? key.strategyPath : key.experimentLogPath;
}

bool hasResearchText(std::string_view text) {
    // The characters are listed by hand so the answer does not depend on the locale. An empty text
    // gives false.
    return std::any_of(text.begin(), text.end(), [](unsigned char character) {
        return character != ' ' && character != '\t' && character != '\n' && character != '\r' && character != '\v' &&
               character != '\f';
    });
}

} // namespace AlgorithmStudioKit
