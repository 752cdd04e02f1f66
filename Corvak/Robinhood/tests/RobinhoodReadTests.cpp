// Reads through the connection against the fake broker: JSON and event-stream
// replies, continuation pages, the agent's error statuses, the write-tool
// guards, and facts from finished reads filling the arguments of later ones.
#include "RobinhoodTestSupport.h"

namespace {

using namespace RobinhoodTesting;
using Corvak::RobinhoodConnectionState;
using RobinhoodKit::RobinhoodArguments;
using RobinhoodKit::RobinhoodReadSection;
using RobinhoodKit::RobinhoodValue;
using Testing::HttpResponse;

class RobinhoodReadTest : public RobinhoodTest {
protected:
    void SetUp() override {
        robinhood.tools << FakeRobinhood::tool(QStringLiteral("get_equity_orders"),
                                               {QStringLiteral("account_number"), QStringLiteral("cursor")});
        robinhood.toolResults.insert(QStringLiteral("get_equity_orders"), [](const Json& arguments) {
            if (arguments.value("cursor", "") == "page-2") {
                return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"id", "o-2"}, {"symbol", "MSFT"}}})}});
            }
            return FakeRobinhood::structured(
                Json{{"results", Json::array({Json{{"id", "o-1"}, {"symbol", "TSLA"}}})}, {"next_cursor", "page-2"}});
        });
        service = makeService();
        signIn(*service, ada);
    }

    std::unique_ptr<Corvak::RobinhoodAuthService> service;
};

TEST_F(RobinhoodReadTest, ReadsPlainAndStreamedRepliesAlike) {
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "event stream" : "json");
        robinhood.eventStreamReplies = streamed;
        run(service->startRead("get_accounts", {}));
        const auto record = service->readRecord("get_accounts", {});
        ASSERT_TRUE(record.has_value());
        EXPECT_FALSE(record->isLoading);
        EXPECT_FALSE(record->error.has_value());
        ASSERT_TRUE(record->value.has_value());
        EXPECT_EQ(record->value->canonicalText(), "{results:[{account_number:5XY12345,type:margin}]}");
    }
    EXPECT_EQ(service->readFacts().accountNumbers, std::vector<std::string>{"5XY12345"});
}

TEST_F(RobinhoodReadTest, AContinuationSendsTheCursorAndJoinsThePages) {
    const RobinhoodArguments arguments{{"account_number", RobinhoodValue("5XY12345")}};
    run(service->startRead("get_equity_orders", arguments));
    auto record = service->readRecord("get_equity_orders", arguments);
    ASSERT_TRUE(record && record->value);
    EXPECT_EQ(record->nextCursor, "page-2");

    run(service->startRead("get_equity_orders", arguments, record->nextCursor));
    record = service->readRecord("get_equity_orders", arguments);
    ASSERT_TRUE(record && record->value);
    EXPECT_FALSE(record->nextCursor.has_value());
    EXPECT_EQ(record->value->member("results")->canonicalText(), "[{id:o-1,symbol:TSLA},{id:o-2,symbol:MSFT}]");
    const auto sent = robinhood.callArguments(QStringLiteral("get_equity_orders"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_FALSE(sent[0].contains("cursor"));
    EXPECT_EQ(sent[1], (Json{{"account_number", "5XY12345"}, {"cursor", "page-2"}}));
    // Traded symbols from the orders become facts.
    EXPECT_EQ(service->readFacts().tradedSymbols, (std::vector<std::string>{"TSLA", "MSFT"}));
}

TEST_F(RobinhoodReadTest, MapsTheAgentsRefusalsToReadErrors) {
    struct Case {
        const char* name;
        HttpResponse answer;
        std::string error;
    };
    const Case cases[] = {
        {"429", HttpResponse::withStatus(429), "Robinhood's trading server is unavailable right now."},
        {"404", HttpResponse::json(R"({"error":"gone"})", 404), "Robinhood's trading server refused the session (404)."},
        {"400", HttpResponse::json(R"({"error":{"code":-32602,"message":"bad"}})", 400),
         "Robinhood's trading server refused the session (400)."},
        {"202", HttpResponse::withStatus(202), "Robinhood sent an unexpected response."},
        {"error result", HttpResponse::json(R"({"jsonrpc":"2.0","id":9,"result":{"isError":true,"content":[{"type":"text","text":" Account locked. "}]}})"),
         "Account locked."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        robinhood.scriptAgentAnswer(QStringLiteral("tools/call"), c.answer);
        run(service->startRead("get_accounts", {}));
        const auto record = service->readRecord("get_accounts", {});
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->error, c.error);
        EXPECT_TRUE(service->state().isConnected());
    }

    // A 401 ends the connection and the reads with it.
    robinhood.scriptAgentAnswer(QStringLiteral("tools/call"), HttpResponse::withStatus(401));
    run(service->startRead("get_accounts", {}));
    EXPECT_EQ(service->state(), RobinhoodConnectionState::reconnectRequired(
                                    QStringLiteral("Robinhood ended this connection. Sign in again.")));
    EXPECT_TRUE(service->reads().empty());
    EXPECT_FALSE(stored(ada)->refreshToken.has_value());
}

TEST_F(RobinhoodReadTest, NeverSendsAWriteToolOrOneTheCatalogueLacks) {
    for (const char* tool : {"place_equity_order", "cancel_equity_order", "review_option_order", "get_portfolio"}) {
        run(service->startRead(tool, {{"symbol", RobinhoodValue("AAPL")}}));
    }
    EXPECT_EQ(service->readRecord("place_equity_order", {{"symbol", RobinhoodValue("AAPL")}})->error,
              "Corvak doesn't call place_equity_order.");
    EXPECT_EQ(service->readRecord("get_portfolio", {{"symbol", RobinhoodValue("AAPL")}})->error,
              "Robinhood didn't offer get_portfolio for this account.");
    for (const auto section : RobinhoodKit::allReadSections()) run(service->loadSection(section));
    run(service->searchSymbols(QStringLiteral("AAPL")));
    for (const auto& name : robinhood.calledTools()) {
        EXPECT_TRUE(RobinhoodKit::mayCallRobinhoodTool(name.toStdString())) << name.toStdString();
    }
    EXPECT_FALSE(robinhood.calledTools().isEmpty());
}

TEST_F(RobinhoodReadTest, AnObjectTypedRequiredArgumentRefusesTheRead) {
    auto schema = FakeRobinhood::tool(QStringLiteral("get_portfolio"));
    schema["inputSchema"]["properties"]["filter"] = {{"type", "object"}};
    schema["inputSchema"]["required"] = Json::array({"filter"});
    robinhood.tools << schema;
    run(service->refreshConnection());
    run(service->startRead("get_portfolio", {}));
    EXPECT_EQ(service->readRecord("get_portfolio", {})->error,
              "Robinhood requires filter. Those aren't simple fields, so Corvak doesn't send this read.");
    EXPECT_FALSE(robinhood.calledTools().contains(QStringLiteral("get_portfolio")));
}

TEST_F(RobinhoodReadTest, TheOverviewFillsAccountNumbersFromTheAccountsRead) {
    run(service->loadSection(RobinhoodReadSection::overview));
    EXPECT_EQ(robinhood.calledTools(), (QStringList{QStringLiteral("get_accounts"), QStringLiteral("get_equity_positions")}));
    EXPECT_EQ(robinhood.callArguments(QStringLiteral("get_equity_positions")), (QList<Json>{Json{{"account_number", "5XY12345"}}}));
    EXPECT_EQ(service->readFacts().equityHoldings, std::vector<std::string>{"AAPL"});
    EXPECT_EQ(service->readFacts().defaultSymbol(), "AAPL");
}

} // namespace
