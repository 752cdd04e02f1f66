// Screens of the widget board and the widget blocks and content templates.
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

namespace Screens {

void registerWidgetBlockScreens(ScreenRegistry& screens) {
    (void)screens;
}

} // namespace Screens
