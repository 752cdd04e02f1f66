// Screens of the widget templates: metric, trend, distribution, ring, timer,
// lists, calendars, streak (the pattern kit's gallery pages), dated from the
// fixture's clock.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxPatternKit/Gallery/WidgetTemplateGallery.h"

namespace Screens {

void registerWidgetTemplateScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("widget-templates"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        return fixture.panel(
            [&fixture](QWidget* parent) { return PeloxPatternKit::makeWidgetTemplatesGallery(fixture.clock(), parent); });
    });
    screens.add(QStringLiteral("widget-templates-lists"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        return fixture.panel([&fixture](QWidget* parent) {
            return PeloxPatternKit::makeWidgetTemplateListsGallery(fixture.clock(), parent);
        });
    });
}

} // namespace Screens
