// Screens of the component kit's gallery: the buttons in their states, the
// chips, tags and rating, the background view's modes, the artworks, the
// form controls with their errors and helper notes, the help kit, and the
// icon and image views in their states.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/Kit/Gallery/KitGallery.h"

namespace Screens {

namespace {

using PeloxComponents::Kit::KitGallerySection;

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> kitSection(KitGallerySection section) {
    return [section](ScreenFixture& fixture) {
        return fixture.panel(
            [section](QWidget* parent) { return PeloxComponents::Kit::makeKitGallerySection(section, parent); });
    };
}

} // namespace

void registerComponentKitScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("kit-buttons"), size, kitSection(KitGallerySection::buttons));
    screens.add(QStringLiteral("kit-chips"), size, kitSection(KitGallerySection::chips));
    screens.add(QStringLiteral("kit-backgrounds"), size, kitSection(KitGallerySection::backgrounds));
    screens.add(QStringLiteral("kit-artwork"), size, kitSection(KitGallerySection::artwork));
    screens.add(QStringLiteral("kit-browser-artwork"), size, kitSection(KitGallerySection::browserArtwork));
    screens.add(QStringLiteral("kit-forms"), size, kitSection(KitGallerySection::forms));
    screens.add(QStringLiteral("kit-help"), size, kitSection(KitGallerySection::help));
    screens.add(QStringLiteral("kit-images"), size, kitSection(KitGallerySection::images));
}

} // namespace Screens
