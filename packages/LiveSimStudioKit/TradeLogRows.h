// The trade log's order and header: closed positions newest first (equal
// close times keep their order, a position without a close time goes last)
// and "1 trade" / "3 trades".
#pragma once

#include "LiveSimKit/engine/VirtualPosition.h"

#include <string>
#include <vector>

namespace LiveSimStudioKit {

std::vector<LiveSimKit::VirtualPosition> tradeLogOrder(const std::vector<LiveSimKit::VirtualPosition>& closedPositions);

std::string tradeCountText(std::size_t count);

} // namespace LiveSimStudioKit
