// The widget theme bridge: the conversion from a kit theme, the stored
// preferences and their fallbacks, and theme changes reaching surfaces.
#include "PeloxWidgetTheme/WidgetAppearancePreference.h"
#include "PeloxWidgetTheme/WidgetTheme.h"

#include "CardGridKit/Views/CardChromeMetrics.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/tests/TestThemes.h"
#include "PeloxDesignSystem/Tokens/DesignContrast.h"
#include "PeloxDesignSystem/WidgetSurface.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "testing/TemporarySettings.h"

#include <QDBusConnection>
#include <QSettings>

#include <gtest/gtest.h>

namespace PeloxWidgetTheme {
namespace {

using namespace PeloxDesignSystem;
using PeloxComponents::ColorScheme;

// Rows that set keys write raw texts and read them back through the preference class. The
// "Floating" and "ACCENT" rows pin that matching is case-sensitive: they read as raised and
// hairline, the same values that unset keys give, and so does a word that names no case, such as
// "deep".
TEST(WidgetAppearancePreferenceTest, StoredStringsAndFallbacks) {
    Testing::TemporarySettings temporary;
    struct Row { const char* depth; WidgetDepth expectedDepth; const char* border; WidgetBorder expectedBorder; };
    const Row rows[] = {
        {nullptr, WidgetDepth::raised, nullptr, WidgetBorder::hairline},
        {"flat", WidgetDepth::flat, "none", WidgetBorder::none},
        {"soft", WidgetDepth::soft, "strong", WidgetBorder::strong},
        {"floating", WidgetDepth::floating, "accent", WidgetBorder::accent},
        {"Floating", WidgetDepth::raised, "ACCENT", WidgetBorder::hairline},
        {"deep", WidgetDepth::raised, "", WidgetBorder::hairline},
    };
    for (const Row& row : rows) {
        QSettings settings;
        // Both keys are removed first so that a row with null texts reads unset keys wherever it
        // stands in the table.
        settings.remove(WidgetAppearancePreference::depthKey());
        settings.remove(WidgetAppearancePreference::borderKey());
        if (row.depth != nullptr) {
            // The keys are spelled out here but removed and read through the class, so a renamed
            // key fails this test instead of silently dropping stored choices.
            settings.setValue(QStringLiteral("widgets.surface.depth"), QString::fromUtf8(row.depth));
            settings.setValue(QStringLiteral("widgets.surface.border"), QString::fromUtf8(row.border));
        }
        EXPECT_EQ(WidgetAppearancePreference::depth(settings), row.expectedDepth) << (row.depth ? row.depth : "-");
        EXPECT_EQ(WidgetAppearancePreference::border(settings), row.expectedBorder) << (row.border ? row.border : "-");
    }
    WidgetAppearancePreference::store(WidgetDepth::soft);
    EXPECT_EQ(QSettings().value("widgets.surface.depth").toString(), "soft");
}

// Gives tests a window that carries a theme manager with two registered one-colour themes, "paper"
// (current at the start) and "ink". The members build on each other, so their declaration order
// matters: the manager needs the library and the colour scheme, and the temporary settings come
// before the first QSettings.
class WidgetThemeTest : public ::testing::Test {
protected:
    WidgetThemeTest() {
        library.registerEntry(PeloxComponentsTests::oneColorEntry("paper", QColor(250, 250, 250)));
        library.registerEntry(PeloxComponentsTests::oneColorEntry("ink", QColor(30, 40, 90)));
        manager = std::make_unique<PeloxComponents::ThemeManager>(library, std::make_unique<QSettings>(), system,
                                                                  PeloxComponents::ThemeManager::Registrars{});
        manager->setThemeById("paper");
        PeloxComponents::withThemeManager(&window, *manager);
    }
    Testing::TemporarySettings temporary;
    PeloxComponents::ThemeLibrary library;
    // Naming a D-Bus connection does not open it, so the colour scheme here has no bus to listen
    // to and starts from a white palette.
    PeloxComponents::SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<PeloxComponents::ThemeManager> manager;
    // Declared last, so it is destroyed first and takes its child widgets with it while the
    // manager, scheme and library still exist.
    QWidget window;
};

TEST_F(WidgetThemeTest, ConversionTakesTheKitColoursAndKeepsTheDesignKitLook) {
    const auto& kit = manager->resolve(manager->currentTheme(), false);
    // Depth and border differ from the fallback values raised and hairline, so a conversion that
    // ignored its arguments would fail the checks below.
    const DesignTheme compact = designThemeFromKit(kit, DesignDensity::compact, WidgetDepth::floating, WidgetBorder::accent);
    using PeloxComponents::ColorRole;
    EXPECT_EQ(compact.accent, kit.color(ColorRole::brandAccent));
    EXPECT_EQ(compact.progressTint, kit.color(ColorRole::info));
    EXPECT_EQ(compact.widgetHeroBackground, kit.color(ColorRole::surfaceShade));
    EXPECT_EQ(compact.widgetBackground, kit.color(ColorRole::surfaceCard));
    EXPECT_EQ(compact.controlAppearance, DesignControlAppearance::ovalyn);
    EXPECT_EQ(compact.typography.family, DesignTypography::Family::generalSans);
    // Literal numbers mark what the design kit sets by itself; expectations written with `kit`
    // mark what must follow the kit theme.
    EXPECT_EQ(compact.controlRadius, 28);
    EXPECT_EQ(compact.widgetInset, 18);
    EXPECT_EQ(compact.widgetDepth, WidgetDepth::floating);
    EXPECT_EQ(compact.widgetBorder, WidgetBorder::accent);
    EXPECT_EQ(compact.widgetRadius, kit.cards().cornerRadius());
    EXPECT_EQ(compact.widgetEdgeWidth, CardGridViews::CardChromeMetrics::edgeWidth());
    EXPECT_EQ(compact.motion.content, kit.animations().medium());
    // A non-empty kit chart palette replaces only the categorical colours.
    EXPECT_EQ(compact.chartPalette.categorical, kit.chartPalette());
    EXPECT_EQ(compact.chartPalette.bar, compact.accent);
    EXPECT_EQ(compact.chartPalette.horizontalBar, compact.success);
    // Fonts come from the kit theme through the provider: compact title is title3.
    EXPECT_EQ(compact.font(DesignTypographyRole::title), kit.font(PeloxComponents::FontRole::title3));
    EXPECT_EQ(compact.font(DesignTypographyRole::pageTitle).weight(), QFont::DemiBold);

    const DesignTheme comfortable =
        designThemeFromKit(kit, DesignDensity::comfortable, WidgetDepth::raised, WidgetBorder::hairline);
    // Density changes where values come from: comfortable has a fixed radius of 32 where compact
    // takes the kit's card radius, and its title uses title2 where compact uses title3.
    EXPECT_EQ(comfortable.widgetRadius, 32);
    EXPECT_EQ(comfortable.font(DesignTypographyRole::title), kit.font(PeloxComponents::FontRole::title2));
    EXPECT_EQ(comfortable.font(DesignTypographyRole::display), kit.font(PeloxComponents::FontRole::statDisplayLarge));
}

TEST_F(WidgetThemeTest, QuietFillStandsApartFromTheWidgetSurfaceInBothSchemes) {
    using PeloxComponents::ColorRole;
    struct Row { PeloxComponents::ThemeMode mode; ColorScheme scheme; };
    for (const Row& row : {Row{PeloxComponents::ThemeMode::light, ColorScheme::light},
                           Row{PeloxComponents::ThemeMode::dark, ColorScheme::dark}}) {
        manager->setThemeMode(row.mode);
        const auto& kit = manager->resolve(PeloxComponents::ThemeLibrary::defaultTheme(), false);
        // Without this stop, a mode change that did not take effect would test one scheme twice
        // and still pass.
        ASSERT_EQ(kit.colorScheme(), row.scheme);
        const DesignTheme theme = designThemeFromKit(kit, DesignDensity::compact, WidgetDepth::raised, WidgetBorder::hairline);
        // The ring gauge's track and the field boxes are drawn in this fill on
        // the card (the light default's secondary button colour is the card's
        // own white), and text on it must still read.
        const auto card = toRgb(theme.cardBackground);
        EXPECT_TRUE(DesignContrast::fillStandsApart(toRgb(theme.fill), theme.fill.alphaF(), card))
            << static_cast<int>(row.scheme);
        // The fill may be translucent, so the text is measured against the colour that results
        // from laying the fill over the card, not against the fill alone.
        const auto box = DesignContrast::composite(toRgb(theme.fill), theme.fill.alphaF(), card);
        EXPECT_GE(DesignContrast::contrastRatio(toRgb(theme.text), box), DesignContrast::minimumContrastRatio);
    }
}

TEST_F(WidgetThemeTest, ThemeAndPreferenceChangesReachSurfacesOncePerChange) {
    auto* surface = new WidgetSurface(WidgetSurface::Surface::standard, &window);
    applyWidgetTheme(&window);
    // A copy, so it still holds the "paper" values after the theme changes below.
    const DesignTheme before = designTheme(surface);
    EXPECT_EQ(before.density, DesignDensity::compact);
    EXPECT_EQ(before.widgetDepth, WidgetDepth::raised);  // nothing stored
    EXPECT_EQ(before.widgetBorder, WidgetBorder::hairline);

    // The counter is static and other tests may have raised it, so only the difference counts.
    const int derived = WidgetTheme::derivations();
    manager->setThemeById("ink");
    EXPECT_EQ(WidgetTheme::derivations(), derived + 1);
    const DesignTheme after = designTheme(surface);
    EXPECT_NE(after.accent, before.accent);
    EXPECT_EQ(after.accent, manager->resolve(manager->currentTheme(), false).color(PeloxComponents::ColorRole::brandAccent));

    // Painting derives nothing.
    surface->resize(200, 100);
    (void)surface->grab();
    (void)surface->grab();
    EXPECT_EQ(WidgetTheme::derivations(), derived + 1);
    EXPECT_TRUE(surface->hasBackdrop());  // the card gradient wash

    // Nothing is applied again after the store: the surface must pick up the new preference from
    // the one applyWidgetTheme call above.
    WidgetAppearancePreference::store(WidgetDepth::floating);
    EXPECT_EQ(designTheme(surface).widgetDepth, WidgetDepth::floating);
    WidgetAppearancePreference::store(WidgetBorder::accent);
    const auto stroke = widgetBorderStroke(designTheme(surface).widgetBorder, designTheme(surface));
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->width, 1.5);
}

// The manager's current theme is "paper" with (250, 250, 250), so an accent of (30, 40, 90) can
// only come from the override, which is passed in directly and not registered in the library.
TEST_F(WidgetThemeTest, AnOverrideThemeIsConvertedInsteadOfTheManagers) {
    auto* panel = new QWidget(&window);
    const auto ink = PeloxComponentsTests::oneColorTheme("ink-override", QColor(30, 40, 90));
    applyWidgetTheme(panel, DesignDensity::comfortable, ink);
    EXPECT_EQ(designTheme(panel).accent, QColor(30, 40, 90));
    EXPECT_EQ(designTheme(panel).widgetRadius, 32);
}

} // namespace
} // namespace PeloxWidgetTheme
