#include "LiveSimStudioKit/TradesSheetSummary.h"

#include "LiveSimStudioKit/StudioFormatters.h"

namespace LiveSimStudioKit {

TradesSheetSummary TradesSheetSummary::of(const std::vector<LiveSimKit::VirtualPosition>& closedPositions) {
    TradesSheetSummary summary;
    summary.trades = closedPositions.size();
    for (const auto& position : closedPositions) {
        summary.totalPnL += position.realizedPnL;
        if (position.realizedPnL > 0) {
            ++summary.wins;
        } else if (position.realizedPnL < 0) {
            ++summary.losses;
        }
    }
    return summary;
}

double TradesSheetSummary::winRate() const {
    return trades == 0 ? 0.0 : static_cast<double>(wins) / static_cast<double>(trades);
}

std::vector<std::pair<std::string, std::string>> TradesSheetSummary::stats(
    const CardGridKit::NumberLocale& locale) const {
    return {{"Total P&L", formatSignedCurrency(totalPnL, locale)},
            // Without a closed trade there is no rate to show, not a rate of 0.
            {"Win rate", trades > 0 ? formatWholePercent(winRate(), locale) : std::string("\u2014")},
            {"Trades", std::to_string(trades)}};
}

std::string TradesSheetSummary::hint() const {
    return std::to_string(wins) + " wins \u00b7 " + std::to_string(losses) + " losses";
}

} // namespace LiveSimStudioKit
