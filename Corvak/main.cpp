// Entry point. A launch with "corvak" links first offers them to a running
// Corvak of the same user (the desktop entry starts `corvak %u` for links
// opened elsewhere); when one takes them this launch exits. Otherwise it
// becomes the running instance, shows the main window and opens its links.
#include "Corvak/Account/BackendSession.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Routing/SingleInstance.h"
#include "Corvak/Persistence/PersistenceController.h"
#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/PersistenceStoreStatus.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvak"));
    QApplication::setOrganizationName(QStringLiteral("Corvak"));
    QApplication::setApplicationVersion(QStringLiteral(CORVAK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("corvak"));

    const auto links = Corvak::SingleInstance::linksFromArguments(QApplication::arguments().mid(1));
    Corvak::SingleInstance instance(Corvak::SingleInstance::defaultServerPath());
    if (instance.handOver(links)) {
        std::printf("[SingleInstance] Handed %lld link(s) to the running Corvak\n",
                    static_cast<long long>(links.size()));
        return 0;
    }
    if (instance.listen()) {
        std::printf("[SingleInstance] Listening\n");
    } else {
        std::fprintf(stderr, "[SingleInstance] Links from other launches cannot reach this one: %s\n",
                     qPrintable(instance.errorString()));
    }
    std::fflush(stdout);

    // The back end's services, built at start-up when the configuration enables one.
    Corvak::BackendFactory::setFactory(Corvak::BackendSession::factory());
    Corvak::CorvakApp::Options options;
    // The main store opens with the app; while it cannot, the window shows the recovery screen.
    options.makeStore = [] {
        return std::make_unique<Corvak::PersistenceStoreStatus>(new Corvak::PersistenceController());
    };
    Corvak::CorvakApp app(std::move(options));
    Corvak::MainWindow window(app);
    window.show();

    QObject::connect(&instance, &Corvak::SingleInstance::linksReceived, &window, [&](const QList<QUrl>& received) {
        window.raise();
        window.activateWindow();
        app.openURLs(received);
    });
    QTimer::singleShot(0, &window, [&] { app.openURLs(links); });
    return QApplication::exec();
}
