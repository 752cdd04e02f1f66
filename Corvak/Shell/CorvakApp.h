// The application value: owner of the process-wide state holders, shared by
// every window. Holders are built on first read, on the main thread, and live
// until the process ends: the app state and configuration, the administrator
// access model, and the main store's status (absent in a test host).
//
// Start-up, in order: register the app theme; stop here in a test host
// (environment variable "XCTestConfigurationFilePath" present, whatever its
// value); stop without a back end when the configuration does not enable one;
// otherwise ask the registered BackendFactory for the back-end objects, keeping
// its sentence when it has none.
//
// Seams left for the subsystems that come later:
// - persistence: Options::makeStore builds the StoreStatus (the persistence
//   controller); by default the store counts as ready;
// - back end: BackendFactory (see BackendServices.h) builds the session owner,
//   profile load, super-administrator check and session hand-over steps;
// - callbacks: router() takes the sign-in callback targets;
// - Robinhood: robinhood() is the one Robinhood connection of the process,
//   built on first read (never in a test host), the router's Robinhood
//   target, and handed each session's user (the local user without a back
//   end, none after sign-out) as the last hand-over step.
#pragma once

#include "Corvak/Navigation/AdminAccessModel.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodConnection.h"
#include "Corvak/Routing/UrlRouter.h"
#include "Corvak/Shell/AppConfiguration.h"
#include "Corvak/Shell/AppState.h"
#include "Corvak/Shell/BackendServices.h"
#include "Corvak/Shell/SessionHandOver.h"
#include "Corvak/Shell/StoreStatus.h"

#include "platform/AppInfo/PropertyList.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace Corvak {

class PagePermissions;

class CorvakApp : public QObject {
    Q_OBJECT
public:
    enum class BackendMode { none, broken, ready };

    struct Options {
        Options();
        bool testHost;
        std::function<std::unique_ptr<StoreStatus>()> makeStore;
        BackendFactory::Function backendFactory;
        AppInfo::PropertyList propertyList;
        // The demonstration mode (`corvak --demo`): the windows say so in
        // their title and a banner.
        bool demo = false;
        // In the demonstration, signs its user in with the password made for
        // the run; the sign-in gate offers it ("Sign in as the demo user")
        // once that user has signed out. Empty elsewhere.
        std::function<void()> signInDemoUser;
        // Steps of the broker services run after every session change (and
        // once with the local user id without a back end), before the back
        // end's own steps.
        QList<BackendServices::UserStep> handOverSteps;
        // What the Robinhood connection works with (secrets, browser,
        // transport, folders); the defaults are the desktop's.
        RobinhoodConnectionOptions robinhood;
    };

    // Presence of "XCTestConfigurationFilePath" in the environment, read once.
    static bool isRunningUnderTests();

    explicit CorvakApp(Options options = {}, QObject* parent = nullptr);
    ~CorvakApp() override;

    bool isTestHost() const { return m_options.testHost; }
    bool isDemo() const { return m_options.demo; }
    const std::function<void()>& signInDemoUser() const { return m_options.signInDemoUser; }
    const AppInfo::PropertyList& propertyList() const { return m_options.propertyList; }

    AppState& appState();
    AppConfiguration& appConfig();
    AdminAccessModel& adminAccess();
    // Null in a test host.
    StoreStatus* persistence();

    BackendMode backendMode() const { return m_backendMode; }
    QString backendError() const { return m_backendError; }
    BackendServices* backend() { return m_backend ? &*m_backend : nullptr; }
    // The signed-in user's page permissions; null without a back end (every
    // page is then the local user's).
    const std::shared_ptr<PagePermissions>& pagePermissions() const { return m_pagePermissions; }

    // The Robinhood connection; null in a test host or when the configuration
    // names an address it must not use (robinhoodError() says which).
    RobinhoodConnection* robinhood();
    QString robinhoodError() const { return m_robinhoodError; }

    UrlRouter& router() { return m_router; }
    SessionHandOver& sessionHandOver();

    // Every URL delivered to the application: the sign-in callbacks go to the
    // router, and every window root sees it for open-section links.
    void openURL(const QUrl& url);
    // The links another launch handed over (SingleInstance), in their order.
    void openURLs(const QList<QUrl>& urls);

signals:
    void urlOpened(const QUrl& url);

private:
    Options m_options;
    UrlRouter m_router;
    std::unique_ptr<AppState> m_appState;
    std::unique_ptr<AppConfiguration> m_appConfig;
    std::unique_ptr<AdminAccessModel> m_adminAccess;
    std::unique_ptr<StoreStatus> m_store;
    bool m_storeMade = false;
    BackendMode m_backendMode = BackendMode::none;
    QString m_backendError;
    std::optional<BackendServices> m_backend;
    // After the back end it reads through, so it goes first.
    std::shared_ptr<PagePermissions> m_pagePermissions;
    std::unique_ptr<RobinhoodConnection> m_robinhood;
    bool m_robinhoodMade = false;
    QString m_robinhoodError;
    std::unique_ptr<SessionHandOver> m_sessionHandOver;
};

} // namespace Corvak
