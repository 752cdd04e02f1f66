/*
 * Keeps one user's Robinhood connection: it trades the stored refresh token for an access token,
 * opens the agent session and publishes the outcome as a connection state through Qt signals.
 * setUser and disconnect raise a generation number; suspended work compares the number it started
 * with and drops its outcome if they differ. Token grants go through m_grants one at a time,
 * whether they come from a refresh or a renewal. Failures end in applyConnectionFailure, which
 * chooses between asking for a new sign-in, retrying later and showing an error.
 */
#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/Robinhood/RobinhoodAuthServiceParts.h"

#include "RobinhoodKit/client/RobinhoodAgentClient.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/Sleep.h"

#include <QPointer>

#include <algorithm>

namespace Corvak {

using namespace RobinhoodKit;
using namespace RobinhoodAuthParts;
namespace Fill = RobinhoodKit::RobinhoodReadFill;

// The clock and the retry delay are read from m_options, because the options parameter has already
// been moved from. The system clock stands in when none is given, and the agent client gets the
// same clock.
RobinhoodAuthService::RobinhoodAuthService(OpenAPIRuntime::ClientTransport& transport, RobinhoodCredentialStore& credentials,
                                           Options options, QObject* parent)
    : QObject(parent), m_transport(transport), m_credentials(credentials), m_options(std::move(options)),
      m_clock(m_options.clock ? m_options.clock : &Clock::SystemClock::shared()), m_retryDelay(m_options.retryDelay) {
    RobinhoodAgentClient::Options agent;
    agent.endpoint = text(m_options.endpoints.agentURL().toString(QUrl::FullyEncoded));
    agent.clientVersion = text(m_options.clientVersion);
    agent.clock = m_clock;
    agent.maximumToolPages = maximumCataloguePages;
    m_agent = std::make_unique<RobinhoodAgentClient>(m_transport, std::move(agent));
}

RobinhoodAuthService::~RobinhoodAuthService() = default;

// Like the setters below, it signals only on a real change, so callers may set the same value
// again without waking listeners.
void RobinhoodAuthService::setState(RobinhoodConnectionState state) {
    if (m_state == state) return;
    m_state = std::move(state);
    emit stateChanged();
}

void RobinhoodAuthService::setSignInError(std::optional<QString> value) {
    if (m_signInError == value) return;
    m_signInError = std::move(value);
    emit signInErrorChanged();
}

void RobinhoodAuthService::setSigningIn(bool signingIn) {
    if (m_isSigningIn == signingIn) return;
    m_isSigningIn = signingIn;
    emit signingInChanged();
}

// Shares toolsChanged with setTools, so listeners must read both the list and the error when it
// arrives.
void RobinhoodAuthService::setToolsError(std::optional<QString> value) {
    if (m_toolsError == value) return;
    m_toolsError = std::move(value);
    emit toolsChanged();
}

void RobinhoodAuthService::setTools(std::vector<RobinhoodTool> tools) {
    if (m_tools == tools) return;
    m_tools = std::move(tools);
    emit toolsChanged();
}

void RobinhoodAuthService::setReadFacts(Fill::Facts facts) {
    if (m_readFacts == facts) return;
    m_readFacts = std::move(facts);
    emit readFactsChanged();
}

void RobinhoodAuthService::setSelectedSymbol(std::optional<QString> symbol) {
    if (m_selectedSymbol == symbol) return;
    m_selectedSymbol = std::move(symbol);
    emit selectedSymbolChanged();
}

// Makes all suspended work outdated and stops a waiting retry, which would otherwise refresh on
// behalf of the previous connection.
void RobinhoodAuthService::nextGeneration() {
    ++m_generation;
    m_retryTask.cancel();
}

std::optional<QString> RobinhoodAuthService::sessionID() const {
    const auto& id = m_agent->session().sessionID();
    return id ? std::optional<QString>(qtext(*id)) : std::nullopt;
}

std::optional<QString> RobinhoodAuthService::protocolVersion() const {
    const auto& version = m_agent->session().protocolVersion();
    return version ? std::optional<QString>(qtext(*version)) : std::nullopt;
}

// Clears what belongs to the session: token, tools, reads, facts, selection and pending sign-in
// data. The user, the stored credentials and the connection state stay, so callers set the new
// state themselves.
void RobinhoodAuthService::resetSession() {
    m_accessToken.reset();
    m_agent->close();
    setTools({});
    setToolsError(std::nullopt);
    if (!m_reads.empty()) {
        m_reads.clear();
        emit readsChanged();
    }
    setReadFacts({});
    setSelectedSymbol(std::nullopt);
    m_pending.reset();
}

QCoro::Task<> RobinhoodAuthService::setUser(std::optional<QUuid> userID) {
    // The generation is raised before anything changes, so work for the previous user can't write
    // into the new user's session.
    nextGeneration();
    m_userID = userID;
    resetSession();
    // Without a user there is nothing to connect, and the state stays at checking.
    if (!userID) {
        setState(RobinhoodConnectionState::checking());
        co_return;
    }
    co_await refreshConnection();
}

QCoro::Task<> RobinhoodAuthService::refreshConnection() {
    if (m_refreshGeneration != m_generation) {
        // A newer generation never joins an older refresh.
        m_refresh.cancel();
        m_refreshGeneration = m_generation;
    }
    const int generation = m_generation;
    QPointer<RobinhoodAuthService> self(this);
    // A named factory, for the reason given at noArguments.
    auto factory = [self, generation](Concurrency::CancellationToken) -> QCoro::Task<bool> {
        // The service may be gone by the time this body runs, so self is checked before it is
        // used.
        if (!self) co_return false;
        const bool done = co_await self->refreshAccessToken(generation);
        co_return done;
    };
    co_await m_refresh.run(factory);
}

// True doesn't mean connected: a missing or failed grant also returns true, with the state already
// set. False covers a missing user, a destroyed service, or a generation that changed before the
// grant came back.
QCoro::Task<bool> RobinhoodAuthService::refreshAccessToken(int generation) {
    QPointer<RobinhoodAuthService> self(this);
    // This attempt takes the place of a waiting retry.
    m_retryTask.cancel();
    if (generation != m_generation) co_return false;
    if (!m_userID) {
        setState(RobinhoodConnectionState::checking());
        co_return false;
    }
    const QUuid userID = *m_userID;
    auto grant = co_await grantFromStoredRefresh(userID);
    if (!self || generation != m_generation) co_return false;
    // No grant means no refresh token is stored. That is the normal state before signing in, so it
    // gives notConnected and not an error.
    if (!grant) {
        resetSession();
        setState(RobinhoodConnectionState::notConnected());
        co_return true;
    }
    const auto stored = grant->stored;
    if (!grant->token) {
        co_await applyConnectionFailure(grant->token.error(), userID, stored.clientID);
        co_return true;
    }
    const Token token = *grant->token;
    auto established = co_await establishConnection(token, stored.clientID, stored.refreshToken, userID, generation);
    if (!self) co_return false;
    // A failure from an outdated attempt must not change the state of the connection that replaced
    // it.
    if (!established && generation == m_generation) {
        co_await applyConnectionFailure(established.error(), userID, stored.clientID);
    }
    co_return true;
}

QCoro::Task<std::optional<RobinhoodAuthService::Grant>> RobinhoodAuthService::grantFromStoredRefresh(QUuid userID) {
    // One grant at a time: with rotating refresh tokens, a second grant sent
    // with the token the first one replaced would be refused. A grant still
    // waiting when the service goes gets nothing.
    auto grant = [this, userID]() { return grantInTurn(userID); };
    auto turn = m_grants.run(std::move(grant));
    auto granted = co_await turn;
    if (!granted) co_return std::nullopt;
    co_return std::move(*granted);
}

// Returns nothing when no refresh token is stored. Otherwise the grant holds the credentials as
// they were loaded, along with either the new token or the error.
QCoro::Task<std::optional<RobinhoodAuthService::Grant>> RobinhoodAuthService::grantInTurn(QUuid userID) {
    QPointer<RobinhoodAuthService> self(this);
    // Loaded inside the turn, not before it, so a grant that had to wait sees the refresh token
    // saved by the one ahead of it.
    const auto stored = co_await m_credentials.load(userID);
    if (!self) co_return std::nullopt;
    if (!stored || !stored->refreshToken || stored->refreshToken->isEmpty()) co_return std::nullopt;
    auto token = co_await postForm(RobinhoodOAuth::refreshGrant(text(*stored->refreshToken), text(stored->clientID),
                                                                text(m_options.endpoints.agentURL().toString())));
    if (!self) co_return std::nullopt;
    // A replaced refresh token is saved before the turn ends. If it can't be saved, the whole
    // grant counts as failed, because the next one would start from the old token.
    if (token && token->refreshToken && !token->refreshToken->empty()) {
        const RobinhoodStoredCredentials rotated{stored->clientID, qtext(*token->refreshToken)};
        if (!co_await m_credentials.save(rotated, userID)) {
            co_return Grant{*stored, tl::unexpected(AuthError::keychainFailed())};
        }
    }
    // The stored part still holds the old refresh token; a replacement is found only in the token.
    co_return Grant{*stored, std::move(token)};
}

// Gets a new access token without opening the session again or reloading the catalogue. Failures
// are only returned; the state changes only on success.
QCoro::Task<tl::expected<RobinhoodAgentAccess, RobinhoodAuthService::AuthError>> RobinhoodAuthService::renewAccess(int generation) {
    QPointer<RobinhoodAuthService> self(this);
    const auto ended = AuthError::temporarilyUnavailable(RobinhoodAgentClient::closedText);
    if (generation != m_generation || !m_userID) co_return tl::unexpected(ended);
    auto grant = co_await grantFromStoredRefresh(*m_userID);
    // The user may have changed during the grant, and a token for the previous one must not be
    // kept.
    if (!self || generation != m_generation) co_return tl::unexpected(ended);
    if (!grant) co_return tl::unexpected(AuthError::reauthenticationRequired(robinhoodSignInAgainText));
    if (!grant->token) co_return tl::unexpected(grant->token.error());
    const Token& token = *grant->token;
    m_accessToken = qtext(token.accessToken);
    setState(RobinhoodConnectionState::connected(token.expiresAt));
    co_return RobinhoodAgentAccess{token.accessToken, token.expiresAt};
}

// Saves the credentials, opens the session and publishes the connected state. It also returns
// success when the service is gone or the generation has moved on, so callers check those before
// relying on the result.
QCoro::Task<tl::expected<void, RobinhoodAuthError>> RobinhoodAuthService::establishConnection(Token token, QString clientID,
                                                                                       std::optional<QString> previousRefreshToken,
                                                                                       QUuid userID, int generation) {
    QPointer<RobinhoodAuthService> self(this);
    // A token reply may leave out the refresh token, in which case the previous one stays in use.
    // If neither exists, the connection couldn't be renewed later and the reply is treated as
    // invalid.
    std::optional<QString> refresh = token.refreshToken ? std::optional<QString>(qtext(*token.refreshToken)) : previousRefreshToken;
    if (!refresh || refresh->isEmpty()) {
        co_return tl::unexpected(AuthError::invalidResponse());
    }
    const RobinhoodStoredCredentials record{clientID, refresh};
    // The credentials are saved before the session is opened, so a session that fails to open
    // doesn't cost the user the sign-in.
    const bool saved = co_await m_credentials.save(record, userID);
    if (!self) co_return {};
    if (!saved) {
        co_return tl::unexpected(AuthError::keychainFailed());
    }
    if (generation != m_generation) co_return {};
    m_accessToken = qtext(token.accessToken);
    auto opened = co_await initializeSession(token, generation);
    if (!self) co_return {};
    if (!opened) {
        const auto error = asAuthError(opened.error());
        // Only an error that ends the authorization fails the connection. Any other one leaves it
        // connected with an empty catalogue and a message.
        if (opened.error().authError && error.endsAuthorization()) {
            co_return tl::unexpected(error);
        }
        // The connection counts as established; the workspace shows why the
        // catalogue is empty. A stale attempt writes nothing.
        if (generation != m_generation) co_return {};
        setTools({});
        setToolsError(qtext(opened.error().description()));
    }
    if (generation == m_generation) {
        // The saved reads are loaded before the state changes, so a listener that reacts to
        // connected already finds them.
        loadArchivedReads();
        // A success ends the series of growing waits, so the next outage starts again from the
        // default delay.
        m_retryDelay = defaultRetryDelay;
        ++m_catalogRevision;
        // Sent even when the list is the same, since setTools stays silent then and listeners
        // would miss the new catalogue revision.
        emit toolsChanged();
        setState(RobinhoodConnectionState::connected(token.expiresAt));
    }
    co_return {};
}

QCoro::Task<> RobinhoodAuthService::applyConnectionFailure(AuthError error, QUuid userID, QString clientID) {
    const QString message = qtext(error.errorDescription());
    switch (error.kind) {
    case AuthError::Kind::reauthenticationRequired:
        // Only the refresh token is dropped; the client ID is kept for the next sign-in. Without a
        // client ID there is nothing worth keeping and the record is removed.
        if (!clientID.isEmpty()) {
            const RobinhoodStoredCredentials withoutRefresh{clientID, std::nullopt};
            co_await m_credentials.save(withoutRefresh, userID);
        } else {
            co_await m_credentials.remove(userID);
        }
        resetSession();
        setState(RobinhoodConnectionState::reconnectRequired(message));
        break;
    case AuthError::Kind::clientRejected:
        // Here the client itself was refused, so its ID goes as well.
        co_await m_credentials.remove(userID);
        resetSession();
        setState(RobinhoodConnectionState::reconnectRequired(message));
        break;
    case AuthError::Kind::temporarilyUnavailable:
        // The token, tools and reads stay in place, because the outage says nothing about the
        // authorization. Only the state changes, and a retry is scheduled.
        setState(RobinhoodConnectionState::unavailable(message));
        scheduleRetry();
        break;
    default:
        // Other errors, such as a failed save, don't end a working connection. A connected state
        // stays and only the message is shown.
        if (!m_state.isConnected()) {
            setState(RobinhoodConnectionState::notConnected());
        }
        setSignInError(message);
        break;
    }
}

// For failures met during a call, where the client ID isn't at hand. If nothing is stored the ID
// is empty, and a required new sign-in then removes the record instead of rewriting it.
QCoro::Task<> RobinhoodAuthService::applyFailureWithStoredClient(AuthError error) {
    if (!m_userID) co_return;
    const QUuid userID = *m_userID;
    const int generation = m_generation;
    QPointer<RobinhoodAuthService> self(this);
    const auto stored = co_await m_credentials.load(userID);
    if (!self || generation != m_generation) co_return;
    const QString clientID = stored ? stored->clientID : QString();
    co_await applyConnectionFailure(error, userID, clientID);
}

void RobinhoodAuthService::scheduleRetry() {
    if (!m_options.automaticallyRetries) return;
    const auto wait = m_retryDelay;
    // This attempt waits the current delay and the next one twice as long, up to the maximum: a
    // first wait of 5 seconds would be followed by 10, then 20.
    m_retryDelay = std::min<Clock::Duration>(wait * 2, maximumRetryDelay);
    QPointer<RobinhoodAuthService> self(this);
    // The clock is captured on its own, so the wait doesn't need the service, which may be
    // destroyed meanwhile.
    const Clock::TimeSource* clock = m_clock;
    m_retryTask.start([self, clock, wait](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const bool slept = co_await Concurrency::sleep(*clock, wait, token);
        if (!slept || token.isCancelled() || !self) co_return;
        co_await self->refreshConnection();
    });
}

QCoro::Task<> RobinhoodAuthService::disconnect() {
    // Raised first, so a refresh or read still under way can't bring the connection back after the
    // user ended it.
    nextGeneration();
    if (!m_userID) {
        resetSession();
        setState(RobinhoodConnectionState::checking());
        co_return;
    }
    const QUuid userID = *m_userID;
    const int generation = m_generation;
    QPointer<RobinhoodAuthService> self(this);
    const auto stored = co_await m_credentials.load(userID);
    if (!self) co_return;
    // As with a refused authorization, the client ID is kept and only the refresh token goes.
    if (stored && !stored->clientID.isEmpty()) {
        const RobinhoodStoredCredentials withoutRefresh{stored->clientID, std::nullopt};
        co_await m_credentials.save(withoutRefresh, userID);
    } else {
        co_await m_credentials.remove(userID);
    }
    // The credentials of the user who disconnected are cleared in any case. The state is reset
    // only if no newer generation has taken over in the meantime.
    if (!self || generation != m_generation) co_return;
    resetSession();
    setSignInError(std::nullopt);
    setState(RobinhoodConnectionState::notConnected());
}

} // namespace Corvak

#include "moc_RobinhoodAuthService.cpp"
