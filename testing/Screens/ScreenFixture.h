// What every screen is built from: settings in a temporary folder, a manual
// clock standing still at a fixed market hour (so the pictures do not change
// from run to run), the demonstration peers on loopback (DemoPeers: the fake
// back end and broker with the synthetic market and the demo account), and
// the app signed in as the demo user with Schwab connected. It also builds
// the windows the screens show: a main window at a section, the signed-out
// sign-in gate, the store-recovery screen, panels around single views, and
// Schwab sign-in services in each connection state.
//
// Main thread; one per process (QSettings and the theme manager are global).
#pragma once

#include "Corvak/Navigation/AppSection.h"
#include "Corvak/Schwab/WebAuthenticationSession.h"
#include "Corvak/Shell/CorvakApp.h"

#include "platform/Clock/ManualClock.h"
#include "testing/DemoPeers/DemoPeers.h"
#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"

#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Corvak {
class CorvakStorage;
class MainWindow;
class SchwabAuthService;
} // namespace Corvak

namespace Screens {

class ScreenFixture {
public:
    // Friday 13 June 2025, 12:00 in New York: a session in progress.
    static const Clock::Instant fixedTime;
    // The user's settings file as the Schwab setup text names it in a home folder.
    static const QString defaultSettingsFile;

    ScreenFixture();
    ~ScreenFixture();

    // Empty when the fixture is ready; otherwise what went wrong.
    QString problem() const { return m_problem; }

    Clock::ManualClock& clock() { return m_clock; }
    Testing::DemoPeers& peers() { return *m_peers; }
    Corvak::CorvakApp& app() { return *m_app; }
    Corvak::WebAuthenticationSession& browser() { return *m_browser; }
    // A main window of the signed-in app that stays hidden, for windows that
    // open over one (Settings reads the profile from its environment).
    Corvak::MainWindow& hostWindow();

    // A hidden main window of an app signed in as the demonstration's user of
    // `role` ("admin", "user", …), once that user's page permissions have
    // arrived; null when the user cannot sign in.
    Corvak::MainWindow* roleHostWindow(const QString& role);

    // A main window of the signed-in app showing `section`, once it has settled.
    std::unique_ptr<QWidget> mainWindow(Corvak::AppSection section);
    // A main window of the demonstration mode (title and banner) at `section`.
    std::unique_ptr<QWidget> demoWindow(Corvak::AppSection section);
    // A main window at `section` of an app without Schwab app keys: with the
    // back end off, as a first plain start has it, or with the back end on
    // and the demo user signed in. The Schwab setup text names the settings
    // file as defaultSettingsFile.
    enum class BackendSwitch { off, on };
    std::unique_ptr<QWidget> withoutSchwabWindow(Corvak::AppSection section, BackendSwitch backend);
    // A main window of an app whose user is signed out: the sign-in gate.
    std::unique_ptr<QWidget> signedOutWindow();
    // A main window whose main store cannot be opened: the recovery screen.
    std::unique_ptr<QWidget> storeRecoveryWindow();
    // A window around one view, with the theme's background and margins. The
    // view is made inside it (a view that hides itself stays hidden).
    std::unique_ptr<QWidget> panel(const std::function<QWidget*(QWidget* parent)>& makeView);
    // A Schwab sign-in service of the demo user, driven into the state the
    // back end answers for `state`; it belongs to `owner`.
    Corvak::SchwabAuthService* schwabService(Testing::DemoPeers::SchwabState state, QObject* owner);

    // Runs the event loop for a while, so queued work and repaints land.
    void settle(std::chrono::milliseconds time = std::chrono::milliseconds(250));

private:
    Corvak::CorvakApp::Options appOptions(bool withPeers);
    // The options of an app whose property list holds `environment` over the defaults.
    Corvak::CorvakApp::Options appOptions(const QProcessEnvironment& environment);
    // Signs the demo user in to `app`; false when that fails.
    bool signInDemoUser(Corvak::CorvakApp& app);
    // A main window of `app` at `section`, as a relaunch opens it.
    std::unique_ptr<QWidget> windowAt(Corvak::CorvakApp& app, Corvak::AppSection section);

    QString m_problem;
    Testing::TemporarySettings m_settings;
    Testing::TemporaryFolder m_folder;
    Clock::ManualClock m_clock{fixedTime};
    // One main store per app, each in a folder of its own under m_folder.
    std::vector<std::unique_ptr<Corvak::CorvakStorage>> m_storages;
    std::unique_ptr<Testing::DemoPeers> m_peers;
    std::unique_ptr<Corvak::WebAuthenticationSession> m_browser;
    std::unique_ptr<Corvak::CorvakApp> m_app;
    std::unique_ptr<Corvak::MainWindow> m_host;
    std::unique_ptr<Corvak::CorvakApp> m_demoApp;
    std::map<QString, std::pair<std::unique_ptr<Corvak::CorvakApp>, std::unique_ptr<Corvak::MainWindow>>> m_roleApps;
    std::unique_ptr<Corvak::CorvakApp> m_signedOutApp;
    std::map<BackendSwitch, std::unique_ptr<Corvak::CorvakApp>> m_withoutSchwabApps;
    std::unique_ptr<Corvak::CorvakStorage> m_brokenStorage;
    std::unique_ptr<Corvak::CorvakApp> m_brokenStoreApp;
};

} // namespace Screens
