/*
 * Connects the fake broker's HTTP routes to their handlers and holds the helpers tests use to
 * script answers, issue tokens and build tool JSON. The constructor routes each path to a member
 * function, and those functions share the maps of clients, codes, tokens and sessions, so a token
 * granted on one route is what introspection and the agent later look up. Expiry is measured
 * against the injected clock, in whole seconds. Scripted agent answers wait in one queue that the
 * agent handler searches on each request.
 */
#include "testing/FakeRobinhood/FakeRobinhood.h"
#include "testing/FakeRobinhood/FakeRobinhoodWire.h"

#include <QUrlQuery>

#include <algorithm>

namespace Testing {

using namespace FakeRobinhoodWire;

FakeRobinhood::FakeRobinhood(const Clock::TimeSource& clock, QObject* parent) : QObject(parent), m_clock(clock) {
    m_http.route("POST", QStringLiteral("/oauth/trading/register")).respondWith([this](const RecordedRequest& r) {
        return registration(r);
    });
    m_http.route("GET", QStringLiteral("/oauth")).respondWith([this](const RecordedRequest& r) { return authorize(r); });
    m_http.route("POST", QStringLiteral("/oauth2/token/")).respondWith([this](const RecordedRequest& r) {
        auto answer = token(r);
        return tokenDelay.count() > 0 ? answer.delayedBy(tokenDelay) : answer;
    });
    // Token introspection (RFC 7662), for an agent endpoint run outside this fake.
    m_http.route("POST", QStringLiteral("/oauth2/introspect/")).respondWith([this](const RecordedRequest& r) {
        const auto token = formValue(QUrlQuery(QString::fromUtf8(r.body)), QStringLiteral("token"));
        const auto expiry = m_accessTokens.constFind(token);
        // The end test comes first because an unknown token has no expiry to read. The comparison
        // is strict, as in agent(): a token issued at second 1000 for 3600 seconds is active at
        // 4599 and inactive at 4600.
        const bool active = expiry != m_accessTokens.constEnd() && *expiry > nowSeconds();
        Json answer{{"active", active}};
        if (active) answer["exp"] = *expiry;
        return HttpResponse::json(jsonBytes(answer));
    });
    m_http.route("POST", QStringLiteral("/mcp/trading")).respondWith([this](const RecordedRequest& r) { return agent(r); });
    // No stream of server-initiated messages is offered.
    m_http.route("GET", QStringLiteral("/mcp/trading")).respond(HttpResponse::withStatus(405).withHeader("Allow", "POST"));
    m_http.route("DELETE", QStringLiteral("/mcp/trading")).respondWith([this](const RecordedRequest& r) { return endSession(r); });
}

FakeRobinhood::~FakeRobinhood() = default;

QString FakeRobinhood::origin() const {
    return m_http.baseUrl().toString();
}

QUrl FakeRobinhood::agentURL() const {
    return m_http.url(QStringLiteral("/mcp/trading"));
}

qint64 FakeRobinhood::nowSeconds() const {
    return std::chrono::floor<std::chrono::seconds>(m_clock.now().time_since_epoch()).count();
}

void FakeRobinhood::scriptAgentAnswer(const QString& method, HttpResponse answer) {
    m_scripted.append({method, std::move(answer)});
}

void FakeRobinhood::scriptToolAnswer(const QString& tool, HttpResponse answer) {
    // Stored under "tools/call" with a tool name, so calls of other tools pass over this entry and
    // it stays queued until its own tool is called.
    m_scripted.append({QStringLiteral("tools/call"), std::move(answer), tool});
}

HttpResponse FakeRobinhood::rateLimited(const QByteArray& retryAfter) {
    auto answer = HttpResponse::json(R"({"error":"rate_limited"})", 429);
    return retryAfter.isEmpty() ? answer : answer.withHeader("Retry-After", retryAfter);
}

HttpResponse FakeRobinhood::unauthorized() {
    return HttpResponse::json(R"({"error":"invalid_token"})", 401).withHeader("WWW-Authenticate", "Bearer");
}

QList<Coding::Json> FakeRobinhood::callArguments(const QString& tool) const {
    QList<Json> found;
    // Includes calls that were refused or given a scripted answer, since agent() records arguments
    // before any check.
    for (const auto& [name, arguments] : m_callArguments) {
        if (name == tool) found << arguments;
    }
    return found;
}

void FakeRobinhood::endSessions() {
    // Sessions dropped here are not added to m_endedSessions, which lists only those ended by
    // DELETE.
    m_sessions.clear();
}

QString FakeRobinhood::issueAccessToken() {
    const auto access = QStringLiteral("rh-access-%1").arg(++m_counter);
    // The expiry is fixed now, so a later change of accessTokenLifetimeSeconds affects only tokens
    // issued after it.
    m_accessTokens.insert(access, nowSeconds() + accessTokenLifetimeSeconds);
    return access;
}

Coding::Json FakeRobinhood::tool(const QString& name, const QStringList& properties, const QStringList& required) {
    // Starting from an explicit object, and below from an explicit array, makes a tool without
    // properties list {} and [] instead of null.
    Json props = Json::object();
    for (const auto& property : properties) props[property.toStdString()] = {{"type", "string"}};
    Json names = Json::array();
    for (const auto& property : required) names.push_back(property.toStdString());
    // The entry declares an outputSchema, without which toolReply() would strip structuredContent
    // from this tool's results.
    return Json{{"name", name.toStdString()},
                {"description", "The fake's " + name.toStdString() + "."},
                {"inputSchema", {{"type", "object"}, {"properties", std::move(props)}, {"required", std::move(names)}}},
                {"outputSchema", {{"type", "object"}}}};
}

Coding::Json FakeRobinhood::structured(Json value) {
    return Json{{"structuredContent", std::move(value)}};
}

Coding::Json FakeRobinhood::textContent(const QString& text) {
    return Json{{"content", Json::array({Json{{"type", "text"}, {"text", text.toStdString()}}})}};
}

} // namespace Testing

#include "moc_FakeRobinhood.cpp"
