// Turns the signals that ask a program to end (SIGTERM from a logout, a
// `kill` or a stopping script; SIGHUP when its terminal or session goes;
// SIGINT from Ctrl+C) into a quit of the application's event loop, so the
// way out runs as for a quit from the menu: changes still waiting to be
// written are written, child processes are stopped, sockets and temporary
// folders are removed. Dying at once would lose all of that.
//
// The quit asks every window to close first, as a quit from the menu does,
// but a window that refuses (a sheet whose draft is not saved, a sheet in the
// middle of an upload) does not keep the program running: it stays as it is,
// its draft untouched, and the event loops end all the same. A quit from the
// menu may be refused; a signal may not.
//
// The handler only writes a byte to a socket pair (nothing else is safe in a
// signal handler); the event loop reads it and quits. Each signal is taken
// once: a second one of the same kind, sent while the way out hangs, ends the
// program at once as it would have without this.
// Call once, on the main thread, after the application object exists.
#pragma once

class QCoreApplication;

namespace Concurrency {

// False when the socket pair cannot be made (the signals then keep their
// default action).
bool quitOnTerminationSignals(QCoreApplication& application);

// What the event loop does with a termination signal: the application's quit,
// then the end of every event loop of the main thread even if a window
// refused to close. Main thread.
void quitForTerminationSignal();

} // namespace Concurrency
