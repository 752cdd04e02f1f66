/*
 * Derives what a table of records displays from the tool name, the records and the two show flags.
 * Nothing is cached: visibleRecords filters on each call, and shownRecords and columns build on
 * it, so a changed flag takes effect at the next call. Column choice goes through recordColumns,
 * which matches keys without regard to case but returns them in the record's own spelling. The key
 * and text tests look only at the words they are given, not at the tool.
 */
#include "RobinhoodKit/RobinhoodRecordList.h"

#include <algorithm>
#include <map>

namespace RobinhoodKit {

namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Keys holding a display text, ascending.
std::vector<std::string> scalarKeys(const RobinhoodRecord& record) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : record) {
        if (value.isUsableScalar()) {
            keys.push_back(key);
        }
    }
    return keys;
}

} // namespace

// Entries must be lower case, since recordColumns looks them up among lowercased keys. The table
// points at static vectors, so the returned reference stays valid after the call, also for an
// unknown tool.
const std::vector<std::string>& RobinhoodRecordList::preferredColumns(std::string_view toolName) {
    static const std::vector<std::string> none;
    static const std::vector<std::string> accounts{"nickname", "name", "account_number", "type", "brokerage_account_type", "buying_power"};
    static const std::vector<std::string> portfolio{"equity", "market_value", "buying_power", "cash", "portfolio_value"};
    static const std::vector<std::string> positions{"symbol", "quantity", "average_buy_price", "average_price", "equity", "market_value"};
    static const std::vector<std::string> optionPositions{"chain_symbol", "symbol",          "underlying_symbol", "occ_symbol",
                                                          "option_type",  "type",            "strike_price",      "expiration_date",
                                                          "quantity",     "average_price",   "market_value"};
    static const std::vector<std::string> orders{"symbol", "side", "quantity", "price", "average_price", "state", "status", "created_at"};
    static const std::vector<std::string> taxLots{"symbol", "quantity", "cost_basis", "open_date", "term"};
    static const std::vector<std::string> pnl{"symbol", "realized_pnl", "pnl", "quantity", "side", "closed_at"};
    static const std::map<std::string, const std::vector<std::string>*, std::less<>> table{
        {"get_accounts", &accounts},
        {"get_portfolio", &portfolio},
        {"get_equity_positions", &positions},
        {"get_crypto_positions", &positions},
        {"get_option_positions", &optionPositions},
        {"get_equity_orders", &orders},
        {"get_option_orders", &orders},
        {"get_crypto_orders", &orders},
        {"get_advanced_orders", &orders},
        {"get_equity_tax_lots", &taxLots},
        {"get_crypto_tax_lots", &taxLots},
        {"get_realized_pnl", &pnl},
        {"get_pnl_trade_history", &pnl},
    };
    const auto found = table.find(toolName);
    return found == table.end() ? none : *found->second;
}

// Any key containing "symbol" counts, such as occ_symbol, but the other words must match whole, so
// "nickname" is no title key.
bool RobinhoodRecordList::isTitleKey(std::string_view key) {
    const auto lower = lowercased(key);
    return contains(lower, "symbol") || lower == "name" || lower == "description" || lower == "ticker";
}

// Works in three stages: preferred keys that the record has, else its first plain keys, and title
// keys in front when no preferred one is a title. Preferred keys are matched by presence alone,
// whatever their value holds.
std::vector<std::string> RobinhoodRecordList::recordColumns(std::string_view toolName, const RobinhoodRecord& record) {
    std::map<std::string, std::string> byLowerKey;
    for (const auto& [key, value] : record) {
        byLowerKey.emplace(lowercased(key), key); // the first in storage order counts
    }
    std::vector<std::string> found;
    for (const auto& preferred : preferredColumns(toolName)) {
        if (auto hit = byLowerKey.find(preferred); hit != byLowerKey.end()) {
            found.push_back(hit->second);
        }
    }
    if (found.empty()) {
        auto keys = scalarKeys(record);
        // The minimum keeps resize from growing the list with empty names: nine keys become six,
        // four stay four.
        keys.resize(std::min<std::size_t>(keys.size(), plainColumnLimit));
        return keys;
    }
    if (std::any_of(found.begin(), found.end(), [](const auto& key) { return isTitleKey(key); })) {
        return found;
    }
    std::vector<std::string> titles;
    // For get_portfolio, a record with cash, equity and symbol finds equity and cash, neither a
    // title, and ends as symbol, equity, cash. No key can appear twice, because this point is
    // reached only when the found keys include no title.
    for (const auto& key : scalarKeys(record)) {
        if (isTitleKey(key) && titles.size() < titleKeyLimit) {
            titles.push_back(key);
        }
    }
    titles.insert(titles.end(), found.begin(), found.end());
    return titles;
}

bool RobinhoodRecordList::isSignedAmountKey(std::string_view key) {
    const auto lower = lowercased(key);
    return contains(lower, "pnl") || contains(lower, "return") || contains(lower, "profit") || contains(lower, "gain");
}

bool RobinhoodRecordList::isSideKey(std::string_view key) {
    const auto lower = lowercased(key);
    return lower == "side" || lower == "action" || lower == "direction";
}

// Matches parts of words, so "buy_to_open" is bullish. The buy and long test runs first and
// therefore wins when a text holds words of both groups.
LiveSimStudioKit::MarketTone RobinhoodRecordList::sideTone(std::string_view text) {
    using LiveSimStudioKit::MarketTone;
    const auto lower = lowercased(text);
    if (contains(lower, "buy") || contains(lower, "long")) {
        return MarketTone::bullish;
    }
    if (contains(lower, "sell") || contains(lower, "short")) {
        return MarketTone::bearish;
    }
    return MarketTone::neutral;
}

// Values that are neither number nor string give no result, so callers must handle the empty case.
std::optional<double> RobinhoodRecordList::cellNumber(const RobinhoodValue& value) {
    if (const auto* number = value.asNumber()) {
        return *number;
    }
    if (const auto* text = value.asString()) {
        return parseDecimalWithoutCommas(*text);
    }
    return std::nullopt;
}

RobinhoodRecordList::RobinhoodRecordList(std::string toolName, std::vector<RobinhoodRecord> records)
    : toolName(std::move(toolName)), records(std::move(records)) {}

// Does not depend on showsClosed, so the count stays the same while closed positions are on
// display.
int RobinhoodRecordList::closedCount() const {
    if (!endsWith(toolName, "_positions")) {
        return 0;
    }
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const auto& r) { return isClosedPosition(r); }));
}

std::vector<RobinhoodRecord> RobinhoodRecordList::visibleRecords() const {
    if (showsClosed || !endsWith(toolName, "_positions")) {
        return records;
    }
    std::vector<RobinhoodRecord> open;
    std::copy_if(records.begin(), records.end(), std::back_inserter(open), [](const auto& r) { return !isClosedPosition(r); });
    return open;
}

// The limit applies after closed positions are filtered out: of 60 positions with 25 closed, all
// 35 open ones are shown, and with showsClosed set the first 40 of 60.
std::vector<RobinhoodRecord> RobinhoodRecordList::shownRecords() const {
    auto visible = visibleRecords();
    if (!showsAll && visible.size() > static_cast<std::size_t>(rowLimit)) {
        visible.resize(rowLimit);
    }
    return visible;
}

// The first visible record sets the columns for every row, so keys found only in later records get
// no column.
std::vector<std::string> RobinhoodRecordList::columns() const {
    const auto visible = visibleRecords();
    if (!visible.empty()) {
        return recordColumns(toolName, visible.front());
    }
    // When every position is closed and hidden, the first hidden record still supplies the
    // columns.
    if (!records.empty()) {
        return recordColumns(toolName, records.front());
    }
    return {};
}

} // namespace RobinhoodKit
