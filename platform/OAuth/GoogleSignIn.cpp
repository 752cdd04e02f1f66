#include "platform/OAuth/GoogleSignIn.h"

#include "platform/Coding/Json.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"
#include "platform/OAuth/IdTokenClaims.h"

#include <QPointer>

namespace OAuth {

namespace {

using Json = Coding::Json;

OAuthError notSignedIn() {
    return OAuthError::make(OAuthError::Kind::notSignedIn, QStringLiteral("Not signed in to Google."));
}

std::optional<QString> textOf(const Json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(it->get<std::string>());
}

QByteArray stateJson(const GoogleUser& user) {
    Json json = Json::object();
    json["userId"] = user.userId.toStdString();
    if (user.email) {
        json["email"] = user.email->toStdString();
    }
    json["refreshToken"] = user.refreshToken.toStdString();
    if (user.grantedScopes) {
        Json scopes = Json::array();
        for (const auto& scope : *user.grantedScopes) {
            scopes.push_back(scope.toStdString());
        }
        json["grantedScopes"] = scopes;
    }
    return QByteArray::fromStdString(Coding::writeJson(json).value_or(std::string("{}")));
}

std::optional<GoogleUser> userFromState(const QByteArray& bytes) {
    const auto json = Coding::parseJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    GoogleUser user;
    user.userId = textOf(*json, "userId").value_or(QString());
    user.email = textOf(*json, "email");
    user.refreshToken = textOf(*json, "refreshToken").value_or(QString());
    if (const auto it = json->find("grantedScopes"); it != json->end() && it->is_array()) {
        QStringList scopes;
        for (const auto& scope : *it) {
            if (scope.is_string()) {
                scopes << QString::fromStdString(scope.get<std::string>());
            }
        }
        user.grantedScopes = scopes;
    }
    if (user.refreshToken.isEmpty()) {
        return std::nullopt;
    }
    return user;
}

QStringList merged(QStringList first, const QStringList& second) {
    for (const auto& scope : second) {
        if (!first.contains(scope)) {
            first << scope;
        }
    }
    return first;
}

} // namespace

GoogleSignIn::GoogleSignIn(GoogleSignInConfiguration configuration, QNetworkAccessManager& network,
                           const Clock::TimeSource& clock, BrowserOpener opener, QObject* parent)
    : QObject(parent), m_configuration(std::move(configuration)), m_clock(clock),
      m_client(m_configuration.client, network, clock, std::move(opener)) {}

void GoogleSignIn::setCurrentUser(std::optional<GoogleUser> user) {
    if (m_currentUser == user) {
        return;
    }
    m_currentUser = std::move(user);
    emit currentUserChanged();
}

QCoro::Task<std::optional<QString>> GoogleSignIn::clientSecret() {
    if (!m_configuration.store) {
        co_return std::nullopt;
    }
    auto stored = co_await m_configuration.store->read(m_configuration.clientSecretService,
                                                       m_configuration.clientSecretAccount);
    if (!stored || !*stored || (*stored)->isEmpty()) {
        co_return std::nullopt;
    }
    co_return QString::fromUtf8(**stored);
}

QCoro::Task<SecretResult<void>> GoogleSignIn::setClientSecret(std::optional<QString> secret) {
    if (!m_configuration.store) {
        co_return tl::unexpected(SecretStoreError{0, QStringLiteral("No secret store is available.")});
    }
    if (!secret || secret->isEmpty()) {
        co_return co_await m_configuration.store->remove(m_configuration.clientSecretService,
                                                         m_configuration.clientSecretAccount);
    }
    co_return co_await m_configuration.store->write(m_configuration.clientSecretService,
                                                    m_configuration.clientSecretAccount, secret->toUtf8());
}

QCoro::Task<> GoogleSignIn::persist() {
    if (!m_configuration.store) {
        co_return;
    }
    if (!m_currentUser) {
        co_await m_configuration.store->remove(m_configuration.stateService, m_configuration.stateAccount);
        co_return;
    }
    co_await m_configuration.store->write(m_configuration.stateService, m_configuration.stateAccount,
                                          stateJson(*m_currentUser));
}

QCoro::Task<OAuthResult<GoogleUser>> GoogleSignIn::completeSignIn(TokenResponse response,
                                                                  std::optional<GoogleUser> previous) {
    QPointer<GoogleSignIn> self(this);
    GoogleUser user;
    if (previous) {
        user = *previous;
    }
    user.accessToken = response.accessToken;
    user.accessTokenExpiry = response.expiry(m_clock.now());
    if (response.refreshToken) {
        user.refreshToken = *response.refreshToken;
    }
    if (response.idToken) {
        user.idToken = response.idToken;
        auto claims = IdTokenClaims::decode(*response.idToken);
        if (claims) {
            user.userId = claims->subject;
            if (claims->email) {
                user.email = claims->email;
            }
        }
    }
    if (auto scopes = response.scopes()) {
        user.grantedScopes = previous && previous->grantedScopes ? merged(*previous->grantedScopes, *scopes) : *scopes;
    }
    if (user.userId.isEmpty()) {
        co_return tl::unexpected(OAuthError::make(OAuthError::Kind::invalidIdToken,
                                                  QStringLiteral("Google did not say which account signed in.")));
    }
    if (!self) {
        co_return user;
    }
    setCurrentUser(user);
    co_await persist();
    co_return user;
}

QCoro::Task<OAuthResult<GoogleUser>> GoogleSignIn::signIn(std::optional<QString> loginHint, QStringList additionalScopes,
                                                          Concurrency::CancellationToken token) {
    QPointer<GoogleSignIn> self(this);
    AuthorizationRequest request;
    request.scopes = merged(m_configuration.baseScopes, additionalScopes);
    request.loginHint = loginHint;
    request.extraParameters.append(qMakePair(QStringLiteral("access_type"), QStringLiteral("offline")));
    request.extraParameters.append(qMakePair(QStringLiteral("include_granted_scopes"), QStringLiteral("true")));
    const auto secret = co_await clientSecret();
    auto response = co_await m_client.authorize(request, secret, token);
    if (!response) {
        co_return tl::unexpected(response.error());
    }
    if (!self) {
        co_return tl::unexpected(OAuthError::make(OAuthError::Kind::cancelled, QStringLiteral("The sign-in was cancelled.")));
    }
    co_return co_await completeSignIn(std::move(*response), std::nullopt);
}

QCoro::Task<OAuthResult<std::optional<GoogleUser>>> GoogleSignIn::addScopes(QStringList scopes,
                                                                           Concurrency::CancellationToken token) {
    QPointer<GoogleSignIn> self(this);
    if (!m_currentUser) {
        co_return std::optional<GoogleUser>();
    }
    const auto previous = m_currentUser;
    AuthorizationRequest request;
    request.scopes = merged(m_configuration.baseScopes, scopes);
    request.loginHint = previous->email;
    request.extraParameters.append(qMakePair(QStringLiteral("access_type"), QStringLiteral("offline")));
    request.extraParameters.append(qMakePair(QStringLiteral("include_granted_scopes"), QStringLiteral("true")));
    const auto secret = co_await clientSecret();
    auto response = co_await m_client.authorize(request, secret, token);
    if (!response) {
        co_return tl::unexpected(response.error());
    }
    if (!self) {
        co_return std::optional<GoogleUser>();
    }
    auto user = co_await completeSignIn(std::move(*response), previous);
    if (!user) {
        co_return tl::unexpected(user.error());
    }
    co_return std::optional<GoogleUser>(std::move(*user));
}

QCoro::Task<OAuthResult<bool>> GoogleSignIn::restorePreviousSignIn() {
    QPointer<GoogleSignIn> self(this);
    if (!m_configuration.store) {
        co_return false;
    }
    auto stored = co_await m_configuration.store->read(m_configuration.stateService, m_configuration.stateAccount);
    if (!stored || !*stored) {
        co_return false;
    }
    auto user = userFromState(**stored);
    if (!user) {
        co_return false;
    }
    const auto secret = co_await clientSecret();
    auto response = co_await m_client.refresh(user->refreshToken, secret);
    if (!self) {
        co_return false;
    }
    if (!response) {
        if (response.error().kind == OAuthError::Kind::invalidGrant) {
            co_await signOut();
        }
        co_return tl::unexpected(response.error());
    }
    auto restored = co_await completeSignIn(std::move(*response), user);
    if (!restored) {
        co_return tl::unexpected(restored.error());
    }
    co_return true;
}

QCoro::Task<OAuthResult<void>> GoogleSignIn::refreshTokensIfNeeded() {
    QPointer<GoogleSignIn> self(this);
    if (!m_currentUser) {
        co_return tl::unexpected(notSignedIn());
    }
    const auto user = *m_currentUser;
    if (user.accessTokenExpiry && *user.accessTokenExpiry - m_clock.now() > m_configuration.refreshMargin) {
        co_return OAuthResult<void>();
    }
    if (user.refreshToken.isEmpty()) {
        co_return tl::unexpected(OAuthError::make(OAuthError::Kind::invalidGrant,
                                                  QStringLiteral("The Google sign-in cannot be renewed. Please sign in again.")));
    }
    const auto secret = co_await clientSecret();
    auto response = co_await m_client.refresh(user.refreshToken, secret);
    if (!self) {
        co_return tl::unexpected(notSignedIn());
    }
    if (!response) {
        if (response.error().kind == OAuthError::Kind::invalidGrant) {
            co_await signOut();
        }
        co_return tl::unexpected(response.error());
    }
    auto refreshed = co_await completeSignIn(std::move(*response), user);
    if (!refreshed) {
        co_return tl::unexpected(refreshed.error());
    }
    co_return OAuthResult<void>();
}

QCoro::Task<> GoogleSignIn::signOut() {
    setCurrentUser(std::nullopt);
    co_await persist();
}

} // namespace OAuth

#include "moc_GoogleSignIn.cpp"
