// Screens of the unified component gallery: the header with its theme chips
// and each section block scrolled to the top of the window.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/DesignTokens/ResourceBundle.h"
#include "PeloxComponents/Kit/UnifiedGallery/GalleryFrame.h"
#include "PeloxComponents/Kit/UnifiedGallery/GallerySections.h"
#include "PeloxComponents/Kit/UnifiedGallery/UnifiedComponentGallery.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QScrollBar>

namespace Screens {

namespace {

QString gallerySlug(QString title) {
    title = title.toLower();
    title.replace(QLatin1Char('&'), QLatin1Char(' '));
    title.remove(QLatin1Char('('));
    title.remove(QLatin1Char(')'));
    return title.simplified().replace(QLatin1Char(' '), QLatin1Char('-'));
}

std::unique_ptr<QWidget> galleryScreen(ScreenFixture& fixture, const QString& blockTitle) {
    // The kit's curated themes, which the app's theme manager loads at start-up.
    PeloxComponents::DesignTokenLoader::shared().registerBuiltInThemes(PeloxComponents::ResourceBundle::kit());
    PeloxComponents::Kit::UnifiedComponentGallery* gallery = nullptr;
    auto panel = fixture.panel([&](QWidget* parent) {
        gallery = new PeloxComponents::Kit::UnifiedComponentGallery(nullptr, parent);
        return gallery;
    });
    // The page fills the window, as it does on the developer page.
    static_cast<QBoxLayout*>(panel->layout())->setStretchFactor(gallery, 1);
    panel->resize(ScreenRegistry::mainWindowSize);
    panel->show();
    fixture.settle();
    if (!blockTitle.isEmpty()) {
        for (auto* block : gallery->blocks()) {
            if (block->title() != blockTitle) continue;
            QCoreApplication::processEvents();
            gallery->verticalScrollBar()->setValue(block->mapTo(gallery->widget(), QPoint(0, 0)).y() - 12);
        }
    }
    fixture.settle();
    return panel;
}

} // namespace

void registerUnifiedGalleryScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("kit-unified-gallery"), size,
                [](ScreenFixture& fixture) { return galleryScreen(fixture, {}); });
    for (const auto& info : PeloxComponents::Kit::gallerySections()) {
        if (PeloxComponents::Kit::gallerySectionTiles(info.section).empty()) continue;
        const QString title = info.title;
        screens.add(QStringLiteral("kit-unified-gallery-") + gallerySlug(title), size,
                    [title](ScreenFixture& fixture) { return galleryScreen(fixture, title); });
    }
}

} // namespace Screens
