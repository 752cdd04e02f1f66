// The What's New page's stylesheet: a whole stylesheet compared with a golden
// text (light block, dark media-query block, forced-dark block), and the value
// formats by table (channel rounding, opacity forms, weights, font stacks).
#include "ChangelogStore/ThemeCSSSerializer.h"
#include "PeloxComponents/tests/TestThemes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace PeloxComponents;
namespace Css = ChangelogStore::ThemeCSSSerializer;

// The colour is taken by value, so the caller's own copy keeps its opacity.
QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(alpha);
    return colour;
}

// A theme whose values each show one rule: adaptive colours, a role colour
// with opacity, a fractional radius, a named and a hidden font family, an
// adaptive translucent shadow and a translucent focus ring.
ThemePointer goldenTheme() {
    // The base definition supplies what is not set below, such as the layout, so the golden
    // spacing values of 4 to 24 pixels come from there.
    auto definition = PeloxComponentsTests::oneColorDefinition(QStringLiteral("golden"), QColor(0, 0, 0));
    // A reference into the definition, so these assignments change the theme itself. It must not
    // be used after the definition is moved at the end.
    ThemeColorValues& c = definition.colors;
    c.brandPrimary = ThemeColor::adaptive(QColor(0x0A, 0x84, 0xFF), QColor(0x40, 0x9C, 0xFF));
    // The half green component is 127.5 on the byte scale and rounds up to 128, which gives
    // #FF8000.
    c.brandSecondary = QColor::fromRgbF(1, 0.5, 0);
    c.brandAccent = QColor(0x5E, 0x5C, 0xE6);
    c.primaryBackground = ThemeColor::adaptive(QColor(0xFF, 0xFF, 0xFF), QColor(0x1C, 0x1C, 0x1E));
    c.secondaryBackground = ThemeColor::adaptive(QColor(0xF2, 0xF2, 0xF7), QColor(0x2C, 0x2C, 0x2E));
    c.tertiaryBackground = QColor(0xE5, 0xE5, 0xEA);
    c.primaryText = ThemeColor::adaptive(QColor(0x1C, 0x1C, 0x1E), QColor(0xF2, 0xF2, 0xF7));
    c.secondaryText = QColor(0x6E, 0x6E, 0x73);
    // Half opaque here, yet the golden line is plain #8E8E93, because role colours are written in
    // hex without opacity.
    c.tertiaryText = withAlpha(QColor(0x8E, 0x8E, 0x93), 0.5);
    c.success = QColor(0x30, 0xD1, 0x58);
    c.warning = QColor(0xFF, 0x9F, 0x0A);
    c.error = QColor(0xFF, 0x45, 0x3A);
    c.info = QColor(0x64, 0xD2, 0xFF);
    c.separator = QColor(0xD1, 0xD1, 0xD6);

    // The 12.9 must come out as 12px; rounding would give 13px.
    definition.corners = std::make_shared<const ValueThemeCorners>(ThemeCornersValues{4, 8, 12.9, 20});
    definition.typography.body = {QStringLiteral("Avenir Next"), 13.25, FontWeight::medium};
    definition.typography.headline = ThemeFont::system(13, FontWeight::semibold);
    // No weight is given, and the golden heading weight is 700, the floor for headings. The large
    // title below is heavy, so it stays at 800, and its family with the leading full stop does not
    // appear in the display stack.
    definition.typography.title1 = ThemeFont::system(22);
    definition.typography.largeTitle = {QStringLiteral(".SF NS"), 26, FontWeight::heavy};
    definition.typography.footnote = ThemeFont::system(10);
    definition.typography.caption = ThemeFont::system(10);

    ThemeShadowsValues shadows;
    // The values are colour, radius and offset. The radius of 4 appears as a blur of 8px.
    shadows.small = {QColor::fromRgbF(0, 0, 0, 0.1), 4, {0, 2}};
    shadows.medium = {QColor::fromRgbF(0, 0, 0, 0.15), 8, {0, 4}};
    // The odd values show that fractions survive: the 1.5 offset stays 1.5px and the 12.5 radius
    // doubles to 25px. The dark form is white, so the dark blocks differ in colour and opacity.
    shadows.large = {ThemeColor::adaptive(QColor::fromRgbF(0, 0, 0, 0.2), QColor::fromRgbF(1, 1, 1, 0.3)), 12.5,
                     {1.5, 8}};
    definition.shadows = std::make_shared<const ValueThemeShadows>(shadows);
    definition.animations = makeAnimations(0.15, 0.3, 0.5, 0.5, 0.825, 0.5, 0.7, 0.35, 0.9);
    // The focus ring is translucent in light and opaque in dark, so one property covers both the
    // rgba and the hex form.
    definition.states = std::make_shared<const ValueThemeStates>(ThemeStatesValues{
        0.08, 0.16, 0.4, 0.97,
        ThemeColor::adaptive(withAlpha(QColor(0x0A, 0x84, 0xFF), 0.5), QColor(0x40, 0x9C, 0xFF)), 2.5});
    return BasicTheme::make(std::move(definition));
}

// The text starts right after the opening bracket and ends without a newline, as the output of
// variables does; a line break at either end would become part of the string.
const char* const goldenLight = R"(    --xjq-primary: #0A84FF;
    --xjq-secondary: #FF8000;
    --xjq-tertiary: #5E5CE6;
    --xjq-neutral: #FFFFFF;
    --xjq-surface: #F2F2F7;
    --xjq-surface-low: #E5E5EA;
    --xjq-text-primary: #1C1C1E;
    --xjq-text-secondary: #6E6E73;
    --xjq-text-tertiary: #8E8E93;
    --xjq-success: #30D158;
    --xjq-warning: #FF9F0A;
    --xjq-error: #FF453A;
    --xjq-info: #64D2FF;
    --xjq-separator: #D1D1D6;
    --xjq-r-sm: 4px;
    --xjq-r-md: 8px;
    --xjq-r-lg: 12px;
    --xjq-r-xl: 20px;
    --xjq-s-xs: 4px;
    --xjq-s-sm: 8px;
    --xjq-s-md: 12px;
    --xjq-s-lg: 16px;
    --xjq-s-xl: 20px;
    --xjq-s-xxl: 24px;
    --xjq-font-text: "Avenir Next", -apple-system, "SF Pro Text", "Helvetica Neue", system-ui, sans-serif;
    --xjq-font-display: -apple-system, "SF Pro Display", "Helvetica Neue", system-ui, sans-serif;
    --xjq-f-body-size: 13.25px;
    --xjq-f-body-weight: 500;
    --xjq-f-headline-size: 13px;
    --xjq-f-headline-weight: 600;
    --xjq-f-title1-size: 22px;
    --xjq-f-largetitle-size: 26px;
    --xjq-f-footnote-size: 10px;
    --xjq-f-caption-size: 10px;
    --xjq-f-heading-weight: 700;
    --xjq-f-display-weight: 800;
    --xjq-shadow-sm: 0px 2px 8px rgba(0, 0, 0, 0.1);
    --xjq-shadow-md: 0px 4px 16px rgba(0, 0, 0, 0.15);
    --xjq-shadow-lg: 1.5px 8px 25px rgba(0, 0, 0, 0.2);
    --xjq-dur-fast: 0.15s;
    --xjq-dur-medium: 0.3s;
    --xjq-dur-slow: 0.5s;
    --xjq-hover-opacity: 0.08;
    --xjq-pressed-opacity: 0.16;
    --xjq-disabled-opacity: 0.4;
    --xjq-tap-scale: 0.97;
    --xjq-focus-ring-color: rgba(10, 132, 255, 0.5);
    --xjq-focus-ring-width: 2.5px;)";

// The light block with the dark forms of the adaptive values.
QString goldenDark() {
    // Each key is long enough to hit one declaration. The colon after "--xjq-surface" keeps
    // "--xjq-surface-low" out, and the 0.2 singles out the large shadow among three black ones. A
    // key that matches nothing changes nothing, so after an edit to the light text these keys must
    // be checked as well.
    QString dark = QString::fromUtf8(goldenLight);
    dark.replace(QStringLiteral("--xjq-primary: #0A84FF"), QStringLiteral("--xjq-primary: #409CFF"));
    dark.replace(QStringLiteral("--xjq-neutral: #FFFFFF"), QStringLiteral("--xjq-neutral: #1C1C1E"));
    dark.replace(QStringLiteral("--xjq-surface: #F2F2F7"), QStringLiteral("--xjq-surface: #2C2C2E"));
    dark.replace(QStringLiteral("--xjq-text-primary: #1C1C1E"), QStringLiteral("--xjq-text-primary: #F2F2F7"));
    dark.replace(QStringLiteral("rgba(0, 0, 0, 0.2)"), QStringLiteral("rgba(255, 255, 255, 0.3)"));
    dark.replace(QStringLiteral("rgba(10, 132, 255, 0.5)"), QStringLiteral("#409CFF"));
    return dark;
}

// One adaptive theme is passed for both sides, so the blocks can differ only through the dark
// flag.
TEST(ThemeCSSSerializer, WritesTheGoldenStylesheet) {
    const auto theme = goldenTheme();
    const QString expected = QStringLiteral(":root {\n") + QString::fromUtf8(goldenLight) +
                             QStringLiteral("\n}\n@media (prefers-color-scheme: dark) {\n"
                                            "    :root:not([data-scheme=\"light\"]) {\n") +
                             goldenDark() +
                             QStringLiteral("\n    }\n}\n:root[data-scheme=\"dark\"] {\n") + goldenDark() +
                             QStringLiteral("\n}");
    // Compared as standard strings so that a failure prints readable text.
    EXPECT_EQ(Css::css(*theme, *theme).toStdString(), expected.toStdString());
}

TEST(ThemeCSSSerializer, LightAndDarkThemesFillTheirOwnBlocks) {
    const auto light = PeloxComponentsTests::oneColorTheme(QStringLiteral("light"), QColor(0x11, 0x22, 0x33));
    const auto dark = PeloxComponentsTests::oneColorTheme(QStringLiteral("dark"), QColor(0xAA, 0xBB, 0xCC));
    const auto lines = Css::css(*light, *dark).split(QLatin1Char('\n'));
    // Three blocks of 48 declarations and eight lines of selectors and braces make 152 lines. A
    // new property changes the 48 here and the positions below.
    ASSERT_EQ(lines.size(), 3 * 48 + 8);
    EXPECT_EQ(lines[1], QStringLiteral("    --xjq-primary: #112233;"));
    EXPECT_EQ(lines[52], QStringLiteral("    --xjq-primary: #AABBCC;"));
    EXPECT_EQ(lines[103], QStringLiteral("    --xjq-primary: #AABBCC;"));
}

// Each row gives a colour, its hex form and its CSS form. The two opacities near 1 lie on either
// side of the 0.999 limit. The HSV row shows that other colour models are converted first, and the
// invalid colour must come out as opaque black in both forms.
TEST(ThemeCSSSerializer, ColourForms) {
    const QColor orange = QColor::fromRgbF(1, 0.5, 0);
    const std::vector<std::tuple<QColor, QString, QString>> cases{
        {orange, QStringLiteral("#FF8000"), QStringLiteral("#FF8000")},
        {withAlpha(orange, 0.5), QStringLiteral("#FF8000"), QStringLiteral("rgba(255, 128, 0, 0.5)")},
        {withAlpha(orange, 0.9995), QStringLiteral("#FF8000"), QStringLiteral("#FF8000")},
        {withAlpha(orange, 0.998), QStringLiteral("#FF8000"), QStringLiteral("rgba(255, 128, 0, 0.998)")},
        {QColor::fromHsvF(0.5, 1, 1), QStringLiteral("#00FFFF"), QStringLiteral("#00FFFF")},
        {QColor(), QStringLiteral("#000000"), QStringLiteral("#000000")},
    };
    for (const auto& [colour, hex, css] : cases) {
        SCOPED_TRACE(css.toStdString());
        EXPECT_EQ(Css::hexColor(colour), hex);
        EXPECT_EQ(Css::cssColor(colour), css);
    }
}

// The table gives cssWeight the nine traits directly, plus a NaN that must fall back to 400.
TEST(ThemeCSSSerializer, WeightsFollowTheTraitScale) {
    const std::vector<std::pair<double, int>> cases{
        {-0.8, 100}, {-0.6, 200}, {-0.4, 300}, {0, 400},   {0.23, 500},
        {0.3, 600},  {0.4, 700},  {0.56, 800}, {0.62, 900}, {std::numeric_limits<double>::quiet_NaN(), 400},
    };
    for (const auto& [trait, weight] : cases) {
        SCOPED_TRACE(trait);
        EXPECT_EQ(Css::cssWeight(trait), weight);
    }
    // These run both steps together, so a trait and its limits cannot drift apart unnoticed for
    // these four weights.
    EXPECT_EQ(Css::cssWeight(Css::weightTrait(FontWeight::regular)), 400);
    EXPECT_EQ(Css::cssWeight(Css::weightTrait(FontWeight::medium)), 500);
    EXPECT_EQ(Css::cssWeight(Css::weightTrait(FontWeight::bold)), 700);
    EXPECT_EQ(Css::cssWeight(Css::weightTrait(FontWeight::heavy)), 800);
}

// An empty name and one with a leading full stop both give the bare stack; a real name is quoted
// and put in front of it.
TEST(ThemeCSSSerializer, FontStacksNameOnlyRealFamilies) {
    const QString fixed = QStringLiteral("-apple-system, \"SF Pro Text\", \"Helvetica Neue\", system-ui, sans-serif");
    EXPECT_EQ(Css::fontStack(QString(), QStringLiteral("Text")), fixed);
    EXPECT_EQ(Css::fontStack(QStringLiteral(".AppleSystemUIFont"), QStringLiteral("Text")), fixed);
    EXPECT_EQ(Css::fontStack(QStringLiteral("Inter"), QStringLiteral("Text")), QStringLiteral("\"Inter\", ") + fixed);
}

} // namespace
