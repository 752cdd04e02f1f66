#include "platform/Concurrency/QuitOnSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Concurrency {

namespace {

int signalSockets[2] = {-1, -1};

void forwardSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSockets[0], &byte, 1);
    errno = saved;
}

} // namespace

void quitForTerminationSignal() {
    // The windows are asked first, so those that close do what they do on a
    // quit from the menu. A refusal cancels quit() and nothing else: exit()
    // ends the loops without asking again, leaving the refusing window and
    // what it holds as they are. After an accepted quit it changes nothing.
    QCoreApplication::quit();
    QCoreApplication::exit(0);
}

bool quitOnTerminationSignals(QCoreApplication& application) {
    if (signalSockets[0] >= 0) {
        return true;
    }
    // Close-on-exec: no child process keeps the pair open.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        return false;
    }
    // A handler never blocks on a full pair: the loop has had enough bytes.
    ::fcntl(signalSockets[0], F_SETFL, ::fcntl(signalSockets[0], F_GETFL) | O_NONBLOCK);
    auto* notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalSockets[1], &byte, 1);
        quitForTerminationSignal();
    });
    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
    return true;
}

} // namespace Concurrency
