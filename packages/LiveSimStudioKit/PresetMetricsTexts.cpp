/*
 * Turns simulation results into labelled texts for the strip, the widget and the copied report.
 * presetMetricsRows pairs presets with their results; the summary line and the report take one
 * such row, while the strip and the widget's stats take the bare metrics. returnOnCapital is the
 * one source of the return, so strip, summary and report start from the same number. Money goes
 * through the given locale; counts are plain digits, and the report's percentages are made without
 * the locale.
 */
#include "LiveSimStudioKit/PresetMetricsTexts.h"

#include "LiveSimStudioKit/CandlestickChartModel.h"
#include "LiveSimStudioKit/StudioFormatters.h"
#include "signals/text/FixedText.h"

#include <cmath>

namespace LiveSimStudioKit {

// The lookup is by id, so the map must be keyed with the ids of this very list; a list rebuilt
// with new ids would match nothing. Each row holds copies of the preset and its metrics.
std::vector<PresetMetricsRow> presetMetricsRows(const std::map<SignalKit::Uuid, LiveSimKit::SimMetrics>& metricsByPreset,
                                                const std::vector<LiveSimKit::StrategyPreset>& presets) {
    std::vector<PresetMetricsRow> rows;
    for (const auto& preset : presets) {
        if (const auto found = metricsByPreset.find(preset.id); found != metricsByPreset.end()) {
            rows.push_back({preset, found->second});
        }
    }
    return rows;
}

// The result is a fraction, not a percentage: 10,250 on a capital of 10,000 gives 0.025.
// portfolioMetricsText therefore multiplies it by 100 before printing.
double returnOnCapital(double equity, double startingCapital) {
    if (startingCapital == 0) {
        return 0;
    }
    return (equity - startingCapital) / startingCapital;
}

std::optional<std::string> winRateFigure(const LiveSimKit::SimMetrics& metrics, const CardGridKit::NumberLocale& locale) {
    if (metrics.closedPositions <= 0) {
        return std::nullopt;
    }
    return formatWholePercent(metrics.winRate, locale);
}

namespace {

// NaN is caught first because every ordered comparison with it is false, so a sign test cannot
// place it.
MarketTone toneOf(double value) {
    if (std::isnan(value)) {
        return MarketTone::neutral;
    }
    return toneOfAmount(value);
}

std::string signedPercentC(double percent, int decimals) {
    // The sign is taken from the printed digits, which carry their own minus: 2.5 at two decimals
    // becomes "+2.50%" and -1.25 becomes "-1.25%". Zero gets a plus.
    const std::string digits = SignalKit::fixedText(percent, decimals);
    return (digits.front() == '-' ? digits : "+" + digits) + "%";
}

} // namespace

std::vector<MetricsFigure> metricsStripFigures(const LiveSimKit::SimMetrics& metrics, double startingCapital,
                                               const CardGridKit::NumberLocale& locale) {
    const double ret = returnOnCapital(metrics.equity, startingCapital);
    std::vector<MetricsFigure> figures{
        {"Equity", formatCurrencyWhole(metrics.equity, locale), std::nullopt},
        {"Realized", formatSignedCurrency(metrics.realizedPnL, locale), toneOf(metrics.realizedPnL)},
    };
    // The cell comes and goes with the open positions, so the strip has six or seven cells and
    // those after it shift by one; find a cell by its label, not its index.
    if (metrics.openPositions > 0)
        figures.push_back({"Unrealized", formatSignedCurrency(metrics.unrealizedPnL, locale), toneOf(metrics.unrealizedPnL)});
    figures.push_back({"Costs", formatSignedCurrency(-metrics.totalCommissions, locale), std::nullopt});
    figures.push_back({"Return", formatSignedPercent(2, ret, locale), toneOf(ret)});
    figures.push_back({"Win Rate", winRateFigure(metrics, locale), std::nullopt});
    figures.push_back({"W/L", std::to_string(metrics.wins) + "/" + std::to_string(metrics.losses), std::nullopt});
    return figures;
}

std::vector<MetricsFigure> emptyMetricsStripFigures(double startingCapital, const CardGridKit::NumberLocale& locale) {
    return {
        {"Capital", formatCurrencyWhole(startingCapital, locale), std::nullopt},
        {"P&L", std::nullopt, std::nullopt},
        {"Return", std::nullopt, std::nullopt},
        {"Win Rate", std::nullopt, std::nullopt},
        {"Trades", std::nullopt, std::nullopt},
    };
}

std::vector<MetricsFigure> presetWidgetStats(const LiveSimKit::SimMetrics& metrics,
                                             const CardGridKit::NumberLocale& locale) {
    return {
        {"Equity", formatCompactCurrency(metrics.equity, locale), std::nullopt},
        {"Realized P&L", formatSignedCurrency(metrics.realizedPnL, locale), std::nullopt},
        {"Costs", formatSignedCurrency(-metrics.totalCommissions, locale), std::nullopt},
        {"Win rate", winRateFigure(metrics, locale), std::nullopt},
        {"Trades", std::to_string(metrics.totalTrades), std::nullopt},
    };
}

std::string presetSummaryLine(const PresetMetricsRow& row, double startingCapital, bool wide,
                              const CardGridKit::NumberLocale& locale) {
    const auto& m = row.metrics;
    std::string line = row.preset.name;
    line += " · Return " + formatSignedPercent(2, returnOnCapital(m.equity, startingCapital), locale);
    line += " · Unrealized " + formatSignedCurrency(m.unrealizedPnL, locale);
    if (!wide) {
        line += " · " + std::to_string(m.totalTrades) + " trades";
    }
    line += " · " + std::to_string(m.wins) + " wins / " + std::to_string(m.losses) + " losses";
    line += " · " + std::to_string(m.openPositions) + " open";
    return line;
}

std::string portfolioMetricsText(const PresetMetricsRow& row, double startingCapital,
                                 const CardGridKit::NumberLocale& locale) {
    const auto& m = row.metrics;
    // The return is signed with two decimals and the win rate unsigned with one: 0.625 reads
    // "62.5%". Before a position has closed the win rate is a dash, by the same test as in
    // winRateFigure.
    const std::vector<std::string> lines{
        "Portfolio Metrics",
        "Preset: " + row.preset.name,
        "Starting Capital: " + formatCurrency(startingCapital, locale),
        "Current Equity: " + formatCurrency(m.equity, locale),
        "Cash: " + formatCurrency(m.cash, locale),
        "Return: " + signedPercentC(returnOnCapital(m.equity, startingCapital) * 100.0, 2),
        "Realized PnL: " + formatCurrency(m.realizedPnL, locale),
        "Unrealized PnL: " + formatCurrency(m.unrealizedPnL, locale),
        "Open Positions: " + std::to_string(m.openPositions),
        "Closed Positions: " + std::to_string(m.closedPositions),
        "Trades: " + std::to_string(m.totalTrades),
        "Wins: " + std::to_string(m.wins),
        "Losses: " + std::to_string(m.losses),
        "Win Rate: " + (m.closedPositions > 0 ? SignalKit::fixedText(m.winRate * 100.0, 1) + "%" : std::string("\u2014")),
        "Commissions: " + formatCurrency(m.totalCommissions, locale),
        "Definitions: Realized = closed trades only; Unrealized = open positions marked to current premium/price.",
    };
    std::string text;
    for (const auto& line : lines) {
        // The first line is not empty, so an empty text marks the start alone; line breaks fall
        // between lines and none ends the report.
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    return text;
}

} // namespace LiveSimStudioKit
