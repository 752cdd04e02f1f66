// Screens of the widget board and the widget blocks and content templates
// (the pattern kit's gallery pages).
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxPatternKit/Gallery/WidgetBlockGallery.h"

namespace Screens {

void registerWidgetBlockScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("widget-board"), ScreenRegistry::mainWindowSize,
                [](ScreenFixture& f) { return f.panel(&PeloxPatternKit::makeWidgetBoardGallery); });
    screens.add(QStringLiteral("widget-blocks"), {1240, 780},
                [](ScreenFixture& f) { return f.panel(&PeloxPatternKit::makeWidgetBlocksGallery); });
}

} // namespace Screens
