// The agent client against the Model Context Protocol's reference server: the
// TypeScript SDK's McpServer behind its streamable HTTP transport
// (testing/Conformance/mcp-server.mjs, run by Node.js on 127.0.0.1). The
// access tokens come from the fake broker's OAuth side through real grants
// (registration, authorization code with PKCE, refresh), and the SDK server
// checks each one against the fake's introspection endpoint.
//
// Covered: plain JSON and event-stream replies, the paged catalogue, a call
// result as structured content and as text, continuation pages, the
// negotiated version on every request, an ended session, an access token
// refused (401, one refresh grant) and one that runs out (refreshed ahead), a
// JSON-RPC error with the server's message, write tools that are offered
// but never called, and a closed client ending its session.
#include "RobinhoodKit/RobinhoodOAuth.h"
#include "RobinhoodKit/RobinhoodToolGuards.h"
#include "RobinhoodKit/client/RobinhoodAgentClient.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/Pkce.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "testing/FakeRobinhood/FakeRobinhood.h"
#include "testing/NodeScript.h"
#include "testing/WaitUntil.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using namespace RobinhoodKit;
using Json = Coding::Json;
using Testing::FakeRobinhood;

// Token expiry is worked out from the fixture's ManualClock, which starts here and moves when a
// test advances it, so the time a token has left does not depend on how long a test takes.
const Clock::Instant testStart = *Coding::parseIso8601("2024-06-14T16:00:00Z", Coding::FractionalSeconds::forbidden);

// Blocks the test until the coroutine finishes. A task still pending after 10 seconds turns into
// an exception, which GoogleTest reports as a failure of that test instead of letting it hang.
template<typename T>
T run(QCoro::Task<T> task) {
    auto result = Concurrency::waitFor(std::move(task), 10000ms);
    if (!result) throw std::runtime_error("the task did not finish in time");
    return std::move(*result);
}

// The reference server as a child process; stopped (its input closed, then
// killed if it lingers) when the object goes.
class ReferenceServer {
public:
    // Empty when it started; otherwise what is missing, in a sentence.
    QString start(const QUrl& introspection) {
        const QString folder = ConformanceTesting::conformanceFolder();
        // A missing prerequisite comes back as the returned sentence, before any process is
        // started.
        if (const auto problem = ConformanceTesting::nodeProblem(folder)) {
            return *problem;
        }
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        m_process.setWorkingDirectory(folder);
        // Standard output carries the PORT line and standard error the diagnostics. Merged, a
        // warning printed first would be taken for the port line, and the failure text below would
        // have nothing to read.
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(node, {folder + QStringLiteral("/mcp-server.mjs"), QStringLiteral("--introspect"), introspection.toString()});
        if (!m_process.waitForStarted(10000)) return QStringLiteral("node did not start: ") + m_process.errorString();
        QByteArray output;
        // The line can arrive in pieces, so the output is gathered across polls until a newline
        // shows. Watching for NotRunning as well ends the wait at once when the script exits
        // early, instead of after the full 20 seconds.
        const bool listening = Testing::waitUntil(
            [&] {
                output += m_process.readAllStandardOutput();
                return output.contains('\n') || m_process.state() == QProcess::NotRunning;
            },
            20s);
        // Without a newline indexOf gives -1 and left returns an empty array, so a script that
        // exited without printing a whole line fails the PORT check below.
        const auto line = output.left(output.indexOf('\n')).trimmed();
        if (!listening || !line.startsWith("PORT ")) {
            return QStringLiteral("The reference server did not start: ") + QString::fromUtf8(m_process.readAllStandardError());
        }
        // The prefix "PORT " is five characters long: "PORT 51234" leaves "51234", and m_port
        // becomes 51234.
        m_port = line.mid(5).toInt();
        return {};
    }

    ~ReferenceServer() {
        // Also covers a server that never started, for instance when start returned early because
        // Node.js is missing.
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            // Waits again after the kill so that the process has ended before the QProcess member
            // is destroyed.
            m_process.waitForFinished(3000);
        }
    }

    QUrl url(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)); }

private:
    QProcess m_process;
    int m_port = 0;
};

// GoogleTest builds a new fixture for each test, so every test has its own server process, fake
// broker, sign-in and renewal count. Expectations on the list of called tools can therefore be
// exact.
class AgentConformanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server comes first because its introspection address must be known when it is
        // launched; the fake broker already exists as a member by then.
        const auto problem = server.start(robinhood.introspectionURL());
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        // An ASSERT inside signIn leaves only signIn. This wrapper carries the failure up to
        // SetUp, and GoogleTest then skips the test body, which would otherwise run without a
        // token.
        ASSERT_NO_FATAL_FAILURE(signIn());
    }

    // A plain HTTP exchange on loopback through the broker transport.
    OpenAPIRuntime::TransportResponse exchange(const QUrl& url, OpenAPIRuntime::HttpMethod method, std::string body = {},
                                               std::string contentType = "application/json") {
        OpenAPIRuntime::HttpRequest request;
        request.method = method;
        request.path = url.path(QUrl::FullyEncoded).toStdString();
        if (url.hasQuery()) request.path += "?" + url.query(QUrl::FullyEncoded).toStdString();
        if (!body.empty()) request.headerFields.append("Content-Type", contentType);
        request.headerFields.append("Accept", "application/json");
        auto base = *OpenAPIRuntime::ServerURL::make(url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString().toStdString());
        auto sent = run(transport.send(std::move(request), OpenAPIRuntime::makeBody(std::move(body)), base, "conformance"));
        // Throws only when no response was obtained. A response with an error status is returned
        // as it is, and the caller judges the status.
        if (!sent) throw std::runtime_error("a loopback request failed");
        return std::move(*sent);
    }

    RobinhoodOAuth::RobinhoodToken grant(const RobinhoodOAuth::FormPairs& form) {
        auto answer = exchange(robinhood.http().url(QStringLiteral("/oauth2/token/")), OpenAPIRuntime::HttpMethod::post,
                               RobinhoodOAuth::formEncode(form), "application/x-www-form-urlencoded");
        // The expiry is counted from the manual clock, the same one the client under test reads,
        // so advancing it ages the token. A reply without a body is decoded as empty text.
        auto token = RobinhoodOAuth::decodeTokenResponse(answer.response.status, answer.body ? *answer.body : "", clock.now());
        if (!token) throw std::runtime_error("the token grant was refused: " + token.error().errorDescription());
        return *token;
    }

    // Registration, the authorize page's return and the code grant with PKCE.
    void signIn() {
        // Nothing in the fixture listens on this address: approve returns the redirect itself and
        // the code is read from its query. The same string is used for the registration, the
        // authorize request and the code grant, and has to stay identical in all three.
        const std::string redirect = "http://127.0.0.1:49152/callback";
        auto registered = exchange(robinhood.http().url(QStringLiteral("/oauth/trading/register")), OpenAPIRuntime::HttpMethod::post,
                                   RobinhoodOAuth::registrationBody(redirect));
        auto client = RobinhoodOAuth::checkRegistration(registered.response.status, *registered.body, redirect);
        ASSERT_TRUE(client) << client.error().errorDescription();
        clientID = *client;
        // One pair serves the whole sign-in: the challenge travels in the authorize request, the
        // verifier only in the later code grant. Generating a second pair in between would break
        // the match that S256 checks.
        const auto pkce = OAuth::Pkce::generate();
        QUrl authorize = robinhood.http().url(QStringLiteral("/oauth"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
        query.addQueryItem(QStringLiteral("client_id"), QString::fromStdString(clientID));
        query.addQueryItem(QStringLiteral("redirect_uri"), QString::fromStdString(redirect));
        query.addQueryItem(QStringLiteral("state"), QStringLiteral("st"));
        query.addQueryItem(QStringLiteral("code_challenge"), pkce.challenge);
        query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
        query.addQueryItem(QStringLiteral("resource"), robinhood.agentURL().toString());
        authorize.setQuery(query);
        const QString code = QUrlQuery(robinhood.approve(authorize)).queryItemValue(QStringLiteral("code"));
        ASSERT_FALSE(code.isEmpty());
        const auto token = grant(RobinhoodOAuth::authorizationCodeGrant(code.toStdString(), redirect, clientID,
                                                                         pkce.verifier.toStdString(), resource()));
        // renewer depends on this token, so a grant without one stops the setup here instead of
        // failing later in the middle of a test.
        ASSERT_TRUE(token.refreshToken);
        refreshToken = *token.refreshToken;
        firstAccess = {token.accessToken, token.expiresAt};
    }

    // Names the fake broker's agent address, not the reference server's. The authorize request,
    // the code grant and the refresh grant all send this same value.
    std::string resource() const { return robinhood.agentURL().toString().toStdString(); }

    // The owner's renewal: the refresh grant with the rotating refresh token.
    RobinhoodAgentClient::Renew renewer() {
        return [this]() -> QCoro::Task<RobinhoodAgentClient::AccessResult> {
            // Counted before the grant is tried, so a refused renewal, which throws, still shows
            // up in the count.
            ++renewals;
            const auto token = grant(RobinhoodOAuth::refreshGrant(refreshToken, clientID, resource()));
            // The newest refresh token replaces the old one, so a second renewal in the same test
            // does not present one that has been used. When the reply brings none, the current
            // token is kept.
            if (token.refreshToken) refreshToken = *token.refreshToken;
            co_return RobinhoodAgentAccess{token.accessToken, token.expiresAt};
        };
    }

    // The path selects the reply style, /json/mcp or /sse/mcp. The client gets a pointer to the
    // fixture's clock; clients are local to the test bodies, so they are gone before the clock is.
    RobinhoodAgentClient::Options options(const QString& path) const {
        RobinhoodAgentClient::Options options;
        options.endpoint = server.url(path).toString().toStdString();
        options.clientVersion = "1.0";
        options.clock = &clock;
        return options;
    }

    // A coroutine that holds the client by reference, so the client must outlive the task; the
    // tool name and the arguments are taken by value and live in its frame. Without arguments the
    // request still carries an empty "arguments" object.
    QCoro::Task<RobinhoodReplyResult<std::vector<RobinhoodRPCExchange>>> callTool(RobinhoodAgentClient& client, std::string tool,
                                                                                    RobinhoodValue::Object arguments = {}) {
        RobinhoodValue::Object params{{"name", RobinhoodValue(std::move(tool))}, {"arguments", RobinhoodValue(std::move(arguments))}};
        // The method name is a local of the coroutine frame, so it stays alive until the awaited
        // request has finished.
        const std::string method = "tools/call";
        std::optional<RobinhoodValue> sent = RobinhoodValue(std::move(params));
        co_return co_await client.request(method, std::move(sent));
    }

    // Gives the first call result among the exchanges. A failed request and a JSON-RPC error both
    // come out as nullopt, so a test that must tell them apart looks at the reply itself.
    static std::optional<RobinhoodCallPayload> payload(const RobinhoodReplyResult<std::vector<RobinhoodRPCExchange>>& reply) {
        if (!reply) return std::nullopt;
        for (const auto& exchange : *reply) {
            if (exchange.message.callResult) return exchange.message.callResult;
        }
        return std::nullopt;
    }

    // Asks the server which tools ran instead of trusting the client's view. A call turned away
    // before it reached a tool is therefore absent, which the session and token tests rely on.
    QStringList calledTools() {
        const auto answer = exchange(server.url(QStringLiteral("/control/calls")), OpenAPIRuntime::HttpMethod::get);
        QStringList names;
        for (const auto& name : Json::parse(*answer.body)) names << QString::fromStdString(name.get<std::string>());
        return names;
    }

    int openSessions() {
        const auto answer = exchange(server.url(QStringLiteral("/control/sessions")), OpenAPIRuntime::HttpMethod::get);
        // A reply without "open" reads as -1, so it cannot pass for the expected 0 sessions.
        return Json::parse(*answer.body).value("open", -1);
    }

    // The order of these members matters: the fake broker is built on the clock, so the clock
    // comes first. Destruction runs backwards, which stops the server before the broker it sends
    // introspection requests to.
    Clock::ManualClock clock{testStart};
    FakeRobinhood robinhood{clock};
    OpenAPIRuntime::QtNetworkTransport transport{8000ms};
    ReferenceServer server;
    std::string clientID;
    std::string refreshToken;
    RobinhoodAgentAccess firstAccess;
    int renewals = 0;
};

TEST_F(AgentConformanceTest, ReadsPlainAndStreamedRepliesTheSameWay) {
    // The same expectations run against both endpoints, so a difference between the plain and the
    // streamed reader fails under the path named by SCOPED_TRACE.
    for (const auto* path : {"/json/mcp", "/sse/mcp"}) {
        SCOPED_TRACE(path);
        RobinhoodAgentClient client(transport, options(QString::fromLatin1(path)));
        const auto opened = run(client.open(firstAccess, renewer()));
        ASSERT_TRUE(opened) << opened.error().description();
        EXPECT_EQ(client.session().protocolVersion(), "2025-06-18");
        EXPECT_TRUE(client.session().sessionID());

        // Six tools, two a page: three pages, in the server's order.
        const auto tools = run(client.listTools());
        ASSERT_TRUE(tools) << tools.error().description();
        std::vector<std::string> names;
        for (const auto& tool : *tools) names.push_back(tool.name);
        EXPECT_EQ(names, (std::vector<std::string>{"get_accounts", "get_equity_orders", "get_realized_pnl", "place_equity_order",
                                                   "cancel_equity_order", "place_option_order"}));
        // canonicalText writes strings without quotes, so the JSON list ["account_number"] is
        // compared as [account_number].
        EXPECT_EQ(tools->at(1).inputSchema.member("required")->canonicalText(), "[account_number]");

        // Structured content where the tool declares an output schema.
        const auto accounts = payload(run(callTool(client, "get_accounts")));
        ASSERT_TRUE(accounts);
        EXPECT_FALSE(accounts->isError);
        EXPECT_EQ(accounts->value.canonicalText(), "{results:[{account_number:5XY12345,type:margin}]}");

        // Text content as JSON, with the page cursor the tool reports.
        RobinhoodValue::Object arguments{{"account_number", RobinhoodValue("5XY12345")}};
        const auto first = payload(run(callTool(client, "get_equity_orders", arguments)));
        ASSERT_TRUE(first);
        EXPECT_EQ(first->nextCursor, "2");
        // Hands the reported cursor "2" back as an argument. The second page reports no cursor,
        // which marks the end.
        arguments.emplace("cursor", RobinhoodValue(*first->nextCursor));
        const auto second = payload(run(callTool(client, "get_equity_orders", arguments)));
        ASSERT_TRUE(second);
        EXPECT_FALSE(second->nextCursor);
        EXPECT_EQ(second->value.member("results")->canonicalText(), "[{id:o-3,side:buy,symbol:AAPL}]");

        // Arguments the tool's schema refuses: the SDK's error result, shown as such.
        RobinhoodValue::Object wrong{{"account_number", RobinhoodValue(5.0)}};
        const auto refused = payload(run(callTool(client, "get_equity_orders", wrong)));
        ASSERT_TRUE(refused);
        EXPECT_TRUE(refused->isError);
        EXPECT_NE(refused->value.displayText().value_or("").find("Input validation error"), std::string::npos);
    }
    // The clock stood still and no token was revoked, so neither endpoint gave a reason to renew.
    EXPECT_EQ(renewals, 0);
}

TEST_F(AgentConformanceTest, OpensANewSessionAfterTheServerEndedIt) {
    RobinhoodAgentClient client(transport, options(QStringLiteral("/sse/mcp")));
    ASSERT_TRUE(run(client.open(firstAccess, renewer())));
    // auto takes a copy, so the old id is still there to compare once the client has replaced its
    // session.
    const auto ended = client.session().sessionID();
    const auto answer = exchange(server.url(QStringLiteral("/control/end-sessions")), OpenAPIRuntime::HttpMethod::post, "{}");
    ASSERT_EQ(answer.response.status, 200);

    // The client still holds the ended session here. One ordinary call has to notice that, open
    // another session and deliver the result, with no open from the test.
    const auto accounts = payload(run(callTool(client, "get_accounts")));
    ASSERT_TRUE(accounts);
    EXPECT_FALSE(accounts->isError);
    EXPECT_TRUE(client.session().sessionID());
    EXPECT_NE(client.session().sessionID(), ended);
    EXPECT_EQ(client.session().protocolVersion(), "2025-06-18");
    // One entry shows that the attempt on the ended session did not run the tool, so the repeat
    // did not run it twice.
    EXPECT_EQ(calledTools(), QStringList{QStringLiteral("get_accounts")});
}

TEST_F(AgentConformanceTest, RefreshesARefusedTokenOnceAndOneThatRunsOutAhead) {
    RobinhoodAgentClient client(transport, options(QStringLiteral("/json/mcp")));
    ASSERT_TRUE(run(client.open(firstAccess, renewer())));

    // Refused early (401 from the server): one refresh grant, the call sent again.
    robinhood.revokeAccessTokens();
    // Taken after the sign-in and before the call, so the difference below counts just the grants
    // this call caused. renewals counts the callback, refreshGrantCount what reached the broker;
    // both must say one.
    const int grants = robinhood.refreshGrantCount();
    const auto accounts = payload(run(callTool(client, "get_accounts")));
    ASSERT_TRUE(accounts);
    EXPECT_FALSE(accounts->isError);
    EXPECT_EQ(renewals, 1);
    EXPECT_EQ(robinhood.refreshGrantCount() - grants, 1);
    EXPECT_EQ(calledTools(), QStringList{QStringLiteral("get_accounts")});

    // Running out in under a minute: refreshed before the call, so the server refuses nothing.
    clock.advance(std::chrono::seconds(robinhood.accessTokenLifetimeSeconds) - 30s);
    const auto again = payload(run(callTool(client, "get_accounts")));
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->isError);
    EXPECT_EQ(renewals, 2);
    // Two entries for two calls: renewing ahead adds no extra run of the tool.
    EXPECT_EQ(calledTools().size(), 2);
}

TEST_F(AgentConformanceTest, AJsonRpcErrorCarriesTheServersMessage) {
    RobinhoodAgentClient client(transport, options(QStringLiteral("/sse/mcp")));
    ASSERT_TRUE(run(client.open(firstAccess, renewer())));
    const auto reply = run(callTool(client, "get_realized_pnl"));
    // The request itself succeeds although the tool fails, because an error message is a complete
    // JSON-RPC reply. The reply is inspected directly, since payload would reduce it to nullopt.
    ASSERT_TRUE(reply) << reply.error().description();
    ASSERT_EQ(reply->size(), 1u);
    const auto& message = reply->front().message;
    EXPECT_FALSE(message.callResult);
    EXPECT_EQ(message.errorCode, -32603);
    EXPECT_EQ(message.errorMessage, "MCP error -32603: The P&L service is down for upkeep.");
}

TEST_F(AgentConformanceTest, ClosingEndsTheSessionTheServerHeld) {
    for (const auto* path : {"/json/mcp", "/sse/mcp"}) {
        SCOPED_TRACE(path);
        RobinhoodAgentClient client(transport, options(QString::fromLatin1(path)));
        ASSERT_TRUE(run(client.open(firstAccess, renewer())));
        // One session in the second round also confirms that the first round left none behind.
        EXPECT_EQ(openSessions(), 1);
        client.close();
        // close returns while the session may still be ending, so the test polls until that is
        // over before it asks the server. The client has to stay in scope until then.
        ASSERT_TRUE(Testing::waitUntil([&] { return !client.isEndingSession(); }, 30s));
        // The SDK's transport took the DELETE, with its session and version
        // headers, and let the session go.
        EXPECT_EQ(openSessions(), 0);
    }
}

TEST_F(AgentConformanceTest, OfferedWriteToolsAreNeverCalled) {
    RobinhoodAgentClient client(transport, options(QStringLiteral("/json/mcp")));
    ASSERT_TRUE(run(client.open(firstAccess, renewer())));
    const auto tools = run(client.listTools());
    ASSERT_TRUE(tools);
    // Every tool the server offers, through the guard every call of the app passes.
    int offeredWrites = 0;
    for (const auto& tool : *tools) {
        // Stands in front of the call, so a refused tool is counted and no request for it is sent.
        if (!mayCallRobinhoodTool(tool.name)) {
            ++offeredWrites;
            continue;
        }
        RobinhoodValue::Object arguments;
        if (tool.name != "get_accounts") arguments.emplace("account_number", RobinhoodValue("5XY12345"));
        // The result is ignored on purpose: get_realized_pnl answers with an error, yet the server
        // still lists it as called, and that list is what this test compares.
        run(callTool(client, tool.name, arguments));
    }
    // Of the six tools offered three are refused, so the list below cannot pass merely because the
    // server offered no write tools.
    EXPECT_EQ(offeredWrites, 3);
    const auto called = calledTools();
    EXPECT_EQ(called, (QStringList{QStringLiteral("get_accounts"), QStringLiteral("get_equity_orders"),
                                   QStringLiteral("get_realized_pnl")}));
    for (const auto& name : called) EXPECT_TRUE(mayCallRobinhoodTool(name.toStdString())) << name.toStdString();
}

} // namespace
