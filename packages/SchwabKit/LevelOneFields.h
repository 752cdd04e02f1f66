// The level-one field numbers the streaming client asks for and how each
// arriving item becomes a tick.
//
// Equity ("LEVELONE_EQUITIES", requested "0,1,2,3,8,10,34,35"): 1 bid, 2 ask,
// 3 last (doubles), 8 total volume, 34 quote time, 35 trade time (64-bit
// integers, epoch milliseconds); 0 and 10 are requested but not read.
// Option ("LEVELONE_OPTIONS", requested "0,2,3,4,8,9,10,20,27,28,29,30,31,35,37"):
// 2 bid, 3 ask, 4 last, 8 volume, 9 open interest, 10 implied volatility,
// 20 strike, 27 days to expiry, 28 delta, 29 gamma, 30 theta, 31 vega,
// 35 underlying price, 37 mark.
//
// The broker's streamer sends only the fields a SUBS asked for, so every
// field a tick holds is in its service's list: a field read but never asked
// for would stay absent (the capture's vega column, once).
//
// The item's "delayed" member (the broker holding the quote back) is carried
// as the tick's `delayed`, absent when the item leaves it out.
//
// Values are stored as received: an integer member converts to a double where
// a double is wanted, a double is truncated toward zero where an integer is
// wanted, and text, booleans and null leave the field absent. An item without
// a text "key" gives no tick.
#pragma once

#include "SchwabKit/StreamerMessages.h"
#include "options-expression/StreamerSnapshot.h"

#include <optional>
#include <string>

namespace SchwabKit::LevelOne {

inline constexpr const char* equityService = "LEVELONE_EQUITIES";
inline constexpr const char* optionService = "LEVELONE_OPTIONS";
inline constexpr const char* equityFields = "0,1,2,3,8,10,34,35";
inline constexpr const char* optionFields = "0,2,3,4,8,9,10,20,27,28,29,30,31,35,37";

std::optional<OptionsExpressionKit::LevelOneEquityTick> equityTick(const StreamerContentItem& item);
std::optional<OptionsExpressionKit::LevelOneOptionTick> optionTick(const StreamerContentItem& item);

// Folds one streamed item into the tick held for its key. After a key's first
// item the streamer sends only the fields that changed, so a field the update
// carries replaces the held value and a field it lacks keeps the last one.
// The held symbol stays.
void merge(OptionsExpressionKit::LevelOneEquityTick& held, const OptionsExpressionKit::LevelOneEquityTick& update);
void merge(OptionsExpressionKit::LevelOneOptionTick& held, const OptionsExpressionKit::LevelOneOptionTick& update);

// A number of the decoded log lines: the shortest text that reads back the
// same double, with at least one digit after the point ("412.5", "-1.0");
// absent prints as `absent`.
std::string logNumber(std::optional<double> value, double absent = -1.0);

// "  EQUITY <key>: bid=<b> ask=<a> last=<l>"
std::string equityLine(const OptionsExpressionKit::LevelOneEquityTick& tick);
// "  OPTION <key>: bid=<b> ask=<a> last=<l> mark=<m> strike=<s> delta=<d>",
// an absent delta printing -999.0.
std::string optionLine(const OptionsExpressionKit::LevelOneOptionTick& tick);

} // namespace SchwabKit::LevelOne
