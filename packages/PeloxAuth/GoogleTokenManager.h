// The Google account the user connected: its access token and e-mail address,
// published for views, and a copy of its tokens in the keychain so they
// survive a restart (KeychainTokenStorage). It makes sure the account granted
// Gmail access and hands out a usable access token.
//
// At construction it restores, in order: the keychain's unexpired access
// token with the stored e-mail, then, overriding it, the Google sign-in's
// current user (whose tokens are written back to the keychain). isRestored()
// turns true when that is done.
//
// Rules it keeps:
// - Keychain failures are silent: a locked keyring reads as "no tokens".
// - Failures of the Google sign-in pass on unchanged, except a failed refresh
//   in getValidAccessToken(), which becomes refreshFailed with its sentence.
// - Logs name the account by its e-mail address, never by a token.
//
// Main thread.
#pragma once

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/KeychainTokenStorage.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"
#include "platform/OAuth/GoogleSignIn.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace PeloxAuth {

// Whether the application has a window to present a sign-in over.
using WindowCheck = std::function<bool()>;
// The default: any top-level window exists.
bool hasApplicationWindow();

class GoogleTokenManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString accessToken READ accessTokenText NOTIFY accessTokenChanged)
    Q_PROPERTY(QString email READ emailText NOTIFY emailChanged)
public:
    GoogleTokenManager(OAuth::GoogleSignIn& googleSignIn, std::shared_ptr<OAuth::SecretStore> store,
                       const AppConfig& config, const Clock::TimeSource& clock, WindowCheck hasWindow = {},
                       QObject* parent = nullptr);
    ~GoogleTokenManager() override;

    const std::optional<QString>& accessToken() const { return m_accessToken; }
    const std::optional<QString>& email() const { return m_email; }
    bool isRestored() const { return m_restored; }

    // The two Gmail scopes: read-only, then modify.
    QStringList gmailScopes() const;

    bool isSignedIn() const;
    const std::optional<OAuth::GoogleUser>& currentUser() const;
    QCoro::Task<bool> hasStoredTokens();
    // Records a token for one hour from now, and the e-mail when given.
    QCoro::Task<> storeAccessToken(QString token, std::optional<QString> email);
    QCoro::Task<> storeTokens(QString accessToken, std::optional<QString> refreshToken, Clock::Instant expiry,
                              std::optional<QString> email, std::optional<QString> userId,
                              std::optional<QStringList> scopes);
    bool hasGmailScopes() const;
    QCoro::Task<Outcome<bool>> ensureGmailScopes();
    QCoro::Task<Outcome<QString>> getValidAccessToken();
    QCoro::Task<Outcome<QString>> getGmailAccessToken();
    QCoro::Task<> clearTokens();
    QCoro::Task<Outcome<std::optional<OAuth::GoogleUser>>> restorePreviousSignIn();
    QCoro::Task<Outcome<void>> refreshTokensIfNeeded();

    KeychainTokenStorage& keychainStorage() { return m_keychain; }

signals:
    void accessTokenChanged();
    void emailChanged();
    void restored();

private:
    QString accessTokenText() const { return m_accessToken.value_or(QString()); }
    QString emailText() const { return m_email.value_or(QString()); }
    void publish(std::optional<QString> token, std::optional<QString> email);
    static QCoro::Task<> restore(QPointer<GoogleTokenManager> self);

    OAuth::GoogleSignIn& m_google;
    KeychainTokenStorage m_keychain;
    const AppConfig& m_config;
    const Clock::TimeSource& m_clock;
    WindowCheck m_hasWindow;
    std::optional<QString> m_accessToken;
    std::optional<QString> m_email;
    bool m_restored = false;
    Concurrency::TaskOwner m_restore;
};

} // namespace PeloxAuth
