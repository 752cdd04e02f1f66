// The design theme: its built-in values, fonts by role, chart palettes, brand
// colour overrides and installation on a subtree.
#include "ManagedWindow.h"

#include "PeloxDesignSystem/DesignTheme.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace PeloxDesignSystem {
namespace {

using PeloxComponents::ColorScheme;
using Role = DesignTypographyRole;

// Pins the values a widget gets when no theme is installed above it. Besides fixed numbers it
// checks which fields follow others, so a change to the accent must carry on to the ones listed
// after it.
TEST_F(ManagedWindow, AWidgetWithoutAThemeReadsTheDefaultTheme) {
    const DesignTheme theme = designTheme(child);
    EXPECT_EQ(theme.controlAppearance, DesignControlAppearance::standard);
    EXPECT_EQ(theme.typography.family, DesignTypography::Family::system);
    EXPECT_TRUE(theme.secondaryUsesMaterial);
    EXPECT_EQ(theme.panelRadius, 16);
    EXPECT_EQ(theme.controlRadius, 12);
    EXPECT_EQ(theme.cardRadius, 16);
    EXPECT_EQ(theme.thumbnailRadius, 12);
    EXPECT_EQ(theme.widgetRadius, 20);
    EXPECT_EQ(theme.widgetInset, 16);
    EXPECT_EQ(theme.widgetEdgeWidth, 0);
    EXPECT_EQ(theme.widgetDepth, WidgetDepth::soft);
    EXPECT_EQ(theme.widgetBorder, WidgetBorder::hairline);
    EXPECT_EQ(theme.elevationPrimary, DesignElevation::primary());
    // The extra parentheses keep the macro from splitting the braced value at its commas.
    EXPECT_EQ(theme.elevationSecondary, (DesignElevation{0.08, 20, 6}));
    EXPECT_EQ(theme.accent, Brand::accent(ColorScheme::light));
    // The progress tint, avatar background, soft accent and chart bar all come from the accent;
    // the soft one is the accent at 55% opacity.
    EXPECT_EQ(theme.progressTint, theme.accent);
    EXPECT_EQ(theme.avatarBackground, theme.accent);
    EXPECT_EQ(theme.accentSoft, withOpacity(theme.accent, 0.55));
    EXPECT_EQ(theme.chartPalette.bar, theme.accent);
    EXPECT_EQ(theme.motion.content, PeloxComponents::ThemeAnimation::easeInOut(0.3));
    // These two are looked up by density: 20 and 48 are the comfortable values, where compact
    // would give 24 and 36.
    EXPECT_EQ(theme.layout().pageMargin, 20);
    EXPECT_EQ(theme.widgetMetrics().personAvatar, 48);
}

// Runs for both colour schemes, since the measures must be the same in each while the colours are
// looked up per scheme.
TEST(DesignThemeTest, DesignKitThemeValues) {
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const DesignTheme kit = DesignTheme::ovalyn(scheme);
        EXPECT_EQ(kit.controlAppearance, DesignControlAppearance::ovalyn);
        EXPECT_EQ(kit.typography.family, DesignTypography::Family::generalSans);
        EXPECT_FALSE(kit.secondaryUsesMaterial);
        EXPECT_EQ(kit.panelRadius, 60);
        EXPECT_EQ(kit.controlRadius, 28);
        EXPECT_EQ(kit.cardRadius, 36);
        EXPECT_EQ(kit.widgetRadius, 32);
        EXPECT_EQ(kit.widgetInset, 18);
        // The warning uses the accent asset and the secondary the text asset.
        EXPECT_EQ(kit.warning, kit.accent);
        EXPECT_EQ(kit.secondary, kit.text);
        EXPECT_EQ(kit.danger, Brand::danger(scheme));
        EXPECT_EQ(kit.chartPalette.categorical.size(), 7);
        // Checking the first and last entries guards the order of the palette as well as its size
        // of seven.
        EXPECT_EQ(kit.chartPalette.categorical.first(), designColorAsset(QStringLiteral("OvalynChartPink"), scheme));
        EXPECT_EQ(kit.chartPalette.categorical.last(), designColorAsset(QStringLiteral("OvalynChartGreen"), scheme));
        EXPECT_EQ(kit.chartPalette.stacked, (QList<QColor>{designColorAsset(QStringLiteral("OvalynChartMint"), scheme),
                                                           designColorAsset(QStringLiteral("OvalynChartPurple"), scheme)}));
        for (const QColor& c : {kit.accent, kit.canvas, kit.surface, kit.fill, kit.text, kit.widgetHeroBackground,
                                kit.chartPalette.average, kit.avatarForeground}) {
            // A default-constructed QColor is invalid, so this catches a field that was never
            // given a colour.
            EXPECT_TRUE(c.isValid());
        }
    }
    // Different canvases show that the scheme really selects the colour, which the checks inside
    // the loop could not tell.
    EXPECT_NE(DesignTheme::ovalyn(ColorScheme::light).canvas, DesignTheme::ovalyn(ColorScheme::dark).canvas);
}

TEST(DesignThemeTest, DerivedChartPaletteAndOptionalFields) {
    // Three distinct colours reveal which argument feeds each field: the first gives the bar, the
    // second the neutral, the third the horizontal bar. The order within the lists counts too, as
    // stacked is third then second.
    const DesignChartPalette p = DesignChartPalette::derived(Qt::red, Qt::green, Qt::blue);
    EXPECT_EQ(p.bar, QColor(Qt::red));
    EXPECT_EQ(p.horizontalBar, QColor(Qt::blue));
    EXPECT_EQ(p.stacked, (QList<QColor>{Qt::blue, Qt::green}));
    EXPECT_EQ(p.comparison, (QList<QColor>{Qt::red, Qt::blue}));
    EXPECT_EQ(p.trend, (QList<QColor>{Qt::red, Qt::green}));
    EXPECT_EQ(p.neutral, QColor(Qt::green));
    EXPECT_EQ(p.categorical, (QList<QColor>{Qt::red, Qt::green, Qt::blue}));

    DesignTheme theme;
    theme.accent = Qt::red;
    theme.secondary = Qt::green;
    theme.success = Qt::blue;
    theme.widgetBackground = Qt::gray;
    // The source fields must be set before this call, which works out the rest from them: accent,
    // secondary and success take the places of red, green and blue above, and the hero background
    // copies the widget background.
    theme.deriveOptionalFields();
    EXPECT_EQ(theme.chartPalette.horizontalBar, QColor(Qt::blue));
    EXPECT_EQ(theme.chartPalette.neutral, QColor(Qt::green));
    EXPECT_EQ(theme.widgetHeroBackground, QColor(Qt::gray));
    // A tolerance is needed because QColor stores alpha as an integer, so 0.55 does not come back
    // exactly.
    EXPECT_NEAR(theme.accentSoft.alphaF(), 0.55, 0.01);
}

TEST(DesignThemeTest, FontsByRole) {
    DesignTheme theme;
    // A provider wins for every role, whatever the typography and density.
    theme.typography.family = DesignTypography::Family::generalSans;
    theme.density = DesignDensity::compact;
    // The provider is set on top of a typography family and a compact density, so its font coming
    // back for every role shows that it takes precedence over both.
    theme.fontProvider = [](Role) { return QFont(QStringLiteral("Provided"), 31); };
    for (Role role : allDesignTypographyRoles) {
        EXPECT_EQ(theme.font(role).family(), "Provided");
    }

    DesignTypography general{DesignTypography::Family::generalSans, 13};
    const QFont compactSection = general.font(Role::sectionTitle, DesignDensity::compact);
    EXPECT_EQ(compactSection.family(), "GeneralSans-Semibold");
    // The role's size is multiplied by 0.75 to get points: a compact section title of 18 gives
    // 13.5, a comfortable one of 20 gives 15.
    EXPECT_DOUBLE_EQ(compactSection.pointSizeF(), 18 * 0.75);
    EXPECT_DOUBLE_EQ(general.font(Role::sectionTitle, DesignDensity::comfortable).pointSizeF(), 20 * 0.75);
    EXPECT_EQ(general.font(Role::body, DesignDensity::comfortable).family(), "GeneralSans-Medium");
    // The face follows the user's text size.
    DesignTypography larger{DesignTypography::Family::generalSans, 26};
    // The second member scales the sizes relative to 13: at 26 the body size of 14 doubles to 28,
    // which is 21 points.
    EXPECT_DOUBLE_EQ(larger.font(Role::body, DesignDensity::comfortable).pointSizeF(), 28 * 0.75);
    // The registered face resolves to the Inter files it ships as.
    EXPECT_EQ(QFontInfo(compactSection).family(), "Inter");
    EXPECT_TRUE(DesignSystemFonts::registeredFamilies().contains("GeneralSans-Semibold"));

    const DesignTypography system;
    EXPECT_EQ(system.font(Role::pageTitle, DesignDensity::comfortable).weight(), QFont::Bold);
    EXPECT_EQ(system.font(Role::display, DesignDensity::comfortable).weight(), QFont::Normal);
    // Both roles have the large title text style, so with the system family they share a size,
    // though their token sizes are 32 and 40, and differ in weight alone.
    EXPECT_EQ(system.font(Role::pageTitle, DesignDensity::comfortable).pointSizeF(),
              system.font(Role::display, DesignDensity::comfortable).pointSizeF());
    EXPECT_EQ(system.font(Role::action, DesignDensity::compact).weight(), QFont::DemiBold);
}

TEST_F(ManagedWindow, ApplicationBrandColoursWin) {
    // The first colour is for the light scheme and the second for dark; the checks below expect
    // the light one.
    setApplicationColorAsset(QStringLiteral("BrandAccent"), QColor(200, 0, 0), QColor(255, 80, 80));
    const DesignTheme theme = designTheme(child);
    // The overrides are shared by the whole application, so they are cleared as soon as the theme
    // has been read, before the checks, to keep them out of other tests. The theme keeps the
    // colours it was built with.
    clearApplicationColorAssets();
    EXPECT_EQ(theme.accent, QColor(200, 0, 0));
    EXPECT_EQ(theme.progressTint, QColor(200, 0, 0));
    EXPECT_EQ(theme.avatarBackground, QColor(200, 0, 0));
    EXPECT_EQ(theme.chartPalette.bar, QColor(200, 0, 0));
    // With the overrides gone, the dark accent must again match the named asset.
    EXPECT_EQ(Brand::accent(ColorScheme::dark), designColorAsset(QStringLiteral("BrandAccent"), ColorScheme::dark));
}

TEST_F(ManagedWindow, InstallingAThemeTintsAndSetsTheBodyFont) {
    DesignTheme theme = designTheme(child);
    theme.accent = Qt::red;
    // The body role alone returns 17, so finding 17 on the child below shows that the widget font
    // comes from that role.
    theme.fontProvider = [](Role role) { return QFont(QStringLiteral("Body"), role == Role::body ? 17 : 9); };
    installDesignTheme(&window, theme);
    EXPECT_EQ(designTheme(child).accent, QColor(Qt::red));
    // The theme is installed on the window but read from the child, so the palette and font must
    // reach widgets further down.
    EXPECT_EQ(child->palette().color(QPalette::Highlight), QColor(Qt::red));
    EXPECT_EQ(child->font().pointSize(), 17);
}

TEST(DesignThemeTest, ReadableColoursUseTheOneBoundary) {
    EXPECT_EQ(readableColor(Qt::white, QColor(0, 0, 200)), QColor(Qt::white));
    EXPECT_EQ(readableColor(Qt::white, QColor(255, 255, 0)), QColor(Qt::black));
    // The foreground is chosen by the fill's luminance: white is above the boundary and takes
    // black text, black is below it and takes white.
    EXPECT_EQ(readableForeground(Qt::white), QColor(Qt::black));
    EXPECT_EQ(readableForeground(Qt::black), QColor(Qt::white));
}

} // namespace
} // namespace PeloxDesignSystem
