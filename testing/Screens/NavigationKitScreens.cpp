// Screens of the kit's navigation, search and document views: sheets and
// sidebars, the tab views and the vertical pager, the search fields, and the
// PDF viewer on its sample document and in its error states.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/Kit/Navigation/Gallery/KitNavigationGallery.h"

namespace Screens {

namespace {

using PeloxComponents::Kit::KitNavigationSection;

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> kitNavigationSection(KitNavigationSection section) {
    return [section](ScreenFixture& fixture) {
        return fixture.panel(
            [section](QWidget* parent) { return PeloxComponents::Kit::makeKitNavigationSection(section, parent); });
    };
}

} // namespace

void registerNavigationKitScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("kit-navigation-sheets"), size, kitNavigationSection(KitNavigationSection::sheets));
    screens.add(QStringLiteral("kit-navigation-tabs"), size, kitNavigationSection(KitNavigationSection::tabs));
    screens.add(QStringLiteral("kit-navigation-search"), size, kitNavigationSection(KitNavigationSection::search));
    screens.add(QStringLiteral("kit-navigation-pdf"), size, kitNavigationSection(KitNavigationSection::document));
}

} // namespace Screens
