#include "Corvak/Shell/CorvakApp.h"

#include "SettingsKit/Content/SettingsModule.h"

#include "Corvak/Account/BackendSession.h"
#include "Corvak/Admin/AdminConsoleAccess.h"
#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Shell/PagePermissions.h"
#include "Corvak/Shell/SettingsPages.h"
#include "Corvak/Theme/CorvakTheme.h"

#include "PeloxAdminKit/Console/AdminModule.h"
#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/ThemeMarketplace/ThemeBootstrapper.h"
#include "PeloxComponents/DesignTokens/ResourceBundle.h"
#include "SettingsKit/Content/SettingsModule.h"
#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Pages/DisplaySettingsEffects.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SharedInterfaces/SharedInterfaces.h"
#include "platform/Clock/SystemClock.h"

#include <QApplication>
#include <QPointer>
#include <QProcessEnvironment>

namespace Corvak {

namespace {

// The hand-over step of the Robinhood connection: the session's user, or none.
QCoro::Task<> handOverToRobinhood(QPointer<RobinhoodConnection> robinhood, std::optional<QUuid> userID,
                                  Concurrency::CancellationToken token) {
    if (robinhood && !token.isCancelled()) {
        co_await robinhood->setUser(userID);
    }
}

} // namespace

CorvakApp::Options::Options()
    : testHost(isRunningUnderTests()), makeStore([] { return std::make_unique<ReadyStoreStatus>(); }),
      backendFactory(BackendFactory::factory()), propertyList(AppInfo::PropertyList::main()) {}

bool CorvakApp::isRunningUnderTests() {
    static const bool testHost =
        QProcessEnvironment::systemEnvironment().contains(QStringLiteral("XCTestConfigurationFilePath"));
    return testHost;
}

CorvakApp::CorvakApp(Options options, QObject* parent) : QObject(parent), m_options(std::move(options)) {
    // The app theme is registered on every launch, test hosts included. The
    // token loader hands its start-up work to the theme core before the
    // shared theme manager is first used.
    PeloxComponents::DesignTokenLoader::installThemeStartup();
    CorvakTheme::install(PeloxComponents::ThemeLibrary::shared(), PeloxComponents::ThemeManager::shared());
    // The theme marketplace offers the kit's theme packs (saved themes join it
    // as the library loads them).
    static const bool marketplaceFilled = [] {
        PeloxComponents::ThemeBootstrapper::registerMarketplacePacks(PeloxComponents::ResourceBundle::kit(), {});
        return true;
    }();
    Q_UNUSED(marketplaceFilled);
    // The module contracts say they are up, once per process; their readiness
    // report follows on the event loop and counts the modules registered below.
    static const bool contractsAnnounced = [] {
        SharedInterfaces::initialize();
        return true;
    }();
    Q_UNUSED(contractsAnnounced);
    // The settings framework announces itself to the module registry once.
    SettingsKit::SettingsModule::shared();
    // So does the admin console, once per process.
    PeloxAdminKit::AdminModule::shared();
    // The Settings window's support and legal pages follow the product configuration.
    configureSettings(appConfig(), SettingsKit::SettingsConfiguration::shared());

    // The back end's authentication redirect; "auth-callback" of the app's
    // own scheme unless the configuration names another.
    auto redirect = m_options.propertyList.string(QStringLiteral("SUPABASE_REDIRECT_URL_MACOS")).value_or(QString());
    m_router.setRedirectURL(redirect.trimmed().isEmpty() ? QStringLiteral("corvak://auth-callback") : redirect);

    if (m_options.testHost) {
        return;
    }
    // The Display page's text and interface scales and effect switches act on the running app.
    static const bool followsDisplaySettings = [] {
        SettingsKit::followDisplaySettings(SettingsKit::Settings::shared(), PeloxComponents::ThemeManager::shared());
        return true;
    }();
    Q_UNUSED(followsDisplaySettings);
    const AppConfiguration configuration(m_options.propertyList);
    if (!configuration.isSupabaseConfigured()) {
        return;
    }
    // A back end that cannot be made is shown in the window and logged.
    const auto broken = [this](QString sentence) {
        m_backendMode = BackendMode::broken;
        m_backendError = std::move(sentence);
        DebugLogManager::shared().error(m_backendError, QStringLiteral("Configuration"));
    };
    if (!m_options.backendFactory) {
        broken(QString::fromUtf8(BackendFactory::missingClientMessage));
        return;
    }
    auto result = m_options.backendFactory(configuration);
    if (auto* sentence = std::get_if<QString>(&result)) {
        broken(*sentence);
        return;
    }
    auto services = std::get<BackendServices>(std::move(result));
    if (!services.session) {
        broken(QString::fromUtf8(BackendFactory::missingClientMessage));
        return;
    }
    m_backend = std::move(services);
    m_backendMode = BackendMode::ready;
    m_router.setAuthCallbackTarget(m_backend->session.get());
    if (m_backend->schwab) {
        m_router.setSchwabSignInTarget(m_backend->schwab.get());
    }
    // The admin console's page and menu entry follow this app's verdict.
    AdminConsoleAccess::shared().follow(*this);
    // The pages each signed-in user's role and overrides allow.
    if (auto* session = dynamic_cast<BackendSession*>(m_backend->session.get())) {
        m_pagePermissions = std::make_shared<PagePermissions>(session->authManager(), session->client(),
                                                              Clock::SystemClock::shared());
    }
}

CorvakApp::~CorvakApp() {
    m_router.setAuthCallbackTarget(nullptr);
    m_router.setSchwabSignInTarget(nullptr);
    m_router.setRobinhoodRedirectTarget(nullptr);
    // The hand-over may still run a step against the connection.
    m_sessionHandOver.reset();
    m_robinhood.reset();
}

RobinhoodConnection* CorvakApp::robinhood() {
    if (m_robinhoodMade) {
        return m_robinhood.get();
    }
    m_robinhoodMade = true;
    if (m_options.testHost) {
        return nullptr;
    }
    auto options = m_options.robinhood;
    if (options.appVersion.isEmpty()) {
        options.appVersion = m_options.propertyList.string(QStringLiteral("CFBundleShortVersionString")).value_or(QString());
    }
    auto made = RobinhoodConnection::make(m_options.propertyList, std::move(options));
    if (!made) {
        m_robinhoodError = made.error();
        DebugLogManager::shared().error(m_robinhoodError, QStringLiteral("Configuration"));
        return nullptr;
    }
    m_robinhood = std::move(*made);
    m_router.setRobinhoodRedirectTarget(m_robinhood.get());
    return m_robinhood.get();
}

AppState& CorvakApp::appState() {
    if (!m_appState) {
        m_appState = std::make_unique<AppState>(&appConfig());
        if (m_backend) {
            m_appState->setAuthManager(m_backend->session.get());
        }
    }
    return *m_appState;
}

AppConfiguration& CorvakApp::appConfig() {
    if (!m_appConfig) {
        m_appConfig = std::make_unique<AppConfiguration>(m_options.propertyList);
    }
    return *m_appConfig;
}

AdminAccessModel& CorvakApp::adminAccess() {
    if (!m_adminAccess) {
        m_adminAccess = std::make_unique<AdminAccessModel>();
    }
    return *m_adminAccess;
}

StoreStatus* CorvakApp::persistence() {
    if (!m_storeMade) {
        m_storeMade = true;
        if (!m_options.testHost && m_options.makeStore) {
            m_store = m_options.makeStore();
        }
    }
    return m_store.get();
}

SessionHandOver& CorvakApp::sessionHandOver() {
    if (!m_sessionHandOver) {
        auto steps = m_options.handOverSteps;
        if (m_backend) {
            steps += m_backend->handOver;
        }
        // Last: nothing else waits for the Robinhood connection to check in.
        if (auto* connection = robinhood()) {
            steps << [connection = QPointer<RobinhoodConnection>(connection)](std::optional<QUuid> userID,
                                                                             Concurrency::CancellationToken token) {
                return handOverToRobinhood(connection, userID, std::move(token));
            };
        }
        m_sessionHandOver = std::make_unique<SessionHandOver>(appState(), std::move(steps));
    }
    return *m_sessionHandOver;
}

void CorvakApp::openURL(const QUrl& url) {
    // The Robinhood connection exists before its callback is routed.
    robinhood();
    m_router.handleOpenURL(url);
    emit urlOpened(url);
}

void CorvakApp::openURLs(const QList<QUrl>& urls) {
    for (const auto& url : urls) {
        openURL(url);
    }
}

} // namespace Corvak

#include "moc_CorvakApp.cpp"
