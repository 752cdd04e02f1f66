// corvak-demo-peers: the fake back end and broker of the demonstration mode on
// 127.0.0.1, until it is stopped or the process that started it ends.
//
//   corvak-demo-peers --environment-file PATH [--role ROLE]
//
// Once the servers listen it writes the settings of a demonstration app to
// PATH ("KEY=VALUE" lines, readable by the owner only; the file holds the demo
// user's password) and prints the addresses. scripts/run --demo reads the
// file, starts `corvak --demo` with those settings and stops this program
// when the app exits.
#include "testing/DemoPeers/DemoPeers.h"
#include "testing/ExperimentLogCheckout/ExperimentLogCheckout.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvak-demo-peers"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The fake peers of Corvak's demonstration mode."));
    parser.addHelpOption();
    const QCommandLineOption environmentFile(QStringLiteral("environment-file"),
                                             QStringLiteral("Where to write the demonstration app's settings."),
                                             QStringLiteral("path"));
    parser.addOption(environmentFile);
    const QCommandLineOption role(QStringLiteral("role"),
                                  QStringLiteral("Sign the app in as the user of this role (admin, moderator, "
                                                 "advertiser, user) instead of the super administrator."),
                                  QStringLiteral("role"));
    parser.addOption(role);
    parser.process(application);
    if (!parser.isSet(environmentFile)) {
        std::fprintf(stderr, "corvak-demo-peers: --environment-file is required\n");
        return 2;
    }

    Testing::DemoPeers::Options options;
    options.role = parser.value(role);
    Testing::DemoPeers peers(options);
    if (!options.role.isEmpty() && options.role != QLatin1String("super_admin") &&
        peers.roleUserEmail(options.role).isEmpty()) {
        std::fprintf(stderr, "corvak-demo-peers: no demonstration user has the role %s\n", qPrintable(options.role));
        return 2;
    }
    // The research checkout beside the settings file (inside the
    // demonstration's own folder, so nothing outlives it): scripts/run copies
    // the fixture checkout's scripts there, and the experiment log joins them.
    auto environment = peers.environmentText();
    const auto checkout = QFileInfo(parser.value(environmentFile)).absoluteDir().filePath(
        QStringLiteral("Corvak_Algorithms"));
    if (Testing::ExperimentLogCheckout::write(checkout)) {
        environment += "CORVAK_RESEARCH_CHECKOUT=" + checkout.toUtf8() + '\n';
    }
    QSaveFile file(parser.value(environmentFile));
    if (!file.open(QIODevice::WriteOnly) || file.write(environment) < 0 ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !file.commit()) {
        std::fprintf(stderr, "corvak-demo-peers: cannot write %s: %s\n", qPrintable(file.fileName()),
                     qPrintable(file.errorString()));
        return 1;
    }
    std::printf("[DemoPeers] Back end %s, Schwab %s, streamer %s, Robinhood %s\n", qPrintable(peers.backend().url().toString()),
                qPrintable(peers.schwab().apiOrigin()), qPrintable(peers.schwab().streamerUrl()),
                qPrintable(peers.robinhood().origin()));
    std::printf("[DemoPeers] Chat completions %s\n", qPrintable(peers.chatCompletions().baseUrl().toString()));
    std::fflush(stdout);

    // Ends with the process that started it, so no server outlives its demo.
    const auto parent = ::getppid();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &application, [parent] {
        if (::getppid() != parent) {
            QCoreApplication::quit();
        }
    });
    watch.start(1000);
    return QCoreApplication::exec();
}
