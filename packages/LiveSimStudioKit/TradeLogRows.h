// The trade log's order and header: closed positions newest first (equal
// close times keep their order, a position without a close time goes last)
// and "1 trade" / "3 trades".
//
// The log keeps the trades of earlier historical runs beside this run's, so
// each row says which run it belongs to: runs are told apart by session and
// numbered in the order their first trade came ("Run 1", "Run 2"), this
// run's rows read "This run", and a log without earlier runs labels none.
#pragma once

#include "LiveSimKit/engine/VirtualPosition.h"

#include <cstddef>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

std::vector<LiveSimKit::VirtualPosition> tradeLogOrder(const std::vector<LiveSimKit::VirtualPosition>& closedPositions);

std::string tradeCountText(std::size_t count);

struct TradeLogEntry {
    LiveSimKit::VirtualPosition position;
    // "This run", "Run 2"; empty when the log holds no earlier run's trades.
    std::string runLabel;
    bool isThisRun = true;
};

// The log's rows, this run's first and then the earlier runs', each newest
// first and with its run; the positions from `thisRunStart` on are this run's.
std::vector<TradeLogEntry> tradeLogEntries(const std::vector<LiveSimKit::VirtualPosition>& closedPositions,
                                           std::size_t thisRunStart);
// This run's positions: those from `thisRunStart` on.
std::vector<LiveSimKit::VirtualPosition> thisRunPositions(const std::vector<LiveSimKit::VirtualPosition>& closedPositions,
                                                          std::size_t thisRunStart);
// The log's header: "4 trades", or with earlier runs kept beside this one
// "4 trades this run · 13 in 3 runs".
std::string tradeLogCountText(const std::vector<LiveSimKit::VirtualPosition>& closedPositions,
                              std::size_t thisRunStart);

} // namespace LiveSimStudioKit
