// corvak-screens: renders every registered screen (Screens.cpp) in the light
// and the dark theme into PNG files, offscreen, against the demonstration's
// fake peers, and prints the path of each file it wrote.
//
//   corvak-screens [--output DIR] [--list] [--check] [--shard K/N] [PATTERN...]
//
// With --check it draws nothing: it builds each screen in the light theme and
// prints what the screen check finds (ScreenCheck.h), then builds it in the
// dark theme and reads its buttons' text contrast again (those findings name
// the screen "<screen>-dark"), one line each, and
// exits 1 when it found anything. --shard K/N takes every N-th screen from
// the K-th on (K from 1), so N processes share the screens.
// DIR defaults to "build/screens"; PATTERNs ("main-*", "settings") narrow the
// screens drawn. The app's folders point at a temporary folder for the run,
// so nothing touches the user's settings, stores or keyring.
#include "testing/Screens/ScreenCheck.h"
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Demo/DemoMode.h"
#include "Corvak/MainWindow.h"

#include "PeloxComponents/Theme/ThemeManager.h"

#include "platform/WebHost/FolderScheme.h"
#include "testing/WebEngineSandbox.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

// What the program was doing, for the note a crash leaves: a shard that dies
// then names the screen it died on instead of only its last warnings.
char crashNote[320] = "corvak-screens: crashed before the first screen\n";

void noteScreen(const char* phase, const QString& name) {
    const QByteArray text = "corvak-screens: crashed while " + QByteArray(phase) + " " + name.toUtf8() + "\n";
    const auto length = std::min<std::size_t>(static_cast<std::size_t>(text.size()), sizeof crashNote - 1);
    std::memcpy(crashNote, text.constData(), length);
    crashNote[length] = '\0';
}

void leaveCrashNote(int signal) {
    // Only async-signal-safe calls: write the note, then die of the same signal.
    const auto written = ::write(STDERR_FILENO, crashNote, std::strlen(crashNote));
    static_cast<void>(written);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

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
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Checks every screen's texts and sizes instead of drawing it."));
    const QCommandLineOption shard(QStringLiteral("shard"), QStringLiteral("Takes the K-th of N shares of the screens."),
                                   QStringLiteral("K/N"));
    parser.addOption(output);
    parser.addOption(list);
    parser.addOption(check);
    parser.addOption(shard);
    parser.addPositionalArgument(QStringLiteral("pattern"), QStringLiteral("Screens to draw (wildcards)."));
    parser.process(application);
    // The check's findings are its output: they keep the standard output,
    // and whatever the app itself prints there goes to the standard error.
    FILE* report = stdout;
    if (parser.isSet(check)) {
        std::fflush(stdout);
        const int findings = ::dup(STDOUT_FILENO);
        if (findings >= 0 && ::dup2(STDERR_FILENO, STDOUT_FILENO) >= 0) {
            report = ::fdopen(findings, "w");
        }
        if (report == nullptr) {
            std::fprintf(stderr, "corvak-screens: cannot keep the standard output for the findings\n");
            return 1;
        }
    }

    Screens::ScreenRegistry registry;
    Screens::registerScreens(registry);
    auto screens = registry.matching(parser.positionalArguments());
    if (parser.isSet(shard)) {
        const QStringList parts = parser.value(shard).split(QLatin1Char('/'));
        bool kOk = false;
        bool nOk = false;
        const int k = parts.value(0).toInt(&kOk);
        const int n = parts.value(1).toInt(&nOk);
        if (parts.size() != 2 || !kOk || !nOk || n < 1 || k < 1 || k > n) {
            std::fprintf(stderr, "corvak-screens: --shard takes K/N with 1 <= K <= N, not %s\n",
                         qPrintable(parser.value(shard)));
            return 2;
        }
        QList<Screens::Screen> share;
        for (qsizetype i = k - 1; i < screens.size(); i += n) {
            share.append(screens.at(i));
        }
        screens = share;
    }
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
    for (const int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL}) {
        std::signal(signal, leaveCrashNote);
    }
    auto& themes = PeloxComponents::ThemeManager::shared();
    if (parser.isSet(check)) {
        themes.setThemeMode(PeloxComponents::ThemeMode::light);
        int found = 0;
        for (const auto& screen : screens) {
            noteScreen("checking", screen.name);
            auto widget = screen.build(fixture);
            widget->resize(screen.size);
            widget->show();
            fixture.settle();
            // A screen still loading on a busy machine may not have laid out
            // its last texts yet: what it shows is read again, a little
            // later, until it reads clean or the same twice.
            auto findings = Screens::ScreenCheck::check(widget.get());
            for (int reading = 0; reading < 4 && !findings.empty(); ++reading) {
                fixture.settle();
                auto again = Screens::ScreenCheck::check(widget.get());
                const bool same = again.size() == findings.size() &&
                                  std::equal(again.begin(), again.end(), findings.begin(), [](const auto& a, const auto& b) {
                                      return a.widget == b.widget && a.text == b.text && a.problem == b.problem;
                                  });
                findings = std::move(again);
                if (same) {
                    break;
                }
            }
            // A main window that took more room than it was given shows a
            // section whose least size does not fit the window a user has.
            if (qobject_cast<Corvak::MainWindow*>(widget.get()) != nullptr &&
                (widget->width() > screen.size.width() || widget->height() > screen.size.height())) {
                findings.push_back({QStringLiteral("Corvak::MainWindow"),
                                    QStringLiteral("%1x%2").arg(widget->width()).arg(widget->height()),
                                    QStringLiteral("the window grew past its %1x%2: something in it needs more room")
                                        .arg(screen.size.width())
                                        .arg(screen.size.height())});
            }
            for (const auto& finding : findings) {
                std::fprintf(report, "%s: %s: \"%s\": %s\n", qPrintable(screen.name), qPrintable(finding.widget),
                            qPrintable(QString(finding.text).replace(QLatin1Char('\n'), QStringLiteral("\\n"))),
                            qPrintable(finding.problem));
                ++found;
            }
            std::fflush(report);
            noteScreen("closing", screen.name);
            widget.reset();
            fixture.settle(std::chrono::milliseconds(50));

            // The dark theme's colours: only the buttons' contrast differs.
            themes.setThemeMode(PeloxComponents::ThemeMode::dark);
            noteScreen("checking", screen.name + QStringLiteral("-dark"));
            auto dark = screen.build(fixture);
            dark->resize(screen.size);
            dark->show();
            fixture.settle();
            for (const auto& finding : Screens::ScreenCheck::checkContrast(dark.get())) {
                std::fprintf(report, "%s-dark: %s: \"%s\": %s\n", qPrintable(screen.name), qPrintable(finding.widget),
                             qPrintable(QString(finding.text).replace(QLatin1Char('\n'), QStringLiteral("\\n"))),
                             qPrintable(finding.problem));
                ++found;
            }
            std::fflush(report);
            noteScreen("closing", screen.name + QStringLiteral("-dark"));
            dark.reset();
            fixture.settle(std::chrono::milliseconds(50));
            themes.setThemeMode(PeloxComponents::ThemeMode::light);
        }
        std::fprintf(report, "screen check: %lld screens, %d findings\n", static_cast<long long>(screens.size()), found);
        std::fflush(report);
        return found == 0 ? 0 : 1;
    }
    int failures = 0;
    for (const auto& screen : screens) {
        for (const auto mode : {PeloxComponents::ThemeMode::light, PeloxComponents::ThemeMode::dark}) {
            themes.setThemeMode(mode);
            noteScreen("drawing", screen.name);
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
            noteScreen("closing", screen.name);
            widget.reset();
            fixture.settle(std::chrono::milliseconds(50));
        }
    }
    return failures == 0 ? 0 : 1;
}
