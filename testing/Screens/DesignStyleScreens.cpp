// Screens of the design system's card, list, field, progress and design-kit
// control styles (the design system's gallery pages).
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxDesignSystem/Gallery/DesignStyleGallery.h"

namespace Screens {

void registerDesignStyleScreens(ScreenRegistry& screens) {
    constexpr QSize styleScreenSize{900, 560};
    const auto page = [](QWidget* (*build)(QWidget*)) {
        return [build](ScreenFixture& fixture) { return fixture.panel(build); };
    };
    screens.add(QStringLiteral("design-cards"), styleScreenSize, page(&PeloxDesignSystem::makeDesignCardsGallery));
    screens.add(QStringLiteral("design-lists"), styleScreenSize, page(&PeloxDesignSystem::makeDesignListsGallery));
    screens.add(QStringLiteral("design-fields"), styleScreenSize, page(&PeloxDesignSystem::makeDesignFieldsGallery));
    screens.add(QStringLiteral("design-progress"), styleScreenSize, page(&PeloxDesignSystem::makeDesignProgressGallery));
    screens.add(QStringLiteral("design-kit-controls"), styleScreenSize,
                page(&PeloxDesignSystem::makeDesignKitControlsGallery));
}

} // namespace Screens
