#include "Corvak/Robinhood/RobinhoodAuthService.h"

#include "RobinhoodKit/RobinhoodArgumentField.h"
#include "RobinhoodKit/RobinhoodExportWaits.h"
#include "RobinhoodKit/client/RobinhoodAgentClient.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/CancellationSource.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/OAuth/LoopbackRedirectListener.h"
#include "platform/OAuth/Pkce.h"
#include "platform/OpenAPIRuntime/ServerURL.h"

#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

namespace Corvak {

using namespace RobinhoodKit;
namespace Fill = RobinhoodKit::RobinhoodReadFill;

namespace {

std::string text(const QString& value) { return value.toStdString(); }
QString qtext(const std::string& value) { return QString::fromStdString(value); }

// Arguments passed to a coroutine are named, never braced temporaries inside the
// co_await expression: GCC 12 destroys such temporaries twice.
const RobinhoodArguments noArguments;
const Fill::SymbolSource noSymbols = Fill::NoSymbols{};

RobinhoodAuthError asAuthError(const RobinhoodReplyError& error) {
    return error.authError ? *error.authError : RobinhoodAuthError::invalidResponse();
}

// An export call's failure that leaves the authorization alone: a temporary
// one is waited out by the export, any other ends the read.
RobinhoodExportError exportErrorOf(const RobinhoodAuthError& error) {
    const auto kind = error.kind == RobinhoodAuthError::Kind::temporarilyUnavailable ? RobinhoodExportError::Kind::unavailable
                                                                                      : RobinhoodExportError::Kind::robinhood;
    return {kind, error.errorDescription()};
}

} // namespace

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
    nextGeneration();
    m_userID = userID;
    resetSession();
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
        if (!self) co_return false;
        const bool done = co_await self->refreshAccessToken(generation);
        co_return done;
    };
    co_await m_refresh.run(factory);
}

QCoro::Task<bool> RobinhoodAuthService::refreshAccessToken(int generation) {
    QPointer<RobinhoodAuthService> self(this);
    m_retryTask.cancel();
    if (generation != m_generation) co_return false;
    if (!m_userID) {
        setState(RobinhoodConnectionState::checking());
        co_return false;
    }
    const QUuid userID = *m_userID;
    auto grant = co_await grantFromStoredRefresh(userID);
    if (!self || generation != m_generation) co_return false;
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
    if (!established && generation == m_generation) {
        co_await applyConnectionFailure(established.error(), userID, stored.clientID);
    }
    co_return true;
}

QCoro::Task<std::optional<RobinhoodAuthService::Grant>> RobinhoodAuthService::grantFromStoredRefresh(QUuid userID) {
    QPointer<RobinhoodAuthService> self(this);
    // One grant at a time: with rotating refresh tokens, a second grant sent
    // with the token the first one replaced would be refused.
    auto guard = co_await m_grants.lock();
    if (!self || !guard) co_return std::nullopt;
    const auto stored = co_await m_credentials.load(userID);
    if (!self) co_return std::nullopt;
    if (!stored || !stored->refreshToken || stored->refreshToken->isEmpty()) co_return std::nullopt;
    auto token = co_await postForm(RobinhoodOAuth::refreshGrant(text(*stored->refreshToken), text(stored->clientID),
                                                                text(m_options.endpoints.agentURL().toString())));
    if (!self) co_return std::nullopt;
    if (token && token->refreshToken && !token->refreshToken->empty()) {
        const RobinhoodStoredCredentials rotated{stored->clientID, qtext(*token->refreshToken)};
        if (!co_await m_credentials.save(rotated, userID)) {
            co_return Grant{*stored, tl::unexpected(AuthError::keychainFailed())};
        }
    }
    co_return Grant{*stored, std::move(token)};
}

QCoro::Task<tl::expected<RobinhoodAgentAccess, RobinhoodAuthService::AuthError>> RobinhoodAuthService::renewAccess(int generation) {
    QPointer<RobinhoodAuthService> self(this);
    const auto ended = AuthError::temporarilyUnavailable(RobinhoodAgentClient::closedText);
    if (generation != m_generation || !m_userID) co_return tl::unexpected(ended);
    auto grant = co_await grantFromStoredRefresh(*m_userID);
    if (!self || generation != m_generation) co_return tl::unexpected(ended);
    if (!grant) co_return tl::unexpected(AuthError::reauthenticationRequired(robinhoodSignInAgainText));
    if (!grant->token) co_return tl::unexpected(grant->token.error());
    const Token& token = *grant->token;
    m_accessToken = qtext(token.accessToken);
    setState(RobinhoodConnectionState::connected(token.expiresAt));
    co_return RobinhoodAgentAccess{token.accessToken, token.expiresAt};
}

QCoro::Task<tl::expected<void, RobinhoodAuthError>> RobinhoodAuthService::establishConnection(Token token, QString clientID,
                                                                                       std::optional<QString> previousRefreshToken,
                                                                                       QUuid userID, int generation) {
    QPointer<RobinhoodAuthService> self(this);
    std::optional<QString> refresh = token.refreshToken ? std::optional<QString>(qtext(*token.refreshToken)) : previousRefreshToken;
    if (!refresh || refresh->isEmpty()) {
        co_return tl::unexpected(AuthError::invalidResponse());
    }
    const RobinhoodStoredCredentials record{clientID, refresh};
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
        loadArchivedReads();
        m_retryDelay = defaultRetryDelay;
        ++m_catalogRevision;
        emit toolsChanged();
        setState(RobinhoodConnectionState::connected(token.expiresAt));
    }
    co_return {};
}

QCoro::Task<> RobinhoodAuthService::applyConnectionFailure(AuthError error, QUuid userID, QString clientID) {
    const QString message = qtext(error.errorDescription());
    switch (error.kind) {
    case AuthError::Kind::reauthenticationRequired:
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
        co_await m_credentials.remove(userID);
        resetSession();
        setState(RobinhoodConnectionState::reconnectRequired(message));
        break;
    case AuthError::Kind::temporarilyUnavailable:
        setState(RobinhoodConnectionState::unavailable(message));
        scheduleRetry();
        break;
    default:
        if (!m_state.isConnected()) {
            setState(RobinhoodConnectionState::notConnected());
        }
        setSignInError(message);
        break;
    }
}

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
    m_retryDelay = std::min<Clock::Duration>(wait * 2, maximumRetryDelay);
    QPointer<RobinhoodAuthService> self(this);
    const Clock::TimeSource* clock = m_clock;
    m_retryTask.start([self, clock, wait](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const bool slept = co_await Concurrency::sleep(*clock, wait, token);
        if (!slept || token.isCancelled() || !self) co_return;
        co_await self->refreshConnection();
    });
}

QCoro::Task<> RobinhoodAuthService::disconnect() {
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
    if (stored && !stored->clientID.isEmpty()) {
        const RobinhoodStoredCredentials withoutRefresh{stored->clientID, std::nullopt};
        co_await m_credentials.save(withoutRefresh, userID);
    } else {
        co_await m_credentials.remove(userID);
    }
    if (!self || generation != m_generation) co_return;
    resetSession();
    setSignInError(std::nullopt);
    setState(RobinhoodConnectionState::notConnected());
}

QCoro::Task<tl::expected<RobinhoodAuthService::HttpReply, RobinhoodAuthService::AuthError>>
RobinhoodAuthService::post(QUrl url, OpenAPIRuntime::HttpFields headers, std::string body) {
    auto base = OpenAPIRuntime::ServerURL::make(text(url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString()));
    if (!base) {
        co_return tl::unexpected(AuthError::temporarilyUnavailable(robinhoodUnreachableText));
    }
    OpenAPIRuntime::HttpRequest request;
    request.method = OpenAPIRuntime::HttpMethod::post;
    request.path = text(url.path(QUrl::FullyEncoded));
    if (url.hasQuery()) request.path += "?" + text(url.query(QUrl::FullyEncoded));
    request.headerFields = std::move(headers);
    auto sent = co_await m_transport.send(std::move(request), std::make_shared<const std::string>(std::move(body)), *base,
                                          "robinhood");
    if (!sent) {
        co_return tl::unexpected(AuthError::temporarilyUnavailable(robinhoodUnreachableText));
    }
    HttpReply reply;
    reply.status = sent->response.status;
    for (const auto& field : sent->response.headerFields.fields()) {
        reply.headers.emplace(lowercased(field.name), field.value);
    }
    if (sent->body) reply.body = *sent->body;
    co_return reply;
}

QCoro::Task<tl::expected<RobinhoodAuthService::Token, RobinhoodAuthService::AuthError>>
RobinhoodAuthService::postForm(RobinhoodOAuth::FormPairs pairs) {
    OpenAPIRuntime::HttpFields headers{{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "application/json"}};
    auto reply = co_await post(m_options.endpoints.tokenURL(), std::move(headers), RobinhoodOAuth::formEncode(pairs));
    if (!reply) co_return tl::unexpected(reply.error());
    co_return RobinhoodOAuth::decodeTokenResponse(reply->status, reply->body, m_clock->now());
}

QCoro::Task<tl::expected<void, RobinhoodReplyError>> RobinhoodAuthService::initializeSession(Token token, int generation) {
    QPointer<RobinhoodAuthService> self(this);
    m_accessToken = qtext(token.accessToken);
    auto renew = [self, generation]() -> QCoro::Task<RobinhoodAgentClient::AccessResult> {
        if (!self) co_return tl::unexpected(AuthError::temporarilyUnavailable(RobinhoodAgentClient::closedText));
        co_return co_await self->renewAccess(generation);
    };
    RobinhoodAgentAccess access{token.accessToken, token.expiresAt};
    auto opened = co_await m_agent->open(std::move(access), std::move(renew));
    if (!self || generation != m_generation) co_return {};
    if (!opened) co_return tl::unexpected(opened.error());
    auto listed = co_await m_agent->listTools();
    if (!self || generation != m_generation) co_return {};
    if (!listed) co_return tl::unexpected(listed.error());
    setTools(std::move(*listed));
    setToolsError(std::nullopt);
    co_return {};
}

// Sign-in.

QCoro::Task<tl::expected<QString, RobinhoodAuthService::AuthError>> RobinhoodAuthService::registeredClientID(QUuid userID,
                                                                                                               QUrl redirectURI) {
    QPointer<RobinhoodAuthService> self(this);
    const bool appScheme = redirectURI == RobinhoodEndpoints::appCallbackURL();
    std::optional<RobinhoodStoredCredentials> stored;
    if (appScheme) {
        stored = co_await m_credentials.load(userID);
        if (stored && !stored->clientID.isEmpty()) co_return stored->clientID;
    }
    const std::string redirect = text(redirectURI.toString(QUrl::FullyEncoded));
    OpenAPIRuntime::HttpFields headers;
    headers.append("Content-Type", "application/json");
    headers.append("Accept", "application/json");
    auto reply = co_await post(m_options.endpoints.registrationURL(), std::move(headers),
                               RobinhoodOAuth::registrationBody(redirect));
    if (!self) co_return tl::unexpected(AuthError::corvakSessionUnavailable());
    if (!reply) co_return tl::unexpected(reply.error());
    auto clientID = RobinhoodOAuth::checkRegistration(reply->status, reply->body, redirect);
    if (!clientID) co_return tl::unexpected(clientID.error());
    if (appScheme) {
        const RobinhoodStoredCredentials record{qtext(*clientID), stored ? stored->refreshToken : std::nullopt};
        const bool saved = co_await m_credentials.save(record, userID);
        if (!saved) co_return tl::unexpected(AuthError::keychainFailed());
    }
    co_return qtext(*clientID);
}

QUrl RobinhoodAuthService::authorizeURL(const QString& clientID, const QUrl& redirectURI, const QString& state,
                                        const QString& challenge) const {
    QUrlQuery query;
    query.setQueryItems({{QStringLiteral("response_type"), QStringLiteral("code")},
                         {QStringLiteral("client_id"), clientID},
                         {QStringLiteral("redirect_uri"), redirectURI.toString(QUrl::FullyEncoded)},
                         {QStringLiteral("scope"), QStringLiteral("internal")},
                         {QStringLiteral("state"), state},
                         {QStringLiteral("code_challenge"), challenge},
                         {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
                         {QStringLiteral("resource"), m_options.endpoints.agentURL().toString(QUrl::FullyEncoded)}});
    // Full encoding of every reserved character keeps ":" "/" "&" "=" inside values unambiguous.
    QString encoded;
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (!encoded.isEmpty()) encoded += QLatin1Char('&');
        encoded += QString::fromLatin1(QUrl::toPercentEncoding(name)) + QLatin1Char('=') +
                   QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    QUrl url = m_options.endpoints.authorizeURL();
    url.setQuery(encoded, QUrl::StrictMode);
    return url;
}

bool RobinhoodAuthService::sameCallbackAddress(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port() && a.path() == b.path();
}

tl::expected<QString, RobinhoodAuthService::AuthError> RobinhoodAuthService::handleCallback(const QUrl& url,
                                                                                            const QString& expectedState,
                                                                                            const QUrl& redirectURI) const {
    const auto refuse = [](const char* message) { return tl::unexpected(AuthError::authorizationFailed(message)); };
    if (!url.isValid() || !(sameCallbackAddress(url, redirectURI) || sameCallbackAddress(url, RobinhoodEndpoints::appCallbackURL()))) {
        return refuse("Unexpected Robinhood callback address.");
    }
    const QUrlQuery query(url);
    const auto item = [&](const QString& name) -> std::optional<QString> {
        for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
            if (key == name) return value;
        }
        return std::nullopt;
    };
    const auto state = item(QStringLiteral("state"));
    if (!state || expectedState.isEmpty() || *state != expectedState) {
        return refuse("The sign-in response didn't match this request. Please try again.");
    }
    if (const auto issuer = item(QStringLiteral("iss")); issuer && *issuer != m_options.endpoints.agentURL().toString()) {
        return refuse("The sign-in response came from an unexpected server.");
    }
    if (const auto error = item(QStringLiteral("error")); error && !error->isEmpty()) {
        QString description = item(QStringLiteral("error_description")).value_or(QString());
        description.replace(QLatin1Char('+'), QLatin1Char(' '));
        return tl::unexpected(AuthError::authorizationFailed(
            description.isEmpty() ? std::string("Robinhood declined the sign-in.") : text(description)));
    }
    const auto code = item(QStringLiteral("code"));
    if (!code || code->isEmpty()) {
        return refuse("Robinhood didn't return a sign-in code.");
    }
    return *code;
}

QCoro::Task<tl::expected<QUrl, RobinhoodAuthService::AuthError>> RobinhoodAuthService::beginSignIn(QUrl redirectURI, QString state) {
    if (!m_userID) co_return tl::unexpected(AuthError::corvakSessionUnavailable());
    nextGeneration();
    setSignInError(std::nullopt);
    QPointer<RobinhoodAuthService> self(this);
    auto clientID = co_await registeredClientID(*m_userID, redirectURI);
    if (!self) co_return tl::unexpected(AuthError::corvakSessionUnavailable());
    if (!clientID) co_return tl::unexpected(clientID.error());
    const auto pkce = OAuth::Pkce::generate();
    if (state.isEmpty()) state = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    m_pending = PendingSignIn{state, pkce.verifier, *clientID, redirectURI};
    co_return authorizeURL(*clientID, redirectURI, state, pkce.challenge);
}

QCoro::Task<> RobinhoodAuthService::handleRedirect(QUrl url) {
    // The listener's page forwards the browser here with the return it took.
    const QString state = QUrlQuery(url).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    if (!m_pending && !state.isEmpty() && state == m_takenSignInState) co_return;
    if (!m_pending) {
        if (!m_state.isConnected()) {
            setSignInError(QStringLiteral("That Robinhood sign-in link has expired. Use Connect in Robinhood to sign in."));
        }
        co_return;
    }
    co_await exchangeCode(std::move(url));
}

namespace {

// Waits beside the browser for the return to the loopback listener; a return
// is kept in `into` and closes the browser (from the event loop, so the
// browser's wait never ends inside this one).
QCoro::Task<> awaitLoopbackReturn(std::shared_ptr<OAuth::LoopbackRedirectListener> listener, const Clock::TimeSource* clock,
                                  Concurrency::CancellationToken token, std::shared_ptr<std::optional<QUrl>> into,
                                  std::function<void()> closeBrowser) {
    auto returned = co_await listener->waitForRedirect(*clock, RobinhoodAuthService::signInTimeout, token);
    if (!returned || token.isCancelled()) co_return;
    *into = *returned;
    if (closeBrowser) QTimer::singleShot(0, listener.get(), closeBrowser);
}

} // namespace

QByteArray RobinhoodAuthService::loopbackConnectedPage(const QUrl& redirect) {
    // The app's callback address with the same query items, decoded and encoded again.
    QUrl app = RobinhoodEndpoints::appCallbackURL();
    QUrlQuery items;
    items.setQueryItems(QUrlQuery(redirect).queryItems(QUrl::FullyDecoded));
    if (!items.isEmpty()) app.setQuery(items);
    QString target = app.toString(QUrl::FullyEncoded);
    target.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    target.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Connected</title>\n"
           "<meta http-equiv=\"refresh\" content=\"0;url=" +
           target.toUtf8() + "\">\n</head><body><p>Corvak is connected. You can close this window.</p></body></html>";
}

QByteArray RobinhoodAuthService::loopbackNotFoundPage() {
    return QByteArrayLiteral("<!doctype html><html><body><p>Corvak couldn't read that sign-in response.</p></body></html>");
}

void RobinhoodAuthService::cancelSignIn() {
    if (!m_isSigningIn) return;
    if (m_stopSignIn) m_stopSignIn->cancel();
    // Closed from the event loop, never inside the caller's own signal.
    if (auto close = m_closeSignInBrowser) QTimer::singleShot(0, this, close);
}

QCoro::Task<> RobinhoodAuthService::signIn(SignInBrowser browser) {
    if (!m_userID) {
        setSignInError(QStringLiteral("Waiting for your Corvak sign-in."));
        co_return;
    }
    QPointer<RobinhoodAuthService> self(this);
    nextGeneration();
    setSigningIn(true);
    setSignInError(std::nullopt);
    auto stop = std::make_shared<Concurrency::CancellationSource>();
    m_stopSignIn = stop;
    m_closeSignInBrowser = browser.close;
    const auto finish = [this, stop] {
        if (m_stopSignIn == stop) {
            m_stopSignIn.reset();
            m_closeSignInBrowser = {};
        }
        setSigningIn(false);
    };
    // The state exists before the listener listens: a return that comes
    // before the authorize page was even shown, or without this state, never
    // counts, so nobody on this computer can spoil the sign-in by guessing the port.
    const QString state = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    auto listener = std::make_shared<OAuth::LoopbackRedirectListener>(QStringLiteral("/callback"));
    listener->setExpectedState(state);
    listener->setPages(&RobinhoodAuthService::loopbackConnectedPage, loopbackNotFoundPage());
    if (!listener->listen()) {
        co_await applyFailureWithStoredClient(
            AuthError::temporarilyUnavailable("Corvak couldn't open a sign-in callback on this device."));
        if (self) finish();
        co_return;
    }
    const auto authorize = co_await beginSignIn(listener->redirectUri(), state);
    if (!self) co_return;
    if (stop->token().isCancelled()) {
        m_pending.reset();
        listener->close();
        finish();
        co_return;
    }
    if (!authorize) {
        m_pending.reset();
        co_await applyFailureWithStoredClient(authorize.error());
        listener->close();
        if (self) finish();
        co_return;
    }

    auto loopbackReturn = std::make_shared<std::optional<QUrl>>();
    auto listening = awaitLoopbackReturn(listener, m_clock, stop->token(), loopbackReturn, browser.close);
    const QUrl authorizeURL = *authorize;
    tl::expected<QUrl, QString> shown = QUrl();
    if (browser.authenticate) shown = co_await browser.authenticate(authorizeURL);
    const bool cancelled = stop->token().isCancelled();
    stop->cancel();
    co_await std::move(listening);
    listener->close();
    if (!self) co_return;

    // The first return decides: the listener's closes the browser, so a
    // browser result then is its closing, not the user's.
    std::optional<QUrl> callback = *loopbackReturn;
    if (!callback && !cancelled && shown && !shown->isEmpty()) callback = *shown;
    if (callback) {
        co_await exchangeCode(*callback);
    } else {
        m_pending.reset();
        if (!shown && !cancelled) co_await applyFailureWithStoredClient(AuthError::authorizationFailed(text(shown.error())));
    }
    if (self) finish();
}

QCoro::Task<> RobinhoodAuthService::exchangeCode(QUrl callbackURL) {
    QPointer<RobinhoodAuthService> self(this);
    if (!m_userID || !m_pending) co_return;
    const QUuid userID = *m_userID;
    const PendingSignIn pending = *m_pending;
    m_pending.reset();
    m_takenSignInState = pending.state;
    const int generation = m_generation;
    auto code = handleCallback(callbackURL, pending.state, pending.redirectURI);
    if (!code) {
        co_await applyFailureWithStoredClient(code.error());
        co_return;
    }
    auto token = co_await postForm(RobinhoodOAuth::authorizationCodeGrant(
        text(*code), text(pending.redirectURI.toString(QUrl::FullyEncoded)), text(pending.clientID), text(pending.verifier),
        text(m_options.endpoints.agentURL().toString())));
    if (!self || generation != m_generation) co_return;
    if (!token) {
        co_await applyFailureWithStoredClient(token.error());
        co_return;
    }
    const std::optional<QString> noPreviousRefresh;
    auto established = co_await establishConnection(*token, pending.clientID, noPreviousRefresh, userID, generation);
    if (self && !established && generation == m_generation) {
        co_await applyFailureWithStoredClient(established.error());
    }
}

// Reads.

const RobinhoodTool* RobinhoodAuthService::catalogueTool(const std::string& name) const {
    const auto found = std::find_if(m_tools.begin(), m_tools.end(), [&](const auto& tool) { return tool.name == name; });
    return found == m_tools.end() ? nullptr : &*found;
}

std::optional<RobinhoodReadRecord> RobinhoodAuthService::readRecord(const std::string& tool, const RobinhoodArguments& arguments) const {
    const auto key = RobinhoodReadRecord::keyFor(tool, arguments);
    for (const auto& record : m_reads) {
        if (record.key == key) return record;
    }
    return std::nullopt;
}

std::vector<RobinhoodReadRecord> RobinhoodAuthService::readRecords(const std::string& tool) const {
    std::vector<RobinhoodReadRecord> found;
    std::copy_if(m_reads.begin(), m_reads.end(), std::back_inserter(found), [&](const auto& r) { return r.name == tool; });
    return found;
}

void RobinhoodAuthService::selectSymbol(const QString& typed) {
    const QString symbol = typed.trimmed().toUpper();
    if (!symbol.isEmpty()) setSelectedSymbol(symbol);
}

void RobinhoodAuthService::storeRead(RobinhoodReadRecord record) {
    const bool loading = record.isLoading;
    const std::string tool = record.name;
    const auto existing = std::find_if(m_reads.begin(), m_reads.end(), [&](const auto& r) { return r.key == record.key; });
    const auto index = static_cast<std::size_t>(existing - m_reads.begin());
    if (existing != m_reads.end()) {
        *existing = std::move(record);
    } else {
        m_reads.push_back(std::move(record));
    }
    emit readsChanged();
    if (!loading && m_options.archive && m_userID) {
        if (const auto& saved = m_reads[index]; saved.value && !saved.error) {
            m_options.archive->save(saved, RobinhoodCredentialStore::accountName(*m_userID));
        }
    }
    if (!loading && Fill::isFactSource(tool)) {
        setReadFacts(Fill::collectFacts(m_reads));
    }
}

void RobinhoodAuthService::loadArchivedReads() {
    if (!m_options.archive || !m_userID || !m_reads.empty()) return;
    m_reads = m_options.archive->records(RobinhoodCredentialStore::accountName(*m_userID));
    if (m_reads.empty()) return;
    emit readsChanged();
    setReadFacts(Fill::collectFacts(m_reads));
}

void RobinhoodAuthService::removeReads(const std::string& key) {
    const auto before = m_reads.size();
    std::erase_if(m_reads, [&](const auto& r) { return r.key == key; });
    if (m_reads.size() != before) emit readsChanged();
}

QCoro::Task<> RobinhoodAuthService::startRead(std::string tool, RobinhoodArguments arguments, std::optional<std::string> cursor) {
    QPointer<RobinhoodAuthService> self(this);
    const auto key = RobinhoodReadRecord::keyFor(tool, arguments);
    const auto refuse = [&](std::string message) {
        RobinhoodReadRecord record;
        record.key = key;
        record.name = tool;
        record.error = std::move(message);
        record.arguments = arguments;
        storeRead(std::move(record));
    };
    // Both guards, before anything else: a write tool is never sent.
    if (!mayCallRobinhoodTool(tool)) {
        refuse("Corvak doesn't call " + tool + ".");
        co_return;
    }
    const auto* offered = catalogueTool(tool);
    if (!offered) {
        refuse("Robinhood didn't offer " + tool + " for this account.");
        co_return;
    }
    if (const auto missing = RobinhoodArgumentField::requiredNamesWithoutField(offered->inputSchema); !missing.empty()) {
        std::string names;
        for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
        refuse("Robinhood requires " + names + ". Those aren't simple fields, so Corvak doesn't send this read.");
        co_return;
    }
    const auto existing = readRecord(tool, arguments);
    const auto keepExisting = [&](RobinhoodReadRecord record) {
        if (existing) {
            record.value = existing->value;
            record.nextCursor = existing->nextCursor;
            record.savedAt = existing->savedAt;
        }
        return record;
    };
    RobinhoodArguments sent = arguments;
    const bool continuation = cursor && !cursor->empty();
    if (continuation) {
        const auto pagination = RobinhoodArgumentField::paginationArgument(offered->inputSchema);
        if (!pagination) {
            RobinhoodReadRecord record{key, tool, false, std::string("Robinhood didn't say which argument carries the next page."), {}, {}, arguments, {}};
            storeRead(keepExisting(std::move(record)));
            co_return;
        }
        sent[*pagination] = RobinhoodValue(*cursor);
    }
    storeRead(keepExisting(RobinhoodReadRecord{key, tool, true, std::nullopt, {}, {}, sent, {}}));
    const int generation = m_generation;
    RobinhoodValue::Object params{{"name", RobinhoodValue(tool)}, {"arguments", RobinhoodValue(sent)}};
    const std::string method = "tools/call";
    std::optional<RobinhoodValue> request = RobinhoodValue(std::move(params));
    auto messages = co_await m_agent->request(method, std::move(request));
    if (!self || generation != m_generation) co_return;
    if (!messages) {
        const auto& error = messages.error();
        if (error.authError && error.authError->endsAuthorization()) {
            co_await applyFailureWithStoredClient(*error.authError);
            co_return;
        }
        storeRead(keepExisting(RobinhoodReadRecord{key, tool, false, error.description(), {}, {}, sent, {}}));
        co_return;
    }
    std::optional<RobinhoodCallPayload> result;
    std::optional<std::string> refusal;
    for (const auto& exchange : *messages) {
        if (exchange.message.callResult) {
            result = exchange.message.callResult;
            break;
        }
        if (!refusal && exchange.message.errorMessage) refusal = exchange.message.errorMessage;
    }
    if (!result) {
        // A JSON-RPC error shows the agent's own message.
        storeRead(keepExisting(RobinhoodReadRecord{key, tool, false, refusal.value_or(AuthError::invalidResponse().errorDescription()),
                                                   {}, {}, sent, {}}));
        co_return;
    }
    if (result->isError) {
        storeRead(keepExisting(RobinhoodReadRecord{key, tool, false,
            result->value.displayText().value_or("Robinhood couldn't complete that read."), {}, {}, sent, {}}));
        co_return;
    }
    RobinhoodReadRecord done{key, tool, false, std::nullopt, result->value, result->nextCursor, sent, std::nullopt};
    if (continuation && existing && existing->value) {
        done.value = existing->value->merging(result->value);
    }
    storeRead(std::move(done));
}

QCoro::Task<> RobinhoodAuthService::runReads(std::vector<std::string> toolNames, Fill::SymbolSource symbols) {
    QPointer<RobinhoodAuthService> self(this);
    for (const auto& tool : toolNames) {
        if (!self) co_return;
        if (!mayCallRobinhoodTool(tool)) continue;
        const auto* offered = catalogueTool(tool);
        if (!offered) continue;
        Fill::DateContext dates;
        dates.now = m_clock->now();
        const auto sets = Fill::fillArguments(tool, offered->inputSchema, m_readFacts, symbols, dates);
        for (const auto& set : sets) {
            if (!self) co_return;
            co_await startRead(tool, set);
        }
    }
}

QCoro::Task<> RobinhoodAuthService::loadFactReads() {
    static const std::vector<std::string> factReads{"get_equity_positions", "get_option_positions", "get_crypto_positions",
        "get_watchlists", "get_watchlist_items", "get_equity_orders", "get_option_orders", "get_crypto_orders"};
    QPointer<RobinhoodAuthService> self(this);
    std::vector<std::string> missing;
    for (const auto& tool : factReads) {
        const bool present = std::any_of(m_reads.begin(), m_reads.end(),
                                         [&](const auto& r) { return r.name == tool && (r.value || r.isLoading); });
        if (!present) missing.push_back(tool);
    }
    if (missing.empty()) co_return;
    if (m_readFacts.accountNumbers.empty()) {
        co_await startRead("get_accounts", noArguments);
        if (!self) co_return;
    }
    co_await runReads(missing, noSymbols);
}

QCoro::Task<> RobinhoodAuthService::loadSymbolSection(std::vector<std::string> toolNames) {
    QPointer<RobinhoodAuthService> self(this);
    co_await loadFactReads();
    if (!self) co_return;
    if (!m_selectedSymbol) {
        if (auto symbol = m_readFacts.defaultSymbol()) setSelectedSymbol(qtext(*symbol));
    }
    if (m_selectedSymbol) {
        const Fill::SymbolSource given = Fill::GivenSymbol{text(*m_selectedSymbol)};
        co_await runReads(toolNames, given);
    }
}

QCoro::Task<> RobinhoodAuthService::loadSection(RobinhoodReadSection section) {
    QPointer<RobinhoodAuthService> self(this);
    const auto& list = sectionTools(section);
    if (section == RobinhoodReadSection::history || section == RobinhoodReadSection::quotes ||
        section == RobinhoodReadSection::research) {
        co_await loadSymbolSection(list);
        co_return;
    }
    std::vector<const RobinhoodTool*> offered;
    for (const auto& tool : m_tools) {
        if (std::find(list.begin(), list.end(), tool.name) != list.end()) offered.push_back(&tool);
    }
    bool needsSymbols = false;
    if (section == RobinhoodReadSection::activity) {
        needsSymbols = std::any_of(offered.begin(), offered.end(), [](const auto* t) { return Fill::needsSymbol(t->inputSchema); });
    }
    bool needsAccounts = false;
    if (!needsSymbols) {
        for (const auto* tool : offered) {
            for (const auto& name : RobinhoodArgumentField::requiredFields(tool->inputSchema)) {
                if (Fill::accountArgumentNames().count(name)) needsAccounts = true;
            }
        }
    }
    const Fill::SymbolSource source = section == RobinhoodReadSection::activity ? Fill::SymbolSource{Fill::Holdings{}}
                                                                                : Fill::SymbolSource{Fill::NoSymbols{}};
    if (!needsSymbols && !needsAccounts) {
        co_await runReads(list, source);
        co_return;
    }
    if (std::find(list.begin(), list.end(), "get_accounts") == list.end()) {
        co_await startRead("get_accounts", noArguments);
        if (!self) co_return;
    }
    if (needsSymbols) {
        std::vector<std::string> prerequisites;
        for (const auto* tool : offered) {
            if (!Fill::needsSymbol(tool->inputSchema)) continue;
            if (auto positions = positionsToolFor(tool->name);
                positions && std::find(prerequisites.begin(), prerequisites.end(), *positions) == prerequisites.end()) {
                prerequisites.push_back(*positions);
            }
        }
        co_await runReads(prerequisites, noSymbols);
        if (!self) co_return;
    }
    co_await runReads(list, source);
}

QCoro::Task<std::vector<RobinhoodSymbolMatch>> RobinhoodAuthService::searchSymbols(QString typed) {
    const std::string query = text(typed.trimmed());
    if (query.empty()) co_return {};
    const auto* search = catalogueTool("search");
    if (!search) co_return {};
    std::vector<RobinhoodArgumentField> strings;
    for (auto& field : RobinhoodArgumentField::fields(search->inputSchema)) {
        if (field.kind == RobinhoodArgumentField::Kind::string) strings.push_back(std::move(field));
    }
    std::optional<std::string> argument;
    for (const auto& field : strings) {
        if (field.isRequired) { argument = field.name; break; }
    }
    if (!argument) {
        for (const auto& field : strings) {
            if (field.name == "query" || field.name == "q" || field.name == "text" || field.name == "keyword" || field.name == "term") {
                argument = field.name;
                break;
            }
        }
    }
    if (!argument) co_return {};
    RobinhoodArguments arguments{{*argument, RobinhoodValue(query)}};
    QPointer<RobinhoodAuthService> self(this);
    co_await startRead("search", arguments);
    if (!self) co_return {};
    const auto record = readRecord("search", arguments);
    if (!record || !record->value) co_return {};
    co_return RobinhoodSymbolMatch::matches(*record->value);
}

// The export's calls.

std::optional<int> RobinhoodAuthService::exportSession() const {
    if (!m_state.isConnected() || !m_accessToken) return std::nullopt;
    return m_generation;
}

QCoro::Task<tl::expected<RobinhoodAuthService::ExportReply, RobinhoodExportError>>
RobinhoodAuthService::exportCall(std::string tool, RobinhoodArguments arguments, int generation) {
    using Kind = RobinhoodExportError::Kind;
    const auto fail = [](Kind kind, std::string text) { return tl::unexpected(RobinhoodExportError{kind, std::move(text)}); };
    if (generation != m_generation || !m_accessToken) co_return tl::unexpected(RobinhoodExportError::sessionEnded());
    // Both guards, before anything is sent: a write tool is never called.
    if (!mayCallRobinhoodTool(tool)) co_return fail(Kind::notAllowed, "Corvak doesn't call " + tool + ".");
    const auto* offered = catalogueTool(tool);
    if (!offered) co_return fail(Kind::notOffered, "Robinhood didn't offer " + tool + " in this session's tool list.");
    if (const auto missing = RobinhoodArgumentField::requiredNamesWithoutField(offered->inputSchema); !missing.empty()) {
        std::string names;
        for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
        co_return fail(Kind::unsupportedArguments, "Robinhood requires " + names + " for " + tool +
                                                       ". Those aren't simple fields, so Corvak doesn't send this read.");
    }
    QPointer<RobinhoodAuthService> self(this);
    RobinhoodValue::Object params{{"name", RobinhoodValue(tool)}, {"arguments", RobinhoodValue(arguments)}};
    std::optional<RobinhoodValue> request = RobinhoodValue(std::move(params));
    const std::string method = "tools/call";
    auto reply = co_await m_agent->send(method, std::move(request));
    if (!self || generation != m_generation) co_return tl::unexpected(RobinhoodExportError::sessionEnded());
    // A transport or reply failure that ends the saved authorization is
    // applied to the connection, then passed on; others only end the call.
    std::optional<AuthError> failure;
    if (!reply) failure = reply.error();
    if (failure && failure->endsAuthorization()) {
        const AuthError error = *failure;
        auto refused = co_await refuseExportAccess(generation, error);
        co_return tl::unexpected(refused);
    }
    if (failure) co_return tl::unexpected(exportErrorOf(*failure));
    // The client has already renewed the token after a 401 and the session
    // after a 404 (or a 400 about the session) once: what comes back now stands.
    const int status = reply->status;
    const bool aboutSession = RobinhoodMcpSession::refusal(status, reply->headers, reply->body, true) ==
                              RobinhoodMcpSession::Refusal::sessionEnded;
    if (status == 404 || (status == 400 && aboutSession)) {
        co_return fail(Kind::robinhood, "Robinhood refused " + tool + " (HTTP " + std::to_string(status) +
                                            ") again after Corvak reopened the session.");
    }
    if (status == 400) {
        const auto refusal = RobinhoodRpc::refusalMessage(reply->headers, reply->body);
        co_return fail(Kind::robinhood, "Robinhood refused " + tool + " (HTTP 400)" + (refusal ? ": " + *refusal : "."));
    }
    if (status == 429) {
        const auto retryAfter = RobinhoodRpc::header("retry-after", reply->headers);
        co_return tl::unexpected(RobinhoodExportError::rateLimited(RobinhoodExportWaits::parseRetryAfterSeconds(retryAfter)));
    }
    if (status == 401) {
        // Refused again with a freshly renewed token: the authorization is over.
        const auto refused = AuthError::reauthenticationRequired(robinhoodSignInAgainText);
        auto stop = co_await refuseExportAccess(generation, refused);
        co_return tl::unexpected(stop);
    }
    if (status >= 400 && status <= 499) {
        co_return fail(Kind::robinhood, "Robinhood refused " + tool + " (HTTP " + std::to_string(status) + ").");
    }
    auto exchanges = RobinhoodRpc::parseResponse(status, reply->headers, reply->body);
    if (!exchanges) {
        // Only server errors reach the parser here, and it reads them as temporary.
        if (exchanges.error().authError) co_return tl::unexpected(exportErrorOf(*exchanges.error().authError));
        co_return fail(Kind::robinhood, exchanges.error().description());
    }
    for (const auto& exchange : *exchanges) {
        if (!exchange.message.callResult) continue;
        const auto& payload = *exchange.message.callResult;
        if (payload.isError) {
            co_return fail(Kind::robinhood, payload.value.displayText().value_or(
                                                "Robinhood couldn't complete that read: " + payload.value.canonicalText().substr(0, 500)));
        }
        co_return ExportReply{payload, exchange.text};
    }
    for (const auto& exchange : *exchanges) {
        if (exchange.message.errorMessage) co_return fail(Kind::robinhood, *exchange.message.errorMessage);
    }
    co_return fail(Kind::robinhood, AuthError::invalidResponse().errorDescription());
}

QCoro::Task<RobinhoodExportError> RobinhoodAuthService::refuseExportAccess(int generation, AuthError error) {
    if (generation != m_generation) co_return RobinhoodExportError::sessionEnded();
    QPointer<RobinhoodAuthService> self(this);
    co_await applyFailureWithStoredClient(error);
    if (!self) co_return RobinhoodExportError::sessionEnded();
    co_return RobinhoodExportError{RobinhoodExportError::Kind::signInRequired, error.errorDescription()};
}

void RobinhoodAuthService::beginExport() {
    ++m_runningExports;
    emit runningExportsChanged();
}

void RobinhoodAuthService::endExport() {
    if (m_runningExports == 0) return;
    --m_runningExports;
    emit runningExportsChanged();
}

} // namespace Corvak

#include "moc_RobinhoodAuthService.cpp"
