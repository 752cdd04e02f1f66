// The design system's theme value: the one value every design-system style,
// pattern component and dashboard widget takes its colours, radii, typography,
// density, chart colours, motion, shadows and widget-surface look from.
//
// A subtree sets one through the environment (DesignThemeKey); dashboards get
// theirs from the widget theme bridge (PeloxWidgetTheme), which derives it
// once per change of the kit theme or of the widget preferences. Where none is
// set, a widget's design theme is the default theme with the platform colours
// of its kit theme (fromKitTheme), so the design system follows the
// application's theme and its changes. Colours are resolved for the colour
// scheme the theme was built for.
#pragma once

#include "PeloxDesignSystem/Tokens/DesignContrast.h"
#include "PeloxDesignSystem/Tokens/DesignTokens.h"
#include "PeloxDesignSystem/Tokens/WidgetSurfaceOptions.h"
#include "PeloxComponents/Theme/ColorScheme.h"
#include "PeloxComponents/Theme/ThemeMetrics.h"
#include "SharedInterfaces/Environment.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace PeloxComponents {
class ResolvedTheme;
}

namespace PeloxDesignSystem {

enum class DesignControlAppearance { standard, ovalyn };

struct DesignTypography {
    enum class Family { system, generalSans };
    using Role = DesignTypographyRole;

    Family family = Family::system;
    // The user's body text size in points; every role scales with it relative
    // to the standard body size, as the platform's text styles do.
    double bodySize = 13;

    // generalSans: "GeneralSans-Semibold" for the heading roles, else
    // "GeneralSans-Medium", at the role's point size for the density; system:
    // the role's text style, semibold for action and sectionTitle, bold for
    // pageTitle, the style's own weight otherwise.
    QFont font(Role role, DesignDensity density) const;
    double textScale() const { return bodySize / defaultPointSize(DesignTextStyle::body); }
};

// Registers the GeneralSans face (its Regular, Medium and Semibold files) once
// per process; the first generalSans font request does it too.
namespace DesignSystemFonts {
void registerFonts();
// The family names the registration made available ("GeneralSans",
// "GeneralSans-Medium", ...); empty before it ran or when no file loaded.
QStringList registeredFamilies();
} // namespace DesignSystemFonts

struct DesignChartPalette {
    QColor bar;
    QColor horizontalBar;
    QList<QColor> stacked;
    QList<QColor> comparison;
    QList<QColor> trend;
    QColor scatter;
    QColor neutral;
    QColor average;
    QList<QColor> categorical;

    static DesignChartPalette derived(const QColor& primary, const QColor& secondary, const QColor& tertiary);
    static DesignChartPalette ovalyn(PeloxComponents::ColorScheme scheme);
    bool operator==(const DesignChartPalette&) const = default;
};

struct DesignMotion {
    PeloxComponents::ThemeAnimation value = PeloxComponents::ThemeAnimation::spring(0.4, 1.0);
    PeloxComponents::ThemeAnimation content = PeloxComponents::ThemeAnimation::easeInOut(0.3);
    PeloxComponents::ThemeAnimation feedback = PeloxComponents::ThemeAnimation::spring(0.2, 0.85);

    static DesignMotion standard() { return {}; }
    PeloxComponents::ThemeAnimation animation(DesignMotionRole role) const;
};

// The brand colours: an application colour asset of the same name wins over
// the design system's own ("BrandAccent", "BrandSecondary", "BrandSuccess",
// "BrandWarning", "BrandDanger", "BrandOnAccent").
namespace Brand {
QColor accent(PeloxComponents::ColorScheme scheme);
QColor secondary(PeloxComponents::ColorScheme scheme);
QColor success(PeloxComponents::ColorScheme scheme);
QColor warning(PeloxComponents::ColorScheme scheme);
QColor danger(PeloxComponents::ColorScheme scheme);
QColor onAccent(PeloxComponents::ColorScheme scheme);
} // namespace Brand

// A colour asset of the design system's bundle by name ("OvalynAccent",
// "BrandAccent", ...), for the scheme; invalid when there is none.
QColor designColorAsset(const QString& name, PeloxComponents::ColorScheme scheme);
// The application's own colour asset of a name, consulted first for brand colours.
void setApplicationColorAsset(const QString& name, const QColor& light, const QColor& dark);
void clearApplicationColorAssets();

struct DesignTheme {
    QColor accent;
    QColor secondary;
    QColor onAccent;
    QColor danger;
    QColor canvas;
    QColor surface;
    QColor fill;
    QColor text;
    QColor secondaryText;
    QColor tertiaryText;
    QColor inputTint;
    DesignControlAppearance controlAppearance = DesignControlAppearance::standard;
    QColor artworkSurface;
    double panelRadius = 16;
    double controlRadius = 12;
    QColor cardBackground;
    double cardRadius = 16;
    QColor progressTint;
    QColor success;
    QColor warning;
    QColor avatarBackground;
    QColor avatarForeground;
    QColor separator;
    double thumbnailRadius = 12;
    DesignTypography typography;
    bool secondaryUsesMaterial = true;
    DesignChartPalette chartPalette;
    DesignDensity density = DesignDensity::comfortable;
    QColor accentSoft;
    QColor widgetBackground;
    QColor widgetHeroBackground;
    double widgetRadius = 20;
    double widgetInset = 16;
    QColor widgetEdge = Qt::transparent;
    double widgetEdgeWidth = 0;
    WidgetDepth widgetDepth = WidgetDepth::soft;
    WidgetBorder widgetBorder = WidgetBorder::hairline;
    DesignMotion motion;
    DesignElevation elevationPrimary = DesignElevation::primary();
    DesignElevation elevationSecondary = DesignElevation::secondary();
    std::function<QFont(DesignTypographyRole)> fontProvider;

    // The scheme the colours were resolved for.
    PeloxComponents::ColorScheme colorScheme = PeloxComponents::ColorScheme::light;

    // The default theme: brand colours over the platform colours of `theme`.
    static DesignTheme fromKitTheme(const PeloxComponents::ResolvedTheme& theme);
    // The design kit's own theme, built afresh on every call.
    static DesignTheme ovalyn(PeloxComponents::ColorScheme scheme);

    // Fills the three derived fields from the others: the chart palette from
    // accent, secondary and success; accentSoft as accent at 0.55; the hero
    // fill as the widget fill.
    void deriveOptionalFields();

    // The provider's font when one is set, else the typography's for the density.
    QFont font(DesignTypographyRole role) const;
    DesignLayout layout() const { return DesignLayout::forDensity(density); }
    WidgetMetrics widgetMetrics() const { return WidgetMetrics::forDensity(density); }
    bool isDark() const { return colorScheme == PeloxComponents::ColorScheme::dark; }
};

struct DesignThemeKey {
    using Value = std::optional<DesignTheme>;
    static Value defaultValue() { return std::nullopt; }
};

// The design theme in force at a widget: one set on it or an ancestor, else
// the one built from its kit theme.
DesignTheme designTheme(const QWidget* widget);
// Installs a theme on a subtree: the environment value, the tint (palette
// highlight) and the body font of the theme.
void installDesignTheme(QWidget* root, const DesignTheme& theme);

QColor withOpacity(QColor color, double opacity);
DesignContrast::Rgb toRgb(const QColor& color);

// The preferred colour when its contrast ratio against the background is at
// least 3, otherwise black on a light fill and white on a dark one (one
// boundary, see DesignContrast).
QColor readableColor(const QColor& preferred, const QColor& background);
QColor readableForeground(const QColor& fill);
// A quiet fill that stands apart from `surface` (DesignContrast's minimum
// fill contrast): `fill` at its own opacity or the least higher one that
// does, else `ink` at the least opacity that does.
QColor distinguishableFill(const QColor& fill, const QColor& surface, const QColor& ink);
double relativeLuminance(const QColor& color);
// A fill for `text` that must read at `minimumRatio` (4.5 for body text):
// `fill` itself when it does, otherwise `fill` darkened, its hue and
// saturation kept, no further than needed (black at the end).
QColor darkenedBehind(const QColor& fill, const QColor& text, double minimumRatio);

} // namespace PeloxDesignSystem
