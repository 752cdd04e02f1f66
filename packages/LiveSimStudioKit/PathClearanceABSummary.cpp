#include "LiveSimStudioKit/PathClearanceABSummary.h"

#include "LiveSimStudioKit/PathClearanceFunnel.h"
#include "platform/Coding/Enumeration.h"
#include "signals/metrics/ProfitFactor.h"
#include "signals/text/FixedText.h"

#include <cmath>

namespace LiveSimStudioKit {

namespace {

const char* const noImpactWarning =
    "No measurable treatment impact: Mean Reversion placed 0 orders in both baseline and treatment.";

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += lines[i];
    }
    return text;
}

} // namespace

std::string formatWinRateDelta(double points) {
    return std::string(points >= 0 ? "+" : "") + SignalKit::fixedText(points, 1) + "%";
}

std::string roundedWinRateText(double winRate) {
    return std::to_string(static_cast<std::int64_t>(std::round(winRate * 100))) + "%";
}

std::string profitFactorText(double profitFactor) {
    return SignalKit::profitFactorText(profitFactor);
}

std::string tradesDeltaText(std::int64_t delta) {
    return (delta >= 1 ? "+" : "") + std::to_string(delta);
}

bool hasNoMeasurableImpact(const PathClearanceABResult& result) {
    return result.baseline.meanReversionOrdersPlaced == 0 && result.treatment.meanReversionOrdersPlaced == 0;
}

std::vector<std::string> variantSummaryLines(const PathClearanceABVariantResult& v) {
    const auto n = [](std::int64_t value) { return std::to_string(value); };
    return {v.label,
            "PnL: " + formatSignedDollarDelta(v.totalPnL),
            "WinRate: " + roundedWinRateText(v.winRate),
            "Trades: " + n(v.totalTrades),
            "PF: " + profitFactorText(v.profitFactor),
            std::string("PathClearance: ") + (v.pathClearanceEnabled ? "ON" : "OFF"),
            "Signals: total=" + n(v.totalSignals) + ", MR=" + n(v.meanReversionSignals) +
                ", PC-adjusted=" + n(v.pathClearanceAdjustedSignals),
            "MR Funnel: blocked(regime=" + n(v.meanReversionRegimeBlockedSignals) +
                ", open=" + n(v.meanReversionOpenPositionBlockedSignals) + "), orders=" +
                n(v.meanReversionOrdersPlaced) + ", fills=" + n(v.meanReversionFills) +
                ", closes=" + n(v.meanReversionClosedTrades),
            "PC-Adjusted Funnel: orders=" + n(v.pathClearanceAdjustedOrdersPlaced) +
                ", fills=" + n(v.pathClearanceAdjustedFills) + ", closes=" + n(v.pathClearanceAdjustedClosedTrades),
            "Cfg: " + v.configHash};
}

std::string abSummaryText(const PathClearanceABResult& result, const std::string& executedText,
                          const std::string& rangeText) {
    std::vector<std::string> lines = {"A/B Summary",
                                      "Symbol: " + result.symbol,
                                      "Timeframe: " + std::string(Coding::toString(result.timeframe)),
                                      "Executed: " + executedText,
                                      "EffectiveRange: " + rangeText,
                                      ""};
    for (const auto& line : variantSummaryLines(result.baseline)) {
        lines.push_back(line);
    }
    lines.push_back("");
    for (const auto& line : variantSummaryLines(result.treatment)) {
        lines.push_back(line);
    }
    lines.push_back("");
    lines.push_back("Deltas");
    lines.push_back("ΔPnL: " + formatSignedDollarDelta(result.treatment.totalPnL - result.baseline.totalPnL));
    lines.push_back("ΔWinRate: " + formatWinRateDelta((result.treatment.winRate - result.baseline.winRate) * 100));
    lines.push_back("ΔTrades: " + tradesDeltaText(result.treatment.totalTrades - result.baseline.totalTrades));
    if (hasNoMeasurableImpact(result)) {
        lines.push_back("");
        lines.push_back("Warning");
        lines.push_back(noImpactWarning);
    }
    return joinedLines(lines);
}

} // namespace LiveSimStudioKit
