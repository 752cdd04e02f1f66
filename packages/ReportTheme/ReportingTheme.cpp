/*
 * Assembles the two reporting themes, default and high contrast, and looks up colours for
 * performance levels. Each theme starts from sharedParts, which supplies typography, spacing,
 * button sizes, corners, shadows and animations, and then adds its own name, id, colour set and
 * level colours. The finished parts are moved into an immutable theme that is built on first
 * request and shared by later callers. The two themes therefore differ only in identity and
 * colour, and a change in sharedParts reaches both.
 */
#include "ReportTheme/ReportingTheme.h"

#include "PeloxComponents/Theme/BasicTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroupValues.h"
#include "ReportTheme/ReportDesignTokens.h"
#include "ReportTheme/ReportTokenFacades.h"

namespace ReportTheme {

using namespace PeloxComponents;
namespace Sys = PeloxComponents::SystemColors;

namespace {

// Makes a ThemeColor from a single colour, whereas grey and pair take separate values for light
// and dark.
ThemeColor srgb(double r, double g, double b) { return ThemeColor(QColor::fromRgbF(r, g, b)); }
// One level is used for all three channels, the light scheme's first: grey(0.95, 0.08) is a
// near-white card in light and a near-black one in dark.
ThemeColor grey(double light, double dark) {
    return ThemeColor::adaptive(QColor::fromRgbF(light, light, light), QColor::fromRgbF(dark, dark, dark));
}
ThemeColor pair(QColor light, QColor dark) { return ThemeColor::adaptive(light, dark); }
// Returns a plain QColor, since pair needs two of them to make one ThemeColor.
QColor rgb(double r, double g, double b, double a = 1) { return QColor::fromRgbF(r, g, b, a); }

// These two are set during static initialisation and read by defaultColors, so the default theme
// must not be requested from another file's static initialiser, which might run earlier.
const ThemeColor teal = srgb(0, 0.576, 0.569);
const ThemeColor amber = srgb(0.969, 0.753, 0.008);

ColorsPointer defaultColors() {
    // The system colour functions are called once, when the default theme is first built, and the
    // theme keeps the ThemeColor values they return. The colour tokens in the facades call them
    // again on each use.
    ThemeColorValues c;
    c.primaryBackground = Sys::windowBackground();
    c.secondaryBackground = Sys::controlBackground();
    c.tertiaryBackground = Sys::unemphasizedSelectedContentBackground();
    c.groupedBackground = Sys::windowBackground();
    c.secondaryGroupedBackground = Sys::controlBackground();
    c.tertiaryGroupedBackground = Sys::textBackground();
    c.primaryText = Sys::label();
    c.secondaryText = Sys::secondaryLabel();
    c.tertiaryText = Sys::tertiaryLabel();
    c.quaternaryText = Sys::quaternaryLabel();
    c.placeholderText = Sys::placeholderText();
    c.brandPrimary = Sys::accent();
    c.brandSecondary = teal;
    c.brandAccent = amber;
    c.success = Sys::green();
    c.error = Sys::red();
    c.warning = Sys::orange();
    c.info = Sys::blue();
    c.buttonPrimary = Sys::accent();
    c.buttonSecondary = teal;
    c.inputBackground = Sys::unemphasizedSelectedContentBackground();
    c.inputBorder = Sys::separator();
    c.separator = Sys::separator();
    c.opaqueSeparator = Sys::separator();
    c.link = Sys::link();
    // The first five entries have the same values as the default performance level colours, in
    // another order. The levels repeat the numbers as literals, so an edit here, or to teal or
    // amber, does not change them.
    c.chartPalette = {srgb(0, 0.443, 0.737), teal,       amber,       srgb(0.988, 0.278, 0.247),
                      srgb(0.302, 0.431, 0.522), Sys::accent(), Sys::blue(), Sys::green(), Sys::orange()};
    c.chartGridline = Sys::separator().opacity(0.7);
    c.chartAxisLabel = Sys::secondaryLabel();
    c.chartTooltipBackground = Sys::controlBackground();
    c.chartCriticalThreshold = Sys::red();
    c.chartTargetLine = Sys::green();
    c.brandInk = Sys::accent();
    c.accentSlate = Sys::blue();
    c.accentOlive = Sys::green();
    c.accentAmber = Sys::orange();
    c.accentTerracotta = Sys::red();
    c.tertiaryDeep = teal;
    c.successDeep = Sys::green();
    c.surfacePaper = Sys::windowBackground();
    c.surfaceCard = Sys::controlBackground();
    c.surfaceShade = Sys::unemphasizedSelectedContentBackground();
    // The list holds pointers to members of c, so assigning through each one sets the field
    // itself. All six tinted surfaces get the colour of surfaceCard, which means this theme does
    // not tell them apart by background.
    for (auto* surface : {&c.surfaceAccent, &c.surfaceSlate, &c.surfaceOlive, &c.surfaceSuccess, &c.surfaceWarning,
                          &c.surfaceDanger})
        *surface = Sys::controlBackground();
    c.sidebarBackground = Sys::unemphasizedSelectedContentBackground();
    c.windowChromeBackground = Sys::windowBackground();
    c.buttonTertiary = teal;
    c.inputBorderFocus = Sys::accent();
    c.divider = Sys::separator();
    return std::make_shared<const ValueThemeColors>(c);
}

ColorsPointer highContrastColors() {
    // Each pair gives the light scheme a dark tone and the dark scheme a bright one, so that the
    // colour stands out from paper, which is white in light and black in dark. Blue, for instance,
    // goes from (0, 0.31, 0.8) to (0.45, 0.7, 1).
    const ThemeColor blue = pair(rgb(0, 0.31, 0.8), rgb(0.45, 0.7, 1));
    const ThemeColor hcTeal = pair(rgb(0, 0.43, 0.37), rgb(0.35, 0.88, 0.78));
    const ThemeColor hcAmber = pair(rgb(0.6, 0.35, 0), rgb(1, 0.84, 0.32));
    const ThemeColor green = pair(rgb(0, 0.42, 0.2), rgb(0.42, 0.98, 0.6));
    const ThemeColor red = pair(rgb(0.69, 0, 0.13), rgb(1, 0.45, 0.45));
    const ThemeColor orange = pair(rgb(0.58, 0.36, 0), rgb(1, 0.82, 0.32));
    const ThemeColor purple = pair(rgb(0.45, 0.18, 0.7), rgb(0.78, 0.6, 1));
    // Both lines are black in light and white in dark and differ only in alpha: 0.75 for input
    // borders and the opaque separator, 0.45 for ordinary separators and dividers.
    const ThemeColor strongLine = pair(rgb(0, 0, 0, 0.75), rgb(1, 1, 1, 0.75));
    const ThemeColor line = pair(rgb(0, 0, 0, 0.45), rgb(1, 1, 1, 0.45));
    const ThemeColor paper = grey(1, 0), card = grey(0.95, 0.08), shade = grey(0.88, 0.16);

    ThemeColorValues c;
    c.primaryBackground = paper;
    c.secondaryBackground = card;
    c.tertiaryBackground = shade;
    c.groupedBackground = paper;
    c.secondaryGroupedBackground = card;
    c.tertiaryGroupedBackground = shade;
    // The text levels move step by step towards the background in both schemes: 0, 0.15, 0.28,
    // 0.42 in light and 1, 0.9, 0.78, 0.68 in dark. Keep both sequences in order when changing
    // one, or the ranking of the text levels breaks.
    c.primaryText = grey(0, 1);
    c.secondaryText = grey(0.15, 0.9);
    c.tertiaryText = grey(0.28, 0.78);
    c.quaternaryText = grey(0.42, 0.68);
    c.placeholderText = grey(0.42, 0.68);
    c.brandPrimary = blue;
    c.brandSecondary = hcTeal;
    c.brandAccent = hcAmber;
    c.success = green;
    c.error = red;
    c.warning = orange;
    c.info = blue;
    c.buttonPrimary = blue;
    c.buttonSecondary = hcTeal;
    c.inputBackground = card;
    c.inputBorder = strongLine;
    c.separator = line;
    c.opaqueSeparator = strongLine;
    c.link = blue;
    // This palette has seven entries and the default one nine, so code that indexes a chart
    // palette must go by the size of the palette it was given.
    c.chartPalette = {blue, hcTeal, hcAmber, red, green, blue, purple};
    c.chartGridline = line.opacity(0.7);
    c.chartAxisLabel = grey(0.15, 0.9);
    c.chartTooltipBackground = card;
    c.chartCriticalThreshold = red;
    c.chartTargetLine = green;
    c.brandInk = blue;
    c.accentSlate = blue;
    c.accentOlive = green;
    c.accentAmber = orange;
    c.accentTerracotta = red;
    c.tertiaryDeep = hcTeal;
    c.successDeep = green;
    c.surfacePaper = paper;
    c.surfaceCard = card;
    c.surfaceShade = shade;
    // As in the default theme, the six tinted surfaces all take the card colour.
    for (auto* surface : {&c.surfaceAccent, &c.surfaceSlate, &c.surfaceOlive, &c.surfaceSuccess, &c.surfaceWarning,
                          &c.surfaceDanger})
        *surface = card;
    c.sidebarBackground = shade;
    c.windowChromeBackground = paper;
    c.buttonTertiary = hcTeal;
    c.inputBorderFocus = blue;
    c.divider = line;
    return std::make_shared<const ValueThemeColors>(c);
}

// The twelve text styles are the typography tokens; every other role keeps
// the contract's system-font default, which is the report look's too.
TypographyPointer typography() {
    ThemeTypographyValues t;
    t.largeTitle = TypographyTokens::largeTitle();
    t.title1 = TypographyTokens::title1();
    t.title2 = TypographyTokens::title2();
    t.title3 = TypographyTokens::title3();
    t.headline = TypographyTokens::headline();
    t.body = TypographyTokens::body();
    t.bodyEmphasized = TypographyTokens::bodyEmphasized();
    t.callout = TypographyTokens::callout();
    t.subheadline = TypographyTokens::subheadline();
    t.footnote = TypographyTokens::footnote();
    t.caption = TypographyTokens::caption();
    t.caption2 = TypographyTokens::caption2();
    return std::make_shared<const ValueThemeTypography>(t);
}

ReportingTheme::Parts sharedParts() {
    // The name, id, colours and performance levels are left for the caller to fill in. Each call
    // builds new objects, so the two themes hold equal but separate parts.
    ReportingTheme::Parts parts;
    parts.typography = typography();
    ThemeLayoutValues layout;
    // The numbers are literals, not references to Spacing::Size in the design tokens, so a change
    // there has to be repeated here. XXL and 3XL are both 32, so the scale does not grow between
    // them.
    layout.spacingXS = 4;
    layout.spacingSmall = 8;
    layout.spacingMedium = 12;
    layout.spacingLarge = 16;
    layout.spacingXL = 24;
    layout.spacingXXL = 32;
    layout.spacingNone = 0;
    layout.spacingHairline = 1;
    layout.spacingTight = 2;
    layout.spacing3XL = 32;
    layout.spacingHuge = 40;
    layout.spacingJumbo = 48;
    layout.containerPadding = EdgeInsets::all(16);
    layout.cardPadding = EdgeInsets::all(12);
    layout.buttonPadding = {8, 12, 8, 12};
    parts.layout = std::make_shared<const ValueThemeLayout>(layout);
    parts.buttonSizes = std::make_shared<const ValueThemeButtonSizes>(
        ThemeButtonSizesValues{QSizeF(342, 48), QSizeF(163, 48), 36, 12});
    parts.corners = std::make_shared<const ValueThemeCorners>(ThemeCornersValues{8, 12, 16, 24});
    // All four shadows are translucent black. From subtle to large the second value doubles, 2, 4,
    // 8, 16, and the vertical offset stays at half of it, 1, 2, 4, 8.
    ThemeShadowsValues shadows;
    shadows.subtle = ThemeShadow{QColor::fromRgbF(0, 0, 0, 0.08), 2, {0, 1}};
    shadows.small = {QColor::fromRgbF(0, 0, 0, 0.08), 4, {0, 2}};
    shadows.medium = {QColor::fromRgbF(0, 0, 0, 0.12), 8, {0, 4}};
    shadows.large = {QColor::fromRgbF(0, 0, 0, 0.16), 16, {0, 8}};
    parts.shadows = std::make_shared<const ValueThemeShadows>(shadows);
    parts.animations = makeAnimations(0.2, 0.3, 0.5, 0.4, 0.7, 0.5, 0.6, 0.3, 0.8);
    return parts;
}

} // namespace

ThemeColor PerformanceLevelColors::performanceLevelColor(const QString& name) const {
    // Only case is ignored: "Proficient" matches, but a name with surrounding spaces does not. An
    // empty or unknown name falls through to the system grey, so callers get a colour for any
    // input.
    const QString key = name.toLower();
    if (key == QLatin1String("minimal")) return minimal;
    if (key == QLatin1String("basic")) return basic;
    if (key == QLatin1String("passing")) return passing;
    if (key == QLatin1String("proficient")) return proficient;
    if (key == QLatin1String("advanced")) return advanced;
    return Sys::gray();
}

std::shared_ptr<const ReportingTheme> ReportingTheme::defaultTheme() {
    // The lambda runs once, on the first call, and the language guarantees this even when several
    // threads arrive together. Later calls return a pointer to the same theme, which the static
    // keeps alive until the program ends.
    static const auto theme = [] {
        auto parts = sharedParts();
        parts.name = QStringLiteral("Reporting Default");
        parts.id = QStringLiteral("reporting-default");
        parts.colors = defaultColors();
        // The five colours are matched to the levels by position, so their order must follow the
        // member order of PerformanceLevelColors.
        parts.performanceLevels = {srgb(0.302, 0.431, 0.522), srgb(0.988, 0.278, 0.247), srgb(0.969, 0.753, 0.008),
                                   srgb(0, 0.443, 0.737), srgb(0, 0.576, 0.569)};
        return std::make_shared<const ReportingTheme>(std::move(parts));
    }();
    return theme;
}

std::shared_ptr<const ReportingTheme> ReportingTheme::highContrast() {
    // Built once on first use like the default theme, and independent of it: asking for one does
    // not build the other.
    static const auto theme = [] {
        auto parts = sharedParts();
        parts.name = QStringLiteral("High Contrast");
        parts.id = QStringLiteral("reporting-high-contrast");
        parts.colors = highContrastColors();
        // These are single colours, unlike the light and dark pairs in the rest of this theme's
        // palette.
        parts.performanceLevels = {srgb(0.12, 0.28, 0.44), srgb(0.76, 0.1, 0.1), srgb(0.72, 0.45, 0),
                                   srgb(0, 0.33, 0.78), srgb(0, 0.45, 0.38)};
        return std::make_shared<const ReportingTheme>(std::move(parts));
    }();
    return theme;
}

// Works from whichever colour set is passed in, so the result follows the theme in use.
ThemeColor mutedText(const ThemeColors& colors) { return colors.tertiaryText().opacity(0.6); }

} // namespace ReportTheme
