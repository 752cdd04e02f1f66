// Screens of the donut and the interactive widget templates.
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

namespace Screens {

void registerInteractiveWidgetScreens(ScreenRegistry& screens) {
    (void)screens;
}

} // namespace Screens
