// The gallery page's wiring: its blocks and tiles, and a chip that switches
// the manager's theme and moves the selection with it.
#include "PeloxComponents/Kit/UnifiedGallery/GalleryFrame.h"
#include "PeloxComponents/Kit/UnifiedGallery/GallerySections.h"
#include "PeloxComponents/Kit/UnifiedGallery/UnifiedComponentGallery.h"

#include "PeloxComponents/Kit/Base/KitRoleText.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/tests/TestThemes.h"
#include "testing/TemporarySettings.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using PeloxComponentsTests::oneColorEntry;

TEST(UnifiedGalleryPage, BuildsEveryStockedSectionAndSwitchesThemesFromItsChips) {
    Testing::TemporarySettings temporary;
    ThemeLibrary::shared().registerEntry(oneColorEntry("gallery-red", QColor(180, 20, 20)));
    ThemeLibrary::shared().registerEntry(oneColorEntry("gallery-blue", QColor(20, 20, 180)));
    ThemeManager& manager = ThemeManager::shared();
    manager.setThemeById(QStringLiteral("gallery-red"));

    UnifiedComponentGallery gallery(&manager);
    gallery.resize(1200, 800);
    gallery.show();

    QStringList expected;
    for (const GallerySectionInfo& info : gallerySections()) {
        if (!gallerySectionTiles(info.section).empty()) expected << info.title;
    }
    QStringList shown;
    for (GalleryBlock* block : gallery.blocks()) {
        shown << block->title();
        EXPECT_EQ(static_cast<std::size_t>(block->tileCount()), [&] {
            for (const GallerySectionInfo& info : gallerySections()) {
                if (info.title == block->title()) return gallerySectionTiles(info.section).size();
            }
            return std::size_t{0};
        }()) << block->title().toStdString();
    }
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(shown.contains(QStringLiteral("Design Tokens")));

    // The column stays 1000 wide at most and is centred in a wider window.
    auto* column = gallery.findChild<QWidget*>(QStringLiteral("galleryColumn"));
    ASSERT_NE(column, nullptr);
    EXPECT_LE(column->width(), galleryColumnMaximumWidth);

    GalleryThemeChip* red = nullptr;
    GalleryThemeChip* blue = nullptr;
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
    QTest::mouseClick(blue, Qt::LeftButton);
    EXPECT_EQ(manager.currentTheme()->id(), QStringLiteral("gallery-blue"));
    EXPECT_TRUE(blue->isSelectedChip());
    EXPECT_FALSE(red->isSelectedChip());
    // The page follows in place: a tile caption takes the new theme's colour.
    auto* caption = gallery.findChild<KitRoleText*>(QStringLiteral("galleryTileCaption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), caption->theme().color(ColorRole::tertiaryText));
    EXPECT_EQ(caption->theme().theme().id(), QStringLiteral("gallery-blue"));
}

TEST(UnifiedGalleryPage, ATallSampleIsCutAtTheTileCap) {
    auto* tall = new QWidget;
    tall->setMinimumHeight(2000);
    ComponentTile tile(QStringLiteral("Tall"), tall);
    tile.resize(600, 3000);
    tile.show();
    // The sample keeps its own height and is cut at the capped box around it.
    EXPECT_EQ(tall->height(), 2000);
    EXPECT_LE(tall->parentWidget()->height(), galleryTileMaximumContentHeight);
    EXPECT_LE(tall->visibleRegion().boundingRect().height(), galleryTileMaximumContentHeight);
    EXPECT_EQ(tile.findChild<KitRoleText*>(QStringLiteral("galleryTileCaption"))->text(), QStringLiteral("TALL"));
}

} // namespace
