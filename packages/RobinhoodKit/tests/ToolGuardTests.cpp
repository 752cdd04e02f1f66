/*
 * Tests the rules that decide which broker tools may be called, and two helpers around them. The
 * guards work in layers: a list of readable tools, a list of denied names with denied prefixes,
 * and a call check on top. The deny check and the call check are tested apart, because a name that
 * is not denied can still be refused. The remaining tests cover the history-to-positions mapping
 * and the clean-up of symbol search rows.
 */
#include "RobinhoodKit/RobinhoodToolGuards.h"
#include "TestValues.h"

#include <gtest/gtest.h>

namespace RobinhoodKit {
namespace {

using TestSupport::json;

TEST(RobinhoodToolGuards, ReadableAndDeniedNeverOverlap) {
    EXPECT_EQ(readableTools().size(), 55u);
    EXPECT_EQ(robinhoodDeniedToolNames().size(), 34u);
    for (const auto& tool : readableTools()) {
        EXPECT_FALSE(isDeniedRobinhoodTool(tool)) << tool;
    }
    // Calling rfind with start 0 can match only at the front, so a result of 0 means that the name
    // begins with the prefix.
    for (const auto& name : robinhoodDeniedToolNames()) {
        const bool hasPrefix = std::any_of(robinhoodDeniedToolPrefixes().begin(), robinhoodDeniedToolPrefixes().end(),
                                           [&](const auto& prefix) { return name.rfind(prefix, 0) == 0; });
        EXPECT_TRUE(hasPrefix) << name;
    }
}

TEST(RobinhoodToolGuards, DeniesWriteToolsByNameAndPrefix) {
    // Matching is case sensitive: "Place_equity_order" does not count as denied.
    const std::vector<std::pair<std::string, bool>> denied{
        {"place_equity_order", true}, {"place_anything", true}, {"add_x", true}, {"preview_crypto_anything", true},
        {"preview_scan", false},      {"run_scan", false},      {"get_watchlists", false}, {"create_watchlist", true},
        {"Place_equity_order", false}, {"", false}};
    for (const auto& [name, expected] : denied) {
        EXPECT_EQ(isDeniedRobinhoodTool(name), expected) << name;
    }
    // Not being denied is not enough: "Place_equity_order" and the empty name pass the deny check
    // above, yet are refused here.
    EXPECT_TRUE(mayCallRobinhoodTool("preview_scan"));
    EXPECT_FALSE(mayCallRobinhoodTool("create_watchlist"));
    EXPECT_FALSE(mayCallRobinhoodTool("Place_equity_order"));
    EXPECT_FALSE(mayCallRobinhoodTool("get_unlisted_read"));
    EXPECT_FALSE(mayCallRobinhoodTool(""));
}

TEST(RobinhoodToolGuards, MapsHistoryToolsToTheirPositions) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"get_option_orders", "get_option_positions"}, {"get_crypto_tax_lots", "get_crypto_positions"},
        {"get_index_historicals", std::nullopt},       {"get_advanced_orders", std::nullopt},
        {"get_equity_tax_lots", "get_equity_positions"}, {"get_pnl_trade_history", "get_equity_positions"},
        {"get_realized_pnl", "get_equity_positions"}};
    for (const auto& [tool, positions] : cases) {
        EXPECT_EQ(positionsToolFor(tool), positions) << tool;
    }
}

TEST(RobinhoodToolGuards, ParsesSymbolSearchResults) {
    // Five rows give three matches: "aapl" is upper-cased, the second AAPL is dropped, an empty
    // symbol falls back to its ticker, the number 42 becomes text, and the row with neither key is
    // skipped.
    const auto matches = RobinhoodSymbolMatch::matches(json(R"({"guide":"g","data":{"results":[
        {"ticker":"aapl","simple_name":"Apple","type":"stock"},
        {"symbol":"AAPL","name":"Duplicate"},
        {"symbol":"","ticker":"msft"},
        {"symbol":42},
        {"name":"no symbol"}]}})"));
    EXPECT_EQ(matches, (std::vector<RobinhoodSymbolMatch>{
                           {"AAPL", "Apple", "stock"}, {"MSFT", "", ""}, {"42", "", ""}}));
}

} // namespace
} // namespace RobinhoodKit
