// When the app turns the web engine's sandbox off: only for root, and only
// when the environment does not already do it.
#include "platform/WebHost/EngineSandbox.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineSandbox, OnlyRootTurnsTheSandboxOffAndOnlyWhenTheEnvironmentHasNot) {
    struct Case {
        unsigned user;
        const char* disableSandbox; // nullptr: unset
        const char* chromiumFlags;  // nullptr: unset
        bool turnsOff;
    };
    const Case cases[] = {
        {0, nullptr, nullptr, true},
        {1000, nullptr, nullptr, false},
        {0, "1", nullptr, false},
        {1000, "1", nullptr, false},
        {0, "", nullptr, true}, // set but empty turns nothing off
        {0, nullptr, "--no-sandbox", false},
        {0, nullptr, "--disable-gpu --no-sandbox", false},
        {0, nullptr, "--disable-gpu", true},
        {0, nullptr, "--no-sandboxing", true},
        {1000, nullptr, "--disable-gpu", false},
        {65534, nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment;
        if (c.disableSandbox) {
            environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QString::fromLatin1(c.disableSandbox));
        }
        if (c.chromiumFlags) {
            environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QString::fromLatin1(c.chromiumFlags));
        }
        EXPECT_EQ(WebHost::mustTurnSandboxOff(c.user, environment), c.turnsOff)
            << "user " << c.user << " QTWEBENGINE_DISABLE_SANDBOX=" << (c.disableSandbox ? c.disableSandbox : "(unset)")
            << " QTWEBENGINE_CHROMIUM_FLAGS=" << (c.chromiumFlags ? c.chromiumFlags : "(unset)");
    }
}

} // namespace
