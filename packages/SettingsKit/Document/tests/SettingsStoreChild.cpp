// A program with a settings store, for the tests of what happens to the file
// when a process ends or when two processes keep the same folder. It keeps
// "settings.json" of the folder it is given, on a clock that moves only when
// told, and ends on the termination signals through the quit path as the app
// does. Commands, one a line on standard input:
//   set <text>      the document's default repository becomes <text>
//   advance <ms>    the clock moves on
//   quit            the program quits
// It answers each command with a line, and reports "written <count>" after
// each write and "log: <line>" for each line of the store's diagnostics.
#include "SettingsKit/Document/Settings.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/QuitOnSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

void say(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    Concurrency::quitOnTerminationSignals(application);
    Clock::ManualClock clock(*Clock::fromReferenceDateSeconds(750000000));
    auto store = std::make_unique<SettingsKit::Settings>(QString::fromLocal8Bit(argv[1]), clock,
                                                         [](const QString& line) { say(QStringLiteral("log: ") + line); });
    QObject::connect(store.get(), &SettingsKit::Settings::written, store.get(), [&store](bool) {
        say(QStringLiteral("written %1").arg(store->completedWrites()));
    });

    QByteArray input;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &application, [&] {
        char buffer[4096];
        const auto got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            commands.setEnabled(false);
            return;
        }
        input.append(buffer, got);
        for (auto end = input.indexOf('\n'); end >= 0; end = input.indexOf('\n')) {
            const QString line = QString::fromUtf8(input.left(end));
            input.remove(0, end + 1);
            if (line.startsWith(QStringLiteral("set "))) {
                const std::string value = line.mid(4).toStdString();
                store->update([&](SettingsKit::SettingsData& d) { d.github.defaultRepository = value; });
                say(line);
            } else if (line.startsWith(QStringLiteral("advance "))) {
                clock.advance(std::chrono::milliseconds(line.mid(8).toLongLong()));
                say(QStringLiteral("advanced"));
            } else if (line == QStringLiteral("quit")) {
                QCoreApplication::quit();
            }
        }
    });
    say(QStringLiteral("started"));
    const int code = QCoreApplication::exec();
    store.reset();
    say(QStringLiteral("ended"));
    return code;
}
