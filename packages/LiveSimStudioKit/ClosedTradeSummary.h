// One closed virtual trade as the trade log shows and copies it. The figures
// follow the position's own multiplier (100 with an option type, else 1):
//
//   costBasis = multiplier × entryPrice × contracts
//   exitValue = multiplier × lastPrice × contracts
//   returnFraction = realizedPnL / |costBasis|, 0 when costBasis is 0 (then
//   the tone is neutral, otherwise the tone of realizedPnL)
//
// A long trade's cost is "Trade Cost" and its exit "Exit Value"; a short
// one's are "Entry Credit" and "Exit Cost". The symbol shown is the
// underlying's when the position names one.
//
// The copied text is a fixed plain-text layout that other tools read, so its
// numbers ignore the locale: a point, no grouping, signs always printed. The
// twelve common lines end with "Closed: " and the close time or "Open"; with
// an option type two more lines give the cost and exit amounts. Dates come
// through the caller's formatter (abbreviated date and short time).
#pragma once

#include "CardGridKit/NumberLocale.h"
#include "LiveSimKit/engine/VirtualPosition.h"
#include "LiveSimStudioKit/EventTapeRows.h"
#include "LiveSimStudioKit/MarketTone.h"

#include <functional>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

struct ClosedTradeSummary {
    double contractMultiplier = 1;
    double costBasis = 0;
    double exitValue = 0;
    double returnFraction = 0;
    MarketTone returnTone = MarketTone::neutral;
    std::string rowSymbol;
    std::string costLabel;
    std::string exitLabel;

    static ClosedTradeSummary of(const LiveSimKit::VirtualPosition& position);
};

struct TradeTextContext {
    CardGridKit::NumberLocale locale = CardGridKit::NumberLocale::english();
    // "Jan 17, 2025, 2:05 PM ET": the studio's one date-time form, on the market's clock.
    std::function<std::string(Clock::Instant)> dateTimeText;
    // "Jan 17": abbreviated month and the day.
    std::function<std::string(Clock::Instant)> expirationText;
};

// The plain text put on the clipboard, lines joined by a line feed.
std::string tradeDetailsText(const LiveSimKit::VirtualPosition& position, const TradeTextContext& context);

// The rows of the open trade: prices, size, side, cost, return and times.
std::vector<DetailRow> closedTradeDetailRows(const LiveSimKit::VirtualPosition& position,
                                             const TradeTextContext& context);

// The summary line's contract kind: "CALL" or "PUT", else "LONG" or "SHORT".
std::string contractKindText(const LiveSimKit::VirtualPosition& position);

} // namespace LiveSimStudioKit
