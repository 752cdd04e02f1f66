// corvak-screens: renders every registered screen (Screens.cpp) in the light
// and the dark theme into PNG files, offscreen, against the demonstration's
// fake peers, and prints the path of each file it wrote.
//
//   corvak-screens [--output DIR] [--list] [PATTERN...]
//
// DIR defaults to "build/screens"; PATTERNs ("main-*", "settings") narrow the
// screens drawn. The app's folders point at a temporary folder for the run,
// so nothing touches the user's settings, stores or keyring.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Demo/DemoMode.h"

#include "PeloxComponents/Theme/ThemeManager.h"

#include "platform/WebHost/FolderScheme.h"
#include "testing/WebEngineSandbox.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Several screens host web pages, and the renderer may run as root.
    Testing::runWebEngineWithoutSandbox();
    // Fresh folders for everything the app would keep, as the demonstration has.
    QTemporaryDir folders(QDir::temp().filePath(QStringLiteral("corvak-screens-XXXXXX")));
    if (!folders.isValid() || !Corvak::DemoMode::useFolders(folders.path())) {
        std::fprintf(stderr, "corvak-screens: cannot make a temporary folder\n");
        return 1;
    }

    // The web engine takes the scheme of served folders only before the
    // application object exists.
    WebHost::registerUrlSchemes();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvak"));
    QApplication::setOrganizationName(QStringLiteral("Corvak"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders Corvak's screens into PNG files."));
    parser.addHelpOption();
    const QCommandLineOption output(QStringLiteral("output"), QStringLiteral("The folder of the PNG files."),
                                    QStringLiteral("folder"), QStringLiteral("build/screens"));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Lists the screens and draws nothing."));
    parser.addOption(output);
    parser.addOption(list);
    parser.addPositionalArgument(QStringLiteral("pattern"), QStringLiteral("Screens to draw (wildcards)."));
    parser.process(application);

    Screens::ScreenRegistry registry;
    Screens::registerScreens(registry);
    const auto screens = registry.matching(parser.positionalArguments());
    if (parser.isSet(list)) {
        for (const auto& screen : screens) {
            std::printf("%s\n", qPrintable(screen.name));
        }
        return 0;
    }
    if (screens.isEmpty()) {
        std::fprintf(stderr, "corvak-screens: no screen matches\n");
        return 2;
    }
    const QDir target(parser.value(output));
    if (!QDir().mkpath(target.path())) {
        std::fprintf(stderr, "corvak-screens: cannot make %s\n", qPrintable(target.path()));
        return 1;
    }

    Screens::ScreenFixture fixture;
    if (!fixture.problem().isEmpty()) {
        std::fprintf(stderr, "corvak-screens: %s\n", qPrintable(fixture.problem()));
        return 1;
    }
    auto& themes = PeloxComponents::ThemeManager::shared();
    int failures = 0;
    for (const auto& screen : screens) {
        for (const auto mode : {PeloxComponents::ThemeMode::light, PeloxComponents::ThemeMode::dark}) {
            themes.setThemeMode(mode);
            auto widget = screen.build(fixture);
            widget->resize(screen.size);
            widget->show();
            fixture.settle();
            const auto path = target.absoluteFilePath(screen.name + QLatin1Char('-') + PeloxComponents::rawValue(mode) +
                                                      QStringLiteral(".png"));
            if (widget->grab().save(path)) {
                std::printf("%s\n", qPrintable(path));
            } else {
                std::fprintf(stderr, "corvak-screens: cannot write %s\n", qPrintable(path));
                ++failures;
            }
            std::fflush(stdout);
            widget.reset();
            fixture.settle(std::chrono::milliseconds(50));
        }
    }
    return failures == 0 ? 0 : 1;
}
