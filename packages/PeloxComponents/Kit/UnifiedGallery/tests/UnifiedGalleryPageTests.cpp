// The gallery page's wiring: its blocks and tiles, and a chip that switches
// the manager's theme and moves the selection with it.
#include "PeloxComponents/Kit/UnifiedGallery/GalleryFrame.h"
#include "PeloxComponents/Kit/UnifiedGallery/GallerySections.h"
#include "PeloxComponents/Kit/UnifiedGallery/UnifiedComponentGallery.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/DesignTokens/ResourceBundle.h"
#include "PeloxComponents/Kit/Base/KitRoleText.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/tests/TestThemes.h"
#include "testing/TemporarySettings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QImage>
#include <QSettings>
#include <QTest>

#include "GallerySectionTable.h"

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using PeloxComponentsTests::oneColorEntry;

// Registers twelve more themes than the library already holds, then checks each chip against the
// viewport at a 520-pixel window. Only the two top corners are tested, so the chips may wrap onto
// several rows, but no chip may run past the left or right edge and each row must start inside the
// visible height.
TEST(UnifiedGalleryPage, EveryThemeChipShowsWholeAtANarrowWidth) {
    Testing::TemporarySettings temporary;
    for (int index = 0; index < 12; ++index) {
        // The red channel runs from 0 to 220 at index 11, which stays inside QColor's 0 to 255
        // range and gives the twelve themes distinct colours.
        ThemeLibrary::shared().registerEntry(
            oneColorEntry(QStringLiteral("gallery-narrow-%1").arg(index), QColor(20 * index, 40, 90)));
    }
    UnifiedComponentGallery gallery(&ThemeManager::shared());
    gallery.resize(520, 800);
    gallery.show();
    // Geometry is read straight after this, so posted layout and resize events have to run first.
    QCoreApplication::processEvents();
    // At least twelve rather than exactly twelve, because the shared library lives as long as the
    // process and may also hold themes registered by other tests.
    ASSERT_GE(gallery.chips().size(), 12u);
    const QRect shown = gallery.viewport()->rect();
    for (GalleryThemeChip* chip : gallery.chips()) {
        SCOPED_TRACE(chip->themeId().toStdString());
        // A chip's own position is relative to its direct parent. mapTo() converts it to viewport
        // coordinates, which requires the viewport to be an ancestor of the chip.
        const QRect place(chip->mapTo(gallery.viewport(), QPoint(0, 0)), chip->size());
        // QRect::right() is left plus width minus one, so in a viewport 520 wide the last column
        // that still counts as inside is 519.
        EXPECT_TRUE(shown.contains(place.topRight()) && shown.contains(place.topLeft()))
            << "chip at " << place.x() << ".." << place.right() << " of " << shown.width();
    }
}

TEST(UnifiedGalleryPage, BuildsEveryStockedSectionAndSwitchesThemesFromItsChips) {
    Testing::TemporarySettings temporary;
    ThemeLibrary::shared().registerEntry(oneColorEntry("gallery-red", QColor(180, 20, 20)));
    ThemeLibrary::shared().registerEntry(oneColorEntry("gallery-blue", QColor(20, 20, 180)));
    ThemeManager& manager = ThemeManager::shared();
    // Red is chosen before the page is built, so the selection checked below comes from
    // construction and not from a later theme change.
    manager.setThemeById(QStringLiteral("gallery-red"));

    UnifiedComponentGallery gallery(&manager);
    gallery.resize(1200, 800);
    gallery.show();

    // Every block with its title and its tiles' captions (upper-cased
    // labels), in page order, as the table says.
    const auto& expected = GalleryTests::expectedGallerySections();
    const auto blocks = gallery.blocks();
    // Fatal on a mismatch, since the loop below uses the table's index to read the page's blocks.
    ASSERT_EQ(blocks.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        GalleryBlock* block = blocks[index];
        SCOPED_TRACE(expected[index].title);
        EXPECT_EQ(block->title(), QString::fromUtf8(expected[index].title));
        EXPECT_EQ(block->tileCount(), static_cast<int>(expected[index].tiles.size()));
        QStringList captions;
        // The captions are compared as an ordered list, so a tile that is present but in the wrong
        // place fails as well as a missing one.
        for (KitRoleText* caption : block->findChildren<KitRoleText*>(QStringLiteral("galleryTileCaption"))) {
            captions << caption->text();
        }
        QStringList labels;
        for (const QString& label : expected[index].tiles) labels << galleryTileCaption(label);
        EXPECT_EQ(captions, labels);
    }

    // The column stays 1000 wide at most and is centred in a wider window.
    auto* column = gallery.findChild<QWidget*>(QStringLiteral("galleryColumn"));
    ASSERT_NE(column, nullptr);
    EXPECT_LE(column->width(), galleryColumnMaximumWidth);

    GalleryThemeChip* red = nullptr;
    GalleryThemeChip* blue = nullptr;
    // The shared library may offer other themes too, so the two chips are found by id and not by
    // position.
    for (GalleryThemeChip* chip : gallery.chips()) {
        if (chip->themeId() == QStringLiteral("gallery-red")) red = chip;
        if (chip->themeId() == QStringLiteral("gallery-blue")) blue = chip;
    }
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_TRUE(red->isSelectedChip());
    EXPECT_FALSE(blue->isSelectedChip());

    auto* title = gallery.findChild<KitRoleText*>(QStringLiteral("galleryTitle"));
    ASSERT_NE(title, nullptr);
    // QTest delivers the press and release directly to the chip, at its centre by default, so the
    // checks below need no event loop turn in between.
    QTest::mouseClick(blue, Qt::LeftButton);
    EXPECT_EQ(manager.currentTheme()->id(), QStringLiteral("gallery-blue"));
    EXPECT_TRUE(blue->isSelectedChip());
    EXPECT_FALSE(red->isSelectedChip());
    // The page follows in place: a tile caption takes the new theme's colour.
    auto* caption = gallery.findChild<KitRoleText*>(QStringLiteral("galleryTileCaption"));
    ASSERT_NE(caption, nullptr);
    // Compares the colour the widget will really draw with against the role looked up in its
    // theme. The next check makes sure that theme is the blue one, since an unchanged caption
    // would still agree with its old theme.
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), caption->theme().color(ColorRole::tertiaryText));
    EXPECT_EQ(caption->theme().theme().id(), QStringLiteral("gallery-blue"));

    // A theme registered while the page is open is offered after the others
    // once the manager next changes.
    ThemeLibrary::shared().registerEntry(oneColorEntry("gallery-late", QColor(20, 140, 20)));
    manager.setThemeById(QStringLiteral("gallery-late"));
    // back() on an empty container is undefined, so an empty chip list has to end the test here.
    ASSERT_FALSE(gallery.chips().empty());
    EXPECT_EQ(gallery.chips().back()->themeId(), QStringLiteral("gallery-late"));
    EXPECT_TRUE(gallery.chips().back()->isSelectedChip());
}

// Offers a tile far more room than it needs, 3000 pixels, so that the cap and not the window is
// what limits the 2000-pixel sample.
TEST(UnifiedGalleryPage, ATallSampleIsCutAtTheTileCap) {
    auto* tall = new QWidget;
    tall->setMinimumHeight(2000);
    ComponentTile tile(QStringLiteral("Tall"), tall);
    tile.resize(600, 3000);
    tile.show();
    // The sample keeps its own height and is cut at the capped box around it.
    EXPECT_EQ(tall->height(), 2000);
    EXPECT_LE(tall->parentWidget()->height(), galleryTileMaximumContentHeight);
    // visibleRegion() is clipped by the ancestors' bounds, so it measures what can be seen, while
    // height() above stays at the full 2000.
    EXPECT_LE(tall->visibleRegion().boundingRect().height(), galleryTileMaximumContentHeight);
    EXPECT_EQ(tile.findChild<KitRoleText*>(QStringLiteral("galleryTileCaption"))->text(), QStringLiteral("TALL"));
}

} // namespace

namespace {

// Walks one open page through the built-in themes, using a library and manager of its own so that
// themes registered by other tests in the shared library don't count. The locals are destroyed in
// reverse order: the gallery goes before the manager, and the manager before the system scheme and
// library it was given.
TEST(UnifiedGalleryPage, RestylesInPlaceUnderEveryCuratedTheme) {
    Testing::TemporarySettings temporary;
    ThemeLibrary library;
    DesignTokenLoader loader(library, ThemeMarketplaceRegistry::shared());
    const QStringList ids = loader.registerBuiltInThemes(ResourceBundle::kit());
    // With a single theme the loop below would never switch anything.
    ASSERT_GE(ids.size(), 2);
    // No connection of this name is opened here, so the QDBusConnection is an unconnected one and
    // the scheme has no bus to hear desktop changes from. The palette is fixed for the same
    // reason.
    SystemColorScheme system(QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white));
    ThemeManager manager(library, std::make_unique<QSettings>(), system, ThemeManager::Registrars{});
    manager.setThemeById(ids.front());

    UnifiedComponentGallery gallery(&manager);
    withThemeManager(&gallery, manager);
    gallery.resize(1240, 780);
    gallery.show();
    ASSERT_EQ(gallery.chips().size(), static_cast<std::size_t>(ids.size()));
    QImage image(gallery.size(), QImage::Format_ARGB32_Premultiplied);
    // Taken once before the first switch. The elements are pointers, so comparing against this
    // list checks that the same block objects are still there, not merely blocks with equal
    // titles.
    const auto blocks = gallery.blocks();
    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        manager.setThemeById(id);
        // Paints synchronously into the image, which runs the drawing code under this theme. The
        // pixels themselves are not compared.
        gallery.render(&image);
        // Counting catches both a theme with no selected chip and an old chip that stayed selected
        // beside the new one.
        int selected = 0;
        for (GalleryThemeChip* chip : gallery.chips()) selected += chip->isSelectedChip() ? 1 : 0;
        EXPECT_EQ(selected, 1);
        // The same blocks, restyled: nothing was rebuilt.
        EXPECT_EQ(gallery.blocks(), blocks);
        auto* title = gallery.findChild<KitRoleText*>(QStringLiteral("galleryTitle"));
        EXPECT_EQ(title->palette().color(QPalette::WindowText), title->theme().color(ColorRole::primaryText));
        EXPECT_EQ(title->theme().theme().id(), id);
    }
}

} // namespace
