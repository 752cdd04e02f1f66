// Screens of the pattern kit's screens and app shells.
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

namespace Screens {

void registerShellScreens(ScreenRegistry& screens) {
    (void)screens;
}

} // namespace Screens
