// The developer gallery of the settings pieces pages are built from (rows,
// API key rows, profile header, gradient builder, document page) and the
// colour and export sheets.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "SettingsKit/Parts/SettingsPartsGallery.h"

namespace Screens {

using namespace std::chrono_literals;

void registerSettingsPartsScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("settings-parts"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        auto gallery = SettingsKit::makeSettingsPartsGallery(fixture.clock());
        fixture.settle(300ms);
        return gallery;
    });
    screens.add(QStringLiteral("settings-sheets"), {1040, 520},
                [](ScreenFixture&) { return SettingsKit::makeSettingsSheetsGallery(); });
}

} // namespace Screens
