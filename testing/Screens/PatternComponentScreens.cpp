// Screens of the pattern kit's components: timeline, content cards, rows and thumbnails, progress tracker, rating.
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

namespace Screens {

void registerPatternComponentScreens(ScreenRegistry& screens) {
    (void)screens;
}

} // namespace Screens
