// What the parameter optimisation sheet shows and which grid it searches:
// the search depths with their real combination counts, the custom grid typed
// as comma-separated lists, the score that ranks a result under a goal, the
// top list, and the sheet's texts.
//
// The detail line of each depth and the estimate under the picker state the
// number of combinations the search of that grid runs: the points the
// generator keeps, so a custom first target above every second target is not
// counted. The standard depth searches the balanced grid, between the quick
// and the comprehensive one.
//
// Every depth sweeps only settings the live simulation reads, so a search
// never spends runs on values no trade can feel: the comprehensive depth
// keeps both time stops and the delta range at their single base values,
// since neither engine nor the simulated broker reads them. Every depth also
// sweeps an entry rule of each engine: sizing and exits alone often leave
// every trade of a range as it was (a size held at the contract limits, a
// premium exit that comes before either target), so the quick depth sweeps
// the breakout hold beside risk, first target and extension.
//
// Results rank and read after costs (LiveSimKit::RunScorer): a combination
// whose trades win before commissions and lose after them ranks as the loser
// it is.
#pragma once

#include "CardGridKit/NumberLocale.h"
#include "LiveSimKit/engine/ExperimentScoringRule.h"
#include "LiveSimKit/engine/OptimizationResult.h"
#include "LiveSimKit/engine/ParameterGrid.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LiveSimStudioKit {

enum class OptimizationGridType { quick, standard, comprehensive, custom };

inline constexpr OptimizationGridType allOptimizationGridTypes[] = {
    OptimizationGridType::quick, OptimizationGridType::standard, OptimizationGridType::comprehensive,
    OptimizationGridType::custom};
inline constexpr LiveSimKit::ExperimentScoringRule allScoringRules[] = {
    LiveSimKit::ExperimentScoringRule::profitFactor, LiveSimKit::ExperimentScoringRule::sharpeRatio,
    LiveSimKit::ExperimentScoringRule::winRate, LiveSimKit::ExperimentScoringRule::totalPnL,
    LiveSimKit::ExperimentScoringRule::maxDrawdown};

// "Quick", "Standard", "Comprehensive", "Custom"; the parse is exact.
std::string_view gridTypeTitle(OptimizationGridType type);
std::optional<OptimizationGridType> gridTypeFromTitle(std::string_view title);

// The four custom lists as typed, in percent for the risk.
struct CustomGridTexts {
    std::string riskValues = "0.5, 1.0, 1.5";
    std::string atrValues = "0.8, 1.0, 1.2";
    std::string target1RR = "1.0, 1.5";
    std::string target2RR = "2.0, 2.5, 3.0";
};

// The numbers of one comma-separated list in input order: pieces are trimmed
// of blanks and tabs and must parse whole as C-locale reals; others are
// dropped silently.
std::vector<double> parseValueList(std::string_view text);

// The custom lists over the standard grid's base values; a list of which
// nothing parses keeps its single default (risk 0.5%, targets 1 and 2,
// extension 1).
LiveSimKit::ParameterGrid customGrid(const CustomGridTexts& texts);
LiveSimKit::ParameterGrid gridOf(OptimizationGridType type, const CustomGridTexts& texts);

// The fourteen parameters of a grid, in the generator's order.
enum class GridParameter {
    riskPerTrade,
    target1RR,
    target2RR,
    extensionATRMultiplier,
    microStructureLookback,
    rejectionWickToBodyRatio,
    mrTimeStopCandles,
    holdCandlesRequired,
    volumeAccelMultiplier,
    boTimeStopCandles,
    deltaMin,
    deltaMax,
    dteMin,
    dteMax,
};
// "riskPerTrade", ... as the grid's fields are named.
std::string_view gridParameterName(GridParameter parameter);
// The parameters whose lists hold more than one value.
std::vector<GridParameter> sweptParameters(const LiveSimKit::ParameterGrid& grid);
// What a run does with the setting the parameter is written into: the risk
// sizes orders, the targets are the breakout signal's exits, the extension,
// micro-structure look-back and wick ratio are mean-reversion entry rules,
// the hold and volume acceleration breakout entry rules, and the DTE range
// dates the contract. The time stops and the delta range are written into
// the configuration but read by nothing a run does.
enum class GridParameterUse { sizing, exit, breakoutEntry, meanReversionEntry, contract, unread };
GridParameterUse gridParameterUse(GridParameter parameter);
bool simulationReads(GridParameter parameter);

// A combination as the sheet names it: the risk, targets and extension every
// run reads, then every swept setting, so two rows that came out differently
// never read alike: "Risk: 0.5% | RR: 1.0/2.0 | ATR: 0.8x | Hold: 3". A
// setting neither swept nor read by a run (the delta range, the time stops)
// is left out.
std::string combinationText(const LiveSimKit::ParameterCombination& combination,
                            const std::vector<GridParameter>& swept);

// The combinations a search of the grid runs.
std::int64_t runCount(const LiveSimKit::ParameterGrid& grid);
// The picker row's detail, with the count its search runs:
// "Fast test with 36 combinations", "Balanced test with 108 combinations".
std::string gridTypeDetail(OptimizationGridType type);
// "Estimated 54 parameter combinations to test."
std::string combinationEstimateText(const LiveSimKit::ParameterGrid& grid);
// "Find the parameters that maximize profit factor."
std::string goalFooterText(LiveSimKit::ExperimentScoringRule rule);
// "Best Profit Factor"
std::string bestScoreLabel(LiveSimKit::ExperimentScoringRule rule);

// No decimals above 100, one above 10, else two (every negative score too).
std::string formatScore(double score);
// The progress bar's value text: "25% · 3 of 12".
std::string progressValueText(const LiveSimKit::OptimizationProgress& progress);
// The bar's fill from 0 to 1; 0 while the total is below 1.
double progressFraction(const LiveSimKit::OptimizationProgress& progress);
// "12 combinations tested."
std::string testedFooterText(std::size_t resultCount);

// Two runs that came out alike: the same trades, wins, losses, P&L, profit
// factor, drawdown, Sharpe ratio and return. Combinations whose differences
// no trade of the run reads (a first target when every trade was a
// mean-reversion one, a risk above the contract cap) come out alike.
bool sameOutcome(const LiveSimKit::OptimizationResult& a, const LiveSimKit::OptimizationResult& b);

// One row of the top list: the earliest result of an outcome and how many
// combinations came out alike with it (itself included).
struct RankedOutcome {
    LiveSimKit::OptimizationResult result;
    std::size_t combinations = 1;
};

// The distinct outcomes ranked under the rule, highest first, equal scores in
// arrival order, at most the first five: a row stands for every combination
// that came out alike, so the list never shows one outcome twice.
std::vector<RankedOutcome> topOptimizationResults(const std::vector<LiveSimKit::OptimizationResult>& results,
                                                  LiveSimKit::ExperimentScoringRule rule);
// "" for an outcome of one combination, else "Same result for 12 combinations".
std::string sameOutcomeText(std::size_t combinations);
// Two or more results and all of them alike: no swept setting moved a trade
// on the range searched, so there is nothing to rank.
bool noSettingChangedATrade(const std::vector<LiveSimKit::OptimizationResult>& results);
inline constexpr const char* noSettingChangedText = "No setting in this grid changed a trade on this range";

// The best block's and the top rows' figures, alike in both. The win rate
// has one decimal ("62.5%"). The profit factor has two; a run that won
// without a loss reads "∞" (and ranks above every finite factor), a run
// without trades has none and reads "—".
std::string winRateText(double fraction);
// A result's win rate: "—" for a run without a closed trade (a position
// still open at the end is none), else winRateText.
std::string resultWinRateText(const LiveSimKit::OptimizationResult& result);
// What the P&L after costs stands on: "Gross +$202.69 · Costs −$123.50".
std::string grossAndCostsText(const LiveSimKit::OptimizationResult& result, const CardGridKit::NumberLocale& locale);
std::string resultProfitFactorText(const LiveSimKit::OptimizationResult& result);
// The running section's best score: formatScore, but the profit factor as
// the result rows write it.
std::string bestScoreText(const LiveSimKit::OptimizationResult& result, LiveSimKit::ExperimentScoringRule rule);

} // namespace LiveSimStudioKit
