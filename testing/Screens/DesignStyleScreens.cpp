// Screens of the design system's card, list, field, progress and design-kit control styles.
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

namespace Screens {

void registerDesignStyleScreens(ScreenRegistry& screens) {
    (void)screens;
}

} // namespace Screens
