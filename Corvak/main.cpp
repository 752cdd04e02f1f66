// Entry point. A launch first tries to become the running Corvak of its user
// (the instance lock, Routing/SingleInstance.h). When another holds it, the
// launch offers that one its "corvak" links (the desktop entry starts
// `corvak %u` for links opened elsewhere) and exits, whether or not they were
// taken. Otherwise it is the running instance: it shows the main window and
// opens its links. SIGTERM, SIGHUP and SIGINT end it through the quit path.
//
// `corvak --demo` runs the demonstration mode (Demo/DemoMode.h) instead: in
// fresh temporary folders, with secrets in memory, against hosts that must all
// be on loopback, signed in as the demo user; it opens the links it was
// started with but neither offers them to nor takes any from another Corvak,
// and a Schwab or Robinhood sign-in ends at once at the fake broker.
#include "Corvak/Account/BackendSession.h"
#include "Corvak/Demo/DemoMode.h"
#include "Corvak/Demo/DemoSecrets.h"
#include "Corvak/Demo/DemoSignIn.h"
#include "Corvak/LiveSimulation/LiveSimPresetStore.h"
#include "Corvak/LiveSimulation/LiveSimStoreLocation.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Persistence/CorvakStorage.h"
#include "Corvak/Routing/SingleInstance.h"
#include "Corvak/Persistence/PersistenceController.h"
#include "Corvak/QATesting/CorvakQATestingPage.h"
#include "Corvak/Shell/ThemeGeneratorModels.h"
#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/PersistenceStoreStatus.h"
#include "Corvak/Schwab/ReconnectReminder.h"

#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Pages/AutoBackup.h"
#include "SettingsKit/SystemPages/AppDataDeletion.h"
#include "SettingsKit/SystemPages/SystemServices.h"
#include "SettingsKit/SystemPages/PrivacySettingsPage.h"

#include "PeloxComponents/Kit/Themed/Containers/ScrollWheelGuard.h"
#include "options-data/OptionsDataPaths.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/QuitOnSignals.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "platform/WebHost/EngineSandbox.h"
#include "platform/WebHost/FolderScheme.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// Points the folder variables at a fresh temporary folder before anything
// reads them; the folder goes when the demonstration ends.
std::unique_ptr<QTemporaryDir> useDemoFolders() {
    auto folder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("corvak-demo-XXXXXX")));
    if (!folder->isValid() || !Corvak::DemoMode::useFolders(folder->path()) ||
        !Corvak::DemoMode::useResearchCheckout(folder->path())) {
        std::fprintf(stderr, "[Demo] Cannot make the demonstration folders under %s\n", qPrintable(QDir::tempPath()));
        return nullptr;
    }
    return folder;
}

// What "Delete All Data" removes once the stores are closed: the store folder
// (runs, account history, the Robinhood cache, settings backups), the
// application's folder (settings, permissions, the quote capture, presets),
// the saved themes and the caches. Never a folder other applications share.
QStringList applicationDataFolders() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QStringList candidates{
        Corvak::CorvakStorage::standard().directory(),
        QDir(data).filePath(QCoreApplication::applicationName()),
        QDir(data).filePath(QStringLiteral("Pelox")),
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
        QDir(cache).filePath(QStringLiteral("PeloxImageCache")),
    };
    QStringList folders;
    for (const QString& folder : candidates) {
        const QString clean = QDir::cleanPath(folder);
        if (!clean.isEmpty() && clean != QDir::cleanPath(data) && clean != QDir::cleanPath(cache) &&
            clean != QDir::cleanPath(QDir::homePath()) && !folders.contains(clean)) {
            folders << clean;
        }
    }
    return folders;
}

QString dataDeletionMarker() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QCoreApplication::organizationName() + QStringLiteral("/delete-all-data.pending"));
}

// Finishes a "Delete All Data" the user confirmed, now that no store is open.
void deleteNotedApplicationData(bool finished) {
    const auto result = SettingsKit::deleteNotedData(dataDeletionMarker(), applicationDataFolders(), finished);
    if (!result.ran) {
        return;
    }
    if (result.kept.isEmpty()) {
        std::printf("[Corvak] The app's data folders are deleted\n");
    } else {
        std::fprintf(stderr, "[Corvak] These could not be deleted; the next start tries again: %s\n",
                     qPrintable(result.kept.join(QStringLiteral(", "))));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    const bool demo = Corvak::DemoMode::isRequested(argumentsOf(argc, argv));
    std::unique_ptr<QTemporaryDir> demoFolder;
    if (demo && !(demoFolder = useDemoFolders())) {
        return 1;
    }

    // The web engine takes the scheme of served folders, and whether it runs
    // with its sandbox (off only for root), only before the application object exists.
    WebHost::prepareEngineSandbox();
    WebHost::registerUrlSchemes();
    QApplication application(argc, argv);
    // QApplication hands the user's locale to the C library too. Shown texts
    // take the locale from QLocale; the C library keeps the C locale's numbers,
    // so no printf or strtod anywhere (ours or a library's) writes or reads
    // "0,5" where a file, a wire or a fixed pattern means 0.5.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Corvak"));
    QApplication::setOrganizationName(QStringLiteral("Corvak"));
    QApplication::setApplicationVersion(QStringLiteral(CORVAK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("corvak"));
    // A "Delete All Data" that the last run could not finish is finished
    // before any store opens.
    deleteNotedApplicationData(true);
    SettingsKit::SystemServices::useApplicationData(applicationDataFolders(), dataDeletionMarker(), [](const QString& outcome) {
        QMessageBox::information(QApplication::activeWindow(), QObject::tr("Corvak Closes to Delete Its Data"), outcome);
        QCoreApplication::quit();
    });
    // On every scrolled page the wheel scrolls past sliders, spin boxes and
    // combo boxes; only a focused one takes it.
    PeloxComponents::Kit::ScrollWheelGuard::install();
    // A logout, a `kill` or Ctrl+C ends the app through the same way out as a
    // quit from the menu: settings still waiting for their write are written,
    // research runs are stopped, and the instance socket and the
    // demonstration's folders are removed.
    if (!Concurrency::quitOnTerminationSignals(application)) {
        std::fprintf(stderr, "[Corvak] Termination signals will end the app without saving what is pending\n");
    }

    std::optional<Corvak::DemoMode::Credentials> demoUser;
    std::shared_ptr<OAuth::MemorySecretStore> demoSecrets;
    if (demo) {
        const auto problems = Corvak::DemoMode::nonLoopbackHosts(AppInfo::PropertyList::main());
        if (!problems.isEmpty()) {
            std::fprintf(stderr, "[Demo] Refusing to start: these hosts are not on this computer:\n  %s\n",
                         qPrintable(problems.join(QStringLiteral("\n  "))));
            return 2;
        }
        demoUser = Corvak::DemoMode::credentials(QProcessEnvironment::systemEnvironment());
        // Every secret of the demonstration stays in memory, away from the
        // user's keyring: the back end's and Robinhood's tokens below, the API
        // keys and the modules' secret settings.
        demoSecrets = std::make_shared<OAuth::MemorySecretStore>();
        Corvak::DemoMode::keepSecretsIn(demoSecrets);
        if (!demoUser) {
            std::fprintf(stderr, "[Demo] Refusing to start: %s and %s name no demo user (start it with scripts/run "
                                 "--demo)\n",
                         Corvak::DemoMode::emailKey, Corvak::DemoMode::passwordKey);
            return 2;
        }
        std::printf("[Demo] Demonstration data, folders under %s\n", qPrintable(demoFolder->path()));
        std::fflush(stdout);
    }

    // The demonstration opens its own links ("corvak://open/account") but
    // never hands them to, or takes them from, another Corvak.
    const auto links = Corvak::SingleInstance::linksFromArguments(QApplication::arguments().mid(1));
    std::optional<Corvak::SingleInstance> instance;
    if (!demo) {
        // Without a private runtime or temporary folder the lock is taken in
        // the store folder, so launches still find each other. Only when even
        // that is not the user's private folder does this one run on its own.
        instance.emplace(Corvak::SingleInstance::defaultServerPath(Corvak::CorvakStorage::standard().directory()));
        if (!instance->serverPath().isEmpty() && !instance->claim()) {
            if (instance->handOver(links)) {
                std::printf("[SingleInstance] Handed %lld link(s) to the running Corvak\n",
                            static_cast<long long>(links.size()));
                return 0;
            }
            // Another instance runs (paused, busy or hanging) but took
            // nothing: two at once would undo each other's settings and
            // stores, so this launch ends.
            const auto holder = instance->holderProcessId();
            const QString running =
                holder ? QStringLiteral("Corvak is already running (process %1)").arg(*holder)
                       : QStringLiteral("Corvak is already running");
            std::fprintf(stderr, "[SingleInstance] %s but did not answer; this launch ends. %s\n",
                         qPrintable(running), qPrintable(instance->errorString()));
            return 1;
        }
        if (instance->listen()) {
            std::printf("[SingleInstance] Listening\n");
        } else {
            std::fprintf(stderr, "[SingleInstance] Links from other launches cannot reach this one: %s\n",
                         qPrintable(instance->errorString()));
        }
        std::fflush(stdout);
    }

    // The back end's services, built at start-up when the configuration enables
    // one; the demonstration keeps its secrets in memory, away from the keyring.
    Corvak::BackendSession::Options session;
    Corvak::CorvakApp* running = nullptr;
    if (demo) {
        session.secretStore = demoSecrets;
        session.schwab.openBrowser = Corvak::DemoMode::schwabSignInOpener([&running](const QUrl& callback) {
            if (running) {
                running->openURL(callback);
            }
        });
    }
    // Quotes are captured into the capture database while the broker is
    // connected. The demonstration's data folder is its own temporary one, so
    // its capture of the synthetic market is shown and exported there and
    // removed on the way out; the user's capture database is never touched.
    if (auto database = OptionsDataKit::OptionsDataPaths::databaseURL()) {
        session.schwab.captureDatabase = *database;
    }
    // The reconnect reminder obeys the notification settings: off, quiet hours, sound.
    session.schwab.notificationRule = Corvak::notificationRuleOf(SettingsKit::Settings::shared());
    // The trading services own the simulation stack over the shared "livesim" store.
    session.schwab.liveSimStore = [] { return Corvak::liveSimStoreLocation(); };
    session.schwab.presetBundles = Corvak::LiveSimPresetStore::BundleLocations::standard();
    Corvak::BackendFactory::setFactory(Corvak::BackendSession::factory(session));
    Corvak::CorvakApp::Options options;
    options.demo = demo;
    if (demoUser) {
        options.signInDemoUser = [&running, user = *demoUser] {
            if (running && running->backend()) {
                running->backend()->session->signIn(user.email, user.password);
            }
        };
    }
    if (demo) {
        // The demonstration's Robinhood keeps its tokens in memory too, and
        // its sign-in follows the fake's authorize page without a browser.
        options.robinhood.secrets = session.secretStore;
        options.robinhood.openBrowser = Corvak::DemoMode::loopbackSignInOpener(&application);
    }
    // The main store opens with the app; while it cannot, the window shows the recovery screen.
    options.makeStore = [] {
        return std::make_unique<Corvak::PersistenceStoreStatus>(new Corvak::PersistenceController());
    };
    int exitCode = 0;
    {
        Corvak::CorvakApp app(std::move(options));
        running = &app;
        // "Auto-backup" on the data page: the settings backed up at its interval
        // into the store folder's "Settings Backups".
        SettingsKit::AutoBackup autoBackup(
            SettingsKit::Settings::shared(), Clock::SystemClock::shared(),
            QDir(Corvak::CorvakStorage::standard().directory()).filePath(QStringLiteral("Settings Backups")));
        // The demonstration's theme generator talks to the peers' chat-completions API.
        if (demo) {
            if (auto setup = Corvak::demoThemeGeneratorSetup(AppInfo::PropertyList::main(), QProcessEnvironment::systemEnvironment())) {
                Corvak::useThemeGeneratorSetup(std::move(*setup));
            }
        }
        // The beta-test page reaches the back end and the sections through the app.
        Corvak::setQATestingHost({[&app]() -> Backend::BackendClient* {
                                      auto* backend = app.backend();
                                      return backend && backend->client ? backend->client() : nullptr;
                                  },
                                  [&app](const QUrl& url) { app.openURL(url); }});
        if (demo && app.robinhood()) {
            Corvak::DemoMode::connectRobinhoodOnce(*app.robinhood());
        }
        Corvak::MainWindow window(app);
        window.show();

        std::unique_ptr<Corvak::DemoSignIn> signIn;
        if (demoUser && app.backend()) {
            signIn = std::make_unique<Corvak::DemoSignIn>(*app.backend()->session, *demoUser);
            // The window's sections exist once the demo user is in.
            QObject::connect(signIn.get(), &Corvak::DemoSignIn::signedIn, &window,
                             [&] { QTimer::singleShot(0, &window, [&] { app.openURLs(links); }); });
        }

        if (instance) {
            QObject::connect(&*instance, &Corvak::SingleInstance::linksReceived, &window, [&](const QList<QUrl>& received) {
                window.raise();
                window.activateWindow();
                app.openURLs(received);
            });
        }
        if (!signIn) {
            QTimer::singleShot(0, &window, [&] { app.openURLs(links); });
        }
        exitCode = QApplication::exec();
    }
    // "Clear Data on Exit": the cache goes once the windows that used it have closed.
    SettingsKit::clearPrivacyCacheOnExit(SettingsKit::SystemServices::shared(), SettingsKit::Settings::shared());
    // The app's stores are closed: a confirmed "Delete All Data" removes their folders now.
    deleteNotedApplicationData(false);
    return exitCode;
}
