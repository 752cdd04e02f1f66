// The per-preset results as the metrics strip and the metrics panel show
// them: which presets have results (in the order of the presets, ignoring
// results of presets not offered), their figures and the copied report.
#pragma once

#include "CardGridKit/NumberLocale.h"
#include "LiveSimKit/engine/SimMetrics.h"
#include "LiveSimKit/engine/StrategyPreset.h"
#include "LiveSimStudioKit/MarketTone.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

struct PresetMetricsRow {
    LiveSimKit::StrategyPreset preset;
    LiveSimKit::SimMetrics metrics;
};

std::vector<PresetMetricsRow> presetMetricsRows(const std::map<SignalKit::Uuid, LiveSimKit::SimMetrics>& metricsByPreset,
                                                const std::vector<LiveSimKit::StrategyPreset>& presets);

// (equity − capital) / capital; exactly 0 on a zero capital.
double returnOnCapital(double equity, double startingCapital);

// The win rate over the closed trades; absent before the first one closes,
// so that no trades never read as "0%".
std::optional<std::string> winRateFigure(const LiveSimKit::SimMetrics& metrics, const CardGridKit::NumberLocale& locale);

// One labelled figure of the strip; an absent value is the "—" placeholder.
struct MetricsFigure {
    std::string label;
    std::optional<std::string> value;
    std::optional<MarketTone> tone;

    bool operator==(const MetricsFigure&) const = default;
};

// The strip's cells of one preset: Equity, Realized (closed trades, before
// costs), Unrealized (only while positions are open), Costs (the commissions
// paid, as a negative amount), Return, Win Rate, W/L. Equity is the starting
// capital plus Realized and Unrealized less the costs, and Return follows it.
std::vector<MetricsFigure> metricsStripFigures(const LiveSimKit::SimMetrics& metrics, double startingCapital,
                                               const CardGridKit::NumberLocale& locale);
// Before any results: Capital, then four placeholders (P&L, Return, Win Rate, Trades).
std::vector<MetricsFigure> emptyMetricsStripFigures(double startingCapital, const CardGridKit::NumberLocale& locale);

// The panel widget's stats: Equity (compact), Realized P&L, Costs, Win rate, Trades.
std::vector<MetricsFigure> presetWidgetStats(const LiveSimKit::SimMetrics& metrics,
                                             const CardGridKit::NumberLocale& locale);

// The widget's one-line detail; the trade count is left out of wide widgets.
std::string presetSummaryLine(const PresetMetricsRow& row, double startingCapital, bool wide,
                              const CardGridKit::NumberLocale& locale);

// The sixteen-line plain-text report; its percentages use the C conventions.
std::string portfolioMetricsText(const PresetMetricsRow& row, double startingCapital,
                                 const CardGridKit::NumberLocale& locale);

} // namespace LiveSimStudioKit
