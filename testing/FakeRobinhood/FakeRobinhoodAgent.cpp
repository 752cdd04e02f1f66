// The fake Robinhood's agent endpoint: its JSON-RPC protocol over HTTP, with
// sessions, the tool catalogue in pages, tool calls and their scripted
// answers and refusals.
#include "testing/FakeRobinhood/FakeRobinhood.h"
#include "testing/FakeRobinhood/FakeRobinhoodWire.h"

#include <algorithm>

namespace Testing {

using namespace FakeRobinhoodWire;

namespace {

// An error inside the protocol, tied to the request by its id; transportError() below is for
// requests refused before their method is handled.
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

// The delay applies only to replies built here; transport refusals, scripted answers and the 202
// for a notification go out without it. Event ids come from one counter for the whole fake, so
// they keep rising across streams and sessions: a first stream with a progress notice uses 1, 2
// and 3, and the next one starts at 4.
HttpResponse FakeRobinhood::rpcReply(const Json& message, QByteArray sessionID, const Json& progressToken) {
    HttpResponse response;
    if (eventStreamReplies) {
        // A priming event (an id, no data) and a keep-alive comment open the
        // stream, as resumable servers send them; then the messages, each with an id.
        EventStream stream;
        stream.sendRaw("id: " + QByteArray::number(++m_eventID) + "\ndata: \n\n");
        stream.sendRaw(ServerSentEvent::comment("keep-alive"));
        // The notice has to precede the result, because the result is the last message of the
        // stream.
        if (!progressToken.is_null()) {
            const Json notice{{"jsonrpc", "2.0"}, {"method", "notifications/progress"}, {"params", {{"progressToken", progressToken}, {"progress", 1}}}};
            stream.send({.event = "message", .data = jsonBytes(notice), .id = QByteArray::number(++m_eventID)});
        }
        stream.send({.event = "message", .data = jsonBytes(message), .id = QByteArray::number(++m_eventID)});
        response = HttpResponse::eventStream(std::move(stream));
    } else {
        response = HttpResponse::json(jsonBytes(message));
    }
    // Only the "initialize" reply passes a session id; the others leave it empty and carry no such
    // header.
    if (!sessionID.isEmpty()) response = response.withHeader("Mcp-Session-Id", sessionID);
    return response.delayedBy(replyDelay);
}

HttpResponse FakeRobinhood::agent(const RecordedRequest& request) {
    // With exceptions turned off, a malformed body yields a discarded value that is not an object.
    // The method then stays empty, and the request is refused with 400 further down, after the
    // token and header checks.
    const auto message = Json::parse(request.body.toStdString(), nullptr, false);
    const std::string method = message.is_object() ? message.value("method", "") : "";
    // A missing id becomes null and is echoed as null in the reply.
    const Json id = message.is_object() && message.contains("id") ? message["id"] : Json();
    // Absent or non-object params become an empty object, so the value() lookups below can fall
    // back to their defaults instead of throwing.
    const Json params = message.is_object() && message.contains("params") && message["params"].is_object()
                            ? message["params"] : Json::object();
    // Empty for every other method, so an answer scripted for one tool cannot match them.
    const auto calledTool = method == "tools/call" ? QString::fromStdString(params.value("name", "")) : QString();
    if (method == "tools/call") {
        const auto& name = calledTool;
        m_calledTools << name;
        m_callArguments.append({name, params.value("arguments", Json::object())});
    }
    if (method == "initialize") m_initializeVersions << QString::fromStdString(params.value("protocolVersion", ""));
    if (method == "tools/list") ++m_listRequests;
    // One entry for each POST, "initialize" included, so indexes line up with arrival order.
    // DELETE requests are not recorded.
    m_versionHeaders << QString::fromLatin1(request.header("MCP-Protocol-Version"));
    // The oldest matching entry wins, even when a later one is more specific. With an answer for
    // any method queued before one for a certain tool, a call of that tool takes the general
    // answer first and its own on the next call.
    for (qsizetype i = 0; i < m_scripted.size(); ++i) {
        const bool forThisTool = m_scripted[i].tool.isEmpty() || m_scripted[i].tool == calledTool;
        if ((m_scripted[i].method.isEmpty() || m_scripted[i].method.toStdString() == method) && forThisTool) {
            // Each entry is used once. It is returned ahead of the token check, so it also answers
            // requests without a valid token, and a scripted answer to "initialize" opens no
            // session.
            return m_scripted.takeAt(i).answer;
        }
    }

    const auto authorization = request.header("Authorization");
    // mid(7) drops the seven characters of "Bearer ". A header of another form gives the end
    // iterator, so it is treated just like an unknown token.
    const auto expiry = authorization.startsWith("Bearer ") ? m_accessTokens.constFind(QString::fromLatin1(authorization.mid(7)))
                                                            : m_accessTokens.constEnd();
    // The end test must come first, since an end iterator cannot be dereferenced. Revoked tokens
    // are gone from the map and so are refused here too.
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
    // is_object() guards value(), which throws on anything else. A JSON-RPC batch is an array and
    // is therefore refused here as well.
    if (!message.is_object() || message.value("jsonrpc", "") != "2.0" || method.empty()) {
        return transportError(400, -32700, "Parse error: Invalid JSON-RPC message");
    }

    // Handled before the session checks, because a client has no session id until this answer
    // gives it one.
    if (method == "initialize") {
        if (request.hasHeader("Mcp-Session-Id")) {
            return transportError(400, -32600, "Invalid Request: Server already initialized");
        }
        // The version asked for when spoken here, else this server's newest.
        auto version = QString::fromStdString(params.value("protocolVersion", ""));
        // With the default list, a request for "2025-03-26" gets that version back, and a request
        // for "2024-11-05" gets "2025-06-18".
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
    // The header may be left out; hasHeader() tells that apart from a header that is present but
    // empty, which is refused like any unsupported version.
    if (const auto version = QString::fromLatin1(request.header("MCP-Protocol-Version"));
        request.hasHeader("MCP-Protocol-Version") && !protocolVersions.contains(version)) {
        return transportError(400, -32000, "Bad Request: Unsupported protocol version: " + version.toStdString() +
                                               " (supported versions: " + protocolVersions.join(", ").toStdString() + ")");
    }
    // The token is kept as JSON, so a number or a string goes back in the notice with the type it
    // came with.
    const Json progress = params.contains("_meta") && params["_meta"].is_object() ? params["_meta"].value("progressToken", Json())
                                                                                    : Json();
    if (method == "notifications/initialized") {
        return HttpResponse::withStatus(202);
    }
    if (method == "tools/list") {
        const auto cursor = QString::fromStdString(params.value("cursor", ""));
        // mid(5) strips "page-", so "page-2" starts at index 2. A cursor whose rest is not a
        // number converts to 0 and gives the first page.
        const qsizetype start = cursor.isEmpty() ? 0 : cursor.mid(5).toLongLong();
        const qsizetype size = toolsPageSize > 0 ? toolsPageSize : tools.size();
        Json listed = Json::array();
        for (qsizetype i = start; i < std::min(tools.size(), start + size); ++i) listed.push_back(tools[i]);
        Json result{{"tools", std::move(listed)}};
        // The cursor is left out on the last page, which is how a client knows to stop. Five tools
        // at two per page start at 0, 2 and 4: the first two pages carry "page-2" and "page-4",
        // and the third none, as 4 + 2 is not below 5.
        if (start + size < tools.size()) result["nextCursor"] = "page-" + std::to_string(start + size);
        return rpcReply(rpcResult(id, std::move(result)), {}, progress);
    }
    if (method == "tools/call") {
        const auto name = QString::fromStdString(params.value("name", ""));
        const auto handler = toolResults.constFind(name);
        // The lookup is in toolResults, not in the catalogue, so a tool can be listed yet get this
        // error, or answer without being listed. The failure is a normal result marked isError,
        // not a JSON-RPC error.
        if (handler == toolResults.constEnd()) {
            Json result = textContent(QStringLiteral("Unknown tool: ") + name);
            result["isError"] = true;
            return toolReply(id, name, std::move(result), progress);
        }
        // The handler runs as the request is handled; replyDelay only holds back its finished
        // result.
        return toolReply(id, name, (*handler)(params.value("arguments", Json::object())), progress);
    }
    return rpcReply(rpcError(id, -32601, "Method not found"), {}, progress);
}

// Ends a session as the reference server's transport does: the bearer token
// first, then the session id (400 without one, 404 for one it does not hold).
HttpResponse FakeRobinhood::endSession(const RecordedRequest& request) {
    // Comes before the token check, so with the switch off even a request without a token gets
    // 405.
    if (!endsSessionsOnRequest) return HttpResponse::withStatus(405).withHeader("Allow", "GET, POST");
    const auto authorization = request.header("Authorization");
    const auto expiry = authorization.startsWith("Bearer ") ? m_accessTokens.constFind(QString::fromLatin1(authorization.mid(7)))
                                                            : m_accessTokens.constEnd();
    if (expiry == m_accessTokens.constEnd() || *expiry <= nowSeconds()) {
        return unauthorized();
    }
    const auto session = QString::fromLatin1(request.header("Mcp-Session-Id"));
    if (session.isEmpty()) {
        return transportError(400, -32000, "Bad Request: Mcp-Session-Id header is required");
    }
    // remove() looks up and ends the session in one step, so a second DELETE with the same id gets
    // 404 and is not listed twice.
    if (!m_sessions.remove(session)) {
        return transportError(404, -32001, "Session not found");
    }
    m_endedSessions << session;
    return HttpResponse::withStatus(200);
}

// A call result as the protocol has it: always a "content" array (the
// structured value as JSON text when the handler gave only that), and
// "structuredContent" only where the tool declares an output schema.
HttpResponse FakeRobinhood::toolReply(const Json& id, const QString& name, Json result, const Json& progressToken) {
    // A handler's result that is not an object is passed on unchanged.
    if (result.is_object()) {
        // This copy must be made before structuredContent may be erased below, or a tool without
        // an output schema would lose its value. {"structuredContent":{"a":1}} gains a text item
        // holding {"a":1}.
        if (!result.contains("content") && result.contains("structuredContent")) {
            result["content"] = Json::array({Json{{"type", "text"}, {"text", result["structuredContent"].dump()}}});
        }
        if (!result.contains("content")) result["content"] = Json::array();
        const auto declared = std::find_if(tools.begin(), tools.end(), [&](const Json& tool) {
            return tool.is_object() && tool.value("name", "") == name.toStdString() && tool.contains("outputSchema");
        });
        // A tool missing from the catalogue counts as having no schema, so its structured value is
        // removed too.
        if (declared == tools.end()) result.erase("structuredContent");
    }
    return rpcReply(rpcResult(id, std::move(result)), {}, progressToken);
}

} // namespace Testing
