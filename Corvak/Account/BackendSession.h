// The application's back-end services, built once at start-up from the
// configuration when it enables a back end: the one back-end client (schema
// "public"), the session owner on it, the profile service with the configured
// table and columns, the profile provider of the settings views, the Google
// sign-in with its token manager, the shared account-linking service
// configured with the client, and, when the build has a Schwab OAuth
// configuration, the Schwab connection on the same client (its services
// follow the signed-in user through a session hand-over step). It is the
// shell's SessionOwner: the sign-in gate watches it, its form signs in through
// it, and "auth-callback" links reach the session owner through it.
//
// factory() is what main() registers with BackendFactory. The factory refuses,
// with the sentence the window shows, a configuration whose address does not
// parse, whose key is a secret key, or whose back-end, Google or Schwab
// address would carry tokens in clear text (http to another computer).
//
// Rules it keeps:
// - The super-administrator verdict comes from the profile row's
//   "is_super_admin" (with role columns), else from the user's app metadata,
//   which only the back end can write; any failure counts as "no". The verdict
//   gates screens only; the back end enforces every write. The developer
//   page's user screens (User Roles, Page Management) are listed only while
//   the admin console is granted on that verdict.
// - Whether the back end has deactivated an account is the profile row's
//   "is_active" (the profile service's separate read); a failed read counts
//   as "not deactivated", and so does a table without the column.
// - errorText() is the last sign-in failure's sentence (cleared by the next
//   attempt), else the session owner's own (a failed callback).
// Main thread.
#pragma once

#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Shell/BackendServices.h"
#include "Corvak/Shell/SessionOwner.h"

#include "platform/Backend/ClientOptions.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QPointer>

#include <memory>

class QNetworkAccessManager;
class QSettings;

namespace Backend {
class BackendClient;
}
namespace Clock {
class TimeSource;
}
namespace OAuth {
class GoogleSignIn;
class SecretStore;
}
namespace PeloxAuth {
class AppConfig;
class AuthMenuState;
class GoogleTokenManager;
class ProfileService;
class SocialAuthService;
class SupabaseAuthManager;
class SupabaseProfileProvider;
}

namespace Corvak {

struct BackendSessionOptions {
    // The keychain (Secret Service) when none.
    std::shared_ptr<OAuth::SecretStore> secretStore;
    // The system clock when none.
    const Clock::TimeSource* clock = nullptr;
    // The application's settings when none (the profile cache).
    QSettings* settings = nullptr;
    // For tests: the realtime address and timings.
    std::optional<Backend::RealtimeOptions> realtime;
    // The Schwab connection's browser, notifications and transport; its clock
    // is the one above unless set.
    SchwabConnection::Options schwab;
};

class BackendSession : public SessionOwner {
    Q_OBJECT
public:
    using Options = BackendSessionOptions;

    static BackendFactory::Function factory(Options options = {});
    static BackendFactory::Result make(const AppConfiguration& configuration, Options options = {});

    ~BackendSession() override;

    bool isAuthenticated() const override;
    bool isLoading() const override;
    std::optional<QUuid> currentUserID() const override;
    QString errorText() const override;
    void signIn(const QString& email, const QString& password) override;
    void signOut() override;
    QCoro::Task<bool> handleAuthCallback(QUrl url) override;

    PeloxAuth::SupabaseAuthManager& authManager() const { return *m_auth; }
    PeloxAuth::ProfileService& profileService() const { return *m_profiles; }
    Backend::BackendClient& client() const { return *m_client; }
    OAuth::GoogleSignIn& googleSignIn() const { return *m_google; }
    PeloxAuth::GoogleTokenManager& googleTokens() const { return *m_googleTokens; }
    const std::shared_ptr<PeloxAuth::SupabaseProfileProvider>& profileProvider() const { return m_provider; }
    PeloxAuth::AuthMenuState& menuState() const { return *m_menuState; }
    const PeloxAuth::AppConfig& appConfig() const { return *m_config; }
    // A new social sign-in service on this back end's client, its Google
    // sign-in and token manager, without a session owner attached (the
    // session owner follows the client's sign-in by itself). Google and Apple
    // run through the system browser.
    std::unique_ptr<PeloxAuth::SocialAuthService> makeSocialAuth() const;

    QCoro::Task<bool> isSuperAdmin(QUuid userID);

private:
    BackendSession();
    void setSignInError(QString text);

    std::unique_ptr<PeloxAuth::AppConfig> m_config;
    const Clock::TimeSource* m_clock = nullptr;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::shared_ptr<OAuth::SecretStore> m_secrets;
    std::unique_ptr<Backend::BackendClient> m_client;
    std::unique_ptr<PeloxAuth::SupabaseAuthManager> m_auth;
    std::unique_ptr<PeloxAuth::ProfileService> m_profiles;
    std::unique_ptr<OAuth::GoogleSignIn> m_google;
    std::unique_ptr<PeloxAuth::GoogleTokenManager> m_googleTokens;
    std::shared_ptr<PeloxAuth::SupabaseProfileProvider> m_provider;
    std::unique_ptr<PeloxAuth::AuthMenuState> m_menuState;
    std::shared_ptr<SchwabConnection> m_schwab;
    QString m_signInError;
    Concurrency::TaskOwner m_signIn;
    Concurrency::TaskOwner m_signOut; // last members: cancelled first on destruction
};

} // namespace Corvak
