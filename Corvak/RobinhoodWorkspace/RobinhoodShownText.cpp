/*
 * Turns tool names, result values and call arguments into the text a reader sees. A value's key
 * decides its treatment: small predicates recognise account numbers, times and money by name, and
 * the value formatter tries them in that order before falling back to the plain text. The argument
 * summary reuses the same formatter, so arguments and results read alike.
 */
#include "Corvak/RobinhoodWorkspace/RobinhoodShownText.h"

#include "Corvak/AccountHistory/AccountNumberMask.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "platform/Coding/Iso8601.h"
#include "RobinhoodKit/RobinhoodReadFill.h"
#include "RobinhoodKit/RobinhoodRecordList.h"
#include "RobinhoodKit/RobinhoodToolCardRules.h"

#include <QStringList>

#include <map>
#include <string>

namespace Corvak {

namespace {

// Plain substring search, case included; callers lowercase the key first.
bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

} // namespace

// Known tools have fixed titles; any other name is turned into words, so a new tool still gets a
// heading. The table is built on the first call, and its transparent comparison lets a string_view
// be looked up without a copy.
QString robinhoodToolTitle(std::string_view toolName) {
    // The names a trader gives what these tools read.
    static const std::map<std::string, QString, std::less<>> titles{
        {"get_accounts", QStringLiteral("Accounts")},
        {"get_portfolio", QStringLiteral("Portfolio")},
        {"get_equity_positions", QStringLiteral("Positions")},
        {"get_option_positions", QStringLiteral("Option positions")},
        {"get_crypto_positions", QStringLiteral("Crypto positions")},
        {"get_equity_orders", QStringLiteral("Orders")},
        {"get_option_orders", QStringLiteral("Option orders")},
        {"get_crypto_orders", QStringLiteral("Crypto orders")},
        {"get_advanced_orders", QStringLiteral("Advanced orders")},
        {"get_realized_pnl", QStringLiteral("Realized P&L")},
        {"get_pnl_trade_history", QStringLiteral("P&L by trade")},
        {"get_equity_tax_lots", QStringLiteral("Tax lots")},
        {"get_crypto_tax_lots", QStringLiteral("Crypto tax lots")},
        {"get_equity_historicals", QStringLiteral("Price history")},
        {"get_option_historicals", QStringLiteral("Option price history")},
        {"get_index_historicals", QStringLiteral("Index price history")},
        {"search", QStringLiteral("Symbol search")},
        {"get_equity_quotes", QStringLiteral("Quotes")},
        {"get_option_quotes", QStringLiteral("Option quotes")},
        {"get_crypto_quotes", QStringLiteral("Crypto quotes")},
        {"get_index_quotes", QStringLiteral("Index quotes")},
        {"get_indexes", QStringLiteral("Indexes")},
        {"get_equity_price_book", QStringLiteral("Order book")},
        {"get_option_chains", QStringLiteral("Option chains")},
        {"get_equity_fundamentals", QStringLiteral("Fundamentals")},
        {"get_earnings_results", QStringLiteral("Earnings")},
        {"get_earnings_calendar", QStringLiteral("Earnings calendar")},
        {"get_equity_news", QStringLiteral("News")},
        {"get_equity_analyst_ratings", QStringLiteral("Analyst ratings")},
        {"get_watchlists", QStringLiteral("Watchlists")},
        {"get_watchlist_items", QStringLiteral("Watchlist items")},
        {"get_alerts", QStringLiteral("Alerts")},
        {"get_alert_log", QStringLiteral("Alert history")},
    };
    if (const auto found = titles.find(toolName); found != titles.end()) {
        return found->second;
    }
    auto words = std::string(toolName);
    // rfind with position 0 tests the prefix alone, so a "get_" later in the name is kept. For
    // example "get_margin_calls" becomes "margin_calls" and then "Margin calls".
    if (words.rfind("get_", 0) == 0) {
        words.erase(0, 4);
    }
    auto title = QString::fromStdString(words).replace(u'_', u' ').trimmed();
    // A name such as "get_" leaves nothing, and there would be no first letter to raise.
    if (!title.isEmpty()) {
        title[0] = title[0].toUpper();
    }
    return title;
}

// Accepts the known argument names as a whole, and "account_number" anywhere in the key, so
// "source_account_number" counts too.
bool isAccountNumberKey(std::string_view key) {
    const auto lower = RobinhoodKit::lowercased(key);
    return RobinhoodKit::RobinhoodReadFill::accountArgumentNames().count(lower) > 0 || contains(lower, "account_number");
}

// Judges by parts of the name, matched anywhere in the key. A short entry added to either list
// affects all keys that happen to contain it.
bool isMoneyKey(std::string_view key) {
    const auto lower = RobinhoodKit::lowercased(key);
    // The exclusions come first because many keys match both lists: "equity_percent" contains
    // "equity" but is no amount, and "percent" rules it out.
    for (const auto* notMoney : {"percent", "pct", "ratio", "quantity", "shares", "count", "rate", "multiplier", "size",
                                 "volume", "interest"}) {
        if (contains(lower, notMoney)) {
            return false;
        }
    }
    for (const auto* money : {"price", "value", "cost", "cash", "equity", "buying_power", "amount", "pnl", "premium",
                              "fee", "balance", "proceeds", "profit", "gain", "notional", "close", "bid", "ask", "strike",
                              "mark"}) {
        if (contains(lower, money)) {
            return true;
        }
    }
    return false;
}

bool isTimeKey(std::string_view key) {
    const auto lower = RobinhoodKit::lowercased(key);
    const auto endsWith = [&lower](std::string_view end) {
        // The length check guards the subtraction, which would wrap around for a key shorter than
        // the ending.
        return lower.size() >= end.size() && lower.compare(lower.size() - end.size(), end.size(), end) == 0;
    };
    return endsWith("_at") || endsWith("_time") || lower == "timestamp" || lower == "time";
}

// Returns nothing when the value has no display text, leaving the placeholder to the caller.
std::optional<QString> robinhoodShownText(std::string_view key, const RobinhoodKit::RobinhoodValue& value) {
    const auto text = value.displayText();
    if (!text) {
        return std::nullopt;
    }
    // Comes before the other rules so that an account number is masked whatever else its key might
    // match.
    if (isAccountNumberKey(key) && value.isString()) {
        return displayMaskedAccountNumber(QString::fromStdString(*text));
    }
    // Must precede the money rule: "closed_at" contains "close" and would count as a money key.
    // Text that doesn't parse as ISO 8601 falls through to the rules below.
    if (value.isString() && isTimeKey(key)) {
        // A time as the market's clock reads ("Jun 13, 2025, 12:00 PM ET"), not as the wire writes it.
        if (const auto at = Coding::parseIso8601(*text, Coding::FractionalSeconds::allowed)) {
            return PeloxDesignSystem::DisplayFormat::marketDateTime(*at);
        }
    }
    // Booleans are kept out because a key like "is_closed" also contains "close". A value that
    // isn't numeric, such as "N/A" under "price", stays as text.
    if (isMoneyKey(key) && !value.isBool()) {
        if (const auto amount = RobinhoodKit::RobinhoodRecordList::cellNumber(value)) {
            return PeloxDesignSystem::DisplayFormat::money(*amount);
        }
    }
    return QString::fromStdString(*text);
}

// Joins the arguments in the order they are stored, for example "AAPL, MSFT · day" for a list of
// symbols followed by an interval.
std::optional<QString> robinhoodShownArgumentSummary(const RobinhoodKit::RobinhoodArguments& arguments) {
    QStringList texts;
    for (const auto& [name, value] : arguments) {
        // Paging cursors are left out in any letter case, as they tell the reader nothing about
        // what was asked.
        if (RobinhoodKit::lowercased(name).find("cursor") != std::string::npos) {
            continue;
        }
        if (value.isArray()) {
            QStringList items;
            for (const auto& item : value.scalarTexts()) {
                // Items of a list have no key of their own, so the argument's name decides whether
                // each is masked.
                items << (isAccountNumberKey(name) ? displayMaskedAccountNumber(QString::fromStdString(item))
                                                   : QString::fromStdString(item));
            }
            texts << items.join(QStringLiteral(", "));
        } else if (auto shown = robinhoodShownText(name, value)) {
            texts << *shown;
        }
    }
    // A call without arguments, or with nothing but a cursor, gives no summary instead of an empty
    // string.
    if (texts.isEmpty()) {
        return std::nullopt;
    }
    return texts.join(QStringLiteral(" \u00B7 "));
}

} // namespace Corvak
