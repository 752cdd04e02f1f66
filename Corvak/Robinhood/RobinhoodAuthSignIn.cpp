// The Robinhood connection's sign-in: the posts to the authorization server,
// the agent session's start, the registered client, the sign-in in the
// browser with its loopback return, and the code exchange.
#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/Robinhood/RobinhoodAuthServiceParts.h"

#include "RobinhoodKit/RobinhoodExportWaits.h"
#include "RobinhoodKit/client/RobinhoodAgentClient.h"
#include "platform/Concurrency/CancellationSource.h"
#include "platform/OAuth/LoopbackRedirectListener.h"
#include "platform/OAuth/Pkce.h"
#include "platform/OpenAPIRuntime/ServerURL.h"

#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

namespace Corvak {

using namespace RobinhoodKit;
using namespace RobinhoodAuthParts;
namespace Fill = RobinhoodKit::RobinhoodReadFill;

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
    // Names are lowercased on the way in, so later lookups must use lowercase names.
    for (const auto& field : sent->response.headerFields.fields()) {
        reply.headers.emplace(lowercased(field.name), field.value);
    }
    if (sent->body) reply.body = *sent->body;
    co_return reply;
}

QCoro::Task<tl::expected<RobinhoodAuthService::Token, RobinhoodAuthService::AuthError>>
RobinhoodAuthService::postForm(RobinhoodOAuth::FormPairs pairs) {
    // The clock is read after the reply has arrived, so the decoder gets the time of receipt. It
    // also gets the status, because post() reports a refused grant as an ordinary reply.
    OpenAPIRuntime::HttpFields headers{{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "application/json"}};
    auto reply = co_await post(m_options.endpoints.tokenURL(), std::move(headers), RobinhoodOAuth::formEncode(pairs));
    if (!reply) co_return tl::unexpected(reply.error());
    co_return RobinhoodOAuth::decodeTokenResponse(reply->status, reply->body, m_clock->now());
}

// Opens the agent session and then loads the tool list with it. A stale generation or a destroyed
// service returns the same empty success as a finished start, so a caller must compare the
// generation again before taking success to mean connected.
QCoro::Task<tl::expected<void, RobinhoodReplyError>> RobinhoodAuthService::initializeSession(Token token, int generation) {
    QPointer<RobinhoodAuthService> self(this);
    m_accessToken = qtext(token.accessToken);
    // The agent client keeps this function beyond the present call, so it holds the service
    // through the QPointer and fixes the generation the session was opened under. Once the service
    // is gone, a renewal ends as a temporary failure.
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
    // Reached only when both the open and the listing succeeded in the current generation; a
    // failure at either step returns earlier and leaves the catalogue untouched here.
    setTools(std::move(*listed));
    setToolsError(std::nullopt);
    co_return {};
}

// Sign-in.

QCoro::Task<tl::expected<QString, RobinhoodAuthService::AuthError>> RobinhoodAuthService::registeredClientID(QUuid userID,
                                                                                                               QUrl redirectURI) {
    QPointer<RobinhoodAuthService> self(this);
    // Only the app's own callback address reuses and stores a client id. Any other address, such
    // as the loopback listener's, is registered on every call and its id is returned without being
    // saved here.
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
        // This point is reached with a stored record only when its client id was empty. Its
        // refresh token is carried into the new record so that saving the id does not drop it.
        const RobinhoodStoredCredentials record{qtext(*clientID), stored ? stored->refreshToken : std::nullopt};
        const bool saved = co_await m_credentials.save(record, userID);
        // An id that could not be saved is not handed out, even though the server accepted the
        // registration.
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
    // The string is already percent-encoded, so strict mode takes it as it stands instead of
    // trying to repair it.
    url.setQuery(encoded, QUrl::StrictMode);
    return url;
}

// Query and fragment are left out because a genuine return adds its code and state there. QUrl
// reports a missing port as -1, so an address with an explicit default port does not equal the
// same address without one.
bool RobinhoodAuthService::sameCallbackAddress(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port() && a.path() == b.path();
}

// Checks run in a fixed order: address, state, issuer, error, code. The state comes before the
// error text, so a description is only passed on from a return that belongs to this sign-in.
// Nothing is changed here; the caller has to retire the pending sign-in.
tl::expected<QString, RobinhoodAuthService::AuthError> RobinhoodAuthService::handleCallback(const QUrl& url,
                                                                                            const QString& expectedState,
                                                                                            const QUrl& redirectURI) const {
    const auto refuse = [](const char* message) { return tl::unexpected(AuthError::authorizationFailed(message)); };
    // The app's callback address is accepted beside the one the sign-in was started with, even
    // when that was a loopback address.
    if (!url.isValid() || !(sameCallbackAddress(url, redirectURI) || sameCallbackAddress(url, RobinhoodEndpoints::appCallbackURL()))) {
        return refuse("Unexpected Robinhood callback address.");
    }
    const QUrlQuery query(url);
    const auto item = [&](const QString& name) -> std::optional<QString> {
        // When a name occurs twice, the first value counts.
        for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
            if (key == name) return value;
        }
        return std::nullopt;
    };
    const auto state = item(QStringLiteral("state"));
    // An empty expected state refuses everything; otherwise a return with an empty "state" item
    // would match it.
    if (!state || expectedState.isEmpty() || *state != expectedState) {
        return refuse("The sign-in response didn't match this request. Please try again.");
    }
    // The issuer is optional, but when present it must equal the agent URL character for
    // character.
    if (const auto issuer = item(QStringLiteral("iss")); issuer && *issuer != m_options.endpoints.agentURL().toString()) {
        return refuse("The sign-in response came from an unexpected server.");
    }
    if (const auto error = item(QStringLiteral("error")); error && !error->isEmpty()) {
        QString description = item(QStringLiteral("error_description")).value_or(QString());
        // QUrlQuery leaves "+" as it is, so form-style text such as "access+denied" is turned into
        // "access denied" here.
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

// The generation is raised before the first suspension, so work of an earlier connection goes
// stale at once. The pending sign-in is recorded only after the client id is known; when
// registration fails, none is set here.
QCoro::Task<tl::expected<QUrl, RobinhoodAuthService::AuthError>> RobinhoodAuthService::beginSignIn(QUrl redirectURI, QString state) {
    if (!m_userID) co_return tl::unexpected(AuthError::corvakSessionUnavailable());
    nextGeneration();
    setSignInError(std::nullopt);
    QPointer<RobinhoodAuthService> self(this);
    auto clientID = co_await registeredClientID(*m_userID, redirectURI);
    if (!self) co_return tl::unexpected(AuthError::corvakSessionUnavailable());
    if (!clientID) co_return tl::unexpected(clientID.error());
    // Only the challenge goes into the authorize URL. The verifier waits in the pending sign-in
    // until exchangeCode() sends it with the code, together with the same redirect address and
    // client id.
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
        // With a connection in place, a leftover link is ignored without a message.
        if (!m_state.isConnected()) {
            setSignInError(QStringLiteral("That Robinhood sign-in link has expired. Use Connect in Robinhood to sign in."));
        }
        co_return;
    }
    // The pending sign-in is still present here, because exchangeCode() takes it out itself.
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
    // A wait that ends without a return, or after cancellation, leaves the shared slot empty,
    // which signIn() reads as no return from the listener.
    if (!returned || token.isCancelled()) co_return;
    *into = *returned;
    // The listener is the timer's context object, so the close is dropped if the listener is
    // destroyed before the event loop gets to it.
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
    // Ampersands must be replaced first, or the one in "&quot;" would be escaped a second time. A
    // query "a=1&b=2" ends up as "a=1&amp;b=2" inside the attribute.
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
    // The token is cancelled at once and the browser closes later, so signIn() already sees the
    // cancellation when authenticate() ends and shows no message.
    if (m_stopSignIn) m_stopSignIn->cancel();
    // Closed from the event loop, never inside the caller's own signal.
    if (auto close = m_closeSignInBrowser) QTimer::singleShot(0, this, close);
}

// Two waits run side by side, the listener's and the browser's, and the end of the browser's wait
// settles the sign-in. A return to the listener gets there by closing the browser. Each exit taken
// while the service still exists must call finish(), or isSigningIn would stay true.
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
    // The stop and the close function are cleared only if they still belong to this run, so a
    // newer sign-in keeps its own. The lambda holds a plain pointer to the service, which is why
    // self is tested before it is called after a suspension.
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
    // The listener and the authorize URL must carry the same state, so it is passed in instead of
    // letting beginSignIn() make one.
    const auto authorize = co_await beginSignIn(listener->redirectUri(), state);
    if (!self) co_return;
    // Tested before the result of beginSignIn(), so a cancelled sign-in shows no message even when
    // the registration failed as well.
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
    // A QCoro task starts running when it is called, so the listener is already being waited on
    // before the authorize page is shown.
    auto listening = awaitLoopbackReturn(listener, m_clock, stop->token(), loopbackReturn, browser.close);
    const QUrl authorizeURL = *authorize;
    // An empty URL means closed by the user, so a browser without an authenticate function ends
    // the sign-in quietly.
    tl::expected<QUrl, QString> shown = QUrl();
    if (browser.authenticate) shown = co_await browser.authenticate(authorizeURL);
    // Must be read before the next line: after that cancel the token always reports cancelled, and
    // a cancellation by the user could no longer be told from the browser simply finishing.
    const bool cancelled = stop->token().isCancelled();
    stop->cancel();
    // The cancel above ends the listener's wait. Awaiting it here makes sure that nothing writes
    // to the shared slot or uses the listener once it is closed.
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
        // Without a return the pending sign-in is dropped, so a late redirect cannot use it. Only
        // a failure reported by the browser is shown; closing it or cancelling stays silent.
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
    // Taken out before the first suspension, so a second delivery of the same return finds nothing
    // to exchange. The remembered state lets handleRedirect() recognise that delivery and ignore
    // it.
    m_pending.reset();
    m_takenSignInState = pending.state;
    const int generation = m_generation;
    auto code = handleCallback(callbackURL, pending.state, pending.redirectURI);
    if (!code) {
        co_await applyFailureWithStoredClient(code.error());
        co_return;
    }
    // The redirect address is encoded exactly as in authorizeURL(), since OAuth requires the token
    // request to repeat the address the code was issued for.
    auto token = co_await postForm(RobinhoodOAuth::authorizationCodeGrant(
        text(*code), text(pending.redirectURI.toString(QUrl::FullyEncoded)), text(pending.clientID), text(pending.verifier),
        text(m_options.endpoints.agentURL().toString())));
    // A newer sign-in, user change or disconnect during the request makes this token stale, so
    // both the token and any failure are dropped.
    if (!self || generation != m_generation) co_return;
    if (!token) {
        co_await applyFailureWithStoredClient(token.error());
        co_return;
    }
    // A named variable for the compiler reason given beside noArguments.
    const std::optional<QString> noPreviousRefresh;
    auto established = co_await establishConnection(*token, pending.clientID, noPreviousRefresh, userID, generation);
    // The generation is compared again because establishing the connection suspends too; an
    // outdated failure must not overwrite a newer connection's state.
    if (self && !established && generation == m_generation) {
        co_await applyFailureWithStoredClient(established.error());
    }
}

// Reads.

} // namespace Corvak
