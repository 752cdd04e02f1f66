// The client of Robinhood's agent endpoint: one session of the Model Context
// Protocol over its streamable HTTP transport, shared by the workspace's reads
// and the history export. The session's rules are RobinhoodMcpSession's; this
// object sends the requests through the broker transport and keeps them:
//
// - open() initializes a session with an access token: "initialize" (the
//   negotiated version checked), then "notifications/initialized". Every later
//   request carries the version and the session id.
// - An access token that runs out within `renewAhead` is renewed before the
//   request goes out. A 401 renews it once and sends the request again. Renewal
//   asks the owner (`Renew`, the refresh grant); only the owner decides that a
//   new sign-in is needed, when the grant is refused. Concurrent requests share
//   one renewal, and a request refused with a token that another request has
//   already replaced is sent again with the new one, without another renewal.
// - A 404 to a request that carried a session id means the server ended the
//   session: it is dropped, a new one is initialized without an id, and the
//   request is sent once more. Concurrent requests share one reopening.
// - open() again (a new token after a refresh) lets requests on the wire
//   finish; close() forgets the token and the session, and requests still on
//   the wire end with `closedText`, their replies dropped.
// - close() also ends the session on the server: a DELETE with its session id
//   (a 405 or any other answer changes nothing here). When the application
//   quits, the client closes and waits up to `quitWait` for that answer, so
//   the session ends before the event loop is gone.
// - A transport failure is "Robinhood can't be reached right now.". The
//   client neither logs nor returns a token.
//
// Main thread; every coroutine holds the client through a QPointer.
#pragma once

#include "RobinhoodKit/RobinhoodAuthError.h"
#include "RobinhoodKit/RobinhoodMcpSession.h"
#include "RobinhoodKit/RobinhoodRpc.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/SharedFuture.h"
#include "platform/OpenAPIRuntime/HttpTypes.h"

#include <QObject>

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace OpenAPIRuntime {
class ClientTransport;
}

namespace RobinhoodKit {

struct RobinhoodAgentAccess {
    std::string token;
    std::optional<Clock::Instant> expiresAt;
};

// A reply as the endpoint sent it: status, lower-cased header names, body.
struct RobinhoodAgentReply {
    int status = 0;
    RobinhoodHeaders headers;
    std::string body;
};

class RobinhoodAgentClient final : public QObject {
    Q_OBJECT
public:
    using AccessResult = tl::expected<RobinhoodAgentAccess, RobinhoodAuthError>;
    // A new access token from the owner's refresh grant, or why there is none.
    using Renew = std::function<QCoro::Task<AccessResult>()>;

    struct Options {
        // The endpoint's full address, for example "https://agent.example/mcp/trading".
        std::string endpoint;
        // The "clientInfo" version; "1" when empty.
        std::string clientVersion;
        // The wall clock when null.
        const Clock::TimeSource* clock = nullptr;
        Clock::Duration renewAhead = std::chrono::seconds(60);
        int maximumToolPages = 20;
        // How long quitting waits for the server to take the end of the session.
        std::chrono::milliseconds quitWait{2000};
    };

    static constexpr const char* closedText = "The Robinhood connection ended.";

    RobinhoodAgentClient(OpenAPIRuntime::ClientTransport& transport, Options options, QObject* parent = nullptr);
    ~RobinhoodAgentClient() override;

    // Starts a new session with this access token (closing the one before).
    QCoro::Task<RobinhoodReplyResult<void>> open(RobinhoodAgentAccess access, Renew renew);
    // Every page of "tools/list" up to `maximumToolPages`; the first tool of
    // each name, in the order listed. A JSON-RPC error fails the whole list.
    QCoro::Task<RobinhoodReplyResult<std::vector<RobinhoodTool>>> listTools();
    // One request under the session's rules; the last reply as it came, its
    // status not yet mapped (the export reads 429s and 400s itself).
    QCoro::Task<tl::expected<RobinhoodAgentReply, RobinhoodAuthError>> send(std::string method,
                                                                              std::optional<RobinhoodValue> params);
    // send(), then the reply read into its messages.
    QCoro::Task<RobinhoodReplyResult<std::vector<RobinhoodRPCExchange>>> request(std::string method,
                                                                                  std::optional<RobinhoodValue> params);
    // Forgets the token and the session, and ends the session on the server.
    void close();
    // A DELETE that ends a session is on the wire.
    bool isEndingSession() const { return m_endingSessions > 0; }

    bool hasAccess() const { return m_access.has_value(); }
    const std::optional<RobinhoodAgentAccess>& access() const { return m_access; }
    const RobinhoodMcpSession& session() const { return m_session; }

signals:
    // The server answered a DELETE that ended a session (or it failed).
    void sessionEndSent();

private:
    QCoro::Task<tl::expected<RobinhoodAgentReply, RobinhoodAuthError>> post(
        RobinhoodMcpRequest request, OpenAPIRuntime::HttpMethod method = OpenAPIRuntime::HttpMethod::post);
    QCoro::Task<> sendSessionEnd(RobinhoodMcpRequest request);
    void closeAtQuit();
    QCoro::Task<RobinhoodReplyResult<void>> initialize();
    QCoro::Task<tl::expected<void, RobinhoodAuthError>> renewAccess(std::string refusedToken);
    QCoro::Task<RobinhoodReplyResult<void>> reopen(std::optional<std::string> endedSession);
    bool expiresSoon() const;

    OpenAPIRuntime::ClientTransport& m_transport;
    Options m_options;
    const Clock::TimeSource* m_clock;
    RobinhoodMcpSession m_session;
    std::optional<RobinhoodAgentAccess> m_access;
    Renew m_renew;
    // Raised by close(): a request of an older epoch writes nothing.
    int m_epoch = 0;
    // Raised by open() and close(): an opening overtaken by a newer one stops.
    int m_opening = 0;
    int m_endingSessions = 0;
    // Each holds why it failed, or nothing when it succeeded.
    Concurrency::SharedFuture<std::optional<RobinhoodAuthError>> m_renewal;
    Concurrency::SharedFuture<std::optional<RobinhoodReplyError>> m_reopening;
};

} // namespace RobinhoodKit
