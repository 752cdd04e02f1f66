// The session rules of the agent endpoint's transport: which headers each
// request carries, the negotiated version, the session id a reply hands out,
// and what a refusal says about the session or the access token.
#include "RobinhoodKit/RobinhoodMcpSession.h"
#include "TestValues.h"

#include <gtest/gtest.h>

namespace RobinhoodKit {
namespace {

using TestSupport::json;

// HTTP header names ignore case, so both sides are lowered. An absent header gives no value, which
// is not the same as an empty one.
std::optional<std::string> headerOf(const RobinhoodMcpRequest& request, std::string_view name) {
    for (const auto& [key, value] : request.headers) {
        if (lowercased(key) == lowercased(name)) return value;
    }
    return std::nullopt;
}

// The version is pasted into the JSON unescaped, so it must not hold quotes or backslashes.
RobinhoodRPCMessage initializeResult(const std::string& version) {
    return RobinhoodRPCMessage::fromValue(json(R"({"jsonrpc":"2.0","id":1,"result":{"protocolVersion":")" + version +
                                               R"(","capabilities":{"tools":{}},"serverInfo":{"name":"x","version":"1"}}})"));
}

TEST(RobinhoodMcpSession, EndsItsSessionWithTheSessionIdAndNoBody) {
    RobinhoodMcpSession session;
    // Nothing to end before a server handed out a session.
    EXPECT_FALSE(session.terminationRequest("tok"));
    session.initializeRequest("", "tok");
    // The session id comes from the reply's headers and the version from its body, so both calls
    // are needed before the ending request can carry the two.
    session.noteReply({{"mcp-session-id", "s-9"}});
    ASSERT_TRUE(session.acceptInitialize({initializeResult("2025-06-18")}));
    const long long counted = session.lastRequestID();

    // The token differs from the one used for the opening: it is taken from each call and not kept
    // by the session.
    const auto ending = session.terminationRequest("tok2");
    ASSERT_TRUE(ending);
    EXPECT_EQ(headerOf(*ending, "Mcp-Session-Id"), "s-9");
    EXPECT_EQ(headerOf(*ending, "MCP-Protocol-Version"), "2025-06-18");
    EXPECT_EQ(headerOf(*ending, "Authorization"), "Bearer tok2");
    EXPECT_FALSE(headerOf(*ending, "Content-Type"));
    EXPECT_TRUE(ending->body.empty());
    EXPECT_FALSE(ending->id);
    // The request also records the session id it was built with, apart from the header.
    EXPECT_EQ(ending->session, "s-9");
    // Not a JSON-RPC request: the counter stays, and so does the session until end().
    EXPECT_EQ(session.lastRequestID(), counted);
    EXPECT_EQ(session.sessionID(), "s-9");
    // Building the ending request changes nothing; end() is what forgets the id, and after it
    // there is nothing left to end.
    session.end();
    EXPECT_FALSE(session.terminationRequest("tok2"));
}

TEST(RobinhoodMcpSession, SendsTheNegotiatedVersionAndTheSessionAfterInitialize) {
    RobinhoodMcpSession session;
    // An empty app version is sent as 1, as the clientInfo below shows.
    const auto initialize = session.initializeRequest("", "tok");
    EXPECT_EQ(initialize.id, 1);
    EXPECT_EQ(json(initialize.body), json(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{
        "protocolVersion":"2025-06-18","capabilities":{},"clientInfo":{"name":"Corvak","version":"1"}}})"));
    EXPECT_EQ(headerOf(initialize, "Authorization"), "Bearer tok");
    EXPECT_EQ(headerOf(initialize, "Accept"), "application/json, text/event-stream");
    EXPECT_EQ(headerOf(initialize, "Content-Type"), "application/json");
    // Neither header can go out yet, since the version isn't agreed and no session id has been
    // handed out.
    EXPECT_FALSE(headerOf(initialize, "MCP-Protocol-Version"));
    EXPECT_FALSE(headerOf(initialize, "Mcp-Session-Id"));

    session.noteReply({{"mcp-session-id", "s-1"}});
    // The server may answer with an older version than the 2025-06-18 asked for. If it is one the
    // session speaks, later requests name the server's choice.
    ASSERT_TRUE(session.acceptInitialize({initializeResult("2025-03-26")}));
    EXPECT_EQ(session.protocolVersion(), "2025-03-26");

    // A message sent without an id is a notification. It uses up no number, so tools/list below
    // gets 2, and absent params are left out of the body rather than sent as null.
    const auto notice = session.request("notifications/initialized", std::nullopt, false, "tok");
    EXPECT_FALSE(notice.id);
    EXPECT_EQ(json(notice.body), json(R"({"jsonrpc":"2.0","method":"notifications/initialized"})"));
    const auto list = session.request("tools/list", RobinhoodValue(RobinhoodValue::Object{}), true, "tok");
    EXPECT_EQ(list.id, 2);
    for (const auto* request : {&notice, &list}) {
        EXPECT_EQ(headerOf(*request, "MCP-Protocol-Version"), "2025-03-26");
        EXPECT_EQ(headerOf(*request, "Mcp-Session-Id"), "s-1");
        EXPECT_EQ(request->session, "s-1");
    }
    // A reply without an id keeps the session; one with a new id replaces it.
    session.noteReply({});
    // An empty id counts as no id; taking it over would lose s-1 and send later requests with a
    // blank session.
    session.noteReply({{"mcp-session-id", ""}});
    EXPECT_EQ(session.sessionID(), "s-1");
    session.noteReply({{"mcp-session-id", "s-2"}});
    EXPECT_EQ(session.sessionID(), "s-2");

    // A new opening forgets both and goes on counting.
    const auto again = session.initializeRequest("2.4", "tok2");
    EXPECT_EQ(again.id, 3);
    EXPECT_FALSE(session.sessionID());
    EXPECT_FALSE(session.isOpen());
    EXPECT_FALSE(headerOf(again, "Mcp-Session-Id"));
    EXPECT_EQ(json(again.body).member("params")->member("clientInfo")->member("version")->displayText(), "2.4");
}

TEST(RobinhoodMcpSession, RefusesAnOpeningItCannotUse) {
    struct Case {
        const char* name;
        std::vector<RobinhoodRPCMessage> reply;
        std::optional<RobinhoodAuthError> error;
    };
    // A message with neither result nor error, like the progress notice, is passed over in search
    // of the answer. A version that is named but not spoken gives a text for the user, and the
    // server's own error message is passed on as it is. A result without a version, or no message
    // at all, is an invalid response.
    const Case cases[] = {
        {"the newest version", {initializeResult("2025-06-18")}, std::nullopt},
        {"a progress notice first", {RobinhoodRPCMessage{}, initializeResult("2025-06-18")}, std::nullopt},
        {"a version it does not speak", {initializeResult("2025-11-25")},
         RobinhoodAuthError::temporarilyUnavailable(
             "Robinhood's agent answered with protocol version 2025-11-25, which Corvak doesn't speak.")},
        {"the server's error", {RobinhoodRPCMessage::fromValue(json(R"({"error":{"code":-32603,"message":"Down for upkeep"}})"))},
         RobinhoodAuthError::temporarilyUnavailable("Down for upkeep")},
        {"no version at all", {RobinhoodRPCMessage::fromValue(json(R"({"result":{}})"))}, RobinhoodAuthError::invalidResponse()},
        {"no message", {}, RobinhoodAuthError::invalidResponse()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RobinhoodMcpSession session;
        session.initializeRequest("1", "tok");
        const auto accepted = session.acceptInitialize(c.reply);
        EXPECT_EQ(accepted.has_value(), !c.error);
        // Both sides are checked because error() may be read only when there is no value. If the
        // expectation above fails, this keeps the test from reading it.
        if (c.error && !accepted) {
            EXPECT_EQ(accepted.error(), *c.error);
        }
        // A refused opening must leave the session closed, so no later request is built on it.
        EXPECT_EQ(session.isOpen(), !c.error);
    }
}

TEST(RobinhoodMcpSession, TellsAnEndedSessionFromARefusedToken) {
    using Refusal = RobinhoodMcpSession::Refusal;
    const RobinhoodHeaders plain{{"content-type", "application/json"}};
    struct Case {
        int status;
        const char* body;
        bool carriedSession;
        Refusal expected;
    };
    // A 401 concerns the token whether or not a session was carried. The two 400 replies have the
    // same code, -32000, so it is the message that tells an ended session from an unsupported
    // version. A 429 says nothing about either, even with a session.
    const Case cases[] = {
        {401, "", false, Refusal::accessRefused},
        {401, "", true, Refusal::accessRefused},
        {404, R"({"jsonrpc":"2.0","error":{"code":-32001,"message":"Session not found"},"id":null})", true, Refusal::sessionEnded},
        // Without a session id a 404 is the endpoint's own refusal, not an ended session.
        {404, R"({"error":"gone"})", false, Refusal::none},
        {400, R"({"jsonrpc":"2.0","error":{"code":-32000,"message":"Bad Request: No valid session ID provided"},"id":null})", true,
         Refusal::sessionEnded},
        {400, R"({"jsonrpc":"2.0","error":{"code":-32000,"message":"Bad Request: Unsupported protocol version"},"id":null})", true,
         Refusal::none},
        {200, R"({"result":{}})", true, Refusal::none},
        {429, "", true, Refusal::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        // The headers are the same in each case, so the outcome rests on the status, the body and
        // whether the request carried a session.
        EXPECT_EQ(RobinhoodMcpSession::refusal(c.status, plain, c.body, c.carriedSession), c.expected);
    }
}

} // namespace
} // namespace RobinhoodKit
