// A fake of the broker Robinhood on 127.0.0.1, serving all three of its hosts
// from one origin, for the Robinhood connection's tests and the demo run:
//
// - OAuth: dynamic client registration ("/oauth/trading/register"), the
//   authorize page ("/oauth", answered with the redirect a signed-in user's
//   browser would follow) and the token endpoint ("/oauth2/token/") with the
//   authorization-code grant (PKCE S256, redirect and resource checked) and
//   the refresh-token grant (rotating refresh tokens). Answers can be scripted
//   ahead of the real ones to play errors.
// - The agent endpoint ("/mcp/trading"): JSON-RPC 2.0 over POST as the Model
//   Context Protocol uses it. "initialize" accepts the protocol versions in
//   `protocolVersions` and answers others with the error -32602; it hands out
//   a session id that every later request must carry (400 without one, 404
//   for an unknown one). "tools/list" pages the catalogue by `toolsPageSize`
//   with cursors; "tools/call" answers from `toolResults`. Replies are plain
//   JSON or event streams (`eventStreamReplies`), and scripted answers
//   (202, 401, 404, 429, 400 ...) can stand in for the next requests.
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
    LoopbackHttpServer& http() { return m_http; }

    // OAuth.
    QString clientIDPrefix = QStringLiteral("rh-client-");
    int accessTokenLifetimeSeconds = 3600;
    // When false, a refresh answer carries no refresh token (the old one stays valid).
    bool rotatesRefreshTokens = true;
    // Answers given, in order, before the real ones.
    QList<HttpResponse> registrationAnswers;
    QList<HttpResponse> tokenAnswers;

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
    HttpResponse rpcReply(const Json& message, QByteArray sessionID = {}) const;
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
    int m_counter = 0;
    int m_registrations = 0;
    int m_codeGrants = 0;
    int m_refreshGrants = 0;
    int m_listRequests = 0;
};

} // namespace Testing
