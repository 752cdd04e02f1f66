// Screens of the live simulation studio's views after a historical run.
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

namespace Screens {

void registerStudioScreens(ScreenRegistry& screens) {
    (void)screens;
}

} // namespace Screens
