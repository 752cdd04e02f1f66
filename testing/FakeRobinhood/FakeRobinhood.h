// A fake of the broker Robinhood on 127.0.0.1, serving all three of its hosts
// from one origin, for the Robinhood connection's tests and the demo run:
//
// - OAuth: dynamic client registration ("/oauth/trading/register"), the
//   authorize page ("/oauth", answered with the redirect a signed-in user's
//   browser would follow) and the token endpoint ("/oauth2/token/") with the
//   authorization-code grant (PKCE S256, redirect and resource checked) and
//   the refresh-token grant (rotating refresh tokens). Answers can be scripted
//   ahead of the real ones to play errors. "/oauth2/introspect/" tells an
//   agent endpoint run elsewhere whether an access token is active (RFC 7662).
// - The agent endpoint ("/mcp/trading"): JSON-RPC 2.0 over POST with the
//   streamable HTTP transport of the Model Context Protocol, checked as the
//   protocol's reference server checks it: a POST must accept both JSON and
//   event streams (406) and send JSON (415); GET gets 405. The bearer token is
//   checked first (401). A DELETE with a session id ends that session (200;
//   400 without an id, 404 for one not held), or gets 405 when
//   `endsSessionsOnRequest` is off, as from a server that keeps its sessions. "initialize" answers with the
//   version asked for when it is one of `protocolVersions`, else with the
//   first of them, and hands out a session id that every later request must
//   carry (400 without one, 404 "Session not found" for an unknown or ended
//   one); a later request's "MCP-Protocol-Version" must be one of
//   `protocolVersions` (400). "tools/list" pages the catalogue by
//   `toolsPageSize` with cursors; "tools/call" answers from `toolResults`,
//   always with a "content" array, and with "structuredContent" only for a
//   tool whose entry declares an "outputSchema". Replies are plain JSON or
//   event streams (`eventStreamReplies`): a stream opens with a priming event
//   (an "id:" and empty data) and a keep-alive comment, and its messages
//   carry "id:" lines; a progress notice is sent only for a request that asked
//   for progress with a token. Scripted answers (202, 401, 404, 429, 400 ...)
//   can stand in for the next requests.
//
// Every tool name a "tools/call" carries is recorded the moment the request
// arrives, before any scripted answer, so a test can prove that a write tool
// was never sent even when the catalogue offers it.
#pragma once

#include "platform/Clock/TimeSource.h"
#include "platform/Coding/Json.h"
#include "testing/LoopbackHttpServer.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>

namespace Testing {

class FakeRobinhood : public QObject {
    Q_OBJECT
public:
    using Json = Coding::Json;
    // Builds the "result" object of a "tools/call" from its arguments.
    using ToolResult = std::function<Json(const Json& arguments)>;

    explicit FakeRobinhood(const Clock::TimeSource& clock, QObject* parent = nullptr);
    ~FakeRobinhood() override;

    // "http://127.0.0.1:PORT": the agent, web and API host alike.
    QString origin() const;
    QUrl agentURL() const;
    QUrl introspectionURL() const { return m_http.url(QStringLiteral("/oauth2/introspect/")); }
    LoopbackHttpServer& http() { return m_http; }

    // OAuth.
    QString clientIDPrefix = QStringLiteral("rh-client-");
    int accessTokenLifetimeSeconds = 3600;
    // When false, a refresh answer carries no refresh token (the old one stays valid).
    bool rotatesRefreshTokens = true;
    // Answers given, in order, before the real ones.
    QList<HttpResponse> registrationAnswers;
    // How long the real registration answer takes.
    std::chrono::milliseconds registrationDelay{0};
    QList<HttpResponse> tokenAnswers;
    // How long every token answer takes; the grant itself (a refresh token
    // used up) happens when the request arrives.
    std::chrono::milliseconds tokenDelay{0};

    // What a user's browser does at the authorize address: approve and return
    // to the redirect with a code, the state and the issuer. Returns the
    // redirect address, or an empty URL when the request was malformed.
    QUrl approve(const QUrl& authorizeURL);
    // The same return with error=access_denied.
    QUrl deny(const QUrl& authorizeURL);
    void revokeRefreshTokens();
    QStringList registeredRedirects() const { return m_registeredRedirects; }
    int registrationCount() const { return m_registrations; }
    int codeGrantCount() const { return m_codeGrants; }
    int refreshGrantCount() const { return m_refreshGrants; }

    // The agent.
    QStringList protocolVersions{QStringLiteral("2025-06-18"), QStringLiteral("2025-03-26")};
    // The catalogue, in the order "tools/list" lists it: {"name", "description", "inputSchema"}.
    QList<Json> tools;
    // Tools per "tools/list" page; 0 lists all on one page.
    int toolsPageSize = 0;
    bool eventStreamReplies = false;
    std::chrono::milliseconds replyDelay{0};
    // Results of "tools/call" by tool name; a tool without one gets an error result.
    QHash<QString, ToolResult> toolResults;
    // Answers given to the next agent requests of a method ("" for any), before the real ones.
    void scriptAgentAnswer(const QString& method, HttpResponse answer);
    // An answer given to the next "tools/call" of `tool` only, before the real one.
    void scriptToolAnswer(const QString& tool, HttpResponse answer);
    // Robinhood limiting requests: HTTP 429, with a Retry-After header when `retryAfter` is given.
    static HttpResponse rateLimited(const QByteArray& retryAfter = {});
    // The agent refusing the access token: HTTP 401.
    static HttpResponse unauthorized();

    // Every tool name "tools/call" received, in arrival order.
    QStringList calledTools() const { return m_calledTools; }
    // The arguments of every call, in arrival order.
    QList<Json> callArguments(const QString& tool) const;
    QStringList initializeVersions() const { return m_initializeVersions; }
    int listRequestCount() const { return m_listRequests; }
    // Ends every agent session: their next request gets 404.
    void endSessions();
    // Whether a client may end its session with DELETE; 405 when not.
    bool endsSessionsOnRequest = true;
    // The sessions clients ended with DELETE, in order.
    QStringList endedSessions() const { return m_endedSessions; }
    // The sessions open now.
    int openSessionCount() const { return static_cast<int>(m_sessions.size()); }
    // The "MCP-Protocol-Version" of every agent request, in arrival order ("" when absent).
    QStringList protocolVersionHeaders() const { return m_versionHeaders; }
    // A new access token that the agent accepts, as a refresh grant would issue.
    QString issueAccessToken();
    // Makes every access token issued so far refused (401), as when they run out early.
    void revokeAccessTokens() { m_accessTokens.clear(); }

    // The catalogue entry of a tool with string properties (those named in
    // `required` are required).
    static Json tool(const QString& name, const QStringList& properties = {}, const QStringList& required = {});
    // A "tools/call" result carrying `value` as structured content, or as one text item.
    static Json structured(Json value);
    static Json textContent(const QString& text);

private:
    struct PendingCode {
        QString challenge;
        QString redirectURI;
        QString clientID;
        QString resource;
    };
    struct ScriptedAnswer {
        QString method;
        HttpResponse answer;
        // For "tools/call" answers meant for one tool; empty for any.
        QString tool = {};
    };

    HttpResponse registration(const RecordedRequest& request);
    HttpResponse authorize(const RecordedRequest& request);
    HttpResponse token(const RecordedRequest& request);
    HttpResponse agent(const RecordedRequest& request);
    HttpResponse endSession(const RecordedRequest& request);
    // `progressToken` is the request's, or null when it asked for no progress.
    HttpResponse rpcReply(const Json& message, QByteArray sessionID = {}, const Json& progressToken = nullptr);
    HttpResponse toolReply(const Json& id, const QString& name, Json result, const Json& progressToken);
    HttpResponse issue(const QString& clientID);
    QUrl redirectFor(const QUrlQuery& query, bool approved);
    qint64 nowSeconds() const;

    const Clock::TimeSource& m_clock;
    LoopbackHttpServer m_http;
    QStringList m_registeredRedirects;
    QHash<QString, QString> m_clients;
    QHash<QString, PendingCode> m_codes;
    QHash<QString, QString> m_refreshTokens;
    QHash<QString, qint64> m_accessTokens;
    QSet<QString> m_sessions;
    QList<ScriptedAnswer> m_scripted;
    QStringList m_calledTools;
    QList<std::pair<QString, Json>> m_callArguments;
    QStringList m_initializeVersions;
    QStringList m_endedSessions;
    QStringList m_versionHeaders;
    int m_eventID = 0;
    int m_counter = 0;
    int m_registrations = 0;
    int m_codeGrants = 0;
    int m_refreshGrants = 0;
    int m_listRequests = 0;
};

} // namespace Testing
