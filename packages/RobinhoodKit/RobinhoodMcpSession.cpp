/*
 * Builds the requests of one agent session and judges the replies, leaving the sending to its
 * owner. The order is initializeRequest, then noteReply and acceptInitialize on its reply, then
 * request for everything after. The session id and version those two store are what build puts
 * into later headers. Only an accepted version makes the session open; end clears both but keeps
 * the id counter running.
 */
#include "RobinhoodKit/RobinhoodMcpSession.h"

#include <algorithm>

namespace RobinhoodKit {

const std::vector<std::string>& RobinhoodMcpSession::supportedVersions() {
    static const std::vector<std::string> versions{RobinhoodRpc::protocolVersion, RobinhoodRpc::fallbackProtocolVersion};
    return versions;
}

// The access token is judged first, whether or not a session was carried. After that a 404 or 400
// can say something about a session only if the request named one, so without one the result is
// none. "Session not found" in a 400 counts, as the message is lower-cased before the search.
RobinhoodMcpSession::Refusal RobinhoodMcpSession::refusal(int status, const RobinhoodHeaders& headers, std::string_view body,
                                                          bool carriedSession) {
    if (status == 401) return Refusal::accessRefused;
    if (!carriedSession) return Refusal::none;
    if (status == 404) return Refusal::sessionEnded;
    if (status == 400) {
        const auto message = RobinhoodRpc::refusalMessage(headers, body);
        if (message && lowercased(*message).find("session") != std::string::npos) return Refusal::sessionEnded;
    }
    return Refusal::none;
}

RobinhoodMcpRequest RobinhoodMcpSession::build(std::string_view method, const std::optional<RobinhoodValue>& params,
                                               bool expectsReply, std::string_view accessToken, bool withSession) {
    RobinhoodMcpRequest request;
    // Counts before use, so the first id is 1. A notification takes no number.
    if (expectsReply) request.id = ++m_rpcID;
    request.body = RobinhoodRpc::requestBody(method, request.id, params);
    request.headers = {{"Content-Type", "application/json"},
                       {"Accept", "application/json, text/event-stream"},
                       {"Authorization", "Bearer " + std::string(accessToken)}};
    if (withSession) {
        if (m_version) request.headers.emplace_back("MCP-Protocol-Version", *m_version);
        if (m_sessionID) {
            request.headers.emplace_back("Mcp-Session-Id", *m_sessionID);
            // The request keeps its own copy of the id, so its reply can still be judged after end
            // has cleared the session.
            request.session = m_sessionID;
        }
    }
    return request;
}

RobinhoodMcpRequest RobinhoodMcpSession::initializeRequest(std::string_view clientVersion, std::string_view accessToken) {
    // Old state must go first: noteReply leaves the held id alone when a reply has none, so a
    // stale id would otherwise pass into the new session. It also keeps isOpen false until
    // acceptInitialize succeeds.
    end();
    RobinhoodValue::Object params{
        {"protocolVersion", RobinhoodValue(supportedVersions().front())},
        {"capabilities", RobinhoodValue(RobinhoodValue::Object{})},
        {"clientInfo", RobinhoodValue(RobinhoodValue::Object{
                           {"name", RobinhoodValue("Corvak")},
                           {"version", RobinhoodValue(clientVersion.empty() ? std::string("1") : std::string(clientVersion))}})}};
    return build("initialize", RobinhoodValue(std::move(params)), true, accessToken, false);
}

RobinhoodMcpRequest RobinhoodMcpSession::request(std::string_view method, const std::optional<RobinhoodValue>& params,
                                                 bool expectsReply, std::string_view accessToken) {
    return build(method, params, expectsReply, accessToken, true);
}

// Takes no request id and leaves the session as it is, so the caller still has to call end.
std::optional<RobinhoodMcpRequest> RobinhoodMcpSession::terminationRequest(std::string_view accessToken) const {
    if (!m_sessionID) return std::nullopt;
    RobinhoodMcpRequest request;
    request.headers = {{"Authorization", "Bearer " + std::string(accessToken)}};
    if (m_version) request.headers.emplace_back("MCP-Protocol-Version", *m_version);
    request.headers.emplace_back("Mcp-Session-Id", *m_sessionID);
    request.session = m_sessionID;
    return request;
}

void RobinhoodMcpSession::noteReply(const RobinhoodHeaders& headers) {
    // A missing or empty header never erases an id already held.
    if (auto session = RobinhoodRpc::header("mcp-session-id", headers); session && !session->empty()) {
        m_sessionID = std::move(*session);
    }
}

// An error in any message wins over a version in another, so errors are looked for first. On
// failure the version is not set, but an id taken by noteReply stays, and terminationRequest can
// still be built from it.
tl::expected<void, RobinhoodAuthError> RobinhoodMcpSession::acceptInitialize(const std::vector<RobinhoodRPCMessage>& messages) {
    if (messages.empty()) return tl::unexpected(RobinhoodAuthError::invalidResponse());
    for (const auto& message : messages) {
        if (message.errorMessage) return tl::unexpected(RobinhoodAuthError::temporarilyUnavailable(*message.errorMessage));
    }
    const auto answered = std::find_if(messages.begin(), messages.end(), [](const auto& m) { return m.protocolVersion.has_value(); });
    if (answered == messages.end()) return tl::unexpected(RobinhoodAuthError::invalidResponse());
    const auto& versions = supportedVersions();
    if (std::find(versions.begin(), versions.end(), *answered->protocolVersion) == versions.end()) {
        return tl::unexpected(RobinhoodAuthError::temporarilyUnavailable(
            "Robinhood's agent answered with protocol version " + *answered->protocolVersion + ", which Corvak doesn't speak."));
    }
    m_version = *answered->protocolVersion;
    return {};
}

void RobinhoodMcpSession::end() {
    m_sessionID.reset();
    m_version.reset();
}

} // namespace RobinhoodKit
