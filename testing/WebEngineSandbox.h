// Chromium refuses to start its sandbox as root, and tests and the screen
// renderer run as root; without this the first web view ends the process.
// Call before the first web view is made.
#pragma once

#include <QtGlobal>

namespace Testing {

inline void runWebEngineWithoutSandbox() {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

} // namespace Testing
