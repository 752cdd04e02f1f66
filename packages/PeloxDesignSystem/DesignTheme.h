// The design system's theme value, as far as the card surface, the brand
// buttons and the icon view read it: colours, radii, control appearance,
// density, whether secondary buttons use a material, and the typography that
// gives button fonts. A subtree sets one through the environment
// (DesignThemeKey); where none is set, a widget's design theme is built from
// its kit theme (fromKitTheme), so the design system follows the application's
// theme and its changes.
#pragma once

#include "SharedInterfaces/Environment.h"

#include <QColor>
#include <QFont>

#include <functional>
#include <optional>

class QWidget;

namespace PeloxComponents {
class ResolvedTheme;
}

namespace PeloxDesignSystem {

enum class DesignControlAppearance { standard, ovalyn };
enum class DesignDensity { comfortable, compact };

struct DesignTypography {
    enum class Family { system, generalSans };
    enum class Role { display, title, headline, body, caption, action, pageTitle, sectionTitle };

    Family family = Family::system;
    // The body size the roles scale from, in points (the font scale applied).
    double bodySize = 13;

    // action: the body size in semibold; body: the body size; the other roles
    // by their text style. A compact density takes a point off.
    QFont font(Role role, DesignDensity density) const;
};

struct DesignTheme {
    QColor text;
    QColor tertiaryText;
    QColor accent;
    QColor secondary;
    QColor danger;
    QColor onAccent;
    QColor fill;
    QColor cardBackground;
    QColor separator;
    double controlRadius = 8;
    double cardRadius = 12;
    DesignControlAppearance controlAppearance = DesignControlAppearance::standard;
    DesignDensity density = DesignDensity::comfortable;
    bool secondaryUsesMaterial = false;
    DesignTypography typography;
    std::function<QFont(DesignTypography::Role)> fontProvider;

    // From a kit theme already adapted to the appearance (its fonts carry the font scale).
    static DesignTheme fromKitTheme(const PeloxComponents::ResolvedTheme& theme);
};

struct DesignThemeKey {
    using Value = std::optional<DesignTheme>;
    static Value defaultValue() { return std::nullopt; }
};

// The design theme in force at a widget: one set on it or an ancestor, else
// the one built from its kit theme.
DesignTheme designTheme(const QWidget* widget);

// The preferred colour when its contrast ratio against the background is at
// least 3 (relative luminances of the linear RGB components weighted 0.2126,
// 0.7152, 0.0722; ratio (lighter + 0.05) / (darker + 0.05)); otherwise black
// on a background whose luminance exceeds 0.179, else white.
QColor readableColor(const QColor& preferred, const QColor& background);
double relativeLuminance(const QColor& color);

} // namespace PeloxDesignSystem
