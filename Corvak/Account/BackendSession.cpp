#include "Corvak/Account/BackendSession.h"

#include "Corvak/Account/AdminUserSurfaces.h"
#include "Corvak/AccountHistory/AccountDataScope.h"
#include "Corvak/Admin/AdminConsolePage.h"
#include "Corvak/AutoResearch/BackendAutoResearchSource.h"
#include "Corvak/Schwab/SchwabOAuthConfig.h"
#include "Corvak/Shell/AppConfiguration.h"
#include "Corvak/UserAdmin/UserAdminWidgets.h"

#include "PeloxAdminKit/Console/AdminContext.h"

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/AuthCommands.h"
#include "PeloxAuth/GoogleTokenManager.h"
#include "PeloxAuth/NotificationCenter.h"
#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/ReachabilityMonitor.h"
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuth/SupabaseClientFactory.h"
#include "PeloxAuth/SupabaseProfileProvider.h"
#include "PeloxAuth/UserLinkingService.h"
#include "platform/Backend/JsonText.h"
#include "platform/Clock/SystemClock.h"
#include "platform/OAuth/GoogleSignIn.h"
#include "platform/OAuth/KeychainSecretStore.h"

#include <QMenuBar>
#include <QNetworkAccessManager>

namespace Corvak {

namespace {

OAuth::GoogleSignInConfiguration googleConfiguration(const PeloxAuth::AppConfig& config,
                                                     std::shared_ptr<OAuth::SecretStore> store) {
    OAuth::GoogleSignInConfiguration google;
    google.client.authorizationEndpoint = QUrl(config.googleAuthorizationEndpoint);
    google.client.tokenEndpoint = QUrl(config.googleTokenEndpoint);
    google.client.clientId = config.googleClientId;
    google.client.issuers = QStringList{QStringLiteral("https://accounts.google.com"), QStringLiteral("accounts.google.com")};
    // The identity token goes on to the back end, which checks nonces its own way.
    google.client.useNonce = false;
    google.store = std::move(store);
    return google;
}

} // namespace

BackendSession::BackendSession() = default;
BackendSession::~BackendSession() = default;

BackendFactory::Function BackendSession::factory(Options options) {
    return [options](const AppConfiguration& configuration) { return make(configuration, options); };
}

BackendFactory::Result BackendSession::make(const AppConfiguration& configuration, Options options) {
    std::shared_ptr<BackendSession> session(new BackendSession());
    auto& self = *session;
    self.m_config = std::make_unique<PeloxAuth::AppConfig>(configuration.propertyList());
    const auto& config = *self.m_config;
    if (!config.isBackendConfigured()) {
        return BackendFactory::Result(QStringLiteral("The back-end address in the configuration does not parse, so "
                                                     "sign-in is unavailable. Set SUPABASE_URL to the back end's full "
                                                     "origin (https://…) or SUPABASE_HOST to its host name."));
    }
    // No silent fallback: an address that would carry tokens or secrets in
    // clear text stops the back end, and the window says which setting.
    if (auto refusal = config.insecureAddress()) {
        return BackendFactory::Result(*refusal);
    }
    if (auto refusal = SchwabOAuthConfig::insecureAddress(configuration.propertyList())) {
        return BackendFactory::Result(*refusal);
    }
    const auto& clock = options.clock ? *options.clock : static_cast<const Clock::TimeSource&>(Clock::SystemClock::shared());
    self.m_clock = &clock;
    self.m_secrets = options.secretStore ? options.secretStore : std::make_shared<OAuth::KeychainSecretStore>();
    self.m_network = std::make_unique<QNetworkAccessManager>();

    PeloxAuth::ClientFactoryOptions clientOptions;
    clientOptions.schema = QStringLiteral("public");
    clientOptions.secretStore = self.m_secrets;
    clientOptions.clock = &clock;
    clientOptions.network = self.m_network.get();
    clientOptions.realtime = options.realtime;
    auto client = PeloxAuth::SupabaseClientFactory::makeClient(config, clientOptions);
    if (!client) {
        return BackendFactory::Result(client.error().description());
    }
    self.m_client = std::move(*client);
    PeloxAuth::UserLinkingService::shared().configure(self.m_client.get());
    // "Check Connection" on the offline screen asks whether this back end's
    // host answers, not only whether the system has a network path.
    PeloxAuth::ReachabilityMonitor::shared().setHostProbe(QUrl(config.supabaseURL));

    self.m_auth = std::make_unique<PeloxAuth::SupabaseAuthManager>(*self.m_client, config, clock);
    self.m_profiles = std::make_unique<PeloxAuth::ProfileService>(*self.m_client, config, config.profileTableName,
                                                                  config.profileSchema.selectFields(), clock,
                                                                  options.settings);
    self.m_provider = std::make_shared<PeloxAuth::SupabaseProfileProvider>(*self.m_auth, *self.m_profiles, options.settings);
    self.m_google = std::make_unique<OAuth::GoogleSignIn>(googleConfiguration(config, self.m_secrets), *self.m_network, clock);
    self.m_googleTokens =
        std::make_unique<PeloxAuth::GoogleTokenManager>(*self.m_google, self.m_secrets, config, clock);
    self.m_menuState = std::make_unique<PeloxAuth::AuthMenuState>();
    self.m_menuState->setAuthManager(self.m_auth.get());

    QObject::connect(self.m_auth.get(), &PeloxAuth::SupabaseAuthManager::stateChanged, &self, &SessionOwner::changed);

    auto schwabOptions = options.schwab;
    if (schwabOptions.clock == nullptr) {
        schwabOptions.clock = &clock;
    }
    self.m_schwab = SchwabConnection::make(configuration.propertyList(), *self.m_client, std::move(schwabOptions));
    QPointer<BackendSession> actorSession(session.get());
    const auto actor = [actorSession] { return actorSession ? actorSession->currentUserID() : std::nullopt; };
    // Listed on the developer page only while the back end confirms a super administrator.
    installAdminUserSurfaces(*self.m_client, actor);
    installUserManagementPage(*self.m_client, actor);

    BackendServices services;
    services.session = session;
    QPointer<BackendSession> weak(session.get());
    services.loadProfile = [weak](std::optional<QUuid> userID, Concurrency::CancellationToken token) -> QCoro::Task<> {
        if (!weak || token.isCancelled()) {
            co_return;
        }
        if (!userID) {
            weak->profileService().clearProfile();
            co_return;
        }
        co_await weak->profileService().loadProfile(*userID);
    };
    services.isSuperAdmin = [weak](QUuid userID) -> QCoro::Task<bool> {
        if (!weak) {
            co_return false;
        }
        co_return co_await weak->isSuperAdmin(userID);
    };
    services.isDeactivated = [weak](QUuid userID) -> QCoro::Task<bool> {
        if (!weak) {
            co_return false;
        }
        const auto answer = co_await weak->profileService().fetchIsDeactivated(userID);
        co_return answer && *answer;
    };
    services.clock = self.m_clock;
    services.profileProvider = self.m_provider;
    // The research tables are read on the session's own client, so they are
    // read as the signed-in user.
    services.autoResearchSource = [weak]() -> std::shared_ptr<AutoResearchSource> {
        if (!weak) {
            return nullptr;
        }
        return std::make_shared<BackendAutoResearchSource>(weak->client());
    };
    services.client = [weak]() -> Backend::BackendClient* { return weak ? &weak->client() : nullptr; };
    // The account history belongs to the signed-in user: activate on every
    // change of user, and not at all while nobody has signed in since launch.
    services.handOver << [lastSeen = std::make_shared<std::optional<QUuid>>()](
                             std::optional<QUuid> userID, Concurrency::CancellationToken token) -> QCoro::Task<> {
        if (!token.isCancelled() && userID != *lastSeen) {
            *lastSeen = userID;
            AccountDataScope::shared().activate(
                userID ? std::optional(userID->toString(QUuid::WithoutBraces).toUpper().toStdString()) : std::nullopt);
        }
        co_return;
    };
    if (self.m_schwab) {
        services.schwab = self.m_schwab;
        // The Schwab services of the signed-in user: made on sign-in, dropped
        // on sign-out or a change of user.
        QPointer<SchwabConnection> schwab(self.m_schwab.get());
        services.handOver << [schwab](std::optional<QUuid> userID, Concurrency::CancellationToken token) -> QCoro::Task<> {
            if (schwab && !token.isCancelled()) {
                schwab->setUser(userID);
            }
            co_return;
        };
    }
    services.adminConsole = [weak](QWidget* parent) -> QWidget* {
        if (!weak) {
            return nullptr;
        }
        AdminConsolePageOptions page;
        QPointer<PeloxAuth::SupabaseAuthManager> auth(&weak->authManager());
        page.actor = [auth]() -> std::optional<QUuid> {
            if (!auth || !auth->currentUser()) {
                return std::nullopt;
            }
            return auth->currentUser()->id;
        };
        page.onUserProfileRefresh = [weak]() -> QCoro::Task<> {
            if (weak && weak->authManager().currentUser()) {
                co_await weak->profileService().loadProfile(weak->authManager().currentUser()->id);
            }
        };
        // The users section: user management over Corvak's roles and pages,
        // and every profile's four role flags.
        const auto users = userAdminSession(*weak);
        page.userManagementScreen = [users](PeloxAdminKit::AdminContext&, QWidget* owner) {
            return makeUserManagementWidget(users, owner);
        };
        page.userRolesScreen = [users](PeloxAdminKit::AdminContext&, QWidget* owner) {
            return makeUserRolesWidget(users, owner);
        };
        return makeAdminConsolePage(weak->client(), weak->appConfig(), std::move(page), parent);
    };
    services.installAccountMenu = [weak](QMenuBar& menuBar, QMenu& applicationMenu, QAction* afterAbout,
                                         std::function<void()> openSettings) {
        if (!weak) {
            return;
        }
        auto* commands = new PeloxAuth::AuthCommands(menuBar, applicationMenu, afterAbout, openSettings,
                                                     weak->menuState(), &menuBar);
        // "View Profile" shows the account in the Settings window.
        QObject::connect(&PeloxAuth::NotificationCenter::defaultCenter(), &PeloxAuth::NotificationCenter::posted, commands,
                         [openSettings](const QString& name) {
                             if (name == PeloxAuth::Notifications::showProfile && openSettings) {
                                 openSettings();
                             }
                         });
    };
    return BackendFactory::Result(std::move(services));
}

std::unique_ptr<PeloxAuth::SocialAuthService> BackendSession::makeSocialAuth() const {
    return std::make_unique<PeloxAuth::SocialAuthService>(*m_client, nullptr, *m_google, *m_googleTokens,
                                                          PeloxAuth::UserLinkingService::shared(), *m_config, *m_clock);
}

bool BackendSession::isAuthenticated() const {
    return m_auth->isAuthenticated();
}

bool BackendSession::isLoading() const {
    return m_auth->isLoading();
}

std::optional<QUuid> BackendSession::currentUserID() const {
    const auto& user = m_auth->currentUser();
    return user ? std::optional<QUuid>(user->id) : std::nullopt;
}

QString BackendSession::errorText() const {
    return m_signInError.isEmpty() ? m_auth->errorMessage() : m_signInError;
}

void BackendSession::setSignInError(QString text) {
    if (m_signInError != text) {
        m_signInError = std::move(text);
        emit changed();
    }
}

void BackendSession::signIn(const QString& email, const QString& password) {
    setSignInError(QString());
    QPointer<BackendSession> self(this);
    QPointer<PeloxAuth::SupabaseAuthManager> auth(m_auth.get());
    m_signIn.start([self, auth, email, password](Concurrency::CancellationToken token) -> QCoro::Task<> {
        if (!auth) {
            co_return;
        }
        auto result = co_await auth->signIn(email, password);
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (!result) {
            self->setSignInError(result.error().description());
        }
    });
}

void BackendSession::signOut() {
    QPointer<PeloxAuth::SupabaseAuthManager> auth(m_auth.get());
    m_signOut.start([auth](Concurrency::CancellationToken) -> QCoro::Task<> {
        if (auth) {
            auto result = co_await auth->signOut();
            static_cast<void>(result);
        }
    });
}

QCoro::Task<bool> BackendSession::handleAuthCallback(QUrl url) {
    QPointer<PeloxAuth::SupabaseAuthManager> auth(m_auth.get());
    if (!auth) {
        co_return false;
    }
    co_return co_await auth->handleAuthCallback(url);
}

QCoro::Task<bool> BackendSession::isSuperAdmin(QUuid userID) {
    // A fresh admin context per check: its verdict counts only without an
    // error, and only for the user asked about.
    auto context = std::make_unique<PeloxAdminKit::AdminContext>(*m_client,
                                                                 PeloxAdminKit::AdminPanelConfiguration::from(*m_config));
    co_await context->checkAdminStatus();
    co_return !context->errorMessage() && context->currentUserId() == userID && context->isSuperAdmin();
}

} // namespace Corvak

#include "moc_BackendSession.cpp"
