// What the gallery's captions, chips and design-token tiles show, computed
// from a theme whose values are told apart.
#include "PeloxComponents/Kit/UnifiedGallery/GalleryFrame.h"
#include "PeloxComponents/Kit/UnifiedGallery/GallerySections.h"
#include "PeloxComponents/Kit/UnifiedGallery/GalleryTokens.h"

#include "PeloxComponents/tests/TestThemes.h"

#include <QLocale>

#include "GallerySectionTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;

// Within each group of lengths and states no two numbers are equal, so a token that reads its
// neighbour's field fails the test. The two colours set here are the ones the chip border test
// needs.
ResolvedTheme tokenTheme() {
    ThemeDefinition definition = PeloxComponentsTests::oneColorDefinition(QStringLiteral("tokens"), Qt::white);
    definition.colors.brandPrimary = QColor(200, 30, 40);
    definition.colors.separator = QColor(90, 90, 90);
    ThemeLayoutValues layout;
    layout.spacingXS = 2;
    // A fraction here and in the medium corner shows that tokens carry the theme's raw value; only
    // the captions drop fractions.
    layout.spacingSmall = 6.5;
    layout.spacingMedium = 10;
    layout.spacingLarge = 14;
    layout.spacingXL = 20;
    // Zero is a value like the others: the token must still be listed, as "XXL=0".
    layout.spacingXXL = 0;
    definition.layout = std::make_shared<const ValueThemeLayout>(layout);
    definition.corners = std::make_shared<const ValueThemeCorners>(ThemeCornersValues{3, 12.5, 16, 28});
    ThemeStatesValues states;
    states.hoverOpacity = 0.08;
    states.pressedOpacity = 0.125;
    states.disabledOpacity = 0.5;
    states.tapScale = 0.97;
    states.focusRingWidth = 2;
    definition.states = std::make_shared<const ValueThemeStates>(states);
    return ResolvedTheme(BasicTheme::make(definition), ColorScheme::light);
}

TEST(GalleryTokens, ValuesAreReadFromTheThemeInTheirFixedOrder) {
    const ResolvedTheme theme = tokenTheme();
    // Folds each token into "name=value", so one list comparison covers names, values and order.
    const auto names = [](const std::vector<GalleryValueToken>& tokens) {
        QStringList out;
        for (const auto& token : tokens) out << token.name + QLatin1Char('=') + QString::number(token.value);
        return out;
    };
    EXPECT_EQ(names(galleryStateTokens(theme)),
              QStringList({"hover=0.08", "pressed=0.125", "disabled=0.5", "tapScale=0.97", "focusWidth=2"}));
    EXPECT_EQ(names(galleryCornerTokens(theme)), QStringList({"small=3", "medium=12.5", "large=16", "extraLarge=28"}));
    EXPECT_EQ(names(gallerySpacingTokens(theme)),
              QStringList({"XS=2", "Small=6.5", "Medium=10", "Large=14", "XL=20", "XXL=0"}));
    // Stops the test on a wrong size, because front() and back() on an empty vector are undefined.
    ASSERT_EQ(galleryColorTokens().size(), 12u);
    EXPECT_EQ(galleryColorTokens().front().name, QStringLiteral("brandPrimary"));
    EXPECT_EQ(galleryColorTokens().back().name, QStringLiteral("inputBorder"));
    ASSERT_EQ(galleryTypeSamples().size(), 18u);
    // The rule stands between the twelve text styles and the six sidebar fonts.
    for (std::size_t index = 0; index < galleryTypeSamples().size(); ++index) {
        // Rows 0 to 11 are the text styles, so index 12 is the first sidebar font and the only row
        // with a rule above it.
        EXPECT_EQ(galleryTypeSamples()[index].ruleBefore, index == 12) << index;
    }
}

TEST(GalleryTokens, CaptionsAreLocaleFreeAndDropFractions) {
    // A default-constructed QLocale holds the current default, which is put back at the end so
    // that later tests are not affected.
    const QLocale previous;
    // German writes a decimal comma and groups thousands with a point, so text made with the
    // default locale would show up as "0,97" or "1.234pt".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct StateCase {
        double value;
        const char* text;
    };
    // 0.125 is exact in binary and lies halfway between two results; the expected "0.12" pins the
    // tie to the even digit, where rounding half up would give "0.13".
    for (const StateCase& sample : {StateCase{2, "2.00"}, StateCase{0.97, "0.97"}, StateCase{0.125, "0.12"},
                                    StateCase{0, "0.00"}}) {
        EXPECT_EQ(galleryStateValueText(sample.value), QString::fromLatin1(sample.text)) << sample.value;
    }
    struct PointCase {
        double value;
        const char* text;
    };
    // 2 to the power 70 is finite but beyond a 64-bit integer, so it tests the range check apart
    // from the one for infinity and NaN.
    const double huge = std::ldexp(1.0, 70);
    // -3.7 tells dropping the fraction from rounding down: toward zero it is -3, while a floor
    // would give -4.
    for (const PointCase& sample :
         {PointCase{12.5, "12pt"}, PointCase{0, "0pt"}, PointCase{-3.7, "-3pt"}, PointCase{1234.99, "1234pt"},
          PointCase{std::numeric_limits<double>::quiet_NaN(), "\u2014"},
          PointCase{std::numeric_limits<double>::infinity(), "\u2014"}, PointCase{huge, "\u2014"}}) {
        EXPECT_EQ(galleryWholePointsText(sample.value), QString::fromUtf8(sample.text)) << sample.value;
    }
    EXPECT_EQ(galleryCornerCaption(QStringLiteral("medium"), 12.5), QStringLiteral("medium \u00B7 12pt"));
    QLocale::setDefault(previous);
}

TEST(GalleryTokens, PaletteColumnsFitCellsOfAtLeast140Points) {
    struct Case {
        double width;
        double spacing;
        int columns;
    };
    // Two columns need 140 + 8 + 140 = 288, so 287 still gives one. At 600 four take 584 and a
    // fifth would need 732. Zero and NaN check the lower limit of one column.
    for (const Case& sample : {Case{100, 8, 1}, Case{140, 8, 1}, Case{287, 8, 1}, Case{288, 8, 2}, Case{600, 8, 4},
                               Case{968, 8, 6}, Case{0, 8, 1}, Case{std::numeric_limits<double>::quiet_NaN(), 8, 1}}) {
        EXPECT_EQ(galleryPaletteColumns(sample.width, sample.spacing), sample.columns) << sample.width;
    }
}

TEST(GalleryFrame, CaptionsAndChipBorders) {
    EXPECT_EQ(galleryTileCaption(QStringLiteral("ThemedGeometryReader")), QStringLiteral("THEMEDGEOMETRYREADER"));
    EXPECT_EQ(galleryTileCaption(QStringLiteral("ThemedToast (live queue)")), QStringLiteral("THEMEDTOAST (LIVE QUEUE)"));
    EXPECT_TRUE(galleryChipIsSelected(QStringLiteral("ocean"), QStringLiteral("ocean")));
    EXPECT_FALSE(galleryChipIsSelected(QStringLiteral("Ocean"), QStringLiteral("ocean"))) << "ids compare exactly";
    const ResolvedTheme theme = tokenTheme();
    // The selected chip takes the resolved brand (lifted until it reads on the theme's grounds).
    EXPECT_EQ(galleryChipBorder(true, theme), (GalleryChipBorder{theme.color(ColorRole::brandPrimary), 2}));
    // Without this difference the two border colours could be mixed up unnoticed, leaving only the
    // widths 2 and 1 to tell them apart.
    EXPECT_NE(theme.color(ColorRole::brandPrimary), theme.color(ColorRole::separator));
    EXPECT_EQ(galleryChipBorder(false, theme), (GalleryChipBorder{QColor(90, 90, 90), 1}));
}

TEST(GallerySections, SeventeenInPageOrderEachWithItsTiles) {
    const auto& expected = GalleryTests::expectedGallerySections();
    // Both sizes are asserted first because the loop uses one index for both lists.
    ASSERT_EQ(gallerySections().size(), expected.size());
    ASSERT_EQ(expected.size(), 17u);
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const GallerySectionInfo& info = gallerySections()[index];
        // Adds the section's title to each failure message inside the loop.
        SCOPED_TRACE(expected[index].title);
        EXPECT_EQ(info.title, QString::fromUtf8(expected[index].title));
        EXPECT_FALSE(info.subtitle.isEmpty());
        QStringList labels;
        for (const GalleryTileEntry& tile : gallerySectionTiles(info.section)) {
            labels << tile.label;
            // Only checks that a builder is set; it is not called, so this test makes no tile
            // widgets.
            EXPECT_TRUE(tile.build) << tile.label.toStdString();
        }
        EXPECT_EQ(labels, expected[index].tiles);
    }
}

} // namespace
