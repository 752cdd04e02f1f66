#include "RobinhoodKit/RobinhoodReadFill.h"
#include "TestValues.h"

#include <date/tz.h>
#include <sstream>
#include <gtest/gtest.h>

namespace RobinhoodKit {
namespace {

using namespace RobinhoodReadFill;
using TestSupport::json;

RobinhoodReadRecord read(std::string tool, std::string_view value) {
    RobinhoodReadRecord record;
    record.name = std::move(tool);
    record.key = record.name + "|{}";
    record.value = json(value);
    return record;
}


DateContext datesAt(std::string_view iso) {
    DateContext dates;
    std::istringstream in{std::string(iso)};
    date::sys_seconds seconds;
    in >> date::parse("%FT%TZ", seconds);
    dates.now = seconds;
    dates.zone = date::locate_zone("America/New_York");
    return dates;
}

TEST(RobinhoodReadFill, CollectsFactsFromFactBearingReads) {
    const auto facts = collectFacts({
        read("get_accounts", R"([{"account_number":"5XY1"},{"account_number":"5XY2"},{"account_number":"5XY1"}])"),
        read("get_option_positions", R"({"results":[{"chain_symbol":"spy","symbol":"x","quantity":"2"},{"chain_symbol":"QQQ","quantity":0}]})"),
        read("get_equity_positions", R"([{"symbol":"AAPL","quantity":"1,000"},{"symbol":"TSLA","quantity":"0.00"},{"symbol":"NVDA"}])"),
        read("get_equity_orders", R"([{"symbol":"A","created_at":"2024-01-02"},{"symbol":"B"},{"symbol":"C","created_at":"2024-03-05"},{"symbol":"D","created_at":"2024-03-05"}])"),
        read("get_watchlists", R"([{"id":"w1"},{"name":"no id"}])"),
        read("get_watchlist_items", R"([{"symbol":"amd"}])"),
        read("get_option_watchlist", R"([{"symbol":"IGNORED","account_number":"IGNORED"}])"),
    });
    EXPECT_EQ(facts.accountNumbers, (std::vector<std::string>{"5XY1", "5XY2"}));
    EXPECT_EQ(facts.optionHoldings, std::vector<std::string>{"SPY"});
    EXPECT_EQ(facts.equityHoldings, (std::vector<std::string>{"AAPL", "NVDA"}));
    EXPECT_EQ(facts.tradedSymbols, (std::vector<std::string>{"C", "D", "A", "B"}));
    EXPECT_EQ(facts.watchlistIDs, std::vector<std::string>{"w1"});
    EXPECT_EQ(facts.watchlistSymbols, std::vector<std::string>{"AMD"});
    EXPECT_EQ(facts.defaultSymbol(), "AAPL");
    EXPECT_FALSE(Facts{}.defaultSymbol());
}

TEST(RobinhoodReadFill, FindsAccountNumbersDownToDepthFive) {
    std::vector<std::string> found;
    // The outer object is at depth 0; the object holding the member sits at depth 5, then 6.
    collectAccountNumbers(json(R"({"a":{"b":{"c":{"d":{"e":{"Account_Number":"deep5"}}}}}})"), found, 0);
    collectAccountNumbers(json(R"({"a":{"b":{"c":{"d":{"e":{"f":{"account_number":"deep6"}}}}}}})"), found, 0);
    EXPECT_EQ(found, std::vector<std::string>{"deep5"});
}

TEST(RobinhoodReadFill, FillsArgumentSetsFromFacts) {
    Facts facts;
    facts.accountNumbers = {"A1", "A2"};
    facts.equityHoldings = {"AAPL", "MSFT", "NVDA"};
    const auto dates = datesAt("2024-06-15T12:00:00Z");
    const auto fill = [&](std::string_view tool, std::string_view schema, SymbolSource source = Holdings{}) {
        return fillArguments(tool, json(schema), facts, source, dates);
    };
    EXPECT_EQ(fill("get_x", R"({"properties":{"limit":{"type":"number"}}})"), std::vector<RobinhoodArguments>{{}});

    const auto perAccountAndSymbol = fill("get_equity_orders",
        R"({"properties":{"account_number":{"type":"string"},"symbol":{"type":"string"}},"required":["account_number","symbol"]})");
    ASSERT_EQ(perAccountAndSymbol.size(), 6u);
    EXPECT_EQ(RobinhoodValue(perAccountAndSymbol[2]), json(R"({"account_number":"A1","symbol":"NVDA"})"));
    EXPECT_EQ(RobinhoodValue(perAccountAndSymbol[3]), json(R"({"account_number":"A2","symbol":"AAPL"})"));

    const auto list = fill("get_equity_quotes", R"({"properties":{"symbols":{"type":"array","items":{"type":"string"}}},"required":["symbols"]})");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(RobinhoodValue(list[0]), json(R"({"symbols":["AAPL","MSFT","NVDA"]})"));

    EXPECT_TRUE(fill("get_equity_quotes", R"({"properties":{"symbol":{"type":"string"},"ticker":{"type":"string"}},"required":["symbol","ticker"]})").empty());
    EXPECT_TRUE(fill("get_x", R"({"properties":{"count":{"type":"number"}},"required":["count"]})").empty());
    EXPECT_TRUE(fill("get_x", R"({"properties":{"end_time":{"type":"string"}},"required":["end_time"]})").empty());
    EXPECT_TRUE(fill("get_x", R"({"properties":{"filter":{"type":"object"}},"required":["filter"]})").empty());
    EXPECT_TRUE(fill("get_x", R"({"properties":{"Account_Number":{"type":"string"}},"required":["Account_Number"]})").empty());

    const auto dated = fill("get_x", R"({"properties":{"start_date":{"type":"string"},"account":{"type":"string","default":"ignored"},
        "page_size":{"type":"number","default":50}},"required":["start_date","account","page_size"]})");
    ASSERT_EQ(dated.size(), 2u);
    EXPECT_EQ(RobinhoodValue(dated[0]), json(R"({"start_date":"2023-06-15","account":"A1","page_size":50})"));

    EXPECT_TRUE(fillArguments("get_x", json(R"({"properties":{"list_id":{"type":"string"}},"required":["list_id"]})"),
                              facts, NoSymbols{}, dates).empty());
}

TEST(RobinhoodReadFill, GivenSymbolsGoOnlyToTheirAssetClass) {
    const Facts facts;
    EXPECT_EQ(symbolsForRead("get_crypto_quotes", facts, GivenSymbol{"BTC-USD"}), std::vector<std::string>{"BTC-USD"});
    EXPECT_TRUE(symbolsForRead("get_equity_quotes", facts, GivenSymbol{"BTC-USD"}).empty());
    EXPECT_EQ(symbolsForRead("get_equity_quotes", facts, GivenSymbol{"AAPL"}), std::vector<std::string>{"AAPL"});
    EXPECT_TRUE(symbolsForRead("get_index_quotes", facts, GivenSymbol{"SPX"}).empty());
}

TEST(RobinhoodReadFill, DateTextsUseUtcStartDaysAndLocalEndDays) {
    const auto lateEvening = datesAt("2024-06-16T02:30:00Z"); // 22:30 on 15 June in New York
    EXPECT_EQ(startDateText("start_date", lateEvening.now), "2024-06-16");
    EXPECT_EQ(endDateText("end_date", lateEvening.now, lateEvening.zone), "2024-06-15");
    EXPECT_EQ(endDateText("end_time", lateEvening.now, lateEvening.zone), "2024-06-16T02:30:00Z");
    const auto leapDay = datesAt("2024-02-29T10:00:00Z");
    const auto filled = fillArguments("get_x", json(R"({"properties":{"since":{"type":"string"}},"required":["since"]})"),
                                      Facts{}, NoSymbols{}, leapDay);
    EXPECT_EQ(RobinhoodValue(filled.at(0)), json(R"({"since":"2023-02-28T10:00:00Z"})"));
}

} // namespace
} // namespace RobinhoodKit
