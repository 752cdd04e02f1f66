// What the Account section's benchmark files share: synthetic option orders as
// the trader API returns them (decoded by the client's own rules) and a cached
// transactions blob, all stamped relative to one fixed instant so every run
// measures the same rows, and the size of the search benchmark's word. The
// rows are built here, once, so that neither benchmark file compiles the
// JSON building and decoding of an order itself.
#pragma once

#include "platform/Clock/Instant.h"
#include "trader-api/Components/Schemas/Order.h"

#include <cstdint>
#include <string>
#include <vector>

namespace AccountHistoryBench {

// 2025-06-13 16:00 UTC: the rows' "now".
inline constexpr Clock::Instant now = Clock::fromEpochMilliseconds(1'749'830'400'000);

// The order of that id: a LIMIT option order of one leg on SPY, filled or
// cancelled, entered up to 100,000 minutes before `now`.
SchwabTraderAPI::Components::Schemas::Order makeOrder(std::int64_t id);
// The orders of ids first, first + 1, … (`count` of them).
std::vector<SchwabTraderAPI::Components::Schemas::Order> makeOrders(std::int64_t first, int count);

// The search word "spy 25061" typed into a fresh orders workspace is one
// iteration of nine keystrokes; the printed figure is per keystroke.
inline constexpr int firstWordKeystrokes = 9;

// `count` option trades with their fee, as the JSON array the transactions
// cache keeps, each seven minutes before the one before it.
std::string transactionsBlob(int count);

} // namespace AccountHistoryBench
