/*
 * Holds fixed lists of tool names and answers from them whether a tool may be called, which
 * section shows it and which positions read goes with it. The section lists are the single source
 * of the readable set: readableTools gathers them once, and mayCallRobinhoodTool then demands
 * membership there plus a pass from the deny check. The tables are function-local statics, built
 * on first use and handed out by const reference, so callers can keep the references. Apart from
 * the tables, RobinhoodSymbolMatch::matches turns a search reply into a list of distinct symbols.
 */
#include "RobinhoodKit/RobinhoodToolGuards.h"

#include "RobinhoodKit/RobinhoodRecords.h"

#include <array>

namespace RobinhoodKit {

// A new enumerator must be added here as well: readableTools and readSectionFromString both walk
// this list, so a section left out would have its tools refused and its name not recognised.
const std::vector<RobinhoodReadSection>& allReadSections() {
    static const std::vector<RobinhoodReadSection> sections{
        RobinhoodReadSection::overview,   RobinhoodReadSection::activity, RobinhoodReadSection::history,
        RobinhoodReadSection::quotes,     RobinhoodReadSection::research, RobinhoodReadSection::watchlists,
        RobinhoodReadSection::scanner,    RobinhoodReadSection::alerts};
    return sections;
}

std::string_view toString(RobinhoodReadSection section) {
    switch (section) {
    case RobinhoodReadSection::overview: return "overview";
    case RobinhoodReadSection::activity: return "activity";
    case RobinhoodReadSection::history: return "history";
    case RobinhoodReadSection::quotes: return "quotes";
    case RobinhoodReadSection::research: return "research";
    case RobinhoodReadSection::watchlists: return "watchlists";
    case RobinhoodReadSection::scanner: return "scanner";
    case RobinhoodReadSection::alerts: return "alerts";
    }
    // Reached only by a value outside the enumerators, for instance from a cast. With no default
    // label in the switch, compilers can warn when a new enumerator has no case.
    return "overview";
}

// Searches through toString instead of a second table, so the two directions cannot drift apart.
// The match is exact and case-sensitive: "quotes" is found, "Quotes" gives nothing.
std::optional<RobinhoodReadSection> readSectionFromString(std::string_view text) {
    for (const auto section : allReadSections()) {
        if (toString(section) == text) {
            return section;
        }
    }
    return std::nullopt;
}

// Adding a name to one of these lists makes it readable, as readableTools is built from them; the
// deny check still applies on top.
const std::vector<std::string>& sectionTools(RobinhoodReadSection section) {
    static const std::vector<std::string> overview{"get_accounts", "get_portfolio", "get_equity_positions",
        "get_option_positions", "get_crypto_positions", "get_trade_approval_setting", "get_trade_approvals"};
    static const std::vector<std::string> activity{"get_equity_orders", "get_option_orders", "get_crypto_orders",
        "get_advanced_orders", "get_realized_pnl", "get_pnl_trade_history", "get_equity_tax_lots", "get_crypto_tax_lots"};
    static const std::vector<std::string> history{"get_equity_historicals", "get_option_historicals",
        "get_index_historicals"};
    static const std::vector<std::string> quotes{"search", "get_equity_quotes", "get_option_quotes",
        "get_crypto_quotes", "get_index_quotes", "get_indexes", "get_equity_price_book", "get_currency_pairs",
        "get_option_chains", "get_option_instruments", "get_equity_tradability"};
    static const std::vector<std::string> research{"get_equity_fundamentals", "get_financials",
        "get_equity_technical_indicators", "get_earnings_results", "get_earnings_calendar", "get_equity_news",
        "get_equity_analyst_ratings", "get_sec_filing_index", "get_sec_filing", "get_sec_filing_facts",
        "get_sec_filing_facts_catalog", "get_politician_trades", "get_option_level_upgrade_info",
        "get_limited_margin_upgrade_info", "get_crypto_account_onboarding_info"};
    static const std::vector<std::string> watchlists{"get_watchlists", "get_watchlist_items", "get_option_watchlist",
        "get_popular_watchlists"};
    static const std::vector<std::string> scanner{"get_scans", "get_scanner_filter_specs", "get_scanner_datapoints",
        "run_scan", "preview_scan"};
    static const std::vector<std::string> alerts{"get_alerts", "get_alert_log"};
    switch (section) {
    case RobinhoodReadSection::overview: return overview;
    case RobinhoodReadSection::activity: return activity;
    case RobinhoodReadSection::history: return history;
    case RobinhoodReadSection::quotes: return quotes;
    case RobinhoodReadSection::research: return research;
    case RobinhoodReadSection::watchlists: return watchlists;
    case RobinhoodReadSection::scanner: return scanner;
    case RobinhoodReadSection::alerts: return alerts;
    }
    return overview;
}

const std::set<std::string>& readableTools() {
    // The lambda runs once, on the first call, so the set does not follow later changes to
    // anything.
    static const std::set<std::string> tools = [] {
        std::set<std::string> all;
        for (const auto section : allReadSections()) {
            // The two iterators come from separate calls. They belong to the same range only
            // because sectionTools returns a reference to a static vector; returning by value
            // would break this insert.
            all.insert(sectionTools(section).begin(), sectionTools(section).end());
        }
        return all;
    }();
    return tools;
}

// Each name here also starts with one of the deny prefixes, so taking a name out of this set does
// not make the tool callable.
const std::set<std::string>& robinhoodDeniedToolNames() {
    static const std::set<std::string> names{
        "decline_trade_approval",
        "create_watchlist", "update_watchlist", "follow_watchlist", "unfollow_watchlist", "add_to_watchlist",
        "remove_from_watchlist", "add_option_to_watchlist", "remove_option_from_watchlist",
        "review_equity_order", "place_equity_order", "cancel_equity_order",
        "review_option_order", "cancel_option_order", "place_option_order", "exercise_option", "cancel_option_exercise",
        "preview_crypto_order", "place_crypto_order", "cancel_crypto_order",
        "create_scan", "update_scan_filters", "update_scan_config",
        "create_alert", "update_alert", "delete_alert", "mark_alerts_read",
        "place_advanced_order", "cancel_advanced_order", "review_advanced_order",
        "set_legend_chart_settings", "add_legend_indicator", "update_legend_indicator", "remove_legend_indicator"};
    return names;
}

// Prefixes also refuse write tools that the exact list does not name: a tool called
// "place_bond_order" would be denied by "place_". A prefix must not match the start of a readable
// name, or that read stops working.
const std::vector<std::string>& robinhoodDeniedToolPrefixes() {
    // "preview_crypto" has no trailing underscore; "preview_" alone is no
    // prefix, so the read "preview_scan" stays callable.
    static const std::vector<std::string> prefixes{"place_", "cancel_", "exercise_", "review_", "create_", "update_",
        "delete_", "decline_", "add_", "remove_", "follow_", "unfollow_", "mark_", "set_", "preview_crypto"};
    return prefixes;
}

bool isDeniedRobinhoodTool(std::string_view name) {
    if (robinhoodDeniedToolNames().count(std::string(name)) > 0) {
        return true;
    }
    for (const auto& prefix : robinhoodDeniedToolPrefixes()) {
        // substr cuts at the end of the name, so a name shorter than the prefix compares unequal:
        // "add" does not match "add_".
        if (name.substr(0, prefix.size()) == prefix) {
            return true;
        }
    }
    return false;
}

bool mayCallRobinhoodTool(std::string_view name) {
    // Unknown names are refused by the first test, since being absent from the deny list is not
    // enough. The second test matters when a write tool gets into a section list: it stays
    // refused.
    return readableTools().count(std::string(name)) > 0 && !isDeniedRobinhoodTool(name);
}

// Kept by hand and not derived from the sections, so a new account read must be added here too if
// it is to be archived. The names come from the overview, activity, watchlists and alerts
// sections, without "get_popular_watchlists".
const std::set<std::string>& archivedReadTools() {
    static const std::set<std::string> tools{
        "get_accounts",        "get_portfolio",        "get_equity_positions",       "get_option_positions",
        "get_crypto_positions", "get_equity_orders",   "get_option_orders",          "get_crypto_orders",
        "get_advanced_orders", "get_realized_pnl",     "get_pnl_trade_history",      "get_equity_tax_lots",
        "get_crypto_tax_lots", "get_watchlists",       "get_watchlist_items",        "get_option_watchlist",
        "get_alerts",          "get_alert_log",        "get_trade_approval_setting", "get_trade_approvals"};
    return tools;
}

// Works on parts of the name, and the first hit wins: "get_option_historicals" gives the option
// positions, "get_index_historicals" gives nothing.
std::optional<std::string> positionsToolFor(std::string_view tool) {
    const auto contains = [&](std::string_view part) { return tool.find(part) != std::string_view::npos; };
    if (contains("option")) {
        return "get_option_positions";
    }
    if (contains("crypto")) {
        return "get_crypto_positions";
    }
    if (contains("index")) {
        return std::nullopt;
    }
    // The two profit reads carry no asset word in their names, so they are matched in full and go
    // with the equity positions.
    if (contains("equity") || tool == "get_realized_pnl" || tool == "get_pnl_trade_history") {
        return "get_equity_positions";
    }
    return std::nullopt;
}

// Keeps the order of the records. Records without a symbol text are skipped, and a value without
// records gives an empty list.
std::vector<RobinhoodSymbolMatch> RobinhoodSymbolMatch::matches(const RobinhoodValue& value) {
    std::vector<RobinhoodSymbolMatch> result;
    const auto found = records(value.unwrapEnvelope());
    if (!found) {
        return result;
    }
    std::set<std::string> taken;
    for (const auto& record : *found) {
        const auto symbolText = firstScalarText({"symbol", "ticker", "currency_pair"}, record);
        if (!symbolText) {
            continue;
        }
        auto symbol = uppercased(*symbolText);
        // The symbol is compared after upper-casing, so "aapl" followed by "AAPL" yields one match
        // with the name and kind of the first. The set takes a copy, which leaves the string free
        // to be moved into the match below.
        if (!taken.insert(symbol).second) {
            continue;
        }
        RobinhoodSymbolMatch match;
        match.symbol = std::move(symbol);
        match.name = firstScalarText({"simple_name", "name", "display_name", "title"}, record).value_or("");
        match.kind = firstScalarText({"type", "asset_type", "instrument_type"}, record).value_or("");
        result.push_back(std::move(match));
    }
    return result;
}

} // namespace RobinhoodKit
