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
        QList<HttpResponse> answers;
        std::string error;
    };
    const auto sessionNotFound = HttpResponse::json(R"({"jsonrpc":"2.0","error":{"code":-32001,"message":"Session not found"},"id":null})", 404);
    const Case cases[] = {
        {"429", {HttpResponse::withStatus(429)}, "Robinhood's trading server is unavailable right now."},
        // A session ended twice in a row: the client opened a new one once.
        {"404 after a new session", {sessionNotFound, sessionNotFound}, "Robinhood's trading server refused the session (404)."},
        {"400", {HttpResponse::json(R"({"error":{"code":-32602,"message":"bad"}})", 400)},
         "Robinhood's trading server refused the session (400)."},
        {"202", {HttpResponse::withStatus(202)}, "Robinhood sent an unexpected response."},
        {"error result", {HttpResponse::json(R"({"jsonrpc":"2.0","id":9,"result":{"isError":true,"content":[{"type":"text","text":" Account locked. "}]}})")},
         "Account locked."},
        // A JSON-RPC error shows the agent's own message.
        {"JSON-RPC error", {HttpResponse::json(R"({"jsonrpc":"2.0","id":9,"error":{"code":-32603,"message":"The account service is down."}})")},
         "The account service is down."},
        {"JSON-RPC error in a stream",
         {HttpResponse::eventStream(Testing::EventStream().sendRaw("id: 1\ndata: \n\n").send(
             {.event = "message", .data = R"({"jsonrpc":"2.0","id":9,"error":{"code":-32602,"message":"Unknown tool"}})"}))},
         "Unknown tool"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& answer : c.answers) robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), answer);
        run(service->startRead("get_accounts", {}));
        const auto record = service->readRecord("get_accounts", {});
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->error, c.error);
        EXPECT_TRUE(service->state().isConnected());
    }
}

// An access token the agent refuses (it ran out, or was revoked early) is
// renewed once with the stored refresh token and the read sent again; only a
// refused refresh grant asks for a new sign-in.
TEST_F(RobinhoodReadTest, ARefusedAccessTokenIsRenewedOnceAndTheReadSentAgain) {
    const auto refreshBefore = stored(ada)->refreshToken;
    const int grants = robinhood.refreshGrantCount();
    robinhood.revokeAccessTokens();
    run(service->startRead("get_accounts", {}));
    auto record = service->readRecord("get_accounts", {});
    ASSERT_TRUE(record && record->value);
    EXPECT_FALSE(record->error);
    EXPECT_EQ(robinhood.refreshGrantCount() - grants, 1);
    EXPECT_TRUE(service->state().isConnected());
    // The rotated refresh token is the one kept.
    ASSERT_TRUE(stored(ada)->refreshToken.has_value());
    EXPECT_NE(stored(ada)->refreshToken, refreshBefore);
    EXPECT_EQ(robinhood.calledTools().count(QStringLiteral("get_accounts")), 2);

    // Two reads refused together share one renewal.
    robinhood.revokeAccessTokens();
    const RobinhoodArguments account{{"account_number", RobinhoodValue("5XY12345")}};
    auto first = service->startRead("get_accounts", {});
    auto second = service->startRead("get_equity_positions", account);
    run(std::move(first));
    run(std::move(second));
    EXPECT_EQ(robinhood.refreshGrantCount() - grants, 2);
    EXPECT_TRUE(service->readRecord("get_equity_positions", account)->value.has_value());
    EXPECT_TRUE(service->state().isConnected());

    // Refused again and the refresh grant refused: the connection ends and the
    // refresh token is forgotten, the registered client kept.
    robinhood.revokeAccessTokens();
    robinhood.revokeRefreshTokens();
    run(service->startRead("get_accounts", {}));
    EXPECT_EQ(service->state().kind, RobinhoodConnectionState::Kind::reconnectRequired);
    EXPECT_TRUE(service->reads().empty());
    EXPECT_FALSE(stored(ada)->refreshToken.has_value());
    EXPECT_FALSE(stored(ada)->clientID.isEmpty());
}

// Refresh grants take turns: a renewal that starts while another grant's
// answer is still on its way waits for it and sends the rotated token, never
// the one the first grant used up. (The refresh opens a new connection, which
// ends the read under way; only the grants are checked here.)
TEST_F(RobinhoodReadTest, ARenewalDuringARefreshWaitsAndSendsTheRotatedRefreshToken) {
    const int grants = robinhood.refreshGrantCount();
    robinhood.tokenDelay = 300ms;
    robinhood.revokeAccessTokens();
    auto refreshing = service->refreshConnection();
    auto reading = service->startRead("get_accounts", {});
    run(std::move(reading));
    run(std::move(refreshing));
    EXPECT_EQ(robinhood.refreshGrantCount() - grants, 2);
    EXPECT_TRUE(service->state().isConnected());
    ASSERT_TRUE(stored(ada).has_value());
    EXPECT_TRUE(stored(ada)->refreshToken.has_value());
}

// A session the agent ended is opened anew and the read sent again; the
// workspace never sees the 404.
TEST_F(RobinhoodReadTest, AReadAfterTheAgentEndedTheSessionOpensANewOne) {
    const auto ended = service->sessionID();
    robinhood.endSessions();
    const int initializes = robinhood.initializeVersions().size();
    run(service->startRead("get_accounts", {}));
    const auto record = service->readRecord("get_accounts", {});
    ASSERT_TRUE(record && record->value);
    EXPECT_FALSE(record->error);
    EXPECT_EQ(robinhood.initializeVersions().size() - initializes, 1);
    EXPECT_NE(service->sessionID(), ended);
    EXPECT_TRUE(service->state().isConnected());
    // And the next read uses the new session at once.
    run(service->startRead("get_accounts", {}));
    EXPECT_EQ(robinhood.initializeVersions().size() - initializes, 1);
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
