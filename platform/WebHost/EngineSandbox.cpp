#include "platform/WebHost/EngineSandbox.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

#include <unistd.h>

namespace WebHost {

namespace {

constexpr const char* disableSandboxVariable = "QTWEBENGINE_DISABLE_SANDBOX";
constexpr const char* chromiumFlagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";

bool sandboxAlreadyOff(const QProcessEnvironment& environment) {
    if (!environment.value(QLatin1String(disableSandboxVariable)).isEmpty()) {
        return true;
    }
    const auto flags =
        environment.value(QLatin1String(chromiumFlagsVariable)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return flags.contains(QLatin1String("--no-sandbox"));
}

} // namespace

bool mustTurnSandboxOff(unsigned effectiveUserId, const QProcessEnvironment& environment) {
    return effectiveUserId == 0 && !sandboxAlreadyOff(environment);
}

const char* sandboxOffLogLine() {
    return "[WebHost] Running as root: the web engine's sandbox is off";
}

bool prepareEngineSandbox() {
    if (!mustTurnSandboxOff(static_cast<unsigned>(::geteuid()), QProcessEnvironment::systemEnvironment())) {
        return false;
    }
    qputenv(disableSandboxVariable, "1");
    std::printf("%s\n", sandboxOffLogLine());
    std::fflush(stdout);
    return true;
}

} // namespace WebHost
