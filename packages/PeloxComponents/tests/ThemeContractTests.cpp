// The theme contract: the defaults a theme gets for what it leaves out, the
// default chains that run through the same value, the aliases, the ready-made
// groups and the appearance adjustment of a basic theme.
#include "TestThemes.h"

#include "PeloxComponents/Theme/DefaultThemeGroups.h"

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponentsTests;

// Supplies only the core palette; every other requirement takes its default.
class CorePalette final : public ThemeColors {
public:
    ThemeColor primaryBackground() const override { return QColor("#101010"); }
    ThemeColor secondaryBackground() const override { return QColor("#202020"); }
    ThemeColor tertiaryBackground() const override { return QColor("#303030"); }
    ThemeColor primaryText() const override { return QColor("#f0f0f0"); }
    ThemeColor secondaryText() const override { return QColor("#e0e0e0"); }
    ThemeColor tertiaryText() const override { return QColor("#d0d0d0"); }
    ThemeColor brandPrimary() const override { return QColor("#ff0000"); }
    ThemeColor brandSecondary() const override { return QColor("#00ff00"); }
    ThemeColor brandAccent() const override { return QColor("#0000ff"); }
    ThemeColor success() const override { return QColor("#00aa00"); }
    ThemeColor error() const override { return QColor("#aa0000"); }
    ThemeColor warning() const override { return QColor("#aaaa00"); }
    ThemeColor info() const override { return QColor("#0000aa"); }
    ThemeColor buttonPrimary() const override { return QColor("#123456"); }
    ThemeColor buttonSecondary() const override { return QColor("#654321"); }
    ThemeColor inputBackground() const override { return QColor("#111111"); }
    ThemeColor inputBorder() const override { return QColor("#222222"); }
    ThemeColor separator() const override { return QColor("#888888"); }
    QList<ThemeColor> chartPalette() const override { return {QColor("#ff0000")}; }
};

class OwnShade final : public ThemeColors {
public:
    ThemeColor primaryBackground() const override { return QColor("#101010"); }
    ThemeColor secondaryBackground() const override { return QColor("#202020"); }
    ThemeColor tertiaryBackground() const override { return QColor("#303030"); }
    ThemeColor primaryText() const override { return Qt::white; }
    ThemeColor secondaryText() const override { return Qt::white; }
    ThemeColor tertiaryText() const override { return Qt::white; }
    ThemeColor brandPrimary() const override { return Qt::red; }
    ThemeColor brandSecondary() const override { return Qt::green; }
    ThemeColor brandAccent() const override { return Qt::blue; }
    ThemeColor success() const override { return Qt::green; }
    ThemeColor error() const override { return Qt::red; }
    ThemeColor warning() const override { return Qt::yellow; }
    ThemeColor info() const override { return Qt::blue; }
    ThemeColor buttonPrimary() const override { return Qt::blue; }
    ThemeColor buttonSecondary() const override { return Qt::gray; }
    ThemeColor inputBackground() const override { return Qt::black; }
    ThemeColor inputBorder() const override { return Qt::gray; }
    ThemeColor separator() const override { return Qt::gray; }
    QList<ThemeColor> chartPalette() const override { return {}; }
    ThemeColor surfaceShade() const override { return QColor("#abcdef"); }
};

TEST(ThemeColors, DefaultsDeriveFromTheCorePaletteThroughTheSameValue) {
    const CorePalette colors;
    const QColor separator("#888888");
    QColor gridline = separator;
    gridline.setAlphaF(0.7f);
    struct Case {
        const char* requirement;
        ThemeColor value;
        ThemeColor expected;
    };
    const Case cases[] = {
        {"onBrandPrimary", colors.onBrandPrimary(), ThemeColor::white()},
        {"onButtonPrimary", colors.onButtonPrimary(), ThemeColor::white()},
        {"divider", colors.divider(), separator},
        {"chartGridline", colors.chartGridline(), gridline},
        {"chartAxisLabel", colors.chartAxisLabel(), colors.secondaryText()},
        {"chartCriticalThreshold", colors.chartCriticalThreshold(), colors.error()},
        {"accentAmber", colors.accentAmber(), colors.warning()},
        {"accentSlate", colors.accentSlate(), colors.info()},
        {"tertiaryDeep", colors.tertiaryDeep(), colors.brandSecondary()},
        {"sidebarBackground", colors.sidebarBackground(), colors.tertiaryBackground()},
        {"windowChromeBackground", colors.windowChromeBackground(), colors.primaryBackground()},
        {"inputBorderFocus", colors.inputBorderFocus(), colors.brandPrimary()},
        {"surfaceDanger", colors.surfaceDanger(), colors.secondaryBackground()},
        {"groupedBackground", colors.groupedBackground(), SystemColors::windowBackground()},
        {"link", colors.link(), SystemColors::link()},
        {"textSecondary", colors.textSecondary(), colors.secondaryText()},
        {"surface", colors.surface(), colors.secondaryBackground()},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.requirement);
        EXPECT_EQ(testCase.value, testCase.expected);
    }
    EXPECT_EQ(colors.custom("anything"), std::nullopt);
    EXPECT_NE(colors.groupedBackground().light(), colors.groupedBackground().dark());

    const OwnShade shaded;
    EXPECT_EQ(shaded.sidebarBackground(), ThemeColor(QColor("#abcdef")));
}

TEST(ThemeColors, ValueRecordsAnswerTheirOwnValuesAndDefaultTheRest) {
    ThemeColorValues values;
    values.separator = QColor("#ff0000");
    values.secondaryText = QColor("#00ff00");
    values.surfaceShade = ThemeColor(QColor("#0000ff"));
    values.custom.insert("heat", QColor("#ff8800"));
    const ValueThemeColors colors(values);
    EXPECT_EQ(colors.chartGridline(), ThemeColor(QColor("#ff0000")).opacity(0.7));
    EXPECT_EQ(colors.chartAxisLabel(), ThemeColor(QColor("#00ff00")));
    EXPECT_EQ(colors.sidebarBackground(), ThemeColor(QColor("#0000ff")));
    EXPECT_EQ(colors.custom("heat"), ThemeColor(QColor("#ff8800")));
    EXPECT_EQ(colors.custom("Heat"), std::nullopt);
}

TEST(ThemeTypography, DefaultFontsIgnoreTheScaleOfAThemeThatKeepsTheDefaultAppearance) {
    ThemeTypographyValues values;
    values.largeTitle = ThemeFont::system(26);
    const ValueThemeTypography typography(values);
    struct Case {
        const char* requirement;
        ThemeFont font;
        double size;
        FontWeight weight;
        FontDesign design;
    };
    const Case cases[] = {
        {"sidebarPrimaryItemSelected", typography.sidebarPrimaryItemSelected(), 12.5, FontWeight::medium,
         FontDesign::standard},
        {"studentProfileScaleValue", typography.studentProfileScaleValue(), 42, FontWeight::heavy,
         FontDesign::standard},
        {"sidebarCount", typography.sidebarCount(), 10, FontWeight::regular, FontDesign::standard},
        {"statDisplayLarge", typography.statDisplayLarge(), 40, FontWeight::bold, FontDesign::rounded},
        {"statValueLarge", typography.statValueLarge(), 38, FontWeight::bold, FontDesign::standard},
        {"microChip", typography.microChip(), 8, FontWeight::semibold, FontDesign::standard},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.requirement);
        EXPECT_TRUE(testCase.font.isSystemFamily());
        EXPECT_EQ(testCase.font.pointSize, testCase.size);
        EXPECT_EQ(testCase.font.weight, testCase.weight);
        EXPECT_EQ(testCase.font.design, testCase.design);
    }
    EXPECT_EQ(typography.title(), typography.title1());
    const auto chart = typography.chart();
    EXPECT_EQ(chart->title(), ThemeFont::system(15, FontWeight::semibold));
    EXPECT_EQ(chart->axisLabel().pointSize, 11);
    EXPECT_EQ(chart->tooltipText().pointSize, 12);
    EXPECT_EQ(chart->legendLabel().pointSize, 11);
}

class MinimalTheme final : public Theme {
public:
    MinimalTheme() : m_definition(oneColorDefinition("minimal", Qt::red)) {}
    QString name() const override { return QStringLiteral("Minimal"); }
    QString id() const override { return QStringLiteral("minimal"); }
    ColorsPointer colors() const override { return std::make_shared<const ValueThemeColors>(m_definition.colors); }
    TypographyPointer typography() const override {
        return std::make_shared<const ValueThemeTypography>(m_definition.typography);
    }
    LayoutPointer layout() const override { return m_definition.layout; }
    ButtonSizesPointer buttonSizes() const override { return defaultButtonSizes(); }
    CornersPointer corners() const override { return m_definition.corners; }
    ShadowsPointer shadows() const override { return m_definition.shadows; }
    AnimationsPointer animations() const override { return m_definition.animations; }

private:
    ThemeDefinition m_definition;
};

TEST(Theme, AThemeOfOnlyTheCoreGroupsGetsTheContractDefaults) {
    const auto theme = std::make_shared<const MinimalTheme>();
    EXPECT_FALSE(theme->usesGlassEffect());
    EXPECT_FALSE(theme->supportsDynamicType());
    EXPECT_EQ(theme->macOSExtras(), nullptr);

    const auto iconography = theme->iconography();
    EXPECT_EQ(iconography->hero(), 60);
    EXPECT_EQ(iconography->micro(), 12);
    EXPECT_EQ(iconography->defaultRenderingMode(), SymbolRenderingMode::monochrome);
    EXPECT_EQ(theme->charts()->extendedPanelMaxHeight(), 380);
    EXPECT_EQ(theme->charts()->gridLineWidth(), 0.5);
    EXPECT_EQ(theme->states()->tapScale(), 0.96);
    EXPECT_EQ(theme->states()->focusRingWidth(), 2);

    const auto cards = theme->cards();
    EXPECT_EQ(cards->cornerRadius(), 10);
    EXPECT_EQ(cards->gutter(), 14);
    EXPECT_EQ(cards->keyShadow(), (ThemeShadow{ThemeColor::black().opacity(0.08), 4, {0, 1}}));
    const auto gradient = cards->gradient();
    EXPECT_EQ(gradient->period(), 14);
    EXPECT_EQ(gradient->vividIntensity(), 0.22);
    EXPECT_TRUE(gradient->respectsReduceMotion());
    EXPECT_EQ(gradient->primaryColor(), std::nullopt);

    const auto adapted = theme->applyingAppearance({2.0, true});
    EXPECT_EQ(adapted, theme);
    EXPECT_EQ(adapted->typography()->body(), theme->typography()->body());
}

TEST(ThemeCards, ConcentricRadiusKeepsCornersConcentricAndNeverNegative) {
    const DefaultThemeCards cards;
    struct Case {
        double inset;
        std::optional<double> outer;
        double expected;
    };
    const Case cases[] = {
        {4, std::nullopt, 6}, {4, 12, 8}, {20, 12, 0}, {3, std::nullopt, 7}, {0, std::nan(""), 0},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(cards.concentricRadius(testCase.inset, testCase.outer), testCase.expected);
    }
}

TEST(ThemeShadows, SubtleIsTheSmallShadowAtHalfSizeUnlessGiven) {
    const ThemeColor color(QColor(10, 20, 30, 40));
    ThemeShadowsValues values;
    values.small = {color, 4, {0, 2}};
    EXPECT_EQ(ValueThemeShadows(values).subtle(), (ThemeShadow{color, 2, {0, 1}}));
    values.subtle = ThemeShadow{Qt::red, 9, {1, 1}};
    EXPECT_EQ(ValueThemeShadows(values).subtle().radius, 9);
}

TEST(ThemeLayout, AliasesAlwaysFollowTheirRequirements) {
    ThemeLayoutValues values;
    values.spacingSmall = 7.25;
    values.spacingMedium = 11;
    values.spacingLarge = 13;
    values.spacingXXL = 99;
    const ValueThemeLayout layout(values);
    EXPECT_EQ(layout.spacingSM(), 7.25);
    EXPECT_EQ(layout.spacingMD(), 11);
    EXPECT_EQ(layout.spacingLG(), 13);
    EXPECT_EQ(layout.spacing2XL(), 99);
    EXPECT_EQ(layout.spacingNone(), 0);
    EXPECT_EQ(layout.spacingHairline(), 1);
    EXPECT_EQ(layout.spacing3XL(), 32);
    EXPECT_EQ(layout.spacingJumbo(), 48);
}

TEST(DefaultButtonSizes, AreTheApplicationThemesConstants) {
    const DefaultButtonSizes sizes;
    EXPECT_EQ(sizes.primaryButtonSize(), QSizeF(342, 48));
    EXPECT_EQ(sizes.moodButtonSize(), QSizeF(163, 48));
    EXPECT_EQ(sizes.smallButtonHeight(), 36);
    EXPECT_EQ(sizes.buttonCornerRadius(), 50);
}

TEST(BasicTheme, AppliesTheFontScaleAndContrastBoostWithoutCompounding) {
    const auto theme = oneColorTheme("basic", Qt::blue);
    EXPECT_EQ(theme->applyingAppearance(ThemeAppearance::unchanged()), theme);

    const auto scaled = theme->applyingAppearance({1.5, false});
    EXPECT_EQ(scaled->typography()->body().pointSize, 13 * 1.5);
    EXPECT_EQ(scaled->typography()->sidebarCount().pointSize, 10 * 1.5);
    EXPECT_EQ(scaled->typography()->chart()->title().pointSize, 15);
    EXPECT_EQ(scaled->colors()->secondaryText(), theme->colors()->secondaryText());
    EXPECT_EQ(scaled->applyingAppearance({2.0, false})->typography()->body().pointSize, 26);
    EXPECT_EQ(scaled->applyingAppearance(ThemeAppearance::unchanged())->typography()->body().pointSize, 13);

    ThemeDefinition definition = oneColorDefinition("boost", Qt::blue);
    definition.colors.primaryText = QColor(0, 0, 0);
    definition.colors.secondaryText = QColor(200, 200, 200);
    const auto boosted = BasicTheme::make(definition)->applyingAppearance({1.0, true});
    const QColor secondary = boosted->colors()->secondaryText().light();
    EXPECT_LT(secondary.lightness(), 200);
    EXPECT_GT(secondary.lightness(), 0);
    EXPECT_EQ(boosted->colors()->chartAxisLabel(), boosted->colors()->secondaryText());
    EXPECT_EQ(ThemeAppearance({1.0, false}), ThemeAppearance::unchanged());
    EXPECT_NE(ThemeAppearance({1.0, true}), ThemeAppearance::standard());
}

} // namespace
