// What a Price Action back-test's exits say: how many trades left by each
// reason, which are still open at the data's end, and, when one exit took
// every trade, which of the stop, the first target, the time stop and the
// risk budget never acted and why, from the run's own trades. Also the same
// counts in the plain, locale-free form a saved run keeps.
//
// Numbers follow the user's current locale (QLocale's default), except the
// stored form.
#pragma once

#include "backtest/BacktestRun.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Corvak {

using ExitCounts = std::map<BacktestKit::BacktestTrade::ExitReason, std::int64_t>;

// "Target", "Stop", "Time stop", "Session close", "Open at the data's end".
QString exitReasonName(BacktestKit::BacktestTrade::ExitReason reason);

// "Exits by reason: Target 0 · Stop 1 · Time stop 3 · Session close 1", every
// closing reason with its count (zeros too, so an exit that never acted shows
// as 0), then "· Open at the data's end 1" when a trade is still open. Empty
// without trades.
QString exitsByReasonText(const ExitCounts& counts);

// The win-rate ring's caption: "5 trades", "1 trade", or "4 closed trades · 1
// open" when some trade is still open at the data's end.
QString closedTradesText(std::int64_t closed, std::int64_t open);

// When every closed trade left by one reason, a sentence for each exit
// setting that never acted, and why, measured on the run's trades: "Target 1
// at 0.8 R was 1.9 points away on average; the 7 bars before the time stop
// reached it in none of 5 trades." Also, whatever the exits, when the cash
// capped every trade's size, that the risk budget never set one: "Risk 5.0% per
// trade never set a size: the cash capped all 5 trades, which risked 0.3% to
// 0.6% of equity." Empty when nothing applies.
QStringList idleSettingsTexts(const BacktestKit::BacktestRun& run);

// The counts as a saved run keeps them: "stopHit=1;timeStop=3", raw reason
// names in the reasons' order, only those that occur.
std::string exitCountsRaw(const ExitCounts& counts);
// The counts read back; nothing for a text that is not of that form (a run
// saved before exits were counted keeps an empty text).
std::optional<ExitCounts> exitCountsFromRaw(const std::string& raw);

} // namespace Corvak
