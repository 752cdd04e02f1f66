#include "PeloxAuth/SocialAuthService.h"

#include "PeloxAuth/GoogleTokenModel.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "platform/Desktop/DesktopOpener.h"


#include <cstdio>

namespace PeloxAuth {

namespace {

void printLine(const QString& text) {
    std::printf("%s\n", qUtf8Printable(text));
    std::fflush(stdout);
}

} // namespace

SocialAuthService::SocialAuthService(Backend::BackendClient& client, SupabaseAuthManager* authManager,
                                     OAuth::GoogleSignIn& google, GoogleTokenManager& tokens, UserLinkingService& linking,
                                     const AppConfig& config, const Clock::TimeSource& clock, OAuth::BrowserOpener opener,
                                     WindowCheck hasWindow, QObject* parent)
    : QObject(parent), m_client(&client), m_authManager(authManager), m_google(google), m_tokens(tokens),
      m_linking(linking), m_config(config), m_clock(clock),
      m_opener(opener ? std::move(opener)
                      : OAuth::BrowserOpener([](const QUrl& url) { return Desktop::open(url); })),
      m_hasWindow(hasWindow ? std::move(hasWindow) : WindowCheck(&hasApplicationWindow)) {}

QStringList SocialAuthService::googleAccessScopes() const {
    QStringList scopes;
    for (const char* path : {"/auth/gmail.readonly", "/auth/gmail.modify", "/auth/gmail.compose", "/auth/gmail.labels",
                             "/auth/calendar.readonly", "/auth/calendar.events", "/auth/contacts.readonly"}) {
        scopes << m_config.googleScopeHost + QLatin1String(path);
    }
    return scopes;
}

void SocialAuthService::setAuthenticating(bool value) {
    if (m_isAuthenticating != value) {
        m_isAuthenticating = value;
        emit isAuthenticatingChanged();
    }
}

void SocialAuthService::setError(std::optional<Error> error) {
    m_error = std::move(error);
    emit errorChanged();
}

void SocialAuthService::cancel() {
    if (m_signIn) {
        m_signIn->cancel();
    }
}

QCoro::Task<Outcome<OAuth::GoogleUser>> SocialAuthService::performNativeGoogleSignIn() {
    if (!m_hasWindow() || !m_google.hasClientId()) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    m_signIn = std::make_unique<Concurrency::CancellationSource>();
    const auto token = m_signIn->token();
    auto user = co_await m_google.signIn(std::nullopt, googleAccessScopes(), token);
    if (!user) {
        const auto kind = user.error().kind;
        if (kind == OAuth::OAuthError::Kind::cancelled || kind == OAuth::OAuthError::Kind::accessDenied) {
            co_return tl::unexpected(Error(AuthError::cancelled));
        }
        co_return tl::unexpected(Error(user.error()));
    }
    co_return std::move(*user);
}

QCoro::Task<Outcome<void>> SocialAuthService::signInWithGoogle() {
    QPointer<SocialAuthService> self(this);
    setAuthenticating(true);
    setError(std::nullopt);
    auto user = co_await performNativeGoogleSignIn();
    if (!self) {
        co_return tl::unexpected(Error(AuthError::cancelled));
    }
    if (!user) {
        setAuthenticating(false);
        co_return tl::unexpected(user.error());
    }
    if (!user->idToken || user->idToken->isEmpty()) {
        setAuthenticating(false);
        co_return tl::unexpected(Error(AuthError::invalidCredentials));
    }
    co_await m_tokens.storeAccessToken(user->accessToken, user->email);
    auto client = m_client;
    if (!self) {
        co_return tl::unexpected(Error(AuthError::cancelled));
    }
    if (!client) {
        setAuthenticating(false);
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    Backend::IdTokenCredentials credentials;
    credentials.provider = QStringLiteral("google");
    credentials.idToken = *user->idToken;
    credentials.accessToken = user->accessToken;
    auto session = co_await client->auth().signInWithIdToken(credentials);
    if (self) {
        setAuthenticating(false);
    }
    if (!session) {
        co_return tl::unexpected(Error(session.error()));
    }
    co_return Outcome<void>();
}

QCoro::Task<Outcome<OAuth::GoogleUser>> SocialAuthService::connectGoogleAccount(QUuid userId) {
    QPointer<SocialAuthService> self(this);
    setAuthenticating(true);
    setError(std::nullopt);
    auto user = co_await performNativeGoogleSignIn();
    if (!self) {
        co_return tl::unexpected(Error(AuthError::cancelled));
    }
    if (!user) {
        setAuthenticating(false);
        co_return tl::unexpected(user.error());
    }
    co_await m_tokens.storeAccessToken(user->accessToken, user->email);
    if (!self) {
        co_return tl::unexpected(Error(AuthError::cancelled));
    }
    GoogleTokenModel model;
    model.accessToken = user->accessToken;
    if (!user->refreshToken.isEmpty()) {
        model.refreshToken = user->refreshToken;
    }
    if (!user->userId.isEmpty()) {
        model.userId = user->userId;
    }
    model.grantedScopes = user->grantedScopes;
    model.expiry = user->accessTokenExpiry.value_or(m_clock.now() + std::chrono::seconds(3600));
    auto linked = co_await m_linking.storeGoogleCredentials(userId, model);
    if (self) {
        setAuthenticating(false);
    }
    if (!linked) {
        co_return tl::unexpected(linked.error());
    }
    co_return std::move(*user);
}

QCoro::Task<> SocialAuthService::signInWithOAuth(QString provider) {
    QPointer<SocialAuthService> self(this);
    setAuthenticating(true);
    setError(std::nullopt);
    auto client = m_client;
    if (!client) {
        setError(Error(AuthError::invalidConfiguration));
        setAuthenticating(false);
        co_return;
    }
    auto url = co_await client->auth().getOAuthSignInURL(provider, std::nullopt, m_config.redirectUrl());
    if (!self) {
        co_return;
    }
    if (!url) {
        setError(Error(url.error()));
        printLine(QStringLiteral("OAuth sign in error: ") + url.error().description());
    } else if (!m_opener(*url)) {
        setError(Error(OAuth::OAuthError::make(OAuth::OAuthError::Kind::browserFailed,
                                               QStringLiteral("Corvak could not open the web browser for the sign-in."))));
        printLine(QStringLiteral("OAuth sign in error: ") + m_error->description());
    }
    setAuthenticating(false);
}

QCoro::Task<> SocialAuthService::signInWithGitHub() {
    co_await signInWithOAuth(QStringLiteral("github"));
}

QCoro::Task<> SocialAuthService::signInWithApple() {
    co_await signInWithOAuth(QStringLiteral("apple"));
}

} // namespace PeloxAuth

#include "moc_SocialAuthService.cpp"
