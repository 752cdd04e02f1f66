#include "RobinhoodKit/RobinhoodRpc.h"
#include "TestValues.h"

#include <gtest/gtest.h>

namespace RobinhoodKit {
namespace {

using namespace RobinhoodRpc;
using TestSupport::json;

const RobinhoodHeaders eventStream{{"content-type", "text/event-stream"}};
const RobinhoodHeaders plainJson{{"content-type", "application/json"}};

TEST(RobinhoodRpc, MapsStatusesBeforeReadingTheBody) {
    EXPECT_TRUE(parseResponse(202, plainJson, R"({"jsonrpc":"2.0"})")->empty());
    EXPECT_TRUE(parseResponse(200, plainJson, "")->empty());
    EXPECT_TRUE(parseResponse(200, plainJson, "  \n ")->empty());
    const std::vector<std::pair<int, std::string>> refusals{
        {404, "Robinhood's trading server refused the session (404)."},
        {302, "Robinhood's trading server refused the session (302)."},
        {429, "Robinhood's trading server is unavailable right now."},
        {503, "Robinhood's trading server is unavailable right now."},
        {401, "Robinhood ended this connection. Sign in again."}};
    for (const auto& [status, text] : refusals) {
        const auto reply = parseResponse(status, plainJson, R"({"result":{}})");
        ASSERT_FALSE(reply) << status;
        EXPECT_EQ(reply.error().description(), text);
    }
    EXPECT_EQ(parseResponse(401, {}, "x").error().authError->kind, RobinhoodAuthError::Kind::reauthenticationRequired);
}

TEST(RobinhoodRpc, AnUnavailableServerShowsTheJsonRpcErrorItSent) {
    const std::string longMessage(400, 'x');
    const struct {
        int status;
        RobinhoodHeaders headers;
        std::string body;
        std::string text;
    } cases[] = {
        {500, plainJson, R"({"jsonrpc":"2.0","id":3,"error":{"code":-32603,"message":"The quotes service is restarting."}})",
         "Robinhood's trading server is unavailable right now: The quotes service is restarting."},
        {503, eventStream, "event: message\ndata: {\"jsonrpc\":\"2.0\",\"id\":3,\"error\":{\"code\":-32000,\"message\":\"Busy\"}}\n\n",
         "Robinhood's trading server is unavailable right now: Busy"},
        {429, plainJson, R"({"jsonrpc":"2.0","id":null,"error":{"code":-32000,"message":"Too many\nrequests"}})",
         "Robinhood's trading server is unavailable right now: Too many requests"},
        {500, plainJson, R"({"jsonrpc":"2.0","id":3,"error":{"code":-32603,"message":")" + longMessage + R"("}})",
         "Robinhood's trading server is unavailable right now: " + std::string(300, 'x') + "\u2026"},
        // Without a JSON-RPC error there is nothing to add.
        {500, plainJson, R"({"error":"internal"})", "Robinhood's trading server is unavailable right now."},
        {502, {{"content-type", "text/html"}}, "<html>Bad gateway</html>", "Robinhood's trading server is unavailable right now."},
        {500, plainJson, R"({"jsonrpc":"2.0","id":3,"error":{"code":-32603,"message":"  "}})",
         "Robinhood's trading server is unavailable right now."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const auto reply = parseResponse(c.status, c.headers, c.body);
        ASSERT_FALSE(reply);
        ASSERT_TRUE(reply.error().authError);
        EXPECT_EQ(reply.error().authError->kind, RobinhoodAuthError::Kind::temporarilyUnavailable);
        EXPECT_EQ(reply.error().description(), c.text);
    }
}

TEST(RobinhoodRpc, ReadsEventStreams) {
    const auto two = parseMessages(200, eventStream,
        "event: message\ndata: {\"result\":{\"nextCursor\":\"a\"}}\n\nevent: message\ndata:{\"result\":{}}\n\n\n");
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2u);
    EXPECT_EQ((*two)[0].nextCursor, "a");

    EXPECT_EQ(parseEventStream("data:x\n\ndata: x\n\ndata:  x\n"), (std::vector<std::string>{"x", "x", " x"}));
    EXPECT_EQ(parseEventStream("data: {\"a\":\ndata: 1}\n\n"), std::vector<std::string>{"{\"a\":\n1}"});
    EXPECT_EQ(parseEventStream("event: m\r\ndata: 1\r\n\r\nid: 2\r\ndata: 2\r\n"), parseEventStream("event: m\ndata: 1\n\nid: 2\ndata: 2\n"));
    EXPECT_EQ(parseEventStream(": comment\nevent: ping\n\n"), std::vector<std::string>{});
}

TEST(RobinhoodRpc, AnEventWithEmptyDataIsNotDispatched) {
    // A priming event ("id:" with empty data), keep-alive comments and a retry
    // hint before the answer, as streaming servers send them.
    const std::string stream = "id: 7\ndata: \n\n: keep-alive\n\nretry: 500\ndata:\n\n"
                               "id: 8\nevent: message\ndata: {\"result\":{\"nextCursor\":\"a\"}}\n\n";
    EXPECT_EQ(parseEventStream(stream), std::vector<std::string>{"{\"result\":{\"nextCursor\":\"a\"}}"});
    const auto messages = parseMessages(200, eventStream, stream);
    ASSERT_TRUE(messages) << messages.error().description();
    ASSERT_EQ(messages->size(), 1u);
    EXPECT_EQ(messages->front().nextCursor, "a");
    // Two empty data lines make one line feed, which is data.
    EXPECT_EQ(parseEventStream("data:\ndata:\n\n"), std::vector<std::string>{"\n"});
}

TEST(RobinhoodRpc, ChoosesTheBodyFormFromTextAndHeader) {
    EXPECT_EQ(parseMessages(200, plainJson, "data: {\"result\":{}}\n\n")->size(), 1u);
    EXPECT_EQ(parseMessages(200, {}, R"( {"result":{}} )")->size(), 1u);
    const auto exchanges = parseResponse(200, {}, "  {\"result\":{}}\n");
    EXPECT_EQ(exchanges->front().text, "{\"result\":{}}");
}

TEST(RobinhoodRpc, OneBadEventFailsTheWholeReply) {
    const auto reply = parseMessages(200, eventStream, "data: {\"result\":{}}\n\ndata: not json\n\n");
    ASSERT_FALSE(reply);
    EXPECT_FALSE(reply.error().authError);
    EXPECT_EQ(parseMessages(200, plainJson, "[1]").error().authError, RobinhoodAuthError::invalidResponse());
}

TEST(RobinhoodRpc, ReadsErrorsToolListsAndCallResults) {
    const auto error = RobinhoodRPCMessage::fromValue(json(R"({"error":{"code":-32602}})"));
    EXPECT_EQ(error.errorCode, -32602);
    EXPECT_EQ(error.errorMessage, "Robinhood rejected the request.");
    EXPECT_EQ(RobinhoodRPCMessage::fromValue(json(R"({"result":{"protocolVersion":"2025-06-18"}})")).protocolVersion, "2025-06-18");

    const auto list = RobinhoodRPCMessage::fromValue(json(
        R"({"result":{"tools":[{"name":"b","description":"  read b \n"},{"description":"nameless"},{"name":"a","inputSchema":{"type":"object"}}],"nextCursor":""}})"));
    ASSERT_EQ(list.tools.size(), 2u);
    EXPECT_EQ(list.tools[0].summary, "read b");
    EXPECT_EQ(list.tools[0].inputSchema, json("{}"));
    EXPECT_EQ(list.tools[1].inputSchema, json(R"({"type":"object"})"));
    EXPECT_FALSE(list.nextCursor);
    EXPECT_TRUE(RobinhoodRPCMessage::fromValue(json(R"({"result":{"tools":[1]}})")).tools.empty());

    const auto text = RobinhoodRPCMessage::fromValue(json(R"({"result":{"content":[{"type":"text","text":"not json here"}]}})"));
    EXPECT_EQ(text.callResult->value, RobinhoodValue("not json here"));
    EXPECT_FALSE(text.callResult->nextCursor);

    const auto parsed = RobinhoodRPCMessage::fromValue(json(
        R"({"result":{"content":[{"type":"text","text":"{\"results\":[1],"},{"text":"\"next_cursor\":\"c2\"}"}]}})"));
    EXPECT_EQ(parsed.callResult->value, json(R"({"results":[1],"next_cursor":"c2"})"));
    EXPECT_EQ(parsed.callResult->nextCursor, "c2");

    EXPECT_FALSE(RobinhoodRPCMessage::fromValue(json(R"({"result":{"isError":true,"content":[{"text":"  "}]}})")).callResult);
    const auto nullContent = RobinhoodRPCMessage::fromValue(json(R"({"result":{"structuredContent":null}})"));
    EXPECT_EQ(nullContent.callResult->value, RobinhoodValue::null());
    EXPECT_TRUE(RobinhoodRPCMessage::fromValue(json(R"({"method":"notifications/progress"})")).tools.empty());
}

TEST(RobinhoodRpc, FindsTheRefusalMessageAndBuildsEnvelopes) {
    EXPECT_EQ(refusalMessage(eventStream, "data: nope\n\ndata: {\"error\":{\"message\":\" Session expired \"}}\n\n"),
              "Session expired");
    EXPECT_FALSE(refusalMessage(plainJson, R"({"error":{"message":"  "}})"));
    EXPECT_EQ(json(requestBody("tools/list", 7, RobinhoodValue(RobinhoodValue::Object{}))),
              json(R"({"jsonrpc":"2.0","id":7,"method":"tools/list","params":{}})"));
    EXPECT_EQ(json(requestBody("notifications/initialized", std::nullopt, std::nullopt)),
              json(R"({"jsonrpc":"2.0","method":"notifications/initialized"})"));
}

} // namespace
} // namespace RobinhoodKit
