// What the research document shows, worked out from a research snapshot: the
// summary board (the champion's first results and the trades by direction),
// whether the full results table is shown, the points of its three charts,
// the milestone rows of the latest strategy versions and experiments, and
// the two source documents it offers. Colours are named by role; the view
// maps them to the current theme.
#pragma once

#include "AlgorithmStudioKit/ResearchMarkdown.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AlgorithmStudioKit {

struct ResearchStat {
    std::string label;
    std::string value;
    bool operator==(const ResearchStat&) const = default;
};

// A direction with "long" in its name is drawn in the success colour, else
// one with "short" in the error colour, else in the brand accent.
enum class DirectionRole { success, error, brandAccent };
DirectionRole directionRole(std::string_view direction);

struct ResearchDirectionSegment {
    std::string direction;
    double trades = 0;
    DirectionRole role = DirectionRole::brandAccent;
    bool operator==(const ResearchDirectionSegment&) const = default;
};

struct ResearchSummaryBoard {
    // The first four champion results.
    std::vector<ResearchStat> stats;
    // "Latest version <version>: <key change>" of the last version, if any.
    std::optional<std::string> hint;
    // The directions with trades, in document order, and their trade total.
    std::vector<ResearchDirectionSegment> directions;
    std::string totalTrades;
    bool operator==(const ResearchSummaryBoard&) const = default;
};

inline constexpr std::size_t researchBoardStatLimit = 4;
inline constexpr std::size_t researchEnvelopeLimit = 10;
inline constexpr std::size_t researchMilestoneLimit = 6;

// None when there are neither champion results nor directions with trades.
std::optional<ResearchSummaryBoard> researchSummaryBoard(const ResearchSnapshot& snapshot);
// The full "Champion Results" table is shown only when the board cannot hold
// every result.
bool showsChampionResults(const ResearchSnapshot& snapshot);

struct LabeledValue {
    std::string label;
    double value = 0;
    bool operator==(const LabeledValue&) const = default;
};
// Every experiment with a net P&L, labelled without "Run "; an experiment
// whose label is then empty reads "Run <its position in the log>".
std::vector<LabeledValue> experimentNetPnL(const ResearchSnapshot& snapshot);
// Every strategy version with a net P&L, by version.
std::vector<LabeledValue> strategyVersionNetPnL(const ResearchSnapshot& snapshot);

struct EnvelopePoint {
    std::string label;
    double drawdown = 0;
    double returnPct = 0;
    std::optional<double> winRate;
    bool operator==(const EnvelopePoint&) const = default;
};
// Of the last ten experiments, those with both a drawdown and a return,
// labelled without "Run " (no fallback).
std::vector<EnvelopePoint> drawdownToReturn(const ResearchSnapshot& snapshot);

struct ResearchMilestone {
    std::string title;
    // The figures that are present, joined by " · "; may be empty.
    std::string summary;
    std::string detail;
    bool operator==(const ResearchMilestone&) const = default;
};
// Money as whole dollars in the user's locale; the view supplies it.
using ResearchDollars = std::function<std::string(double)>;
// The last six versions, oldest first: "Trades <n>", "WR <x.x>%", net P&L.
std::vector<ResearchMilestone> versionMilestones(const ResearchSnapshot& snapshot, const ResearchDollars& dollars);
// The last six experiments, newest first: net P&L, "WR <x.x>%", "PF <x.xx>".
std::vector<ResearchMilestone> experimentMilestones(const ResearchSnapshot& snapshot, const ResearchDollars& dollars);

enum class ResearchDocument { strategy, experiments };
inline constexpr ResearchDocument allResearchDocuments[] = {ResearchDocument::strategy, ResearchDocument::experiments};
// "Trading Strategy" and "Experiment Log", also the picker's segment titles.
std::string_view researchDocumentTitle(ResearchDocument document);
std::optional<ResearchDocument> researchDocumentFromTitle(std::string_view title);
const std::string& researchDocumentText(const ResearchSnapshot& snapshot, ResearchDocument document);
const std::string& researchDocumentPath(const ResearchKey& key, ResearchDocument document);
// A document with nothing but white space and line breaks counts as missing.
bool hasResearchText(std::string_view text);

} // namespace AlgorithmStudioKit
