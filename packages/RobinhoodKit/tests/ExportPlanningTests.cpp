/*
 * Checks how an export works out what to ask of a tool from its name, its JSON schema, the account
 * and the known symbols. heldSymbols and tradedSymbols read symbols out of earlier pages, and
 * symbolsToRead joins them. argumentSets then fills the required arguments, with one set for each
 * symbol when the schema requires one, and attempts turns a set into an ordered list of requests
 * that starts wide and narrows after a refusal. The context carries a fixed time, so the dates in
 * the expected arguments don't move.
 */
#include "RobinhoodKit/RobinhoodExportPlanning.h"
#include "TestValues.h"

#include <date/date.h>
#include <date/tz.h>
#include <gtest/gtest.h>

namespace RobinhoodKit {
namespace {

using namespace RobinhoodExportPlanning;
using TestSupport::json;

// Friday 14 June 2024, 16:00 UTC (noon in New York).
Context contextFor(std::optional<std::string> account) {
    // The date is 14 June in both UTC and New York at this hour, so an end date of 2024-06-14
    // holds in either.
    return {std::move(account), date::sys_days(date::year(2024) / 6 / 14) + std::chrono::hours(16), date::locate_zone("America/New_York")};
}

// Attempts are compared with their purpose, so these texts must match to the letter. The first
// attempt has none, which is what sets it apart from a retry.
const char* const spanRetry = "Retry with the widest span and no dates, after Robinhood refused the wider arguments";
const char* const requiredRetry = "Retry with only the required arguments, after Robinhood refused the wider ones";

// Up to three attempts come from one set: the optional arguments that can be filled, then the
// widest span without dates, then the required arguments alone. An attempt equal to an earlier one
// is left out, so the same refused request isn't sent twice.
TEST(RobinhoodExportPlanning, WidensOptionalArgumentsThenNarrowsOnRefusal) {
    struct Case {
        const char* name;
        const char* schema;
        std::vector<std::pair<const char*, std::optional<std::string>>> expected;
    };
    // With both a start and an end the dates already bound the range, so the span waits for the
    // retry; with a start alone the two go together. A start_date gets a plain day and a
    // start_time a full timestamp. Where nothing optional can be filled, as with 1d and 1w, the
    // three attempts are equal and one remains. A chosen value keeps the schema's own spelling,
    // All and not all.
    const std::vector<Case> cases{
        {"an optional account only: the spans attempt repeats the first and is dropped",
         R"({"properties":{"account_number":{"type":"string"}}})",
         {{R"({"account_number":"5XY126789"})", std::nullopt}, {"{}", requiredRetry}}},
        {"dates and a span with ALL: dates first, then the span alone, then nothing",
         R"({"properties":{"start_date":{"type":"string"},"end_date":{"type":"string"},"span":{"type":"string","enum":["day","ALL"]}}})",
         {{R"({"end_date":"2024-06-14","start_date":"2013-01-01"})", std::nullopt}, {R"({"span":"ALL"})", spanRetry}, {"{}", requiredRetry}}},
        {"a start without an end: the timestamp and the widest span together",
         R"({"properties":{"start_time":{"type":"string"},"time_frame":{"type":"string","enum":["1Y","5Y","MAX"]}}})",
         {{R"({"start_time":"2013-01-01T00:00:00Z","time_frame":"MAX"})", std::nullopt}, {R"({"time_frame":"MAX"})", spanRetry},
          {"{}", requiredRetry}}},
        {"a span of days and weeks only has no widest value",
         R"({"properties":{"window":{"type":"string","enum":["1d","1w"]}}})", {{"{}", std::nullopt}}},
        {"a choice with All among anyOf lists",
         R"({"properties":{"state":{"type":"string","anyOf":[{"enum":["All"]},{"enum":["Open"]}]}}})",
         {{R"({"state":"All"})", std::nullopt}, {"{}", requiredRetry}}},
        {"a required account, the cursor and a choice without all are left alone",
         R"({"properties":{"account_number":{"type":"string"},"cursor":{"type":"string"},"side":{"type":"string","enum":["buy","sell"]}},"required":["account_number"]})",
         {{R"({"account_number":"5XY126789"})", std::nullopt}}},
        {"an account already set by a second account name is not added again",
         R"({"properties":{"account":{"type":"string"},"account_number":{"type":"string"}},"required":["account_number"]})",
         {{R"({"account_number":"5XY126789"})", std::nullopt}}},
    };
    for (const auto& c : cases) {
        const auto schema = json(c.schema);
        const auto context = contextFor("5XY126789");
        // No symbols are passed and none of these schemas requires one, so a single set comes
        // back, holding the required arguments before anything is widened.
        const auto sets = argumentSets("get_equity_orders", schema, {}, context);
        ASSERT_EQ(sets.size(), 1u) << c.name;
        std::vector<Attempt> expected;
        for (const auto& [arguments, purpose] : c.expected) expected.push_back({*json(arguments).asObject(), purpose});
        EXPECT_EQ(attempts(sets.front(), schema, context), expected) << c.name;
    }
}

TEST(RobinhoodExportPlanning, ReadsSpansAndChoicesFromTheSchema) {
    struct Case {
        const char* property;
        std::vector<std::string> values;
        std::optional<std::string> widest;
    };
    // Values are trimmed and blank ones dropped; 5 and true are read as the texts 5 and Yes, while
    // null and objects are skipped. Lists under anyOf and oneOf are joined, and the repeated year
    // is kept once. For the widest, MAX wins over 5Y, all over year, and 3month over a single
    // Month. An enum that isn't a list counts as no values.
    const std::vector<Case> cases{
        {R"({"enum":["1Y","5Y","MAX"]})", {"1Y", "5Y", "MAX"}, "MAX"},
        {R"({"enum":["week","Month"," 3month "]})", {"week", "Month", "3month"}, "3month"},
        {R"({"Enum":["day",5,true,null,{"a":1}," "]})", {"day", "5", "Yes"}, "day"},
        {R"({"anyOf":[{"enum":["year"]},{"type":"null"}],"oneOf":[{"enum":["all","year"]}]})", {"year", "all"}, "all"},
        {R"({"enum":"all"})", {}, std::nullopt},
        {R"({"type":"string"})", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto property = json(c.property);
        EXPECT_EQ(schemaEnumValues(&property), c.values) << c.property;
        EXPECT_EQ(widestSpanValue(&property), c.widest) << c.property;
    }
    // A property the schema doesn't have is passed as a null pointer and reads as having no
    // values.
    EXPECT_TRUE(schemaEnumValues(nullptr).empty());

    // Letter case is ignored. The name start belongs to the dates, and spa shows that part of a
    // span name isn't enough.
    const std::vector<std::pair<const char*, bool>> names{{"span", true},       {"Time_Frame", true}, {"lookback_days", true},
                                                          {"date_range", true}, {"PERIOD", true},     {"timeframe", true},
                                                          {"window", true},     {"start", false},     {"spa", false}};
    for (const auto& [name, span] : names) EXPECT_EQ(isSpanArgumentName(name), span) << name;
}

TEST(RobinhoodExportPlanning, NamesKindsPositionsAndTradedKeysByTool) {
    struct Case {
        const char* tool;
        ToolKind kind;
        std::optional<std::string> positions;
        std::string tradedKey;
    };
    // Option is looked for before crypto, as the name holding both shows, and a name with neither
    // falls to equity. That fallback doesn't bring a positions tool with it: get_dividends and
    // get_equity_index_quotes have none. The traded key joins kind and account, so
    // get_equity_orders and get_equity_tax_lots share equity|5XY126789.
    const std::vector<Case> cases{
        {"get_option_orders", ToolKind::option, "get_option_positions", "option|5XY126789"},
        {"get_crypto_orders", ToolKind::crypto, "get_crypto_positions", "crypto|5XY126789"},
        {"get_option_crypto_x", ToolKind::option, "get_option_positions", "option|5XY126789"},
        {"get_equity_orders", ToolKind::equity, "get_equity_positions", "equity|5XY126789"},
        {"get_equity_index_quotes", ToolKind::equity, std::nullopt, "equity|5XY126789"},
        {"get_realized_pnl", ToolKind::equity, "get_equity_positions", "equity|5XY126789"},
        {"get_pnl_trade_history", ToolKind::equity, "get_equity_positions", "equity|5XY126789"},
        {"get_equity_tax_lots", ToolKind::equity, "get_equity_positions", "equity|5XY126789"},
        {"get_dividends", ToolKind::equity, std::nullopt, "equity|5XY126789"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toolKind(c.tool), c.kind) << c.tool;
        EXPECT_EQ(positionsTool(c.tool), c.positions) << c.tool;
        EXPECT_EQ(tradedSymbolKey(c.tool, "5XY126789"), c.tradedKey) << c.tool;
    }
    // Without an account the bar stays with nothing after it, so the key differs from that of a
    // named account.
    EXPECT_EQ(tradedSymbolKey("get_option_orders", std::nullopt), "option|");
}

TEST(RobinhoodExportPlanning, FillsSymbolsFromHoldingsAndTradesAndSaysWhyNot) {
    const auto schema = json(R"({"properties":{"account_number":{"type":"string"},"symbol":{"type":"string"}},"required":["account_number","symbol"]})");
    // The two pages are read in turn and their symbols kept in page order.
    const auto held = heldSymbols({json(R"({"results":[{"symbol":"AAPL","quantity":"10"}]})"),
                                   json(R"({"results":[{"symbol":"MSFT","quantity":"2"}]})")},
                                  "get_equity_positions", "get_equity_tax_lots");
    EXPECT_EQ(held, (std::vector<std::string>{"AAPL", "MSFT"}));
    EXPECT_TRUE(heldSymbols({}, "get_equity_positions", "get_equity_tax_lots").empty());
    // Option orders name their underlying; an enveloped page is unwrapped first.
    EXPECT_EQ(tradedSymbols({json(R"({"results":[{"chain_symbol":"spy","symbol":"SPY240621C00500000"},{"id":"no symbol"}]})"),
                             json(R"({"guide":"read me","data":{"results":[{"underlying_symbol":"qqq"},{"chain_symbol":"SPY"}]}})")},
                            "get_option_orders"),
              (std::vector<std::string>{"SPY", "QQQ"}));
    // A symbol wins over a ticker in the same entry, and the ticker serves when there is no
    // symbol. Names are put in capitals before repeats are dropped, which is why spy and SPY above
    // count once.
    EXPECT_EQ(tradedSymbols({json(R"([{"symbol":"tsla","ticker":"X"},{"ticker":"amd"}])")}, "get_equity_orders"),
              (std::vector<std::string>{"TSLA", "AMD"}));
    // Holdings come first and trades add what is new: AAPL is in both lists and stays in its first
    // place.
    const auto symbols = symbolsToRead(held, {"TSLA", "AAPL"});
    EXPECT_EQ(symbols, (std::vector<std::string>{"AAPL", "MSFT", "TSLA"}));

    // Three symbols give three sets in the same order, each with the required account, so the last
    // one asks for TSLA.
    const auto sets = argumentSets("get_equity_tax_lots", schema, symbols, contextFor("5XY126789"));
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(RobinhoodValue(sets[2]), json(R"({"account_number":"5XY126789","symbol":"TSLA"})"));
    EXPECT_EQ(symbolArgumentValue(sets[2]), "TSLA");
    // A list is not taken as a single symbol, so the ticker is used here, trimmed and in capitals.
    // With the list alone there is no value.
    EXPECT_EQ(symbolArgumentValue(*json(R"({"symbols":["AAPL"],"ticker":" spy "})").asObject()), "SPY");
    EXPECT_EQ(symbolArgumentValue(*json(R"({"symbols":["AAPL"]})").asObject()), std::nullopt);

    // No account to put in a required account argument: nothing can be sent.
    EXPECT_TRUE(argumentSets("get_equity_tax_lots", schema, symbols, contextFor(std::nullopt)).empty());
    // The function gets just the tool and its schema, so the text names both required arguments
    // rather than the one that couldn't be filled.
    EXPECT_EQ(unfillableReason("get_equity_tax_lots", schema),
              "Robinhood requires account_number, symbol for get_equity_tax_lots, and Corvak can't fill all of them for an export.");

    EXPECT_EQ(accountParameter(schema), "account_number");
    // An account argument has to be of type string. The integer account_id is passed over, and on
    // its own it leaves no account argument.
    EXPECT_EQ(accountParameter(json(R"({"properties":{"account_id":{"type":"integer"},"rhs_account_number":{"type":"string"}}})")),
              "rhs_account_number");
    EXPECT_EQ(accountParameter(json(R"({"properties":{"account_id":{"type":"integer"}}})")), std::nullopt);
}

} // namespace
} // namespace RobinhoodKit
