/*
 * Values a portfolio, sums its figures into metrics and converts it to and from JSON. The metrics
 * copy equity as it stands and do not value the positions, so recomputeEquity() has to run after a
 * change to cash, marks or open positions and before SimMetrics::of. The JSON form goes through a
 * map keyed by text, because a JSON object's keys are strings while the portfolio keys its
 * positions by Uuid.
 */
#include "LiveSimKit/engine/SimPortfolio.h"

#include "LiveSimKit/engine/SimMetrics.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

namespace LiveSimKit {

void SimPortfolio::recomputeEquity() {
    double value = cash;
    for (const auto& [id, position] : openPositions) {
        // A short counts as a debt at its latest mark: cash of 10,000 plus 500 received for
        // shorting 5 shares at 100, now marked at 110, gives 10,500 − 550 = 9,950.
        value += position.side == PositionSide::long_ ? position.marketValue() : -position.marketValue();
    }
    equity = value;
}

SimMetrics SimMetrics::of(const SimPortfolio& portfolio) {
    return of(portfolio, portfolio.openPositions);
}

SimMetrics SimMetrics::of(const SimPortfolio& portfolio, const std::map<Uuid, VirtualPosition>& openPositions) {
    SimMetrics metrics;
    // With positions held apart, the caller must have brought equity up to date itself, since
    // recomputeEquity() sees only the portfolio's own.
    metrics.equity = portfolio.equity;
    metrics.cash = portfolio.cash;
    metrics.totalCommissions = portfolio.totalCommissions;
    for (const auto& position : portfolio.closedPositions) {
        metrics.realizedPnL += position.realizedPnL;
        if (position.realizedPnL > 0) {
            ++metrics.wins;
        } else {
            ++metrics.losses;
        }
    }
    for (const auto& [id, position] : openPositions) {
        metrics.unrealizedPnL += position.unrealizedPnL;
    }
    metrics.openPositions = static_cast<std::int64_t>(openPositions.size());
    metrics.closedPositions = static_cast<std::int64_t>(portfolio.closedPositions.size());
    metrics.totalTrades = metrics.closedPositions;
    // Both counts are cast because integer division would turn 3 wins of 4 into 0 instead of 0.75.
    metrics.winRate = metrics.closedPositions > 0
                          ? static_cast<double>(metrics.wins) / static_cast<double>(metrics.closedPositions)
                          : 0.0;
    return metrics;
}

// Members are written to out as they are read, so after a false return it may be partly
// overwritten.
bool codingDecode(const Coding::Decoder& decoder, SimPortfolio& out) {
    std::map<std::string, VirtualPosition> open;
    if (!decoder.decode("cash", out.cash) || !decoder.decode("equity", out.equity) ||
        !decoder.decode("openPositions", open) || !decoder.decode("closedPositions", out.closedPositions) ||
        !decoder.decode("totalCommissions", out.totalCommissions)) {
        return false;
    }
    out.openPositions.clear();
    for (auto& [key, position] : open) {
        const auto id = Uuid::parse(key);
        if (!id) {
            return decoder.failDataCorrupted("An open position is keyed by \"" + key + "\", which is not a UUID.");
        }
        out.openPositions.emplace(*id, std::move(position));
    }
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const SimPortfolio& value) {
    std::map<std::string, VirtualPosition> open;
    for (const auto& [id, position] : value.openPositions) {
        open.emplace(id.toString(), position);
    }
    return encoder.encode("cash", value.cash) && encoder.encode("equity", value.equity) &&
           encoder.encode("openPositions", open) && encoder.encode("closedPositions", value.closedPositions) &&
           encoder.encode("totalCommissions", value.totalCommissions);
}

} // namespace LiveSimKit
