// What a tool result shows: its headline facts, the rows, columns and tones of
// its record list, and the rules of the workspace's areas around it.
#include "RobinhoodKit/RobinhoodArea.h"
#include "RobinhoodKit/RobinhoodRecordList.h"
#include "RobinhoodKit/RobinhoodResultFacts.h"

#include "TestValues.h"

#include <set>
#include <string>
#include <vector>

namespace RobinhoodKit {
namespace {

using TestSupport::json;
using LiveSimStudioKit::MarketTone;

TEST(RobinhoodResultFacts, FindsTheSixFiguresAtTheTopAndOneLevelDown) {
    struct Case {
        const char* value;
        std::vector<RobinhoodResultFact> facts;
    };
    const std::vector<Case> cases{
        {R"({"cash":12.5,"EQUITY":" 1,234 ","buying_power":true})", {{"Buying power", "Yes"}, {"Cash", "12.5"}, {"Equity", "1,234"}}},
        {R"({"equity":{"x":1},"account":{"equity":7}})", {}},
        {R"({"account":{"cash":3},"portfolio":{"cash":4}})", {{"Cash", "3"}}},
        {R"({"cash":"   "})", {}},
        {R"({"Cash":1,"net_cash":2,"cash_balance":3})", {{"Cash", "1"}}},
        {R"({"portfolio_value":"9","a":{"b":{"cash":1}},"list":[{"cash":2}]})", {{"Portfolio value", "9"}}},
        {R"({"total_value":1,"market_value":2,"cash":3,"equity":4,"portfolio_value":5,"buying_power":6})",
         {{"Buying power", "6"}, {"Cash", "3"}, {"Equity", "4"}, {"Market value", "2"}, {"Portfolio value", "5"}, {"Total value", "1"}}},
        {R"([{"cash":1}])", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resultFacts(json(c.value)), c.facts) << c.value;
    }
    EXPECT_TRUE(resultFacts(RobinhoodValue(3.0)).empty());
    EXPECT_EQ(resultFacts(json(R"({"guide":"read me","data":{"cash":1}})").unwrapEnvelope()),
              (std::vector<RobinhoodResultFact>{{"Cash", "1"}}));
}

// The members the facts came from, which the result's tree then leaves out so
// that no figure shows twice.
TEST(RobinhoodResultFacts, NameTheMembersTheyCameFrom) {
    using Paths = std::set<std::vector<std::string>>;
    struct Case {
        const char* value;
        Paths paths;
    };
    const std::vector<Case> cases{
        {R"({"cash":12.5,"Buying_Power":10,"account_number":"5XY1"})", {{"cash"}, {"Buying_Power"}}},
        {R"({"account":{"cash":3},"portfolio":{"cash":4}})", {{"account", "cash"}}},
        {R"({"cash":1,"account":{"cash":3,"equity":2}})", {{"cash"}, {"account", "equity"}}},
        // A label used up by a member with nothing to show hides nothing.
        {R"({"equity":{"x":1},"account":{"equity":7}})", {}},
        {R"({"cash":"   "})", {}},
        {R"([{"cash":1}])", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(factSourcePaths(json(c.value)), c.paths) << c.value;
    }
}

std::vector<RobinhoodRecord> positions(const std::vector<const char*>& quantities) {
    std::vector<RobinhoodRecord> list;
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        list.push_back(*json(std::string("{\"symbol\":\"S") + std::to_string(i) + "\",\"quantity\":" + quantities[i] + "}").asObject());
    }
    return list;
}

TEST(RobinhoodRecordList, HidesClosedPositionsOnlyForPositionTools) {
    RobinhoodRecordList list("get_equity_positions", positions({"5", "0", "\"0.00\"", "\"1,000\"", "\"n/a\"", "true"}));
    EXPECT_EQ(list.closedCount(), 2);
    EXPECT_EQ(list.visibleRecords().size(), 4u);
    list.showsClosed = true;
    EXPECT_EQ(list.visibleRecords().size(), 6u);

    RobinhoodRecordList orders("get_equity_orders", positions({"0", "0"}));
    EXPECT_EQ(orders.closedCount(), 0);
    EXPECT_EQ(orders.visibleRecords().size(), 2u);

    RobinhoodRecordList closed("get_crypto_positions", positions({"0"}));
    EXPECT_TRUE(closed.visibleRecords().empty());
    EXPECT_EQ(closed.columns(), (std::vector<std::string>{"symbol", "quantity"}));
}

TEST(RobinhoodRecordList, ShowsFortyRowsUntilAskedForAll) {
    for (int count : {40, 57}) {
        RobinhoodRecordList list("get_equity_orders", positions(std::vector<const char*>(count, "1")));
        EXPECT_EQ(list.shownRecords().size(), std::min<std::size_t>(count, RobinhoodRecordList::rowLimit));
        list.showsAll = true;
        EXPECT_EQ(list.shownRecords().size(), static_cast<std::size_t>(count));
    }
}

TEST(RobinhoodRecordList, ChoosesColumnsPerTool) {
    struct Case {
        const char* tool;
        const char* record;
        std::vector<std::string> columns;
    };
    const std::vector<Case> cases{
        {"get_option_positions", R"({"quantity":1,"strike_price":"5","chain_symbol":"AAPL","id":"x"})",
         {"chain_symbol", "strike_price", "quantity"}},
        {"get_equity_orders", R"({"side":"buy","quantity":1,"name":"Apple","instrument_symbol":"AAPL","z_symbol":"  ","id":"1"})",
         {"instrument_symbol", "name", "side", "quantity"}},
        {"get_watchlists", R"({"h":1,"g":2,"f":3,"e":4,"d":5,"c":6,"b":7,"a":8,"obj":{"k":1},"arr":[1]})", {"a", "b", "c", "d", "e", "f"}},
        {"get_equity_positions", R"({"Symbol":"AAPL","QUANTITY":"2"})", {"Symbol", "QUANTITY"}},
        {"get_accounts", R"({"account_number":"5XY","buying_power":"10","nickname":"Main"})", {"nickname", "account_number", "buying_power"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RobinhoodRecordList::recordColumns(c.tool, *json(c.record).asObject()), c.columns) << c.record;
    }
}

TEST(RobinhoodRecordList, TonesAmountsAndSides) {
    EXPECT_TRUE(RobinhoodRecordList::isSignedAmountKey("realized_pnl"));
    EXPECT_TRUE(RobinhoodRecordList::isSignedAmountKey("Total_Return"));
    EXPECT_FALSE(RobinhoodRecordList::isSignedAmountKey("quantity"));
    EXPECT_EQ(RobinhoodRecordList::cellNumber(RobinhoodValue("-12.50")), -12.5);
    EXPECT_EQ(RobinhoodRecordList::cellNumber(RobinhoodValue("n/a")), std::nullopt);
    struct Case {
        const char* text;
        MarketTone tone;
    };
    for (const auto& c : std::vector<Case>{{"sell_short", MarketTone::bearish},
                                           {"LONG", MarketTone::bullish},
                                           {"hold", MarketTone::neutral},
                                           {"sell long", MarketTone::bullish},
                                           {"Buy", MarketTone::bullish}}) {
        EXPECT_EQ(RobinhoodRecordList::sideTone(c.text), c.tone) << c.text;
    }
    EXPECT_TRUE(RobinhoodRecordList::isSideKey("Direction"));
    EXPECT_FALSE(RobinhoodRecordList::isSideKey("side_effect"));
}

TEST(RobinhoodArea, RawValuesTitlesAndSections) {
    EXPECT_EQ(allRobinhoodAreas().size(), allReadSections().size() + 1);
    for (auto area : allRobinhoodAreas()) {
        EXPECT_EQ(robinhoodAreaFromRawValue(rawValue(area)), area);
        const auto section = readSection(area);
        EXPECT_EQ(section.has_value(), area != RobinhoodArea::tools);
        if (section) { EXPECT_EQ(toString(*section), rawValue(area)); }
    }
    EXPECT_EQ(robinhoodAreaFromRawValue("Quotes"), std::nullopt);
    EXPECT_EQ(title(RobinhoodArea::watchlists), "Watchlists");
}

RobinhoodTool tool(std::string name, const char* schema = R"({})") {
    return RobinhoodTool{std::move(name), "", json(schema)};
}

TEST(RobinhoodArea, LoadKeysAndOfferedToolsKeepCatalogueOrder) {
    EXPECT_EQ(areaLoadKey(3, "quotes", {tool("a"), tool("b")}), "3:quotes:a,b");
    EXPECT_EQ(areaLoadKey(0, "overview", {}), "0:overview:");
    const std::vector<RobinhoodTool> catalogue{tool("get_option_quotes"), tool("get_accounts"), tool("get_equity_quotes"), tool("place_equity_order")};
    std::vector<std::string> names;
    for (const auto& t : offeredTools(catalogue, RobinhoodReadSection::quotes)) names.push_back(t.name);
    EXPECT_EQ(names, (std::vector<std::string>{"get_option_quotes", "get_equity_quotes"}));
}

TEST(RobinhoodArea, CatalogArgumentSummary) {
    EXPECT_EQ(catalogArgumentSummary(json(R"({"properties":{"symbol":{"type":"string"},"interval":{"type":"string"},
        "extended_hours":{"type":"boolean"},"filters":{"type":"object"},"n":{"type":"number"},"s":{"type":"array"}},
        "required":["symbol","filters"]})")),
              "extended_hours (yes or no) · interval (text) · n (number) · s (list) · symbol (text, required) · filters (other, required)");
    EXPECT_EQ(catalogArgumentSummary(json(R"({"type":"object"})")), std::nullopt);
}

TEST(RobinhoodArea, SymbolGroupsOfTheMarketHeader) {
    RobinhoodReadFill::Facts facts;
    facts.equityHoldings = {"AAPL"};
    facts.optionHoldings = {"AAPL"};
    facts.watchlistSymbols = {"MSFT", "AAPL"};
    const auto groups = symbolGroups(facts, std::string("TSLA"));
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0], (RobinhoodSymbolGroup{"Searched", {"TSLA"}}));
    EXPECT_EQ(groups[1].header(), "Holdings (1)");
    EXPECT_EQ(groups[2].header(), "Watchlists (2)");
    EXPECT_EQ(groups[2].symbols, (std::vector<std::string>{"MSFT", "AAPL"}));
    EXPECT_EQ(symbolGroups(facts, std::string("MSFT")).front().title, "Holdings");
    EXPECT_TRUE(symbolGroups({}, std::nullopt).empty());
}

} // namespace
} // namespace RobinhoodKit
