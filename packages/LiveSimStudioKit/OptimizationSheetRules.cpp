#include "LiveSimStudioKit/OptimizationSheetRules.h"

#include "LiveSimStudioKit/StudioFormatters.h"
#include "signals/text/FixedText.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace LiveSimStudioKit {

using LiveSimKit::ExperimentScoringRule;
using LiveSimKit::ParameterGrid;

std::string_view gridTypeTitle(OptimizationGridType type) {
    switch (type) {
    case OptimizationGridType::quick:
        return "Quick";
    case OptimizationGridType::standard:
        return "Standard";
    case OptimizationGridType::comprehensive:
        return "Comprehensive";
    case OptimizationGridType::custom:
        return "Custom";
    }
    return "Quick";
}

std::optional<OptimizationGridType> gridTypeFromTitle(std::string_view title) {
    for (const auto type : allOptimizationGridTypes) {
        if (gridTypeTitle(type) == title) {
            return type;
        }
    }
    return std::nullopt;
}

namespace {

std::string_view trimmedBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// strtod in the C locale, whatever the process locale: the decimal point is
// always ".".
std::optional<double> parseWhole(std::string_view piece) {
    if (piece.empty()) {
        return std::nullopt;
    }
    const std::string text(piece);
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, cLocale);
    if (end != text.c_str() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::vector<double> orDefault(std::vector<double> values, double fallback) {
    if (values.empty()) {
        values.push_back(fallback);
    }
    return values;
}

std::string countText(std::int64_t count) {
    // Grouped with commas, as the picker rows read "8,503,056".
    std::string digits = std::to_string(count < 0 ? 0 : count);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return digits;
}

std::string combinationsPhrase(std::int64_t count) {
    return countText(count) + (count == 1 ? " combination" : " combinations");
}

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

} // namespace

std::vector<double> parseValueList(std::string_view text) {
    std::vector<double> values;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto piece = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (const auto value = parseWhole(trimmedBlanks(piece))) {
            values.push_back(*value);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return values;
}

ParameterGrid customGrid(const CustomGridTexts& texts) {
    ParameterGrid grid = ParameterGrid::standard();
    auto risk = parseValueList(texts.riskValues);
    for (auto& value : risk) {
        value /= 100.0;
    }
    grid.riskPerTrade = orDefault(std::move(risk), 0.005);
    grid.target1RR = orDefault(parseValueList(texts.target1RR), 1.0);
    grid.target2RR = orDefault(parseValueList(texts.target2RR), 2.0);
    grid.extensionATRMultiplier = orDefault(parseValueList(texts.atrValues), 1.0);
    return grid;
}

namespace {

// The quick grid with the breakout hold swept too: 36 points.
ParameterGrid quickWithAnEntryOfEachEngine() {
    ParameterGrid grid = ParameterGrid::quick();
    grid.holdCandlesRequired = {1, 2, 3};
    return grid;
}

// The comprehensive grid without the sweeps of settings no run reads: each
// of those lists keeps the standard grid's single value.
ParameterGrid comprehensiveOverReadSettings() {
    ParameterGrid grid = ParameterGrid::comprehensive();
    const auto& base = ParameterGrid::standard();
    grid.mrTimeStopCandles = base.mrTimeStopCandles;
    grid.boTimeStopCandles = base.boTimeStopCandles;
    grid.deltaMin = base.deltaMin;
    grid.deltaMax = base.deltaMax;
    return grid;
}

} // namespace

ParameterGrid gridOf(OptimizationGridType type, const CustomGridTexts& texts) {
    switch (type) {
    case OptimizationGridType::quick:
        return quickWithAnEntryOfEachEngine();
    case OptimizationGridType::standard:
        return ParameterGrid::balanced();
    case OptimizationGridType::comprehensive:
        return comprehensiveOverReadSettings();
    case OptimizationGridType::custom:
        return customGrid(texts);
    }
    return ParameterGrid::quick();
}

std::string_view gridParameterName(GridParameter parameter) {
    switch (parameter) {
    case GridParameter::riskPerTrade:
        return "riskPerTrade";
    case GridParameter::target1RR:
        return "target1RR";
    case GridParameter::target2RR:
        return "target2RR";
    case GridParameter::extensionATRMultiplier:
        return "extensionATRMultiplier";
    case GridParameter::microStructureLookback:
        return "microStructureLookback";
    case GridParameter::rejectionWickToBodyRatio:
        return "rejectionWickToBodyRatio";
    case GridParameter::mrTimeStopCandles:
        return "mrTimeStopCandles";
    case GridParameter::holdCandlesRequired:
        return "holdCandlesRequired";
    case GridParameter::volumeAccelMultiplier:
        return "volumeAccelMultiplier";
    case GridParameter::boTimeStopCandles:
        return "boTimeStopCandles";
    case GridParameter::deltaMin:
        return "deltaMin";
    case GridParameter::deltaMax:
        return "deltaMax";
    case GridParameter::dteMin:
        return "dteMin";
    case GridParameter::dteMax:
        return "dteMax";
    }
    return {};
}

std::vector<GridParameter> sweptParameters(const ParameterGrid& grid) {
    const std::size_t sizes[] = {grid.riskPerTrade.size(),
                                 grid.target1RR.size(),
                                 grid.target2RR.size(),
                                 grid.extensionATRMultiplier.size(),
                                 grid.microStructureLookback.size(),
                                 grid.rejectionWickToBodyRatio.size(),
                                 grid.mrTimeStopCandles.size(),
                                 grid.holdCandlesRequired.size(),
                                 grid.volumeAccelMultiplier.size(),
                                 grid.boTimeStopCandles.size(),
                                 grid.deltaMin.size(),
                                 grid.deltaMax.size(),
                                 grid.dteMin.size(),
                                 grid.dteMax.size()};
    std::vector<GridParameter> swept;
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        if (sizes[i] > 1) {
            swept.push_back(static_cast<GridParameter>(i));
        }
    }
    return swept;
}

GridParameterUse gridParameterUse(GridParameter parameter) {
    switch (parameter) {
    case GridParameter::riskPerTrade:
        return GridParameterUse::sizing;
    case GridParameter::target1RR:
    case GridParameter::target2RR:
        return GridParameterUse::exit;
    case GridParameter::extensionATRMultiplier:
    case GridParameter::microStructureLookback:
    case GridParameter::rejectionWickToBodyRatio:
        return GridParameterUse::meanReversionEntry;
    case GridParameter::holdCandlesRequired:
    case GridParameter::volumeAccelMultiplier:
        return GridParameterUse::breakoutEntry;
    case GridParameter::dteMin:
    case GridParameter::dteMax:
        return GridParameterUse::contract;
    case GridParameter::mrTimeStopCandles:
    case GridParameter::boTimeStopCandles:
    case GridParameter::deltaMin:
    case GridParameter::deltaMax:
        return GridParameterUse::unread;
    }
    return GridParameterUse::unread;
}

bool simulationReads(GridParameter parameter) {
    return gridParameterUse(parameter) != GridParameterUse::unread;
}

std::string combinationText(const LiveSimKit::ParameterCombination& combination,
                            const std::vector<GridParameter>& swept) {
    using SignalKit::fixedText;
    const auto sweeps = [&](GridParameter parameter) {
        return std::find(swept.begin(), swept.end(), parameter) != swept.end();
    };
    std::string text = "Risk: " + fixedText(combination.riskPerTrade * 100, 1) + "% | RR: " +
                       fixedText(combination.target1RR, 1) + "/" + fixedText(combination.target2RR, 1) +
                       " | ATR: " + fixedText(combination.extensionATRMultiplier, 1) + "x";
    if (sweeps(GridParameter::deltaMin) || sweeps(GridParameter::deltaMax)) {
        text += " | Delta: " + fixedText(combination.deltaMin * 100, 0) + "-" + fixedText(combination.deltaMax * 100, 0);
    }
    if (sweeps(GridParameter::holdCandlesRequired)) {
        text += " | Hold: " + std::to_string(combination.holdCandlesRequired);
    }
    if (sweeps(GridParameter::volumeAccelMultiplier)) {
        text += " | Volume: " + fixedText(combination.volumeAccelMultiplier, 1) + "x";
    }
    if (sweeps(GridParameter::microStructureLookback)) {
        text += " | Look-back: " + std::to_string(combination.microStructureLookback);
    }
    if (sweeps(GridParameter::rejectionWickToBodyRatio)) {
        text += " | Wick: " + fixedText(combination.rejectionWickToBodyRatio, 1);
    }
    if (sweeps(GridParameter::mrTimeStopCandles)) {
        text += " | MR time stop: " + std::to_string(combination.mrTimeStopCandles);
    }
    if (sweeps(GridParameter::boTimeStopCandles)) {
        text += " | Breakout time stop: " + std::to_string(combination.boTimeStopCandles);
    }
    if (sweeps(GridParameter::dteMin) || sweeps(GridParameter::dteMax)) {
        text += " | DTE: " + std::to_string(combination.dteMin) + "-" + std::to_string(combination.dteMax);
    }
    return text;
}

std::int64_t runCount(const ParameterGrid& grid) {
    return LiveSimKit::ParameterGridGenerator(grid).filteredCount();
}

std::string gridTypeDetail(OptimizationGridType type) {
    const CustomGridTexts unused;
    switch (type) {
    case OptimizationGridType::quick:
        return "Fast test with " + combinationsPhrase(runCount(gridOf(type, unused)));
    case OptimizationGridType::standard:
        return "Balanced test with " + combinationsPhrase(runCount(gridOf(type, unused)));
    case OptimizationGridType::comprehensive:
        return "Thorough test with " + combinationsPhrase(runCount(gridOf(type, unused)));
    case OptimizationGridType::custom:
        return "Define your own parameter ranges";
    }
    return {};
}

std::string combinationEstimateText(const ParameterGrid& grid) {
    return "Estimated " + std::to_string(runCount(grid)) + " parameter combinations to test.";
}

std::string goalFooterText(ExperimentScoringRule rule) {
    return "Find the parameters that maximize " + lowered(LiveSimKit::displayName(rule)) + ".";
}

std::string bestScoreLabel(ExperimentScoringRule rule) {
    return "Best " + std::string(LiveSimKit::displayName(rule));
}

std::string formatScore(double score) {
    if (score > 100) {
        return SignalKit::fixedText(score, 0);
    }
    if (score > 10) {
        return SignalKit::fixedText(score, 1);
    }
    return SignalKit::fixedText(score, 2);
}

std::string progressValueText(const LiveSimKit::OptimizationProgress& progress) {
    return std::to_string(progress.percentComplete()) + "% · " + std::to_string(progress.currentCombination) +
           " of " + std::to_string(progress.totalCombinations);
}

double progressFraction(const LiveSimKit::OptimizationProgress& progress) {
    if (progress.totalCombinations < 1) {
        return 0;
    }
    return std::clamp(static_cast<double>(progress.currentCombination) /
                          static_cast<double>(progress.totalCombinations),
                      0.0, 1.0);
}

std::string testedFooterText(std::size_t resultCount) {
    return std::to_string(resultCount) + (resultCount == 1 ? " combination" : " combinations") + " tested.";
}

bool sameOutcome(const LiveSimKit::OptimizationResult& a, const LiveSimKit::OptimizationResult& b) {
    return a.totalTrades == b.totalTrades && a.wins == b.wins && a.losses == b.losses && a.winRate == b.winRate &&
           a.totalPnL == b.totalPnL && a.profitFactor == b.profitFactor && a.maxDrawdown == b.maxDrawdown &&
           a.sharpeRatio == b.sharpeRatio && a.returnPercent == b.returnPercent && a.grossPnL == b.grossPnL &&
           a.costs == b.costs;
}

std::vector<RankedOutcome> topOptimizationResults(const std::vector<LiveSimKit::OptimizationResult>& results,
                                                  ExperimentScoringRule rule) {
    // Alike outcomes have the same score, so after the stable sort each one's
    // combinations follow its earliest one, with at most other outcomes of
    // the same score between them.
    auto ranked = results;
    std::stable_sort(ranked.begin(), ranked.end(),
                     [rule](const auto& a, const auto& b) { return a.score(rule) > b.score(rule); });
    std::vector<RankedOutcome> outcomes;
    for (auto& result : ranked) {
        const auto alike = std::find_if(outcomes.begin(), outcomes.end(),
                                        [&](const RankedOutcome& row) { return sameOutcome(row.result, result); });
        if (alike != outcomes.end()) {
            ++alike->combinations;
        } else if (outcomes.size() < 5) {
            // Past the fifth outcome every other one ranks lower still.
            outcomes.push_back(RankedOutcome{std::move(result), 1});
        }
    }
    return outcomes;
}

std::string sameOutcomeText(std::size_t combinations) {
    if (combinations < 2) {
        return {};
    }
    return "Same result for " + combinationsPhrase(static_cast<std::int64_t>(combinations));
}

bool noSettingChangedATrade(const std::vector<LiveSimKit::OptimizationResult>& results) {
    if (results.size() < 2) {
        return false;
    }
    return std::all_of(results.begin() + 1, results.end(),
                       [&](const auto& result) { return sameOutcome(results.front(), result); });
}

std::string winRateText(double fraction) {
    return SignalKit::fixedText(fraction * 100.0, 1) + "%";
}

std::string resultWinRateText(const LiveSimKit::OptimizationResult& result) {
    return result.totalTrades == 0 ? std::string("—") : winRateText(result.winRate);
}

std::string grossAndCostsText(const LiveSimKit::OptimizationResult& result, const CardGridKit::NumberLocale& locale) {
    return "Gross " + formatSignedCurrency(result.grossPnL, locale) + " · Costs " +
           formatSignedCurrency(-result.costs, locale);
}

std::string resultProfitFactorText(const LiveSimKit::OptimizationResult& result) {
    if (result.totalTrades == 0) {
        return "—";
    }
    if (std::isinf(result.profitFactor) && result.profitFactor > 0) {
        return "∞";
    }
    return SignalKit::fixedText(result.profitFactor, 2);
}

std::string bestScoreText(const LiveSimKit::OptimizationResult& result, ExperimentScoringRule rule) {
    if (rule == ExperimentScoringRule::profitFactor) {
        return resultProfitFactorText(result);
    }
    return formatScore(result.score(rule));
}

} // namespace LiveSimStudioKit
