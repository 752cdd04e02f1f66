// Whether the web engine runs with its sandbox, decided once before the engine
// starts (before the application object and the first web view).
//
// Chromium will not start its sandbox for the root user: the first web view
// would end the whole process ("Running as root without --no-sandbox is not
// supported"). Corvak may run as root (scripts/install-deps supports it and the
// continuous build does so), so there, and only there, the app turns the
// sandbox off itself through QTWEBENGINE_DISABLE_SANDBOX and says so in its
// log. Every other user keeps the sandbox. An environment that already turns
// it off (QTWEBENGINE_DISABLE_SANDBOX set, or "--no-sandbox" among
// QTWEBENGINE_CHROMIUM_FLAGS) is left as it is.
#pragma once

#include <QProcessEnvironment>

namespace WebHost {

// True when the engine's sandbox must be turned off for a process of
// `effectiveUserId` started with `environment`.
bool mustTurnSandboxOff(unsigned effectiveUserId, const QProcessEnvironment& environment);

// The log line of a process that turned the sandbox off.
const char* sandboxOffLogLine();

// Applies mustTurnSandboxOff to this process (its effective user, its
// environment) and writes sandboxOffLogLine() to standard output when it
// turned the sandbox off. Call before the application object exists. True
// when it turned the sandbox off.
bool prepareEngineSandbox();

} // namespace WebHost
