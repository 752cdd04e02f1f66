/*
 * Keeps a Google access token and e-mail in memory, writes them to a keychain and hands out tokens
 * obtained through the Google sign-in object. Construction starts an asynchronous restore, which
 * prefers the stored token and falls back to the signed-in Google user. Requests for a valid token
 * go to the sign-in object, not to the stored copy. Changes to the in-memory pair pass through
 * publish(), which signals them.
 */
#include "PeloxAuth/GoogleTokenManager.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWindow>

namespace PeloxAuth {

namespace {

Q_LOGGING_CATEGORY(googleTokenLog, "com.Pelox.Auth.GoogleTokenManager")

QString accountName(const std::optional<QString>& email) {
    return email ? *email : QStringLiteral("unknown");
}

Error fromOAuth(const OAuth::OAuthError& error) {
    return Error(error);
}

Error tokenError(GoogleTokenError::Kind kind, QString detail = {}) {
    GoogleTokenError error;
    error.kind = kind;
    error.detail = std::move(detail);
    return Error(std::move(error));
}

} // namespace

bool hasApplicationWindow() {
    return !QGuiApplication::topLevelWindows().isEmpty();
}

// An empty hasWindow is replaced by the default check, so ensureGmailScopes() can call m_hasWindow
// without testing it.
GoogleTokenManager::GoogleTokenManager(OAuth::GoogleSignIn& googleSignIn, std::shared_ptr<OAuth::SecretStore> store,
                                       const AppConfig& config, const Clock::TimeSource& clock, WindowCheck hasWindow,
                                       QObject* parent)
    : QObject(parent), m_google(googleSignIn), m_keychain(std::move(store)), m_config(config), m_clock(clock),
      m_hasWindow(hasWindow ? std::move(hasWindow) : WindowCheck(&hasApplicationWindow)) {
    // The task gets a QPointer, not a plain this, so that after a wait it can tell whether the
    // object still exists.
    QPointer<GoogleTokenManager> self(this);
    m_restore.start([self](Concurrency::CancellationToken) { return restore(self); });
}

GoogleTokenManager::~GoogleTokenManager() = default;

// hasGmailScopes() reads this list by position and needs exactly these two entries.
QStringList GoogleTokenManager::gmailScopes() const {
    return {m_config.googleScopeHost + QStringLiteral("/auth/gmail.readonly"),
            m_config.googleScopeHost + QStringLiteral("/auth/gmail.modify")};
}

// An unchanged value raises no signal. The token is set and signalled before the e-mail, so a slot
// on accessTokenChanged still sees the previous e-mail.
void GoogleTokenManager::publish(std::optional<QString> token, std::optional<QString> email) {
    if (m_accessToken != token) {
        m_accessToken = std::move(token);
        emit accessTokenChanged();
    }
    if (m_email != email) {
        m_email = std::move(email);
        emit emailChanged();
    }
}

QCoro::Task<> GoogleTokenManager::restore(QPointer<GoogleTokenManager> self) {
    if (!self) {
        co_return;
    }
    auto stored = co_await self->m_keychain.loadAccessToken(self->m_clock.now());
    // Other code can run during the wait and destroy the object, so the pointer is tested again.
    if (!self) {
        co_return;
    }
    if (stored) {
        auto email = co_await self->m_keychain.loadUserEmail();
        if (!self) {
            co_return;
        }
        self->publish(stored->first, email);
        qCInfo(googleTokenLog, "Restored Google token from Keychain for: %s", qUtf8Printable(accountName(email)));
    }
    if (const auto user = self->m_google.currentUser()) {
        self->publish(user->accessToken, user->email);
        // Without an expiry from Google the token is taken to last 3600 seconds: restored at
        // 10:00, it is saved as expiring at 11:00.
        const auto expiry = user->accessTokenExpiry.value_or(self->m_clock.now() + std::chrono::seconds(3600));
        auto& keychain = self->m_keychain;
        co_await keychain.saveAccessToken(user->accessToken, expiry);
        if (user->email) {
            co_await keychain.saveUserEmail(*user->email);
        }
        if (!user->userId.isEmpty()) {
            co_await keychain.saveUserId(user->userId);
        }
        if (user->grantedScopes) {
            co_await keychain.saveScopes(*user->grantedScopes);
        }
        co_await keychain.saveRefreshToken(user->refreshToken);
        qCInfo(googleTokenLog, "Restored Google token from SDK for: %s", qUtf8Printable(accountName(user->email)));
    }
    if (self) {
        // Set before the signal, so a slot that reads the flag finds it true. This point is also
        // reached when neither source had a token.
        self->m_restored = true;
        emit self->restored();
    }
}

// Asks the sign-in object only: a token restored from the keychain does not make this true.
bool GoogleTokenManager::isSignedIn() const {
    return m_google.currentUser().has_value();
}

const std::optional<OAuth::GoogleUser>& GoogleTokenManager::currentUser() const {
    return m_google.currentUser();
}

// Either item is enough; the access token is looked for only when there is no refresh token.
QCoro::Task<bool> GoogleTokenManager::hasStoredTokens() {
    const auto refresh = co_await m_keychain.loadRefreshToken();
    if (refresh) {
        co_return true;
    }
    co_return co_await m_keychain.hasAccessTokenItem();
}

QCoro::Task<> GoogleTokenManager::storeAccessToken(QString token, std::optional<QString> email) {
    publish(token, email);
    // The caller gives no expiry, so one hour is assumed; storeTokens() takes a known one.
    const auto expiry = m_clock.now() + std::chrono::seconds(3600);
    co_await m_keychain.saveAccessToken(token, expiry);
    if (email) {
        co_await m_keychain.saveUserEmail(*email);
    }
    qCInfo(googleTokenLog, "Stored Google access token for: %s", qUtf8Printable(accountName(email)));
}

// Parts passed as nullopt are not written, which leaves whatever the keychain already holds for
// them.
QCoro::Task<> GoogleTokenManager::storeTokens(QString accessToken, std::optional<QString> refreshToken,
                                              Clock::Instant expiry, std::optional<QString> email,
                                              std::optional<QString> userId, std::optional<QStringList> scopes) {
    publish(accessToken, email);
    co_await m_keychain.saveAccessToken(accessToken, expiry);
    if (refreshToken) {
        co_await m_keychain.saveRefreshToken(*refreshToken);
    }
    if (email) {
        co_await m_keychain.saveUserEmail(*email);
    }
    if (userId) {
        co_await m_keychain.saveUserId(*userId);
    }
    if (scopes) {
        co_await m_keychain.saveScopes(*scopes);
    }
    qCInfo(googleTokenLog, "Stored Google tokens for: %s", qUtf8Printable(accountName(email)));
}

bool GoogleTokenManager::hasGmailScopes() const {
    const auto& user = m_google.currentUser();
    if (!user || !user->grantedScopes) {
        qCCritical(googleTokenLog, "No granted scopes available");
        return false;
    }
    const auto gmail = gmailScopes();
    // Either scope will do, and the whole scope string must match. The loop below looks for a part
    // of the string and only affects the log: a user with just the metadata scope still gets
    // false.
    const bool granted = user->grantedScopes->contains(gmail[0]) || user->grantedScopes->contains(gmail[1]);
    if (!granted) {
        for (const auto& scope : *user->grantedScopes) {
            if (scope.contains(QStringLiteral("gmail.metadata"))) {
                qCCritical(googleTokenLog, "Only gmail.metadata scope granted - need gmail.readonly or gmail.modify");
                break;
            }
        }
    }
    return granted;
}

// True means a Gmail scope was already there or the request returned a user; false means the
// request ended without an error but returned no user. Failures come back as errors.
QCoro::Task<Outcome<bool>> GoogleTokenManager::ensureGmailScopes() {
    QPointer<GoogleTokenManager> self(this);
    if (!m_google.currentUser()) {
        co_return tl::unexpected(tokenError(GoogleTokenError::Kind::notSignedIn));
    }
    if (hasGmailScopes()) {
        qCInfo(googleTokenLog, "Gmail scopes already granted");
        co_return true;
    }
    qCInfo(googleTokenLog, "Requesting additional Gmail scopes...");
    // Checked before addScopes, so nothing is requested without a window. The caller then sees
    // "Failed to refresh Google token: No window available".
    if (!m_hasWindow()) {
        co_return tl::unexpected(
            tokenError(GoogleTokenError::Kind::refreshFailed, QStringLiteral("No window available")));
    }
    auto result = co_await m_google.addScopes(gmailScopes());
    if (!result) {
        co_return tl::unexpected(fromOAuth(result.error()));
    }
    if (!*result) {
        co_return false;
    }
    if (self) {
        publish((*result)->accessToken, (*result)->email);
    }
    qCInfo(googleTokenLog, "Gmail scopes granted successfully");
    co_return true;
}

QCoro::Task<Outcome<QString>> GoogleTokenManager::getValidAccessToken() {
    QPointer<GoogleTokenManager> self(this);
    if (m_google.currentUser()) {
        auto refreshed = co_await m_google.refreshTokensIfNeeded();
        if (!refreshed) {
            const auto description = refreshed.error().description();
            qCCritical(googleTokenLog, "Token refresh failed: %s", qUtf8Printable(description));
            // The OAuth error is reduced to its text here, while the restore path below passes it
            // on whole. A caller testing as<OAuth::OAuthError>() finds it only from that path.
            co_return tl::unexpected(tokenError(GoogleTokenError::Kind::refreshFailed, description));
        }
        // Read again after the refresh, which may have brought a new token; the user may also have
        // gone during the wait.
        const auto user = m_google.currentUser();
        if (!user) {
            co_return tl::unexpected(tokenError(GoogleTokenError::Kind::notSignedIn));
        }
        if (self) {
            publish(user->accessToken, user->email);
        }
        co_return user->accessToken;
    }
    auto restored = co_await restorePreviousSignIn();
    if (!restored) {
        co_return tl::unexpected(restored.error());
    }
    if (!*restored) {
        co_return tl::unexpected(tokenError(GoogleTokenError::Kind::notSignedIn));
    }
    co_return (*restored)->accessToken;
}

QCoro::Task<Outcome<QString>> GoogleTokenManager::getGmailAccessToken() {
    // Comes before the scope check because it can restore an earlier sign-in, and
    // ensureGmailScopes() fails without a current user.
    auto token = co_await getValidAccessToken();
    if (!token) {
        co_return tl::unexpected(token.error());
    }
    if (hasGmailScopes()) {
        co_return std::move(*token);
    }
    qCCritical(googleTokenLog, "Gmail scopes not granted, requesting...");
    auto granted = co_await ensureGmailScopes();
    if (!granted) {
        co_return tl::unexpected(granted.error());
    }
    if (!*granted) {
        co_return tl::unexpected(tokenError(GoogleTokenError::Kind::scopesNotGranted));
    }
    // The first token was issued before the new grant, so it is asked for again.
    co_return co_await getValidAccessToken();
}

QCoro::Task<> GoogleTokenManager::clearTokens() {
    // Memory is emptied before the wait, so readers lose the token at once. The sign-in object is
    // not signed out here, so isSignedIn() can stay true and a later getValidAccessToken() can
    // publish a token again.
    publish(std::nullopt, std::nullopt);
    co_await m_keychain.clearAll();
    qCInfo(googleTokenLog, "Cleared Google tokens from memory and Keychain");
}

// Finding no earlier sign-in is a success with an empty optional; an error means the attempt
// itself failed.
QCoro::Task<Outcome<std::optional<OAuth::GoogleUser>>> GoogleTokenManager::restorePreviousSignIn() {
    auto restored = co_await m_google.restorePreviousSignIn();
    if (!restored) {
        co_return tl::unexpected(fromOAuth(restored.error()));
    }
    if (!*restored) {
        co_return std::optional<OAuth::GoogleUser>();
    }
    co_return m_google.currentUser();
}

// Reports only success or the OAuth error; unlike getValidAccessToken(), it does not publish the
// token itself.
QCoro::Task<Outcome<void>> GoogleTokenManager::refreshTokensIfNeeded() {
    auto refreshed = co_await m_google.refreshTokensIfNeeded();
    if (!refreshed) {
        co_return tl::unexpected(fromOAuth(refreshed.error()));
    }
    co_return Outcome<void>();
}

} // namespace PeloxAuth

#include "moc_GoogleTokenManager.cpp"
