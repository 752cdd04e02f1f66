// The tool card's rules: which reads a card shows for its focus symbol, what
// its form suggests (prefill never overwrites, the focus symbol does; index
// tools take no symbol, crypto pairs go only to crypto tools), how the typed
// texts become arguments, and the summary line of a read.
#include "RobinhoodKit/RobinhoodToolCardRules.h"

#include "TestValues.h"

#include "platform/Coding/Iso8601.h"

namespace RobinhoodKit {
namespace {

using TestSupport::json;
namespace Rules = RobinhoodToolCardRules;
using Facts = RobinhoodReadFill::Facts;

const Clock::Instant now = *Coding::parseIso8601("2024-06-14T16:00:00Z", Coding::FractionalSeconds::forbidden);

RobinhoodValue schema(const char* properties, const char* required = "[]") {
    return json(std::string("{\"type\":\"object\",\"properties\":") + properties + ",\"required\":" + required + "}");
}

RobinhoodReadRecord record(const char* arguments) {
    RobinhoodReadRecord read;
    read.name = "get_equity_quotes";
    read.arguments = *json(arguments).asObject();
    return read;
}

TEST(RobinhoodToolCardRules, FocusNarrowsRecordsBySymbolArguments) {
    struct Case {
        const char* arguments;
        bool shown;
    };
    const std::vector<Case> cases{
        {R"({"symbols":["aapl"]})", true},     {R"({"symbol":"MSFT"})", false},    {R"({"account_number":"5XY"})", true},
        {R"({"symbols":[]})", false},          {R"({"symbol":"  "})", true},       {R"({"ticker":{"x":1}})", true},
        {R"({"symbol":"MSFT","tickers":["AAPL"]})", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rules::recordMatchesFocus(record(c.arguments), std::string("AAPL")), c.shown) << c.arguments;
        EXPECT_TRUE(Rules::recordMatchesFocus(record(c.arguments), std::nullopt)) << c.arguments;
    }
}

TEST(RobinhoodToolCardRules, SymbolsFitToolsByIndexAndCryptoNames) {
    struct Case {
        const char* tool;
        const char* symbol;
        bool fits;
    };
    const std::vector<Case> cases{
        {"get_crypto_quotes", "BTC-USD", true}, {"get_equity_quotes", "BTC-USD", false}, {"get_index_quotes", "BTC-USD", false},
        {"get_crypto_quotes", "AAPL", false},   {"get_equity_quotes", "AAPL", true},     {"get_index_quotes", "SPX", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rules::symbolFitsTool(c.tool, c.symbol), c.fits) << c.tool << " " << c.symbol;
    }
}

TEST(RobinhoodToolCardRules, SuggestionsComeFromFactsFocusAndDefaults) {
    Facts facts;
    facts.accountNumbers = {"5XY1", "5XY2"};
    facts.watchlistIDs = {"list-1"};
    facts.equityHoldings = {"AAPL"};
    facts.optionHoldings = {"TSLA"};
    facts.cryptoHoldings = {"BTC-USD"};
    const auto fields = schema(R"({"account_number":{"type":"string"},"list_id":{"type":"string"},"symbol":{"type":"string"},
        "symbols":{"type":"array","items":{"type":"string"}},"interval":{"type":"string","default":"day"},
        "limit":{"type":"integer","default":25},"extended":{"type":"boolean","default":true},"kinds":{"type":"array","default":["a",2]},
        "start_date":{"type":"string"},"start_time":{"type":"string"},"end_date":{"type":"string"},"since":{"type":"string"}})",
                               R"(["start_date","start_time","end_date"])");
    const Rules::Texts expected{{"account_number", "5XY1"}, {"extended", "Yes"},       {"interval", "day"},
                                {"kinds", "a, 2"},          {"limit", "25"},           {"list_id", "list-1"},
                                {"start_date", "2023-06-14"}, {"start_time", "2023-06-14T16:00:00Z"},
                                {"symbol", "AAPL"},         {"symbols", "AAPL"}};
    EXPECT_EQ(Rules::suggestedArgumentTexts("get_equity_quotes", fields, facts, std::nullopt, now), expected);

    struct Case {
        const char* tool;
        std::optional<std::string> focus;
        std::optional<std::string> symbol;
    };
    const std::vector<Case> cases{
        {"get_option_quotes", std::nullopt, "TSLA"},   {"get_crypto_quotes", std::nullopt, "BTC-USD"},
        {"get_index_quotes", std::nullopt, "AAPL"},    {"get_index_quotes", "SPY", std::nullopt},
        {"get_crypto_quotes", "BTC-USD", "BTC-USD"}, {"get_equity_quotes", "BTC-USD", std::nullopt},
        {"get_crypto_quotes", "AAPL", std::nullopt},   {"get_equity_quotes", "MSFT", "MSFT"},
    };
    const auto symbolOnly = schema(R"({"symbol":{"type":"string"}})");
    for (const auto& c : cases) {
        const auto texts = Rules::suggestedArgumentTexts(c.tool, symbolOnly, facts, c.focus, now);
        const auto found = texts.find("symbol");
        EXPECT_EQ(found == texts.end() ? std::nullopt : std::optional<std::string>(found->second), c.symbol) << c.tool;
    }
}

TEST(RobinhoodToolCardRules, DefaultSymbolPassesTheFocusTests) {
    Facts facts;
    facts.watchlistSymbols = {"BTC-USD"};
    const auto symbolOnly = schema(R"({"symbol":{"type":"string"}})");
    EXPECT_TRUE(Rules::suggestedArgumentTexts("get_equity_quotes", symbolOnly, facts, std::nullopt, now).empty());
    EXPECT_EQ(Rules::suggestedArgumentTexts("get_crypto_quotes", symbolOnly, facts, std::nullopt, now).at("symbol"), "BTC-USD");
}

TEST(RobinhoodToolCardRules, PrefillNeverOverwritesAndFocusDoes) {
    const auto fields = RobinhoodArgumentField::fields(
        schema(R"({"symbol":{"type":"string"},"interval":{"type":"string"},"extended":{"type":"boolean","default":true}})"));
    Rules::Texts texts{{"interval", "  "}, {"symbol", ""}};
    Rules::Flags flags;
    Rules::prefill(texts, flags, {{"interval", "day"}, {"symbol", "AAPL"}}, fields);
    EXPECT_EQ(texts, (Rules::Texts{{"interval", "  "}, {"symbol", "AAPL"}}));
    EXPECT_EQ(flags, (Rules::Flags{{"extended", true}}));

    flags["extended"] = false;
    Rules::prefill(texts, flags, {{"symbol", "MSFT"}}, fields);
    EXPECT_EQ(texts.at("symbol"), "AAPL");
    EXPECT_FALSE(flags.at("extended"));

    EXPECT_TRUE(Rules::applyFocusSymbol(texts, "get_equity_quotes", fields, std::string("TSLA")));
    EXPECT_EQ(texts.at("symbol"), "TSLA");
    EXPECT_FALSE(Rules::applyFocusSymbol(texts, "get_index_quotes", fields, std::string("SPY")));
    EXPECT_FALSE(Rules::applyFocusSymbol(texts, "get_equity_quotes", fields, std::string("BTC-USD")));
    EXPECT_FALSE(Rules::applyFocusSymbol(texts, "get_equity_quotes", fields, std::nullopt));
    EXPECT_EQ(texts.at("symbol"), "TSLA");
}

TEST(RobinhoodToolCardRules, BuildsArgumentsFromTypedTexts) {
    const auto fields = RobinhoodArgumentField::fields(schema(
        R"({"symbol":{"type":"string"},"note":{"type":"string"},"limit":{"type":"number"},"size":{"type":"number"},
            "symbols":{"type":"array","items":{"type":"string"}},"tags":{"type":"array"},"extended":{"type":"boolean"}})",
        R"(["symbol","symbols"])"));
    struct Case {
        Rules::Texts texts;
        std::optional<const char*> arguments;
    };
    const std::vector<Case> cases{
        {{{"symbol", " AAPL "}, {"symbols", "aapl, ,MSFT,"}, {"limit", "1,250.5"}},
         R"({"extended":false,"limit":1250.5,"symbol":"AAPL","symbols":["aapl","MSFT"]})"},
        {{{"symbol", "   "}, {"symbols", "A"}}, std::nullopt},
        {{{"symbol", "A"}, {"symbols", " , "}}, std::nullopt},
        {{{"symbol", "A"}, {"symbols", "A"}, {"size", "twelve shares"}}, std::nullopt},
        {{{"symbol", "A"}, {"symbols", "A"}, {"note", "  "}, {"tags", ""}, {"size", "-2e3"}},
         R"({"extended":false,"size":-2000,"symbol":"A","symbols":["A"]})"},
    };
    for (const auto& c : cases) {
        const auto built = Rules::buildArguments(fields, c.texts, {});
        if (!c.arguments) {
            EXPECT_FALSE(built.has_value());
            continue;
        }
        ASSERT_TRUE(built.has_value()) << *c.arguments;
        EXPECT_EQ(RobinhoodValue(*built), json(*c.arguments));
    }
    const auto flagged = Rules::buildArguments(fields, {{"symbol", "A"}, {"symbols", "A"}}, {{"extended", true}});
    ASSERT_TRUE(flagged.has_value());
    EXPECT_EQ(flagged->at("extended"), RobinhoodValue(true));
}

TEST(RobinhoodToolCardRules, SummaryShowsValuesInNameOrderWithoutCursors) {
    struct Case {
        const char* arguments;
        std::optional<std::string> summary;
    };
    const std::vector<Case> cases{
        {R"({"symbol":"AAPL","limit":5})", "5 · AAPL"},
        {R"({"symbols":["AAPL"]})", "AAPL"},
        {R"({"cursor":"abc","page_cursor":"x","symbol":"AAPL","extended":true})", "Yes · AAPL"},
        {R"({"cursor":"abc","note":"  ","filter":null})", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rules::argumentSummary(*json(c.arguments).asObject()), c.summary) << c.arguments;
    }
}

TEST(RobinhoodToolCardRules, FactsSignatureFollowsAccountsListsHoldingsAndDefault) {
    Facts facts;
    facts.accountNumbers = {"1", "2"};
    facts.equityHoldings = {"AAPL"};
    facts.optionHoldings = {"AAPL", "TSLA"};
    EXPECT_EQ(Rules::factsSignature(facts), "1,2||AAPL,TSLA|AAPL");
    facts.tradedSymbols = {"MSFT"};
    EXPECT_EQ(Rules::factsSignature(facts), "1,2||AAPL,TSLA|AAPL");
    facts.equityHoldings.clear();
    facts.optionHoldings.clear();
    EXPECT_EQ(Rules::factsSignature(facts), "1,2|||MSFT");
}

TEST(RobinhoodToolCardRules, TitleCasesKeys) {
    EXPECT_EQ(Rules::titleCased("account_number"), "Account Number");
    EXPECT_EQ(Rules::titleCased("etf_share"), "Etf Share");
    EXPECT_EQ(Rules::titleCased("PNL"), "Pnl");
}

} // namespace
} // namespace RobinhoodKit
