#include "testing/FakeRobinhood/FakeRobinhood.h"
#include "testing/FakeRobinhood/FakeRobinhoodWire.h"

#include <QUrlQuery>

#include <algorithm>

namespace Testing {

using namespace FakeRobinhoodWire;

namespace {

Json rpcError(const Json& id, int code, const std::string& message) {
    return Json{{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

// A refusal of the transport itself, which has no request id.
HttpResponse transportError(int status, int code, const std::string& message) {
    return HttpResponse::json(jsonBytes(Json{{"jsonrpc", "2.0"}, {"error", {{"code", code}, {"message", message}}}, {"id", nullptr}}),
                              status);
}

Json rpcResult(const Json& id, Json result) {
    return Json{{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

} // namespace

FakeRobinhood::FakeRobinhood(const Clock::TimeSource& clock, QObject* parent) : QObject(parent), m_clock(clock) {
    m_http.route("POST", QStringLiteral("/oauth/trading/register")).respondWith([this](const RecordedRequest& r) {
        return registration(r);
    });
    m_http.route("GET", QStringLiteral("/oauth")).respondWith([this](const RecordedRequest& r) { return authorize(r); });
    m_http.route("POST", QStringLiteral("/oauth2/token/")).respondWith([this](const RecordedRequest& r) { return token(r); });
    // Token introspection (RFC 7662), for an agent endpoint run outside this fake.
    m_http.route("POST", QStringLiteral("/oauth2/introspect/")).respondWith([this](const RecordedRequest& r) {
        const auto token = formValue(QUrlQuery(QString::fromUtf8(r.body)), QStringLiteral("token"));
        const auto expiry = m_accessTokens.constFind(token);
        const bool active = expiry != m_accessTokens.constEnd() && *expiry > nowSeconds();
        Json answer{{"active", active}};
        if (active) answer["exp"] = *expiry;
        return HttpResponse::json(jsonBytes(answer));
    });
    m_http.route("POST", QStringLiteral("/mcp/trading")).respondWith([this](const RecordedRequest& r) { return agent(r); });
    // No stream of server-initiated messages and no session deletion are offered.
    for (const char* method : {"GET", "DELETE"}) {
        m_http.route(method, QStringLiteral("/mcp/trading")).respond(HttpResponse::withStatus(405).withHeader("Allow", "POST"));
    }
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
    for (const auto& [name, arguments] : m_callArguments) {
        if (name == tool) found << arguments;
    }
    return found;
}

void FakeRobinhood::endSessions() {
    m_sessions.clear();
}

QString FakeRobinhood::issueAccessToken() {
    const auto access = QStringLiteral("rh-access-%1").arg(++m_counter);
    m_accessTokens.insert(access, nowSeconds() + accessTokenLifetimeSeconds);
    return access;
}

HttpResponse FakeRobinhood::rpcReply(const Json& message, QByteArray sessionID, const Json& progressToken) {
    HttpResponse response;
    if (eventStreamReplies) {
        // A priming event (an id, no data) and a keep-alive comment open the
        // stream, as resumable servers send them; then the messages, each with an id.
        EventStream stream;
        stream.sendRaw("id: " + QByteArray::number(++m_eventID) + "\ndata: \n\n");
        stream.sendRaw(ServerSentEvent::comment("keep-alive"));
        if (!progressToken.is_null()) {
            const Json notice{{"jsonrpc", "2.0"}, {"method", "notifications/progress"}, {"params", {{"progressToken", progressToken}, {"progress", 1}}}};
            stream.send({.event = "message", .data = jsonBytes(notice), .id = QByteArray::number(++m_eventID)});
        }
        stream.send({.event = "message", .data = jsonBytes(message), .id = QByteArray::number(++m_eventID)});
        response = HttpResponse::eventStream(std::move(stream));
    } else {
        response = HttpResponse::json(jsonBytes(message));
    }
    if (!sessionID.isEmpty()) response = response.withHeader("Mcp-Session-Id", sessionID);
    return response.delayedBy(replyDelay);
}

HttpResponse FakeRobinhood::agent(const RecordedRequest& request) {
    const auto message = Json::parse(request.body.toStdString(), nullptr, false);
    const std::string method = message.is_object() ? message.value("method", "") : "";
    const Json id = message.is_object() && message.contains("id") ? message["id"] : Json();
    const Json params = message.is_object() && message.contains("params") && message["params"].is_object()
                            ? message["params"] : Json::object();
    const auto calledTool = method == "tools/call" ? QString::fromStdString(params.value("name", "")) : QString();
    if (method == "tools/call") {
        const auto& name = calledTool;
        m_calledTools << name;
        m_callArguments.append({name, params.value("arguments", Json::object())});
    }
    if (method == "initialize") m_initializeVersions << QString::fromStdString(params.value("protocolVersion", ""));
    if (method == "tools/list") ++m_listRequests;
    m_versionHeaders << QString::fromLatin1(request.header("MCP-Protocol-Version"));
    for (qsizetype i = 0; i < m_scripted.size(); ++i) {
        const bool forThisTool = m_scripted[i].tool.isEmpty() || m_scripted[i].tool == calledTool;
        if ((m_scripted[i].method.isEmpty() || m_scripted[i].method.toStdString() == method) && forThisTool) {
            return m_scripted.takeAt(i).answer;
        }
    }

    const auto authorization = request.header("Authorization");
    const auto expiry = authorization.startsWith("Bearer ") ? m_accessTokens.constFind(QString::fromLatin1(authorization.mid(7)))
                                                            : m_accessTokens.constEnd();
    if (expiry == m_accessTokens.constEnd() || *expiry <= nowSeconds()) {
        return unauthorized();
    }
    const auto accept = request.header("Accept");
    if (!accept.contains("application/json") || !accept.contains("text/event-stream")) {
        return transportError(406, -32000, "Not Acceptable: Client must accept both application/json and text/event-stream");
    }
    if (!request.header("Content-Type").contains("application/json")) {
        return transportError(415, -32000, "Unsupported Media Type: Content-Type must be application/json");
    }
    if (!message.is_object() || message.value("jsonrpc", "") != "2.0" || method.empty()) {
        return transportError(400, -32700, "Parse error: Invalid JSON-RPC message");
    }

    if (method == "initialize") {
        if (request.hasHeader("Mcp-Session-Id")) {
            return transportError(400, -32600, "Invalid Request: Server already initialized");
        }
        // The version asked for when spoken here, else this server's newest.
        auto version = QString::fromStdString(params.value("protocolVersion", ""));
        if (!protocolVersions.contains(version)) version = protocolVersions.value(0);
        const auto session = QStringLiteral("rh-session-%1").arg(++m_counter);
        m_sessions.insert(session);
        Json result{{"protocolVersion", version.toStdString()},
                    {"capabilities", {{"tools", Json::object()}}},
                    {"serverInfo", {{"name", "robinhood-trading"}, {"version", "1.0"}}}};
        return rpcReply(rpcResult(id, std::move(result)), session.toLatin1());
    }
    const auto session = QString::fromLatin1(request.header("Mcp-Session-Id"));
    if (session.isEmpty()) {
        return transportError(400, -32000, "Bad Request: Mcp-Session-Id header is required");
    }
    if (!m_sessions.contains(session)) {
        return transportError(404, -32001, "Session not found");
    }
    if (const auto version = QString::fromLatin1(request.header("MCP-Protocol-Version"));
        request.hasHeader("MCP-Protocol-Version") && !protocolVersions.contains(version)) {
        return transportError(400, -32000, "Bad Request: Unsupported protocol version: " + version.toStdString() +
                                               " (supported versions: " + protocolVersions.join(", ").toStdString() + ")");
    }
    const Json progress = params.contains("_meta") && params["_meta"].is_object() ? params["_meta"].value("progressToken", Json())
                                                                                    : Json();
    if (method == "notifications/initialized") {
        return HttpResponse::withStatus(202);
    }
    if (method == "tools/list") {
        const auto cursor = QString::fromStdString(params.value("cursor", ""));
        const qsizetype start = cursor.isEmpty() ? 0 : cursor.mid(5).toLongLong();
        const qsizetype size = toolsPageSize > 0 ? toolsPageSize : tools.size();
        Json listed = Json::array();
        for (qsizetype i = start; i < std::min(tools.size(), start + size); ++i) listed.push_back(tools[i]);
        Json result{{"tools", std::move(listed)}};
        if (start + size < tools.size()) result["nextCursor"] = "page-" + std::to_string(start + size);
        return rpcReply(rpcResult(id, std::move(result)), {}, progress);
    }
    if (method == "tools/call") {
        const auto name = QString::fromStdString(params.value("name", ""));
        const auto handler = toolResults.constFind(name);
        if (handler == toolResults.constEnd()) {
            Json result = textContent(QStringLiteral("Unknown tool: ") + name);
            result["isError"] = true;
            return toolReply(id, name, std::move(result), progress);
        }
        return toolReply(id, name, (*handler)(params.value("arguments", Json::object())), progress);
    }
    return rpcReply(rpcError(id, -32601, "Method not found"), {}, progress);
}

// A call result as the protocol has it: always a "content" array (the
// structured value as JSON text when the handler gave only that), and
// "structuredContent" only where the tool declares an output schema.
HttpResponse FakeRobinhood::toolReply(const Json& id, const QString& name, Json result, const Json& progressToken) {
    if (result.is_object()) {
        if (!result.contains("content") && result.contains("structuredContent")) {
            result["content"] = Json::array({Json{{"type", "text"}, {"text", result["structuredContent"].dump()}}});
        }
        if (!result.contains("content")) result["content"] = Json::array();
        const auto declared = std::find_if(tools.begin(), tools.end(), [&](const Json& tool) {
            return tool.is_object() && tool.value("name", "") == name.toStdString() && tool.contains("outputSchema");
        });
        if (declared == tools.end()) result.erase("structuredContent");
    }
    return rpcReply(rpcResult(id, std::move(result)), {}, progressToken);
}

Coding::Json FakeRobinhood::tool(const QString& name, const QStringList& properties, const QStringList& required) {
    Json props = Json::object();
    for (const auto& property : properties) props[property.toStdString()] = {{"type", "string"}};
    Json names = Json::array();
    for (const auto& property : required) names.push_back(property.toStdString());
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
