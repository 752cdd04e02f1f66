// Screens of the widget templates: metric, trend, distribution, ring, timer, lists, calendars, streak.
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

namespace Screens {

void registerWidgetTemplateScreens(ScreenRegistry& screens) {
    (void)screens;
}

} // namespace Screens
