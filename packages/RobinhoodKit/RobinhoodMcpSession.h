// The rules of one session on the agent endpoint, as the streamable HTTP
// transport of the Model Context Protocol sets them, without the network:
//
// - "initialize" asks for the newest version this client speaks and carries no
//   session id; the server answers with the version it chose. A version this
//   client does not speak ends the opening (the client never guesses another).
// - The reply to "initialize" hands out the session id, if the server keeps
//   sessions. Every later request carries the negotiated version in
//   "MCP-Protocol-Version" and that session id in "Mcp-Session-Id".
// - A 404 to a request that carried a session id means the server ended that
//   session: the client drops it and initializes a new one without an id. A
//   400 whose refusal names the session is read the same way, as some
//   servers answer so. A 401 means the access token is no longer accepted.
// - Request ids count up from 1 and are never reused, not even by a new session.
// - A client that no longer needs its session ends it with an HTTP DELETE
//   carrying the session id; a server that does not let clients end sessions
//   answers 405, which changes nothing for the client.
//
// A plain value; the client that sends the requests owns it (one thread).
#pragma once

#include "RobinhoodKit/RobinhoodAuthError.h"
#include "RobinhoodKit/RobinhoodRpc.h"
#include "RobinhoodKit/RobinhoodValue.h"

#include <tl/expected.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace RobinhoodKit {

struct RobinhoodMcpRequest {
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // None for a notification.
    std::optional<long long> id;
    // The session id the request carried; a 404 then means that session ended.
    std::optional<std::string> session;
};

class RobinhoodMcpSession {
public:
    // The versions this client speaks, newest first; "initialize" asks for the first.
    static const std::vector<std::string>& supportedVersions();

    // What an HTTP status of the agent says about the session or the access token.
    enum class Refusal { none, accessRefused, sessionEnded };
    static Refusal refusal(int status, const RobinhoodHeaders& headers, std::string_view body, bool carriedSession);

    RobinhoodMcpRequest initializeRequest(std::string_view clientVersion, std::string_view accessToken);
    // Any request after "initialize"; a notification has no id.
    RobinhoodMcpRequest request(std::string_view method, const std::optional<RobinhoodValue>& params, bool expectsReply,
                                std::string_view accessToken);

    // The DELETE that ends the session on the server: no body, the session id
    // and the negotiated version. None while no session id is held.
    std::optional<RobinhoodMcpRequest> terminationRequest(std::string_view accessToken) const;

    // Takes the session id of the reply to "initialize", when it carries one.
    void noteReply(const RobinhoodHeaders& headers);
    // Reads the reply to "initialize": the server's error, a reply without a
    // result, or a version this client does not speak refuse the session.
    tl::expected<void, RobinhoodAuthError> acceptInitialize(const std::vector<RobinhoodRPCMessage>& messages);
    // Forgets the session id and the negotiated version (the request counter stays).
    void end();

    bool isOpen() const { return m_version.has_value(); }
    const std::optional<std::string>& sessionID() const { return m_sessionID; }
    const std::optional<std::string>& protocolVersion() const { return m_version; }
    long long lastRequestID() const { return m_rpcID; }

private:
    RobinhoodMcpRequest build(std::string_view method, const std::optional<RobinhoodValue>& params, bool expectsReply,
                              std::string_view accessToken, bool withSession);

    std::optional<std::string> m_sessionID;
    std::optional<std::string> m_version;
    long long m_rpcID = 0;
};

} // namespace RobinhoodKit
