// The agent client against the fake broker on loopback, on a manual clock:
// the negotiated version on every request after "initialize", one renewal of
// the access token on a 401 (shared by concurrent requests, and ahead of the
// token's expiry), a new session after the server ended one, event streams
// with priming events, and the transport checks the fake makes as the
// protocol's reference server does.
#include "RobinhoodKit/client/RobinhoodAgentClient.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "testing/FakeRobinhood/FakeRobinhood.h"
#include "testing/WaitUntil.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using namespace RobinhoodKit;
using Json = Coding::Json;
using Testing::FakeRobinhood;
using Testing::HttpResponse;

// A fixed start for the manual clock. Time moves only when a test advances it, so what the tests
// expect of expiry doesn't depend on the day or speed of the run.
const Clock::Instant testStart = *Coding::parseIso8601("2024-06-14T16:00:00Z", Coding::FractionalSeconds::forbidden);

// Waits for a task from ordinary test code and hands out its value. A task that isn't done after 5
// s throws, which fails that test instead of blocking the whole run.
template<typename T>
T run(QCoro::Task<T> task) {
    auto result = Concurrency::waitFor(std::move(task), 5000ms);
    if (!result) throw std::runtime_error("the task did not finish in time");
    return std::move(*result);
}

// The fake server and the client read the same manual clock, so one advance() ages a token on both
// sides. The clock is declared first because the fake is built from it. Each test makes its client
// as a local, which is destroyed before the transport and the clock it refers to.
class AgentClientTest : public ::testing::Test {
protected:
    AgentClientTest() {
        // Two tools, which is the count the stream test expects from listTools(). Only
        // "get_accounts" is given a result here, and it is the tool callAccounts() calls.
        robinhood.tools = {FakeRobinhood::tool(QStringLiteral("get_accounts")),
                           FakeRobinhood::tool(QStringLiteral("get_portfolio"), {QStringLiteral("account_number")})};
        robinhood.toolResults.insert(QStringLiteral("get_accounts"), [](const Json&) {
            return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"account_number", "5XY12345"}}})}});
        });
    }

    // What isn't set here keeps its default. The expiry test relies on that for the 60 s of
    // `renewAhead`.
    RobinhoodAgentClient::Options options() const {
        RobinhoodAgentClient::Options options;
        options.endpoint = robinhood.agentURL().toString().toStdString();
        options.clientVersion = "3.1";
        options.clock = &clock;
        return options;
    }

    // Issues another token on every call. The expiry is counted from the manual clock with the
    // fake's own lifetime, so the client knows when the token runs out.
    RobinhoodAgentAccess freshAccess() {
        return {robinhood.issueAccessToken().toStdString(), clock.now() + std::chrono::seconds(robinhood.accessTokenLifetimeSeconds)};
    }

    // The owner's refresh grant: a new token from the fake, or the refusal given.
    RobinhoodAgentClient::Renew renewer() {
        return [this]() -> QCoro::Task<RobinhoodAgentClient::AccessResult> {
            // Counted before the refusal is decided, so `renewals` is the number of times the
            // client asked, not the number of tokens it got. The first token of a session comes
            // from freshAccess() directly and isn't counted.
            ++renewals;
            if (refuseRenewal) co_return tl::unexpected(RobinhoodAuthError::reauthenticationRequired("refused"));
            co_return freshAccess();
        };
    }

    // The task starts when this is called and runs until it first has to wait, so several calls in
    // a row are all under way before run() waits for one. The client is held by reference and must
    // outlive the task.
    QCoro::Task<RobinhoodReplyResult<std::vector<RobinhoodRPCExchange>>> callAccounts(RobinhoodAgentClient& client) {
        RobinhoodValue::Object params{{"name", RobinhoodValue("get_accounts")}, {"arguments", RobinhoodValue(RobinhoodValue::Object{})}};
        const std::string method = "tools/call";
        std::optional<RobinhoodValue> sent = RobinhoodValue(std::move(params));
        co_return co_await client.request(method, std::move(sent));
    }

    // True once one message holds a tool result that isn't an error. Messages without a result,
    // such as progress notices, are passed over, and a failed reply counts as no accounts. The
    // content of the result is not compared.
    static bool hasAccounts(const RobinhoodReplyResult<std::vector<RobinhoodRPCExchange>>& reply) {
        if (!reply) return false;
        for (const auto& exchange : *reply) {
            if (exchange.message.callResult && !exchange.message.callResult->isError) return true;
        }
        return false;
    }

    Clock::ManualClock clock{testStart};
    FakeRobinhood robinhood{clock};
    OpenAPIRuntime::QtNetworkTransport transport{3000ms};
    int renewals = 0;
    bool refuseRenewal = false;
};

// Limits the fake to one version at a time, to show that the client takes up an older version the
// server chose and then names that one, not the one it asked for.
TEST_F(AgentClientTest, SendsTheNegotiatedVersionOnEveryRequestAfterInitialize) {
    for (const auto& [spoken, negotiated] : {std::pair{QStringLiteral("2025-06-18"), "2025-06-18"},
                                             std::pair{QStringLiteral("2025-03-26"), "2025-03-26"}}) {
        SCOPED_TRACE(spoken.toStdString());
        robinhood.protocolVersions = {spoken};
        RobinhoodAgentClient client(transport, options());
        // The fake keeps its record across both passes of the loop. The first pass leaves four
        // entries, so the second must start reading at the fifth.
        const int before = robinhood.protocolVersionHeaders().size();
        ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
        EXPECT_EQ(client.session().protocolVersion(), negotiated);
        ASSERT_TRUE(run(client.listTools()));
        ASSERT_TRUE(hasAccounts(run(callAccounts(client))));
        const auto headers = robinhood.protocolVersionHeaders().mid(before);
        // initialize, the initialized notice, tools/list, tools/call.
        ASSERT_EQ(headers.size(), 4);
        // The first request can't name a negotiated version yet, so its header is empty.
        EXPECT_EQ(headers[0], QString());
        for (const auto& header : headers.mid(1)) EXPECT_EQ(header, QString::fromLatin1(negotiated));
        // Only the newest version is ever asked for: no second "initialize".
        EXPECT_EQ(robinhood.initializeVersions().last(), QStringLiteral("2025-06-18"));
    }

    // A server that answers with a version this client doesn't speak is refused.
    robinhood.protocolVersions = {QStringLiteral("2030-01-01")};
    RobinhoodAgentClient client(transport, options());
    const auto opened = run(client.open(freshAccess(), renewer()));
    // The HTTP exchange itself works here; it is the check of the version in the answer that fails
    // the opening.
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().description(), "Robinhood's agent answered with protocol version 2030-01-01, which Corvak doesn't speak.");
}

// Three cases in a row on one client, with running totals: a renewal that helps, a renewal the
// owner refuses, and a renewal whose new token is refused as well. `renewals` goes 1, 2, 3.
TEST_F(AgentClientTest, RenewsARefusedTokenOnceAndSendsTheRequestAgain) {
    RobinhoodAgentClient client(transport, options());
    ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
    const auto firstToken = client.access()->token;
    // Only the server forgets the token. For the client it is still far from its expiry, so it is
    // the 401 that leads to the renewal, not the check before sending.
    robinhood.revokeAccessTokens();
    EXPECT_TRUE(hasAccounts(run(callAccounts(client))));
    EXPECT_EQ(renewals, 1);
    EXPECT_NE(client.access()->token, firstToken);
    // The refused call is recorded as well: one refused and one repeated make 2.
    EXPECT_EQ(robinhood.calledTools().size(), 2);

    // A refused renewal ends the request with the owner's reason; nothing is sent again.
    robinhood.revokeAccessTokens();
    refuseRenewal = true;
    const auto refused = run(callAccounts(client));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().authError, RobinhoodAuthError::reauthenticationRequired("refused"));
    EXPECT_EQ(renewals, 2);
    // One more than before, so the call went out once and was not repeated after the owner's
    // refusal.
    EXPECT_EQ(robinhood.calledTools().size(), 3);

    // A fresh token refused as well is not renewed in a loop: the 401 comes back.
    refuseRenewal = false;
    // Two scripted answers, one for the first sending and one for the retry. With only one, the
    // retry would succeed and the limit on renewals would not be tested.
    robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), FakeRobinhood::unauthorized());
    robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), FakeRobinhood::unauthorized());
    const auto twice = run(callAccounts(client));
    ASSERT_FALSE(twice);
    // The 401 reaches request() as a reply with a status, and reading that reply turns it into the
    // demand to sign in again.
    EXPECT_EQ(twice.error().authError->kind, RobinhoodAuthError::Kind::reauthenticationRequired);
    EXPECT_EQ(renewals, 3);
}

TEST_F(AgentClientTest, ConcurrentRefusalsShareOneRenewal) {
    RobinhoodAgentClient client(transport, options());
    ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
    robinhood.revokeAccessTokens();
    // All three are started before the first run(), so each can be refused with the same revoked
    // token. Waiting for the first lets the others go on too.
    auto first = callAccounts(client);
    auto second = callAccounts(client);
    auto third = callAccounts(client);
    EXPECT_TRUE(hasAccounts(run(std::move(first))));
    EXPECT_TRUE(hasAccounts(run(std::move(second))));
    EXPECT_TRUE(hasAccounts(run(std::move(third))));
    // The number holds in either order of events: a refusal that arrives during the renewal joins
    // it, and one that arrives later finds the token already replaced.
    EXPECT_EQ(renewals, 1);
}

TEST_F(AgentClientTest, RenewsATokenThatRunsOutWithinAMinuteBeforeSending) {
    RobinhoodAgentClient client(transport, options());
    ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
    // Leaves 90 s on the token whatever its lifetime is, which is more than the 60 s limit, so the
    // call must go out without a renewal.
    clock.advance(std::chrono::seconds(robinhood.accessTokenLifetimeSeconds) - 90s);
    EXPECT_TRUE(hasAccounts(run(callAccounts(client))));
    EXPECT_EQ(renewals, 0);
    // Now 50 s are left, below the limit, though the server would still accept the token.
    clock.advance(40s);
    // The renewer takes its token from the fake directly, not over HTTP, so the difference below
    // counts the client's own requests. A refusal and a retry would make it at least 2.
    const int requests = robinhood.http().requestsTo(QStringLiteral("/mcp/trading")).size();
    EXPECT_TRUE(hasAccounts(run(callAccounts(client))));
    EXPECT_EQ(renewals, 1);
    // Renewed before sending: the one request went out with the new token and was not refused.
    EXPECT_EQ(robinhood.http().requestsTo(QStringLiteral("/mcp/trading")).size() - requests, 1);
}

// The fake answers with event streams here, so the new opening and the retry are read from streams
// as well as the first call.
TEST_F(AgentClientTest, OpensANewSessionWhenTheServerEndedOne) {
    robinhood.eventStreamReplies = true;
    RobinhoodAgentClient client(transport, options());
    ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
    const auto ended = client.session().sessionID();
    // Ends the session on the server only. The client still believes in its session and learns
    // otherwise from the 404 to its next request.
    robinhood.endSessions();
    const int initializes = robinhood.initializeVersions().size();
    EXPECT_TRUE(hasAccounts(run(callAccounts(client))));
    EXPECT_EQ(robinhood.initializeVersions().size() - initializes, 1);
    ASSERT_TRUE(client.session().sessionID());
    EXPECT_NE(client.session().sessionID(), ended);
    // The new "initialize" carried no session id; the retry carried the new one.
    const auto requests = robinhood.http().requestsTo(QStringLiteral("/mcp/trading"));
    // The last three requests are "initialize", the initialized notice and the repeated tool call,
    // so the third from the end is the new "initialize".
    const auto& initialize = requests[requests.size() - 3];
    EXPECT_FALSE(initialize.hasHeader("Mcp-Session-Id"));
    EXPECT_EQ(requests.last().header("Mcp-Session-Id").toStdString(), *client.session().sessionID());

    // Ended again right after the new session: the second 404 comes back as it is.
    robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), HttpResponse::json(R"({"jsonrpc":"2.0","error":{"code":-32001,"message":"Session not found"},"id":null})", 404));
    robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), HttpResponse::json(R"({"jsonrpc":"2.0","error":{"code":-32001,"message":"Session not found"},"id":null})", 404));
    // The first scripted 404 makes the client open another session, and the second answers the
    // retry. send() has used up its one reopening by then and returns the reply, which request()
    // turns into an error.
    const auto twice = run(callAccounts(client));
    ASSERT_FALSE(twice);
    EXPECT_EQ(twice.error().description(), "Robinhood's trading server refused the session (404).");
}

// Covers replies that hold more than one message: listTools() has to gather its tools from a
// stream, and request() has to hand back every message rather than just the last.
TEST_F(AgentClientTest, ReadsStreamsWithPrimingEventsAndProgress) {
    robinhood.eventStreamReplies = true;
    RobinhoodAgentClient client(transport, options());
    ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
    auto tools = run(client.listTools());
    ASSERT_TRUE(tools) << tools.error().description();
    EXPECT_EQ(tools->size(), 2u);
    // A request that asks for progress gets a progress notice before its answer.
    RobinhoodValue::Object params{{"name", RobinhoodValue("get_accounts")},
                                  {"arguments", RobinhoodValue(RobinhoodValue::Object{})},
                                  {"_meta", RobinhoodValue(RobinhoodValue::Object{{"progressToken", RobinhoodValue("p-1")}})}};
    const std::string method = "tools/call";
    std::optional<RobinhoodValue> sent = RobinhoodValue(std::move(params));
    const auto reply = run(client.request(method, std::move(sent)));
    ASSERT_TRUE(reply) << reply.error().description();
    // The progress notice and the answer, in the order they were sent. Code that wants the result
    // must look for it and not take the first message.
    ASSERT_EQ(reply->size(), 2u);
    EXPECT_FALSE((*reply)[0].message.callResult);
    ASSERT_TRUE((*reply)[1].message.callResult);
    EXPECT_EQ((*reply)[1].message.callResult->value.canonicalText(), "{results:[{account_number:5XY12345}]}");
}

TEST_F(AgentClientTest, CloseDropsRepliesStillOnTheWire) {
    // Holds the answers back, so the call is still waiting when close() runs on the next line. The
    // opening is slowed as well but stays well within the limit of run().
    robinhood.replyDelay = 200ms;
    RobinhoodAgentClient client(transport, options());
    ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
    auto call = callAccounts(client);
    client.close();
    // The reply may still arrive, but close() has raised the epoch, so send() finds itself stale
    // and returns the closing error in its place.
    const auto reply = run(std::move(call));
    ASSERT_FALSE(reply);
    EXPECT_EQ(reply.error().description(), RobinhoodAgentClient::closedText);
    EXPECT_FALSE(client.hasAccess());
    // With the token gone, send() stops at its first check and posts nothing. The text differs
    // from the one above: this request was never under way, and it takes a new sign-in to make it
    // work.
    const auto after = run(callAccounts(client));
    EXPECT_EQ(after.error().description(), "Robinhood ended this connection. Sign in again.");
}

TEST_F(AgentClientTest, CloseEndsTheSessionOnTheServer) {
    RobinhoodAgentClient client(transport, options());
    ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
    // Copied before close(), which clears both the session and the token on the client. The DELETE
    // is compared with these copies below.
    const std::string session = *client.session().sessionID();
    const std::string token = client.access()->token;
    ASSERT_EQ(robinhood.openSessionCount(), 1);

    client.close();
    EXPECT_TRUE(client.isEndingSession());
    // close() returns before the server has answered, so the fake's record can be read only once
    // the client reports that no DELETE is left.
    ASSERT_TRUE(Testing::waitUntil([&] { return !client.isEndingSession(); }, 30s));
    EXPECT_EQ(robinhood.endedSessions(), QStringList{QString::fromStdString(session)});
    EXPECT_EQ(robinhood.openSessionCount(), 0);
    // Nothing is sent after the DELETE, so it is the last request the fake has seen.
    const auto ending = robinhood.http().requestsTo(QStringLiteral("/mcp/trading")).last();
    EXPECT_EQ(ending.method, "DELETE");
    EXPECT_EQ(ending.header("Mcp-Session-Id").toStdString(), session);
    EXPECT_EQ(ending.header("MCP-Protocol-Version"), "2025-06-18");
    EXPECT_EQ(ending.header("Authorization").toStdString(), "Bearer " + token);
    EXPECT_TRUE(ending.body.isEmpty());

    // Closed again, or before any session: nothing to end.
    const int requests = robinhood.http().requestsTo(QStringLiteral("/mcp/trading")).size();
    client.close();
    RobinhoodAgentClient unopened(transport, options());
    unopened.close();
    EXPECT_FALSE(client.isEndingSession());
    EXPECT_FALSE(unopened.isEndingSession());
    EXPECT_EQ(robinhood.http().requestsTo(QStringLiteral("/mcp/trading")).size(), requests);

    // A server that keeps its sessions answers 405; the client is closed all the same.
    robinhood.endsSessionsOnRequest = false;
    // A closed client can be opened again. It holds no access at this point, so this open() has no
    // earlier session to end and sends no DELETE of its own.
    ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
    client.close();
    ASSERT_TRUE(Testing::waitUntil([&] { return !client.isEndingSession(); }, 30s));
    EXPECT_FALSE(client.hasAccess());
    EXPECT_FALSE(client.session().sessionID());
    // Still the one from the first part of the test: the fake refused the second DELETE and kept
    // that session.
    EXPECT_EQ(robinhood.endedSessions().size(), 1);
}

TEST_F(AgentClientTest, OpeningWithANewAccessEndsTheSessionOfTheOldOne) {
    RobinhoodAgentClient client(transport, options());
    ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
    const auto first = QString::fromStdString(*client.session().sessionID());
    const std::string firstToken = client.access()->token;

    // Opens over a live session without a close() between. The DELETE for the first session isn't
    // awaited by open(), so the test waits for it separately.
    ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
    ASSERT_TRUE(Testing::waitUntil([&] { return !client.isEndingSession(); }, 30s));
    EXPECT_EQ(robinhood.endedSessions(), QStringList{first});
    EXPECT_EQ(robinhood.openSessionCount(), 1);
    EXPECT_NE(QString::fromStdString(*client.session().sessionID()), first);
    const auto requests = robinhood.http().requestsTo(QStringLiteral("/mcp/trading"));
    // Searched for by its method, not taken from a fixed place, because the DELETE and the new
    // "initialize" are under way together.
    const auto ending = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.method == "DELETE"; });
    ASSERT_NE(ending, requests.end());
    EXPECT_EQ(ending->header("Mcp-Session-Id"), first);
    // The DELETE must carry the token the first session was opened with, although the client
    // already holds the new one when the answer comes.
    EXPECT_EQ(ending->header("Authorization").toStdString(), "Bearer " + firstToken);
    EXPECT_TRUE(hasAccounts(run(callAccounts(client))));
}

TEST_F(AgentClientTest, QuittingEndsTheSessionBeforeTheEventLoopIsGone) {
    RobinhoodAgentClient client(transport, options());
    ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
    const auto session = QString::fromStdString(*client.session().sessionID());
    // What QCoreApplication emits once its loop has stopped: no later event
    // loop will carry the DELETE, so the answer is in when the signal returns.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    // Checked without any further waiting: the DELETE has to be finished by the time the signal
    // returns.
    EXPECT_EQ(robinhood.endedSessions(), QStringList{session});
    EXPECT_FALSE(client.isEndingSession());
    EXPECT_FALSE(client.hasAccess());
}

// A 500 is neither a refused token nor an ended session, so send() must pass it on without a retry
// and leave the token and the session alone.
TEST_F(AgentClientTest, AServerErrorShowsItsMessageAndTheNextRequestGoesThrough) {
    RobinhoodAgentClient client(transport, options());
    ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
    const auto session = client.session().sessionID();
    robinhood.scriptToolAnswer(QStringLiteral("get_accounts"),
                               HttpResponse::json(R"({"jsonrpc":"2.0","id":3,"error":{"code":-32603,"message":"The accounts service is restarting."}})", 500));
    // The server's own message has to survive into the error text, so that the user sees the
    // reason and not just a status.
    const auto failed = run(callAccounts(client));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().description(), "Robinhood's trading server is unavailable right now: The accounts service is restarting.");

    // The outage ends: the same session and token carry the next request, sent once.
    const int initializes = robinhood.initializeVersions().size();
    const int calls = robinhood.calledTools().size();
    EXPECT_TRUE(hasAccounts(run(callAccounts(client))));
    EXPECT_EQ(robinhood.calledTools().size() - calls, 1);
    // An unchanged count shows that the error didn't make the client drop its session, and the
    // session id below confirms it.
    EXPECT_EQ(robinhood.initializeVersions().size(), initializes);
    EXPECT_EQ(client.session().sessionID(), session);
    EXPECT_EQ(renewals, 0);
}

TEST_F(AgentClientTest, TwoReadsRefusedForAnEndedSessionShareOneNewSession) {
    RobinhoodAgentClient client(transport, options());
    ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
    const auto ended = client.session().sessionID();
    const auto sessionNotFound = R"({"jsonrpc":"2.0","error":{"code":-32001,"message":"Session not found"},"id":null})";
    // The first read is refused at once; the second's refusal stays on the
    // wire until the first has opened a new session and been answered.
    robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), HttpResponse::json(sessionNotFound, 404));
    // A 404 whose body is a stream that stays open. The reply isn't complete until the stream
    // closes, so the test decides when the second read learns of its refusal.
    auto held = HttpResponse::eventStream(Testing::EventStream().sendRaw(QByteArray("event: message\ndata: ") + sessionNotFound + "\n\n").stayOpen());
    held.status = 404;
    robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), held);
    const int initializes = robinhood.initializeVersions().size();

    auto first = callAccounts(client);
    auto second = callAccounts(client);
    // Three calls are the two refused ones and the repeat of the first; the one open stream is the
    // held refusal of the second. Only in this state is the new session in use while the old
    // refusal is still pending.
    ASSERT_TRUE(Testing::waitUntil(
        [&] { return robinhood.http().openStreamCount() == 1 && robinhood.calledTools().size() == 3; }, 30s));
    EXPECT_TRUE(hasAccounts(run(std::move(first))));
    EXPECT_EQ(robinhood.initializeVersions().size() - initializes, 1);
    const auto renewed = client.session().sessionID();
    ASSERT_TRUE(renewed);
    EXPECT_NE(renewed, ended);

    // Completes the second refusal. Its request carried the old session id, so reopen() sees that
    // the session has changed since and returns without another "initialize".
    robinhood.http().closeStreams();
    EXPECT_TRUE(hasAccounts(run(std::move(second))));
    // The late refusal named the old session: the new one was used, not replaced.
    EXPECT_EQ(robinhood.initializeVersions().size() - initializes, 1);
    EXPECT_EQ(client.session().sessionID(), renewed);
    const auto requests = robinhood.http().requestsTo(QStringLiteral("/mcp/trading"));
    EXPECT_EQ(requests.last().header("Mcp-Session-Id").toStdString(), *renewed);
    // The two refused calls and one repeat of each.
    EXPECT_EQ(robinhood.calledTools().size(), 4);
    EXPECT_EQ(renewals, 0);
}

// The fake refuses what the protocol's reference server refuses, so a client
// that passes here would not fail there for its headers.
TEST_F(AgentClientTest, TheFakeChecksTheTransportAsTheReferenceServerDoes) {
    const QString token = robinhood.issueAccessToken();
    // Posts through the transport without the client, so each check controls exactly which headers
    // go out. A transport failure gives -1, which matches none of the expected statuses.
    const auto post = [&](std::vector<std::pair<std::string, std::string>> headers, std::string body,
                          OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::post) {
        OpenAPIRuntime::HttpRequest request;
        request.method = method;
        request.path = "/mcp/trading";
        request.headerFields.append("Authorization", "Bearer " + token.toStdString());
        for (auto& [name, value] : headers) request.headerFields.append(name, value);
        auto base = *OpenAPIRuntime::ServerURL::make(robinhood.origin().toStdString());
        auto sent = run(transport.send(std::move(request), OpenAPIRuntime::makeBody(std::move(body)), base, "check"));
        return sent ? sent->response.status : -1;
    };
    const std::string list = R"({"jsonrpc":"2.0","id":2,"method":"tools/list"})";
    const std::string initialize = R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18","capabilities":{},"clientInfo":{"name":"t","version":"1"}}})";
    const std::pair<std::string, std::string> json{"Content-Type", "application/json"};
    const std::pair<std::string, std::string> both{"Accept", "application/json, text/event-stream"};
    // Each request leaves out or changes one thing: the event stream in Accept, the content type,
    // and then the session id, first missing and then unknown.
    EXPECT_EQ(post({json, {"Accept", "application/json"}}, initialize), 406);
    EXPECT_EQ(post({{"Content-Type", "text/plain"}, both}, initialize), 415);
    EXPECT_EQ(post({json, both}, list), 400);
    EXPECT_EQ(post({json, both, {"Mcp-Session-Id", "nobody"}}, list), 404);
    EXPECT_EQ(post({}, "", OpenAPIRuntime::HttpMethod::get), 405);
    // Ending a session needs its id, and one the server holds.
    EXPECT_EQ(post({}, "", OpenAPIRuntime::HttpMethod::delete_), 400);
    EXPECT_EQ(post({{"Mcp-Session-Id", "nobody"}}, "", OpenAPIRuntime::HttpMethod::delete_), 404);

    RobinhoodAgentClient client(transport, options());
    ASSERT_TRUE(run(client.open(freshAccess(), renewer())));
    // The last two checks need a session the fake really holds, so a client opens one. The
    // requests below use the token issued at the top, not the client's.
    const std::string session = *client.session().sessionID();
    // This and the next request differ only in the protocol version, so the 400 can come from
    // nothing else.
    EXPECT_EQ(post({json, both, {"Mcp-Session-Id", session}, {"MCP-Protocol-Version", "1999-01-01"}}, list), 400);
    EXPECT_EQ(post({json, both, {"Mcp-Session-Id", session}, {"MCP-Protocol-Version", "2025-06-18"}}, list), 200);
}

} // namespace
