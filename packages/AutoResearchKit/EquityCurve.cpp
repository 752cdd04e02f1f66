/*
 * Turns trades into a running total, one point per trade. Both public functions only supply a
 * per-trade scale; the shared template sorts first and sums afterwards, so each total depends on
 * that order.
 */
#include "AutoResearchKit/EquityCurve.h"

#include <algorithm>

namespace AutoResearchKit {

namespace {

template <typename Scale>
std::vector<EquityPoint> curve(std::span<const AutoResearchTrade> trades, Scale scale) {
    // Sorting pointers copies no trade and leaves the caller's span in its order.
    std::vector<const AutoResearchTrade*> sorted;
    sorted.reserve(trades.size());
    for (const auto& trade : trades) {
        sorted.push_back(&trade);
    }
    // Trades equal in session and seq keep their input order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const AutoResearchTrade* a, const AutoResearchTrade* b) {
        return a->session != b->session ? a->session < b->session : a->seq < b->seq;
    });
    std::vector<EquityPoint> points;
    points.reserve(sorted.size());
    double total = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        total += scale(*sorted[i]);
        points.push_back({static_cast<std::int64_t>(i + 1), sorted[i]->session, total});
    }
    return points;
}

} // namespace

std::vector<EquityPoint> equityCurve(std::span<const AutoResearchTrade> trades, std::int64_t multiplier) {
    const double factor = static_cast<double>(multiplier);
    return curve(trades, [factor](const AutoResearchTrade& trade) { return trade.pnl * factor; });
}

std::vector<EquityPoint> tenContractEquityCurve(std::span<const AutoResearchTrade> trades) {
    return curve(trades, [](const AutoResearchTrade& trade) {
        // A pnl of 300 on 3 contracts counts as 1000; the test also prevents a division by zero.
        return trade.contracts > 0 ? trade.pnl / static_cast<double>(trade.contracts) * 10.0 : trade.pnl;
    });
}

} // namespace AutoResearchKit
