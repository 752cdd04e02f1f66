// Screens of the donut and the interactive widget templates (the pattern
// kit's gallery page).
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxPatternKit/Gallery/InteractiveWidgetGallery.h"

namespace Screens {

void registerInteractiveWidgetScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("widget-interactive"), {1100, 720},
                [](ScreenFixture& f) { return f.panel(&PeloxPatternKit::makeInteractiveWidgetsGallery); });
}

} // namespace Screens
