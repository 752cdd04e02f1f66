// Brand tokens: the catalogue header, the colour lookup, gradients and the
// brand design look that follows the theme.
#include "KitTestSupport.h"

#include "PeloxComponents/Kit/Artwork/BrandTokens.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include <gtest/gtest.h>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;

TEST(ArtworkLibrary, CategoriesMatchTheirRawValuesExactly) {
    using ArtworkLibrary::AssetCategory;
    EXPECT_EQ(ArtworkLibrary::version, QStringLiteral("1.0.0"));
    // QList compares item by item, so the order of the categories is fixed here as well as their
    // presence.
    EXPECT_EQ(ArtworkLibrary::allCases(),
              (QList<AssetCategory>{AssetCategory::icons, AssetCategory::illustrations, AssetCategory::logos,
                                    AssetCategory::patterns, AssetCategory::gradients}));
    EXPECT_EQ(ArtworkLibrary::fromRawValue(QStringLiteral("Icons")), AssetCategory::icons);
    // This lookup does not fold case, unlike PeloxColors::colorNamed() in the next test.
    EXPECT_EQ(ArtworkLibrary::fromRawValue(QStringLiteral("icons")), std::nullopt);
    EXPECT_EQ(ArtworkLibrary::summary(AssetCategory::logos), QStringLiteral("Pelox brand logos and marks"));
}

TEST(PeloxColors, LooksUpTokensByTheirLowerCasedKeys) {
    struct Case {
        QString name;
        std::optional<ThemeColor> expected;
    };
    // The name is lower-cased but otherwise used as it stands, so "GRAY5" is found while " accent"
    // fails on its leading space. The short and the long key, such as "primary" and "primaryBlue",
    // lead to the same token. Unknown names give nullopt, not a default colour.
    const Case cases[] = {
        {QStringLiteral("primary"), PeloxColors::primaryBlue()},
        {QStringLiteral("PRIMARY"), PeloxColors::primaryBlue()},
        {QStringLiteral("primaryBlue"), PeloxColors::primaryBlue()},
        {QStringLiteral("Secondary"), PeloxColors::secondaryWhite()},
        {QStringLiteral("secondaryWhite"), PeloxColors::secondaryWhite()},
        {QStringLiteral("GRAY5"), PeloxColors::gray5()},
        {QStringLiteral("primary blue"), std::nullopt},
        {QStringLiteral(" accent"), std::nullopt},
        {QStringLiteral("grey1"), std::nullopt},
        {QStringLiteral("gray6"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PeloxColors::colorNamed(c.name), c.expected) << c.name.toStdString();
    }
    // QColor stores channels as 16-bit integers, so 0.537 does not come back exactly; the
    // tolerance covers that rounding.
    EXPECT_NEAR(PeloxColors::primaryBlue().light().greenF(), 0.537, 1e-4);
    EXPECT_EQ(PeloxGradients::primary().first, PeloxColors::primaryBlue());
    EXPECT_EQ(PeloxGradients::neutral().start, QPointF(0.5, 0));
    EXPECT_EQ(PeloxIcons::all().size(), 16);
    EXPECT_EQ(PeloxTypography::font(17, FontWeight::semibold), ThemeFont::system(17, FontWeight::semibold));
}

TEST(PeloxDesignLook, FollowsTheThemesColoursAndMediumRadius) {
    const ThemePointer theme = kitTheme();
    // The expected colours are the test theme's own constants, which ties the look to the theme
    // passed in. The primary style below differs in its text, which is white over a gradient that
    // starts at the brand colour.
    const PeloxDesignLook neutral = peloxDesignLook(PeloxDesignStyle::neutral, *theme);
    EXPECT_EQ(neutral.foreground, ThemeColor(kitPrimaryText));
    EXPECT_EQ(neutral.gradient.first, ThemeColor(kitSecondaryBackground));
    EXPECT_EQ(neutral.gradient.second, ThemeColor(kitTertiaryBackground));
    EXPECT_EQ(neutral.cornerRadius, 8);
    const PeloxDesignLook primary = peloxDesignLook(PeloxDesignStyle::primary, *theme);
    EXPECT_EQ(primary.gradient.first, ThemeColor(kitBrand));
    EXPECT_EQ(primary.foreground, ThemeColor::white());
    // In unit coordinates this is the middle of the left edge, while PeloxGradients::neutral()
    // starts at the middle of the top edge.
    EXPECT_EQ(peloxDesignLook(PeloxDesignStyle::accent, *theme).gradient.start, QPointF(0, 0.5));
}

} // namespace
