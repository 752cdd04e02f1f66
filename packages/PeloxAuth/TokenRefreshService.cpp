#include "PeloxAuth/TokenRefreshService.h"

#include "platform/Concurrency/Sleep.h"
#include "platform/OAuth/FormPost.h"

#include <QLoggingCategory>

#include <cmath>

namespace PeloxAuth {

namespace {

Q_LOGGING_CATEGORY(tokenRefreshLog, "com.Pelox.Auth.TokenRefreshService")

Error refreshError(TokenRefreshError::Kind kind, QString detail = {}) {
    TokenRefreshError error;
    error.kind = kind;
    error.detail = std::move(detail);
    return Error(std::move(error));
}

} // namespace

TokenRefreshService::TokenRefreshService(OAuth::GoogleSignIn& googleSignIn, GoogleTokenManager& tokenManager,
                                         UserLinkingService& linking, const Clock::TimeSource& clock, QObject* parent)
    : QObject(parent), m_google(googleSignIn), m_tokens(tokenManager), m_linking(linking), m_clock(clock) {}

TokenRefreshService::~TokenRefreshService() = default;

void TokenRefreshService::startMonitoring() {
    if (m_isMonitoring) {
        qCInfo(tokenRefreshLog, "Token refresh monitoring already active");
        return;
    }
    m_isMonitoring = true;
    qCInfo(tokenRefreshLog, "Starting token refresh monitoring");
    QPointer<TokenRefreshService> self(this);
    const auto* clock = &m_clock;
    m_monitor.start([self, clock](Concurrency::CancellationToken token) { return monitor(self, clock, token); });
}

void TokenRefreshService::stopMonitoring() {
    if (!m_isMonitoring) {
        return;
    }
    m_isMonitoring = false;
    m_monitor.cancel();
    qCInfo(tokenRefreshLog, "Stopped token refresh monitoring");
}

QCoro::Task<> TokenRefreshService::monitor(QPointer<TokenRefreshService> self, const Clock::TimeSource* clock,
                                           Concurrency::CancellationToken token) {
    while (!token.isCancelled() && self && self->m_isMonitoring) {
        auto checked = co_await self->checkAndRefreshIfNeeded();
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (!checked) {
            qCCritical(tokenRefreshLog, "Token refresh failed: %s", qUtf8Printable(checked.error().description()));
        }
        const bool slept = co_await Concurrency::sleep(*clock, checkInterval, token);
        static_cast<void>(slept);
    }
}

QCoro::Task<Outcome<QString>> TokenRefreshService::refreshNow() {
    qCInfo(tokenRefreshLog, "Manual token refresh requested");
    co_return co_await performRefresh();
}

QCoro::Task<Outcome<bool>> TokenRefreshService::checkAndRefreshIfNeeded() {
    const auto user = m_google.currentUser();
    if (!user) {
        qCCritical(tokenRefreshLog, "No Google user for refresh check");
        co_return false;
    }
    const auto now = m_clock.now();
    const auto expiry = user->accessTokenExpiry.value_or(now);
    const double secondsLeft = std::chrono::duration<double>(expiry - now).count();
    if (secondsLeft >= refreshBufferSeconds) {
        co_return false;
    }
    qCInfo(tokenRefreshLog, "Token expires in %llds, refreshing...", static_cast<long long>(std::trunc(secondsLeft)));
    auto refreshed = co_await performRefresh();
    if (!refreshed) {
        co_return tl::unexpected(refreshed.error());
    }
    co_return true;
}

QCoro::Task<Outcome<QString>> TokenRefreshService::performRefresh() {
    QPointer<TokenRefreshService> self(this);
    if (!m_google.currentUser()) {
        co_return tl::unexpected(refreshError(TokenRefreshError::Kind::notSignedIn));
    }
    QPointer<OAuth::GoogleSignIn> google(&m_google);
    auto refreshed = co_await m_google.refreshTokensIfNeeded();
    if (!refreshed) {
        co_return tl::unexpected(Error(refreshed.error()));
    }
    if (!self || !google || !google->currentUser()) {
        co_return tl::unexpected(refreshError(TokenRefreshError::Kind::notSignedIn));
    }
    const auto user = *google->currentUser();
    const auto expiry = user.accessTokenExpiry.value_or(m_clock.now() + std::chrono::seconds(3600));
    std::optional<QString> refreshToken;
    if (!user.refreshToken.isEmpty()) {
        refreshToken = user.refreshToken;
    }
    std::optional<QString> userId;
    if (!user.userId.isEmpty()) {
        userId = user.userId;
    }
    co_await m_tokens.storeTokens(user.accessToken, refreshToken, expiry, user.email, userId, user.grantedScopes);
    if (self && m_userIdProvider) {
        const auto provider = m_userIdProvider;
        const auto backendUser = co_await provider();
        if (self && backendUser) {
            // A failed profile write is ignored: the token itself is fresh.
            auto written = co_await m_linking.updateGoogleAccessToken(*backendUser, user.accessToken, expiry);
            static_cast<void>(written);
        }
    }
    const auto left = std::chrono::floor<std::chrono::seconds>(expiry - m_clock.now()).count();
    qCInfo(tokenRefreshLog, "Token refreshed successfully, expires in %llds", static_cast<long long>(left));
    co_return user.accessToken;
}

namespace GoogleTokenRefresher {

QCoro::Task<Outcome<RefreshedToken>> refreshAccessToken(QNetworkAccessManager& network, QUrl tokenEndpoint,
                                                        QString refreshToken, QString clientId,
                                                        std::optional<QString> clientSecret,
                                                        const Clock::TimeSource& clock) {
    OAuth::FormFields fields;
    fields.append(qMakePair(QStringLiteral("client_id"), clientId));
    fields.append(qMakePair(QStringLiteral("refresh_token"), refreshToken));
    fields.append(qMakePair(QStringLiteral("grant_type"), QStringLiteral("refresh_token")));
    if (clientSecret && !clientSecret->isEmpty()) {
        fields.append(qMakePair(QStringLiteral("client_secret"), *clientSecret));
    }
    auto answer = co_await OAuth::postForm(network, tokenEndpoint, fields, std::chrono::seconds(60));
    if (!answer) {
        co_return tl::unexpected(Error(answer.error()));
    }
    if (answer->status != 200) {
        co_return tl::unexpected(refreshError(TokenRefreshError::Kind::refreshFailed, QStringLiteral("HTTP error")));
    }
    auto response = OAuth::TokenResponse::fromJson(answer->body);
    if (!response) {
        co_return tl::unexpected(Error(response.error()));
    }
    if (!response->expiresIn) {
        co_return tl::unexpected(Error(OAuth::OAuthError::make(
            OAuth::OAuthError::Kind::decoding, QStringLiteral("The sign-in server's token answer has no valid \"expires_in\"."))));
    }
    RefreshedToken token;
    token.accessToken = response->accessToken;
    token.expiry = clock.now() + std::chrono::seconds(*response->expiresIn);
    co_return token;
}

} // namespace GoogleTokenRefresher

} // namespace PeloxAuth

#include "moc_TokenRefreshService.cpp"
