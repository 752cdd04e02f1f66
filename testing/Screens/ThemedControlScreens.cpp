// Screens of the themed control wrappers: buttons and the system buttons;
// menus, control groups, links and share links; checkboxes, radio groups
// and toggles; sliders, steppers, pickers and colour pickers; date pickers.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/Kit/Themed/Controls/Gallery/ThemedControlsGallery.h"

namespace Screens {

namespace {

using PeloxComponents::Kit::ThemedControlsSection;

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> themedControlsSection(ThemedControlsSection section) {
    return [section](ScreenFixture& fixture) {
        return fixture.panel(
            [section](QWidget* parent) { return PeloxComponents::Kit::makeThemedControlsSection(section, parent); });
    };
}

} // namespace

void registerThemedControlScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("themed-controls-buttons"), size, themedControlsSection(ThemedControlsSection::buttons));
    screens.add(QStringLiteral("themed-controls-menus"), size, themedControlsSection(ThemedControlsSection::menusAndLinks));
    screens.add(QStringLiteral("themed-controls-choices"), size, themedControlsSection(ThemedControlsSection::choices));
    screens.add(QStringLiteral("themed-controls-values"), size, themedControlsSection(ThemedControlsSection::values));
    screens.add(QStringLiteral("themed-controls-dates"), size, themedControlsSection(ThemedControlsSection::dates));
}

} // namespace Screens
