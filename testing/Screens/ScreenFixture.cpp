/*
 * Builds the apps and windows that the screens are drawn from. The constructor starts the
 * demonstration peers, makes the main app, signs the demo user in and waits for admin access and
 * then for Schwab; the first step that fails leaves its message in m_problem. The special cases
 * (demonstration mode, a role, signed out, no Schwab keys, a broken store) have apps of their own,
 * made on first use and kept, while most window methods open a new window per call. The apps share
 * m_clock, and those with a back end share m_peers. Waits go through Testing::waitUntil, which
 * keeps the event loop running.
 */
#include "testing/Screens/ScreenFixture.h"

#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Account/BackendSession.h"
#include "Corvak/Admin/AdminConsoleAccess.h"
#include "Corvak/Demo/DemoSignIn.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Persistence/CorvakStorage.h"
#include "Corvak/Persistence/PersistenceController.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabSetup.h"
#include "Corvak/Shell/MainWindowContent.h"
#include "Corvak/Shell/PagePermissions.h"
#include "Corvak/Shell/PersistenceStoreStatus.h"
#include "Corvak/Shell/SignInGateView.h"
#include "Corvak/Shell/WindowRoot.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "SettingsKit/Permissions/PermissionService.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "platform/Coding/Iso8601.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QVBoxLayout>

namespace Screens {

namespace {

using namespace std::chrono_literals;

} // namespace

const QString ScreenFixture::defaultSettingsFile = QStringLiteral("~/.config/Corvak/Info.json");

// 16:00 UTC is 12:00 in New York, four hours behind in June. The parse result is dereferenced
// without a check, so the text must stay a valid time without fractional seconds.
const Clock::Instant ScreenFixture::fixedTime =
    *Coding::parseIso8601("2025-06-13T16:00:00Z", Coding::FractionalSeconds::forbidden);

ScreenFixture::ScreenFixture() {
    Testing::DemoPeers::Options peers;
    peers.clock = &m_clock;
    peers.tickInterval = 0ms;
    // The peers have to exist before the app, because appOptions(true) reads their environment.
    m_peers = std::make_unique<Testing::DemoPeers>(peers);
    // The screens never open a browser.
    m_browser = std::make_unique<Corvak::BrowserAuthenticationSession>(m_clock, [](const QUrl&) { return true; });

    m_app = std::make_unique<Corvak::CorvakApp>(appOptions(true));
    if (!m_app->backend()) {
        m_problem = QStringLiteral("The app has no back end: ") + m_app->backendError();
        return;
    }
    if (!signInDemoUser(*m_app)) {
        m_problem = QStringLiteral("The demo user could not sign in: ") + m_app->backend()->session->errorText();
        return;
    }
    // The Schwab services follow the user once a window's gate hands the session over.
    hostWindow();
    // The admin surfaces (the console, the Settings page "Admin", the developer
    // page's user screens) follow the back end's answer, which the gate asks for.
    if (!Testing::waitUntil([] { return Corvak::AdminConsoleAccess::shared().isGranted(); })) {
        m_problem = QStringLiteral("The demo user was not confirmed as a super administrator.");
        return;
    }
    // The wait below asks for authService() again at each look, as it may still be null when the
    // wait starts.
    auto* connection = m_app->backend()->schwab.get();
    if (!connection ||
        !Testing::waitUntil([&] { return connection->authService() && connection->authService()->isConnected(); })) {
        m_problem = QStringLiteral("Schwab did not connect.");
    }
}

// Defined here because the header only declares CorvakStorage and MainWindow, and unique_ptr needs
// the whole type to delete them. Members are destroyed in reverse order of declaration, so m_host
// goes before m_app, and both go before the peers, the stores and the clock they use.
ScreenFixture::~ScreenFixture() = default;

Corvak::CorvakApp::Options ScreenFixture::appOptions(bool withPeers) {
    // A default-constructed QProcessEnvironment is empty; it does not copy the variables of the
    // running process.
    return appOptions(withPeers ? m_peers->environment() : QProcessEnvironment());
}

Corvak::CorvakApp::Options ScreenFixture::appOptions(const QProcessEnvironment& environment) {
    Corvak::CorvakApp::Options options;
    options.testHost = false;
    // The compiled-in defaults and the given settings; no user overlay.
    options.propertyList = AppInfo::PropertyList::load(QStringLiteral(":/Info.json"), QString(), environment);
    Corvak::BackendSession::Options session;
    // Made anew for each call, so no two apps are handed the same secret store.
    session.secretStore = std::make_shared<OAuth::MemorySecretStore>();
    session.clock = &m_clock;
    session.schwab.desktopNotifications = false;
    session.schwab.openBrowser = [](const QUrl&) { return true; };
    options.backendFactory = Corvak::BackendSession::factory(session);
    // A main store of its own, so the sections that save runs open as they do in the app.
    Corvak::CorvakStorage::Options storage;
    // The number is taken before the new store is appended: the main app gets "store-1", the next
    // one "store-2". Stores are never removed from the list, so no folder is used twice.
    storage.applicationSupport = m_folder.filePath(QStringLiteral("store-%1").arg(m_storages.size() + 1));
    storage.bundleIdentifier = QStringLiteral("com.peloxapps.corvak");
    storage.clock = &m_clock;
    storage.diagnostics = [](const QString&) {};
    // The raw pointer stays good when the vector grows, since only the unique_ptrs move and not
    // the stores they own. The makeStore function below keeps it, so m_storages must outlive the
    // apps.
    auto* opened = m_storages.emplace_back(std::make_unique<Corvak::CorvakStorage>(storage)).get();
    options.makeStore = [opened] {
        return std::make_unique<Corvak::PersistenceStoreStatus>(new Corvak::PersistenceController(*opened));
    };
    return options;
}

bool ScreenFixture::signInDemoUser(Corvak::CorvakApp& app) {
    auto* backend = app.backend();
    if (!backend) {
        return false;
    }
    // A named local, so that it lives until the wait below is over.
    const Corvak::DemoSignIn signIn(*backend->session, {m_peers->email(), m_peers->password()});
    return Testing::waitUntil([&] { return backend->session->isAuthenticated(); });
}

Corvak::MainWindow& ScreenFixture::hostWindow() {
    // Made once, by the constructor's call, and never shown here; later calls return the same
    // window.
    if (!m_host) {
        m_host = std::make_unique<Corvak::MainWindow>(*m_app, QStringLiteral("screens-host"));
        m_host->resize(ScreenRegistry::mainWindowSize);
    }
    return *m_host;
}

Corvak::MainWindow* ScreenFixture::roleHostWindow(const QString& role) {
    // For a new role the map adds an empty pair. The window is set only after the sign-in, so a
    // role that failed has none and is tried again at the next call, with a new app in place of
    // the old.
    auto& [app, window] = m_roleApps[role];
    if (!window) {
        const auto email = m_peers->roleUserEmail(role);
        if (email.isEmpty()) {
            return nullptr;
        }
        app = std::make_unique<Corvak::CorvakApp>(appOptions(true));
        // The admin console keeps following the demo user's app.
        Corvak::AdminConsoleAccess::shared().follow(*m_app);
        auto* backend = app->backend();
        if (!backend) {
            return nullptr;
        }
        const Corvak::DemoSignIn signIn(*backend->session, {email, m_peers->password()});
        if (!Testing::waitUntil([&] { return backend->session->isAuthenticated(); })) {
            return nullptr;
        }
        window = std::make_unique<Corvak::MainWindow>(*app, QStringLiteral("screens-role-") + role);
        window->resize(ScreenRegistry::mainWindowSize);
        const auto permissions = app->pagePermissions();
        // Gives the first sync time to land, so callers do not read the permissions before they
        // have arrived.
        Testing::waitUntil([&] { return permissions && permissions->service().lastSyncedAt().has_value(); });
    }
    return window.get();
}

std::unique_ptr<QWidget> ScreenFixture::mainWindow(Corvak::AppSection section) {
    return windowAt(*m_app, section);
}

std::unique_ptr<QWidget> ScreenFixture::demoWindow(Corvak::AppSection section) {
    // Only the first call makes the app and signs in; later calls open another window of the same
    // app.
    if (!m_demoApp) {
        auto options = appOptions(true);
        options.demo = true;
        m_demoApp = std::make_unique<Corvak::CorvakApp>(std::move(options));
        signInDemoUser(*m_demoApp);
    }
    return windowAt(*m_demoApp, section);
}

std::unique_ptr<QWidget> ScreenFixture::windowAt(Corvak::CorvakApp& app, Corvak::AppSection section) {
    // The window opens at the section as a relaunch would: no history behind it.
    QSettings().setValue(Corvak::WindowRoot::settingsKey(QStringLiteral("main")), Corvak::AppSections::rawValue(section));
    auto window = std::make_unique<Corvak::MainWindow>(app);
    auto& content = window->content();
    window->show();
    // The window root may not be there as soon as the window is shown. If it is still null when
    // the wait ends, the window is returned as it stands.
    Testing::waitUntil([&] { return content.windowRoot() != nullptr; });
    if (auto* root = content.windowRoot()) {
        if (Corvak::AppSections::requiresSuperAdmin(section)) {
            auto* gate = content.findChild<Corvak::SignInGateView*>();
            Testing::waitUntil([&] { return gate && gate->access().value() == Corvak::AdminAccess::granted; });
        }
        // Only a window that opened elsewhere is moved. For a super administrator's section this
        // comes after the wait for the gate, so the access is there before the section is
        // selected.
        if (root->navigation().selectedSection() != section) {
            root->navigation().setSelectedSection(section);
        }
    }
    settle();
    return window;
}

std::unique_ptr<QWidget> ScreenFixture::withoutSchwabWindow(Corvak::AppSection section, BackendSwitch backend) {
    auto& app = m_withoutSchwabApps[backend];
    if (!app) {
        QProcessEnvironment environment;
        // With the switch off the environment stays empty and names no back end. With it on, the
        // peers' environment loses just the two Schwab entries, so the demo user can still sign
        // in.
        if (backend == BackendSwitch::on) {
            environment = m_peers->environment();
            environment.remove(QStringLiteral("SCHWAB_CLIENT_ID"));
            environment.remove(QStringLiteral("SCHWAB_CALLBACK_URL"));
        }
        app = std::make_unique<Corvak::CorvakApp>(appOptions(environment));
        if (backend == BackendSwitch::on) {
            signInDemoUser(*app);
        }
    }
    auto window = windowAt(*app, section);
    // The settings file as a user's home shows it, not the fixture's temporary folder.
    auto setup = Corvak::SchwabSetup::of(app->propertyList());
    // The changed copy is set on this window alone; the app's property list keeps its own path.
    // The views are already built by then, hence the second settle.
    setup.settingsFile = defaultSettingsFile;
    Corvak::setSchwabSetup(window.get(), setup);
    settle();
    return window;
}

std::unique_ptr<QWidget> ScreenFixture::signedOutWindow() {
    if (!m_signedOutApp) {
        // This app has the peers as its back end but is never signed in, which is what keeps the
        // gate in front.
        m_signedOutApp = std::make_unique<Corvak::CorvakApp>(appOptions(true));
    }
    auto window = std::make_unique<Corvak::MainWindow>(*m_signedOutApp, QStringLiteral("screens-signed-out"));
    window->show();
    Testing::waitUntil([&] {
        // Looked up again at each look, as the form may be made only after the window is shown.
        auto* form = window->findChild<QWidget*>(QStringLiteral("signInForm"));
        return form && form->isVisible();
    });
    settle();
    return window;
}

std::unique_ptr<QWidget> ScreenFixture::storeRecoveryWindow() {
    if (!m_brokenStoreApp) {
        // A main store that is not a database, in a folder of its own.
        Corvak::CorvakStorage::Options storage;
        storage.applicationSupport = m_folder.filePath(QStringLiteral("broken-store"));
        storage.bundleIdentifier = QStringLiteral("com.peloxapps.corvak");
        storage.clock = &m_clock;
        storage.diagnostics = [](const QString&) {};
        m_brokenStorage = std::make_unique<Corvak::CorvakStorage>(storage);
        const auto path = m_brokenStorage->storeLocation(QStringLiteral("CorvakData"));
        // QFile creates a missing file but not a missing folder.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray("This is not a store. ").repeated(200));
        }
        auto options = appOptions(false);
        // Replaces the makeStore that appOptions set, so the store it opened for this app stays
        // unused and the app gets the broken one.
        options.makeStore = [this] {
            return std::make_unique<Corvak::PersistenceStoreStatus>(new Corvak::PersistenceController(*m_brokenStorage));
        };
        m_brokenStoreApp = std::make_unique<Corvak::CorvakApp>(std::move(options));
    }
    auto window = std::make_unique<Corvak::MainWindow>(*m_brokenStoreApp, QStringLiteral("screens-recovery"));
    window->show();
    settle();
    return window;
}

std::unique_ptr<QWidget> ScreenFixture::panel(const std::function<QWidget*(QWidget* parent)>& makeView) {
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    // The margins take 48 pixels from each direction: a 720 by 260 window leaves the view 672 by
    // 212.
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(makeView(window.get()));
    // The stretch takes the height left over, so the view stays at the top; a view that should
    // fill the window needs a minimum height.
    layout->addStretch();
    PeloxComponents::withThemeManager(window.get(), PeloxComponents::ThemeManager::shared());
    return window;
}

Corvak::SchwabAuthService* ScreenFixture::schwabService(Testing::DemoPeers::SchwabState state, QObject* owner) {
    // Set before the service exists, so that its first question already gets the answer for this
    // state.
    m_peers->setSchwabState(state);
    Corvak::SchwabAuthService::Options options;
    options.apiOrigin = m_peers->schwab().apiOrigin();
    options.clock = &m_clock;
    auto* service = new Corvak::SchwabAuthService(
        {QStringLiteral("corvak-demo"), QUrl(QStringLiteral("corvak://schwab/callback"))}, options, owner);
    // Only a BackendSession has a client to hand over; with another kind of session the service is
    // given null.
    auto* session = dynamic_cast<Corvak::BackendSession*>(m_app->backend()->session.get());
    service->updateSupabaseClient(session ? &session->client() : nullptr);
    // The peers may go back to connected only once the service has left its checking state; any
    // sooner, and it could be answered as connected instead of as asked.
    Testing::waitUntil([&] {
        return service->state().kind() != SchwabKit::SchwabConnectionState::Case::checking;
    });
    // The app's own connection keeps answering as connected.
    m_peers->setSchwabState(Testing::DemoPeers::SchwabState::connected);
    return service;
}

void ScreenFixture::settle(std::chrono::milliseconds time) {
    // The condition is never true, so the wait runs for its full time. That is real time: m_clock
    // does not move.
    Testing::waitUntil([] { return false; }, time);
}

} // namespace Screens
