/*
 * Carries JSON-RPC calls over HTTP for one session, and recovers from a refused token or an ended
 * session before the caller hears of it. send() is the main path: it renews the token if it runs
 * out soon, makes sure a session is open, posts, and on a refusal repairs the token or the session
 * and posts again. The token, the session and two counters are shared by all coroutines, and any
 * of them can change while one is suspended. So a coroutine copies the counters before it waits
 * and compares them afterwards, before it touches a member.
 */
#include "RobinhoodKit/client/RobinhoodAgentClient.h"

#include "platform/Clock/SystemClock.h"
#include "platform/OpenAPIRuntime/ClientTransport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <set>

namespace RobinhoodKit {

namespace {

RobinhoodReplyError replyError(RobinhoodAuthError error) {
    return RobinhoodReplyError{std::move(error), {}};
}

// What a coroutine returns when it finds itself overtaken. It is a temporary failure rather than a
// demand to sign in, so an interrupted request doesn't look like a lost authorization.
RobinhoodAuthError closed() {
    return RobinhoodAuthError::temporarilyUnavailable(RobinhoodAgentClient::closedText);
}

} // namespace

RobinhoodAgentClient::RobinhoodAgentClient(OpenAPIRuntime::ClientTransport& transport, Options options, QObject* parent)
    : QObject(parent), m_transport(transport), m_options(std::move(options)),
      m_clock(m_options.clock ? m_options.clock : &Clock::SystemClock::shared()) {
    // Without an application object there is no quit signal to follow, and only an explicit
    // close() ends the session.
    if (auto* application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this, &RobinhoodAgentClient::closeAtQuit);
    }
}

RobinhoodAgentClient::~RobinhoodAgentClient() = default;

void RobinhoodAgentClient::close() {
    // The session the server keeps for us ends with it, not when it times out.
    if (m_access) {
        // Has to come before the resets below, because the DELETE is built from the token and the
        // session they clear. The task is not awaited: it runs up to its first suspension inside
        // this call, so isEndingSession() is already true when close() returns.
        if (auto ending = m_session.terminationRequest(m_access->token)) sendSessionEnd(std::move(*ending));
    }
    ++m_epoch;
    ++m_opening;
    m_renewal.cancel();
    m_reopening.cancel();
    m_access.reset();
    // Drops the owner's callback with whatever it captured. A later renewAccess() then asks for a
    // new sign-in instead of calling an owner that may be gone.
    m_renew = {};
    m_session.end();
}

QCoro::Task<> RobinhoodAgentClient::sendSessionEnd(RobinhoodMcpRequest request) {
    QPointer<RobinhoodAgentClient> self(this);
    // A count and not a flag: open() and close() can each have a DELETE under way. It is raised
    // before the wait so that closeAtQuit() sees it at once.
    ++m_endingSessions;
    // The answer does not matter: 200 ended it, 405 means the server keeps
    // sessions until they time out, and 404 that it had already ended it.
    co_await post(std::move(request), OpenAPIRuntime::HttpMethod::delete_);
    if (!self) co_return;
    // Lowered before the signal, because the slot in closeAtQuit() reads the count. With two
    // DELETEs under way the first signal finds 1 and keeps waiting, the second finds 0 and quits
    // the loop.
    --m_endingSessions;
    emit sessionEndSent();
}

void RobinhoodAgentClient::closeAtQuit() {
    close();
    // Also true for a DELETE that an earlier open() started, so quitting waits for that one too.
    if (!isEndingSession()) return;
    // The main loop has stopped; a short one of our own carries the DELETE.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The loop is the context object, so the connection goes with it. An answer that comes after
    // the time limit can't reach the captured reference.
    connect(this, &RobinhoodAgentClient::sessionEndSent, &loop, [this, &loop] {
        if (!isEndingSession()) loop.quit();
    });
    limit.start(m_options.quitWait);
    loop.exec();
}

bool RobinhoodAgentClient::expiresSoon() const {
    // A token without an expiry is never renewed ahead, only after a 401. With the default of 60
    // s, one with exactly 60 s left is still used and one with 59 s left is renewed; one already
    // expired gives a negative rest and counts as well.
    return m_access && m_access->expiresAt && *m_access->expiresAt - m_clock->now() < m_options.renewAhead;
}

QCoro::Task<tl::expected<RobinhoodAgentReply, RobinhoodAuthError>> RobinhoodAgentClient::post(RobinhoodMcpRequest request,
                                                                                               OpenAPIRuntime::HttpMethod method) {
    const QUrl endpoint(QString::fromStdString(m_options.endpoint));
    auto base = OpenAPIRuntime::ServerURL::make(endpoint.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString().toStdString());
    if (!base) co_return tl::unexpected(RobinhoodAuthError::temporarilyUnavailable(robinhoodUnreachableText));
    OpenAPIRuntime::HttpRequest http;
    http.method = method;
    http.path = endpoint.path(QUrl::FullyEncoded).toStdString();
    if (endpoint.hasQuery()) http.path += "?" + endpoint.query(QUrl::FullyEncoded).toStdString();
    for (auto& [name, value] : request.headers) http.headerFields.append(name, value);
    auto body = request.body.empty() ? OpenAPIRuntime::HttpBody() : OpenAPIRuntime::makeBody(std::move(request.body));
    auto sent = co_await m_transport.send(std::move(http), std::move(body), *base, "robinhood-agent");
    // Only a failure to get a response is an error here. Any HTTP status, 401 and 404 included,
    // goes back as a reply, because the callers decide on it.
    if (!sent) co_return tl::unexpected(RobinhoodAuthError::temporarilyUnavailable(robinhoodUnreachableText));
    RobinhoodAgentReply reply;
    reply.status = sent->response.status;
    for (const auto& field : sent->response.headerFields.fields()) {
        reply.headers.emplace(lowercased(field.name), field.value);
    }
    if (sent->body) reply.body = *sent->body;
    co_return reply;
}

QCoro::Task<RobinhoodReplyResult<void>> RobinhoodAgentClient::open(RobinhoodAgentAccess access, Renew renew) {
    // Requests of the session before go on; a renewal or an opening of it stops.
    // The server's session for the access before ends with it, under the token
    // it was opened with, so a new sign-in does not leave it to time out.
    if (m_access) {
        if (auto ending = m_session.terminationRequest(m_access->token)) sendSessionEnd(std::move(*ending));
    }
    // The epoch stays as it is, so send() calls under way carry on. This counter alone stops an
    // older initialize(), and keeps an older renewal from overwriting the token set below.
    ++m_opening;
    m_renewal.cancel();
    m_reopening.cancel();
    m_session.end();
    m_access = std::move(access);
    m_renew = std::move(renew);
    // Through the shared opening, so a request sent meanwhile waits for it.
    co_return co_await reopen(std::nullopt);
}

QCoro::Task<RobinhoodReplyResult<void>> RobinhoodAgentClient::initialize() {
    QPointer<RobinhoodAgentClient> self(this);
    const int epoch = m_epoch;
    const int opening = m_opening;
    // The null check must come first: once the client is destroyed, the counters can no longer be
    // read.
    const auto stale = [&] { return !self || epoch != m_epoch || opening != m_opening; };
    if (!m_access) co_return tl::unexpected(replyError(RobinhoodAuthError::reauthenticationRequired(robinhoodSignInAgainText)));
    bool renewed = false;
    while (true) {
        // A copy, because m_access can change during the wait. renewAccess() has to be told the
        // token that was really refused.
        const std::string token = m_access->token;
        auto request = m_session.initializeRequest(m_options.clientVersion, token);
        auto reply = co_await post(std::move(request));
        if (stale()) co_return tl::unexpected(replyError(closed()));
        if (!reply) co_return tl::unexpected(replyError(reply.error()));
        // One renewal for each opening. A second 401 falls through to parseMessages(), which turns
        // it into the error returned.
        if (reply->status == 401 && !renewed) {
            renewed = true;
            auto fresh = co_await renewAccess(token);
            if (stale()) co_return tl::unexpected(replyError(closed()));
            if (!fresh) co_return tl::unexpected(replyError(fresh.error()));
            continue;
        }
        m_session.noteReply(reply->headers);
        auto messages = RobinhoodRpc::parseMessages(reply->status, reply->headers, reply->body);
        if (!messages) co_return tl::unexpected(messages.error());
        if (auto accepted = m_session.acceptInitialize(*messages); !accepted) {
            // Without this a session whose version was refused could pass for an open one in the
            // next send().
            m_session.end();
            co_return tl::unexpected(replyError(accepted.error()));
        }
        break;
    }
    auto notice = m_session.request("notifications/initialized", std::nullopt, false, m_access->token);
    auto reply = co_await post(std::move(notice));
    if (stale()) co_return tl::unexpected(replyError(closed()));
    if (!reply) co_return tl::unexpected(replyError(reply.error()));
    // The notice has to be accepted too. There is no retry here: on a failure the session is
    // dropped, and the next send() starts again from "initialize".
    if (auto parsed = RobinhoodRpc::parseMessages(reply->status, reply->headers, reply->body); !parsed) {
        m_session.end();
        co_return tl::unexpected(parsed.error());
    }
    co_return {};
}

QCoro::Task<tl::expected<void, RobinhoodAuthError>> RobinhoodAgentClient::renewAccess(std::string refusedToken) {
    // Another request renewed the token meanwhile: use that one.
    if (m_access && m_access->token != refusedToken && !m_renewal.isRunning()) co_return {};
    if (!m_renew) co_return tl::unexpected(RobinhoodAuthError::reauthenticationRequired(robinhoodSignInAgainText));
    QPointer<RobinhoodAgentClient> self(this);
    const int epoch = m_epoch;
    const int opening = m_opening;
    auto factory = [self, epoch, opening](Concurrency::CancellationToken) -> QCoro::Task<std::optional<RobinhoodAuthError>> {
        if (!self || !self->m_renew) co_return closed();
        // Called through a copy, because close() or open() can replace m_renew while the call is
        // suspended, and that would destroy the captures it still uses.
        auto renew = self->m_renew;
        auto access = co_await renew();
        // A token renewed for a session that a newer opening replaced is not kept.
        if (!self || epoch != self->m_epoch || opening != self->m_opening) co_return closed();
        if (!access) co_return access.error();
        self->m_access = std::move(*access);
        co_return std::nullopt;
    };
    auto outcome = co_await m_renewal.run(factory);
    // The outcome has two layers: the outer is empty when the run gave no result, the inner holds
    // the error, or nothing on success.
    if (!self || epoch != m_epoch || !outcome) co_return tl::unexpected(closed());
    if (*outcome) co_return tl::unexpected(**outcome);
    co_return {};
}

QCoro::Task<RobinhoodReplyResult<void>> RobinhoodAgentClient::reopen(std::optional<std::string> endedSession) {
    // `endedSession` is the id the refused request carried. If it names S1 and the session is now
    // S2, another request has already reopened it. While an opening runs, nothing is ended here,
    // since that would wipe what initialize() is building.
    if (!m_reopening.isRunning()) {
        // Another request opened a new session meanwhile: use that one.
        if (m_session.isOpen() && m_session.sessionID() != endedSession) co_return {};
        m_session.end();
    }
    QPointer<RobinhoodAgentClient> self(this);
    const int epoch = m_epoch;
    auto factory = [self](Concurrency::CancellationToken) -> QCoro::Task<std::optional<RobinhoodReplyError>> {
        if (!self) co_return replyError(closed());
        auto opened = co_await self->initialize();
        if (!opened) co_return opened.error();
        co_return std::nullopt;
    };
    auto outcome = co_await m_reopening.run(factory);
    if (!self || epoch != m_epoch || !outcome) co_return tl::unexpected(replyError(closed()));
    if (*outcome) co_return tl::unexpected(**outcome);
    co_return {};
}

QCoro::Task<tl::expected<RobinhoodAgentReply, RobinhoodAuthError>> RobinhoodAgentClient::send(std::string method,
                                                                                               std::optional<RobinhoodValue> params) {
    QPointer<RobinhoodAgentClient> self(this);
    const int epoch = m_epoch;
    // Unlike initialize(), this ignores m_opening, which is how a request outlives an open() with
    // a new token.
    const auto stale = [&] { return !self || epoch != m_epoch; };
    const bool expectsReply = !method.starts_with("notifications/");
    if (!m_access) co_return tl::unexpected(RobinhoodAuthError::reauthenticationRequired(robinhoodSignInAgainText));
    // A renewal or reopening under way is joined rather than raced.
    if (expiresSoon() || m_renewal.isRunning()) {
        const std::string token = m_access->token;
        auto fresh = co_await renewAccess(token);
        if (stale()) co_return tl::unexpected(closed());
        // A token that still works is used while Robinhood can't renew it.
        const bool expired = m_access && m_access->expiresAt && *m_access->expiresAt <= m_clock->now();
        if (!fresh && (fresh.error().endsAuthorization() || expired)) co_return tl::unexpected(fresh.error());
    }
    // Waiting for a running opening as well keeps a request from going out before the initialized
    // notice is answered.
    if (!m_session.isOpen() || m_reopening.isRunning()) {
        auto opened = co_await reopen(m_session.sessionID());
        if (stale()) co_return tl::unexpected(closed());
        if (!opened) co_return tl::unexpected(opened.error().authError.value_or(RobinhoodAuthError::invalidResponse()));
    }
    // One retry for each cause, so at most three posts: a 401, then a 404, then the last one,
    // whose reply is returned whatever it says.
    bool renewedAccess = false;
    bool renewedSession = false;
    while (true) {
        if (!m_access) co_return tl::unexpected(closed());
        const std::string token = m_access->token;
        // Built anew on every pass, so a retry carries the current token and session. The method
        // and params are therefore copied, not moved.
        auto request = m_session.request(method, params, expectsReply, token);
        // Kept before the request is moved away. It tells whether a 404 can mean an ended session,
        // and which session that was.
        const auto carried = request.session;
        auto reply = co_await post(std::move(request));
        if (stale()) co_return tl::unexpected(closed());
        if (!reply) co_return tl::unexpected(reply.error());
        const auto refusal = RobinhoodMcpSession::refusal(reply->status, reply->headers, reply->body, carried.has_value());
        if (refusal == RobinhoodMcpSession::Refusal::accessRefused && !renewedAccess) {
            renewedAccess = true;
            auto fresh = co_await renewAccess(token);
            if (stale()) co_return tl::unexpected(closed());
            if (!fresh) co_return tl::unexpected(fresh.error());
            continue;
        }
        if (refusal == RobinhoodMcpSession::Refusal::sessionEnded && !renewedSession) {
            renewedSession = true;
            auto opened = co_await reopen(carried);
            if (stale()) co_return tl::unexpected(closed());
            if (!opened) co_return tl::unexpected(opened.error().authError.value_or(RobinhoodAuthError::invalidResponse()));
            continue;
        }
        co_return std::move(*reply);
    }
}

QCoro::Task<RobinhoodReplyResult<std::vector<RobinhoodRPCExchange>>> RobinhoodAgentClient::request(
    std::string method, std::optional<RobinhoodValue> params) {
    // No member is used after this wait, so the client may be gone by then without a check here.
    auto reply = co_await send(std::move(method), std::move(params));
    if (!reply) co_return tl::unexpected(replyError(reply.error()));
    co_return RobinhoodRpc::parseResponse(reply->status, reply->headers, reply->body);
}

QCoro::Task<RobinhoodReplyResult<std::vector<RobinhoodTool>>> RobinhoodAgentClient::listTools() {
    QPointer<RobinhoodAgentClient> self(this);
    std::vector<RobinhoodTool> listed;
    std::optional<std::string> cursor;
    for (int page = 1;; ++page) {
        RobinhoodValue::Object params;
        if (cursor) params.emplace("cursor", RobinhoodValue(*cursor));
        const std::string method = "tools/list";
        std::optional<RobinhoodValue> sent = RobinhoodValue(std::move(params));
        auto exchanges = co_await request(method, std::move(sent));
        if (!self) co_return tl::unexpected(replyError(closed()));
        if (!exchanges) co_return tl::unexpected(exchanges.error());
        if (exchanges->empty()) co_return tl::unexpected(replyError(RobinhoodAuthError::invalidResponse()));
        // Cleared for every page. Otherwise a last page without a cursor would leave the old one
        // in place, and the same page would be fetched until the limit.
        cursor.reset();
        for (const auto& exchange : *exchanges) {
            const auto& message = exchange.message;
            if (message.errorMessage) {
                co_return tl::unexpected(replyError(RobinhoodAuthError::temporarilyUnavailable(*message.errorMessage)));
            }
            listed.insert(listed.end(), message.tools.begin(), message.tools.end());
            if (message.nextCursor) cursor = message.nextCursor;
        }
        // Stopping at the limit is not an error: the tools read so far are returned, even if the
        // server offered another page.
        if (!cursor || page >= m_options.maximumToolPages) break;
    }
    std::vector<RobinhoodTool> unique;
    std::set<std::string> names;
    for (auto& tool : listed) {
        // insert() reports whether the name was new. Pages with a, b and then b, c give a, b, c,
        // with b as the first page described it.
        if (names.insert(tool.name).second) unique.push_back(std::move(tool));
    }
    co_return unique;
}

} // namespace RobinhoodKit

#include "moc_RobinhoodAgentClient.cpp"
