// How the Robinhood pages show what the agent's tools answer, the way a
// trader reads it: a tool by what it reads ("Positions", "Orders"), never by
// its tool name; money in US dollars with "$"; an account number masked as the
// rest of the app masks it ("•••6789"), since the screens never show one whole
// (the export, which must name the account, keeps its own rules). Pure
// functions; texts follow the user's locale.
#pragma once

#include "RobinhoodKit/RobinhoodRecords.h"
#include "RobinhoodKit/RobinhoodValue.h"

#include <QString>

#include <optional>
#include <string_view>

namespace Corvak {

// "Positions", "Orders", "Portfolio", … for the tools a read area shows; any
// other tool in words, without its "get_" ("get_equity_fundamentals" →
// "Equity fundamentals").
QString robinhoodToolTitle(std::string_view toolName);

// A member that names an account: "account_number", "rhs_account_number",
// "account", "account_id" or any key holding "account_number" (any case).
bool isAccountNumberKey(std::string_view key);
// A member that holds an amount of money: a price, a value, a cost, cash,
// equity, buying power, an amount, a P&L, a premium, a fee, a balance, a
// close, a bid or ask, a strike or a mark; never a percentage, a ratio, a
// quantity, a size, a volume or an open interest.
bool isMoneyKey(std::string_view key);

// A member that holds a moment: a key ending in "_at" or "_time", or "time"
// or "timestamp" (any case).
bool isTimeKey(std::string_view key);

// The text of a member's value as the pages show it, or none when it has no
// display text: an account masked, a moment written in ISO 8601 as a market
// date and time ("Jun 13, 2025, 12:00 PM ET"), money as US dollars (a text
// that reads as a number included), anything else as its display text.
std::optional<QString> robinhoodShownText(std::string_view key, const RobinhoodKit::RobinhoodValue& value);

// The line under a tool's name that names a read's arguments, with every
// account masked ("•••6789 · AAPL"); none when nothing is shown.
std::optional<QString> robinhoodShownArgumentSummary(const RobinhoodKit::RobinhoodArguments& arguments);

} // namespace Corvak
