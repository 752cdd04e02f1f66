#include "Corvak/Schwab/SchwabAuthService.h"

#include "SchwabKit/SchwabCallback.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/Sleep.h"

#include <QUuid>

namespace Corvak {

using SchwabKit::SchwabAuthError;
using SchwabKit::SchwabConnectionState;
namespace Text = SchwabKit::SchwabAuthText;

namespace {

constexpr const char* exchangeFunction = "schwab-auth-exchange";
constexpr const char* sessionFunction = "schwab-auth-session";
constexpr const char* disconnectFunction = "schwab-auth-disconnect";

std::optional<QUuid> userID(const Backend::BackendClient* client) {
    if (client == nullptr) {
        return std::nullopt;
    }
    const auto user = client->auth().currentUser();
    if (!user) {
        return std::nullopt;
    }
    return user->id;
}

bool isRelayFailure(const Backend::BackendError& error) {
    return error.code == QLatin1String("relay_error");
}

// The error record of a function's failure answer; none for a relay failure
// or a body that does not read as one.
std::optional<SchwabKit::SchwabEdgeErrorPayload> edgePayload(const Backend::BackendError& error) {
    if (error.kind != Backend::BackendError::Kind::function || isRelayFailure(error)) {
        return std::nullopt;
    }
    return SchwabKit::SchwabEdgeErrorPayload::decode(
        std::string_view(error.responseBody.constData(), static_cast<std::size_t>(error.responseBody.size())));
}

// The user's sentence for a failed back-end call.
QString failureText(const Backend::BackendError& error) {
    if (error.kind == Backend::BackendError::Kind::function) {
        if (const auto payload = edgePayload(error); payload && payload->message) {
            return QString::fromStdString(*payload->message);
        }
        if (isRelayFailure(error)) {
            return QStringLiteral("Corvak's server couldn't be reached.");
        }
        return QStringLiteral("Corvak's server answered with status %1.").arg(error.httpStatus);
    }
    return error.description();
}

} // namespace

SchwabAuthService::SchwabAuthService(SchwabOAuthConfig config, Options options, QObject* parent)
    : QObject(parent),
      m_config(std::move(config)),
      m_apiOrigin(std::move(options.apiOrigin)),
      m_clock(options.clock ? options.clock : &Clock::SystemClock::shared()),
      m_reminders(options.reminders) {}

SchwabAuthService::~SchwabAuthService() {
    if (m_activeSession != nullptr) {
        m_activeSession->cancel();
    }
}

std::unique_ptr<SchwabAuthService> SchwabAuthService::makeFromInfoDictionary(const AppInfo::PropertyList& list,
                                                                             Options options, QObject* parent) {
    auto config = SchwabOAuthConfig::fromInfoDictionary(list);
    if (!config) {
        return nullptr;
    }
    options.apiOrigin = SchwabOAuthConfig::apiOrigin(list);
    return std::make_unique<SchwabAuthService>(std::move(*config), std::move(options), parent);
}

void SchwabAuthService::setState(SchwabConnectionState state) {
    if (state == m_state) {
        return;
    }
    m_state = std::move(state);
    emit stateChanged();
}

void SchwabAuthService::setSigningIn(bool signingIn) {
    if (signingIn == m_isSigningIn) {
        return;
    }
    m_isSigningIn = signingIn;
    emit isSigningInChanged();
}

void SchwabAuthService::setSignInError(std::optional<QString> text) {
    if (text == m_signInError) {
        return;
    }
    m_signInError = std::move(text);
    emit signInErrorChanged();
}

void SchwabAuthService::clearToken() {
    m_cachedAccessToken.reset();
    m_accessTokenExpiresAt.reset();
}

bool SchwabAuthService::hasBackendUser() const {
    return userID(m_supabaseClient.data()).has_value();
}

std::optional<Backend::BackendClient*> SchwabAuthService::requireSupabaseClient() const {
    if (!hasBackendUser()) {
        return std::nullopt;
    }
    return m_supabaseClient.data();
}

QUrl SchwabAuthService::authorizationURL(const QString& state) const {
    QUrl url = SchwabOAuthConfig::authorizeBaseURL(m_apiOrigin);
    // Each value percent-encoded as a query value: "&", "=", "+" and "#" never
    // survive raw, so no value can add or change a parameter.
    const std::pair<const char*, QString> items[] = {
        {"response_type", QStringLiteral("code")},
        {"client_id", m_config.clientId},
        {"redirect_uri", m_config.callbackURL.toString(QUrl::FullyEncoded)},
        {"state", state},
    };
    QByteArray query;
    for (const auto& [name, value] : items) {
        if (!query.isEmpty()) {
            query += '&';
        }
        query += name;
        query += '=';
        query += QUrl::toPercentEncoding(value, "-._~:/");
    }
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

QCoro::Task<> SchwabAuthService::signIn(WebAuthenticationSession& session) {
    if (!hasBackendUser()) {
        setSignInError(QString::fromStdString(SchwabAuthError::corvakSessionUnavailable().description()));
        co_return;
    }
    setSigningIn(true);
    setSignInError(std::nullopt);
    const QString state = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    m_pendingOAuthState = state;
    m_activeSession = &session;
    const QUrl url = authorizationURL(state);
    QPointer self(this);

    auto callback = co_await session.authenticate(url, QString::fromLatin1(SchwabOAuthConfig::callbackScheme));
    if (!self) {
        co_return;
    }
    if (m_activeSession == &session) {
        m_activeSession = nullptr;
    }
    std::optional<QString> failure;
    if (!callback) {
        const auto text = callback.error().description();
        if (!text.isEmpty()) {
            failure = text;
        }
    } else {
        const QUrl returned = *callback;
        auto outcome = co_await completeSignInChecked(returned, state);
        if (!self) {
            co_return;
        }
        if (!outcome) {
            failure = outcome.error().description();
        }
    }
    if (failure) {
        setSignInError(failure);
    }
    m_pendingOAuthState.reset();
    setSigningIn(false);
}

void SchwabAuthService::cancelSignIn() {
    if (m_activeSession != nullptr) {
        m_activeSession->cancel();
    }
}

QCoro::Task<SchwabAuthService::Outcome> SchwabAuthService::completeSignInChecked(QUrl callbackURL,
                                                                                 QString expectedState) {
    auto code = SchwabKit::parseCallback(callbackURL.toString(QUrl::FullyEncoded).toStdString(),
                                         expectedState.toStdString());
    if (!code) {
        co_return tl::unexpected(SchwabAuthFailure::from(code.error()));
    }
    const auto client = requireSupabaseClient();
    if (!client) {
        co_return tl::unexpected(SchwabAuthFailure::from(SchwabAuthError::corvakSessionUnavailable()));
    }
    const auto generation = m_generation;
    const SchwabKit::SchwabExchangeRequest request{*code, m_config.callbackURL.toString(QUrl::FullyEncoded).toStdString()};
    Backend::FunctionInvokeOptions options;
    options.body = Coding::Json::parse(request.toJson());
    QPointer self(this);

    auto reply = co_await (*client)->functions().invoke(QString::fromLatin1(exchangeFunction), options);
    if (!self) {
        co_return tl::unexpected(SchwabAuthFailure::cancelled());
    }
    if (!reply) {
        const auto& error = reply.error();
        if (error.kind == Backend::BackendError::Kind::function) {
            const auto payload = edgePayload(error);
            const std::string message =
                payload && payload->message ? *payload->message : std::string(Text::exchangeRetry);
            co_return tl::unexpected(SchwabAuthFailure::from(SchwabAuthError::tokenExchangeFailed(message)));
        }
        if (error.kind == Backend::BackendError::Kind::cancelled) {
            co_return tl::unexpected(SchwabAuthFailure::cancelled());
        }
        co_return tl::unexpected(SchwabAuthFailure::other(error.description()));
    }
    const auto session = SchwabKit::SchwabServerSession::decode(
        std::string_view(reply->body.constData(), static_cast<std::size_t>(reply->body.size())));
    if (!session) {
        co_return tl::unexpected(SchwabAuthFailure::other(
            QString::fromStdString(SchwabAuthError::invalidResponse().description())));
    }
    // A reply that arrives after a change of back-end user is dropped silently.
    if (generation == m_generation) {
        applySession(*session);
    }
    co_return Outcome{};
}

QCoro::Task<std::optional<QString>> SchwabAuthService::completeSignIn(QUrl url, QString state) {
    // A sign-in waiting for its browser page takes the callback itself and
    // checks it against the state it made.
    if (m_activeSession != nullptr && m_activeSession->deliverCallback(url)) {
        co_return std::nullopt;
    }
    auto outcome = co_await completeSignInChecked(url, state);
    if (!outcome) {
        co_return outcome.error().description();
    }
    co_return std::nullopt;
}

QCoro::Task<> SchwabAuthService::handleCallbackURL(QUrl url) {
    if (!m_pendingOAuthState) {
        setSignInError(QString::fromLatin1(Text::expiredLink));
        co_return;
    }
    QPointer self(this);
    const QString state = *m_pendingOAuthState;
    auto failure = co_await completeSignIn(url, state);
    if (self && failure) {
        setSignInError(failure);
    }
}

QCoro::Task<> SchwabAuthService::disconnect() {
    const auto client = requireSupabaseClient();
    if (!client) {
        clearToken();
        setState(SchwabConnectionState::checking());
        co_return;
    }
    QPointer self(this);
    Backend::FunctionInvokeOptions options;
    auto reply = co_await (*client)->functions().invoke(QString::fromLatin1(disconnectFunction), options);
    if (!self) {
        co_return;
    }
    if (!reply) {
        setSignInError(QString::fromLatin1(Text::disconnectFailedPrefix) + failureText(reply.error()));
        co_return;
    }
    clearToken();
    removeReminder();
    setState(SchwabConnectionState::notConnected());
}

std::optional<QString> SchwabAuthService::validCachedAccessToken() const {
    if (m_cachedAccessToken && m_accessTokenExpiresAt && *m_accessTokenExpiresAt - now() > tokenMargin) {
        return m_cachedAccessToken;
    }
    return std::nullopt;
}

QCoro::Task<SchwabAuthService::TokenResult> SchwabAuthService::accessTokenResult() {
    if (auto token = validCachedAccessToken()) {
        co_return *token;
    }
    auto renewed = co_await refreshSession();
    co_return renewed;
}

QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>> SchwabAuthService::accessToken() {
    auto token = co_await accessTokenResult();
    if (!token) {
        co_return tl::unexpected(toError(token.error()));
    }
    co_return token->toStdString();
}

QCoro::Task<SchwabAuthService::TokenResult> SchwabAuthService::refreshSession() {
    QPointer self(this);
    const auto generation = m_generation;
    auto factory = [self, generation](Concurrency::CancellationToken) -> QCoro::Task<TokenResult> {
        if (!self) {
            co_return tl::unexpected(SchwabAuthFailure::cancelled());
        }
        auto result = co_await self->fetchServerSession(generation);
        co_return result;
    };
    auto shared = co_await m_sessionTask.run(factory);
    if (!shared) {
        co_return tl::unexpected(SchwabAuthFailure::cancelled());
    }
    co_return *shared;
}

QCoro::Task<SchwabAuthService::TokenResult> SchwabAuthService::fetchServerSession(std::uint64_t generation) {
    const auto client = requireSupabaseClient();
    if (!client) {
        setState(SchwabConnectionState::checking());
        co_return tl::unexpected(SchwabAuthFailure::from(SchwabAuthError::corvakSessionUnavailable()));
    }
    QPointer self(this);
    Backend::FunctionInvokeOptions options;
    auto reply = co_await (*client)->functions().invoke(QString::fromLatin1(sessionFunction), options);
    if (!self || m_generation != generation) {
        co_return tl::unexpected(SchwabAuthFailure::cancelled());
    }
    if (reply) {
        const auto session = SchwabKit::SchwabServerSession::decode(
            std::string_view(reply->body.constData(), static_cast<std::size_t>(reply->body.size())));
        if (session) {
            applySession(*session);
            co_return QString::fromStdString(session->accessToken);
        }
        co_return useCachedTokenOrRetry();
    }
    const auto& error = reply.error();
    if (error.kind == Backend::BackendError::Kind::function) {
        co_return tl::unexpected(sessionError(error));
    }
    if (error.kind == Backend::BackendError::Kind::cancelled) {
        co_return tl::unexpected(SchwabAuthFailure::cancelled());
    }
    co_return useCachedTokenOrRetry();
}

SchwabAuthService::TokenResult SchwabAuthService::useCachedTokenOrRetry() {
    if (m_cachedAccessToken && m_accessTokenExpiresAt && *m_accessTokenExpiresAt > now()) {
        return *m_cachedAccessToken;
    }
    scheduleRetry(QString::fromLatin1(Text::serverUnreachable));
    return tl::unexpected(SchwabAuthFailure::from(SchwabAuthError::temporarilyUnavailable(Text::serverUnreachable)));
}

SchwabAuthFailure SchwabAuthService::sessionError(const Backend::BackendError& error) {
    std::string message = Text::temporarilyUnavailable;
    if (!isRelayFailure(error)) {
        const auto payload = edgePayload(error);
        if (error.httpStatus == 401 && payload && payload->reauthenticationRequired == true) {
            clearToken();
            const std::string reason = payload->message ? *payload->message : std::string(Text::signInAgain);
            setState(SchwabConnectionState::reconnectRequired(reason));
            removeReminder();
            return SchwabAuthFailure::from(SchwabAuthError::reauthenticationRequired(reason));
        }
        if (error.httpStatus == 404) {
            clearToken();
            setState(SchwabConnectionState::notConnected());
            return SchwabAuthFailure::from(SchwabAuthError::notConnected());
        }
        // A deactivated account gets no token however often it asks: the
        // sentence stays, with no retry behind it.
        if (error.httpStatus == 403 && payload && payload->error == std::string("account_deactivated")) {
            clearToken();
            removeReminder();
            const std::string reason = payload->message ? *payload->message : std::string(Text::temporarilyUnavailable);
            setState(SchwabConnectionState::unavailable(reason));
            return SchwabAuthFailure::from(SchwabAuthError::temporarilyUnavailable(reason));
        }
        if (payload && payload->message) {
            message = *payload->message;
        }
    }
    scheduleRetry(QString::fromStdString(message));
    return SchwabAuthFailure::from(SchwabAuthError::temporarilyUnavailable(message));
}

void SchwabAuthService::scheduleRetry(const QString& reason) {
    setState(SchwabConnectionState::unavailable(reason.toStdString()));
    if (m_retryScheduled) {
        return;
    }
    const auto delay = m_retryDelay;
    m_retryDelay = std::min<Clock::Duration>(2 * delay, maximumRetryDelay);
    m_retryScheduled = true;
    m_retryTask.start([self = QPointer(this), clock = m_clock, delay](Concurrency::CancellationToken token)
                          -> QCoro::Task<> {
        const bool waited = co_await Concurrency::sleep(*clock, delay, token);
        if (!waited || token.isCancelled() || !self) {
            co_return;
        }
        self->m_retryScheduled = false;
        co_await self->checkConnection();
    });
}

QCoro::Task<> SchwabAuthService::checkConnection() {
    if (!hasBackendUser()) {
        setState(SchwabConnectionState::checking());
        co_return;
    }
    // The failure has set the state already.
    auto ignored = co_await refreshSession();
    static_cast<void>(ignored);
}

void SchwabAuthService::applySession(const SchwabKit::SchwabServerSession& session) {
    m_cachedAccessToken = QString::fromStdString(session.accessToken);
    m_accessTokenExpiresAt = session.expiresAt;
    m_retryTask.cancel();
    m_retryScheduled = false;
    m_retryDelay = initialRetryDelay;
    setSignInError(std::nullopt);
    setState(SchwabConnectionState::connected(session.refreshExpiresAt));
    if (session.refreshExpiresAt) {
        scheduleReconnectReminderIfDue(*session.refreshExpiresAt);
    }
}

void SchwabAuthService::scheduleReconnectReminderIfDue(Clock::Instant refreshExpiresAt) {
    const auto reminder = refreshExpiresAt - std::chrono::seconds(86400);
    if (reminder <= now() || m_reminders == nullptr) {
        return;
    }
    m_reminders->schedule({QString::fromLatin1(reminderIdentifier), QStringLiteral("Reconnect Schwab"),
                           QStringLiteral("Your Schwab connection ends tomorrow. Open Corvak and reconnect to keep "
                                          "live data flowing."),
                           reminder});
}

void SchwabAuthService::removeReminder() {
    if (m_reminders != nullptr) {
        m_reminders->remove(QString::fromLatin1(reminderIdentifier));
    }
}

void SchwabAuthService::updateSupabaseClient(Backend::BackendClient* client) {
    const auto oldUser = userID(m_supabaseClient.data());
    const auto newUser = userID(client);
    m_supabaseClient = client;
    if (oldUser != newUser) {
        resetSession();
    }
    if (newUser) {
        m_checkTask.start([self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
            if (!self || token.isCancelled()) {
                co_return;
            }
            co_await self->checkConnection();
        });
    }
}

void SchwabAuthService::resetSession() {
    ++m_generation;
    m_sessionTask.cancel();
    m_retryTask.cancel();
    m_retryScheduled = false;
    m_retryDelay = initialRetryDelay;
    // A sign-in started for the previous user never completes for the next one.
    if (m_activeSession != nullptr) {
        m_activeSession->cancel();
    }
    m_pendingOAuthState.reset();
    setSignInError(std::nullopt);
    clearToken();
    removeReminder();
}

} // namespace Corvak

#include "moc_SchwabAuthService.cpp"
