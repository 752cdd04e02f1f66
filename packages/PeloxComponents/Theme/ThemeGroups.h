// The companion interfaces of a theme: colours, typography, layout, button
// sizes, corners, shadows, animations, iconography, states, charts, cards and
// the desktop extras. Each is generated from its list in ThemeTables.h:
// requirements without a default are pure virtual, the others carry their
// default, computed through the same value on every read. Implementations are
// immutable and shared (the *Pointer aliases), so a group is "copied" by
// sharing it.
//
// Beside the requirements, some interfaces offer aliases and operations that
// implementations cannot replace (layout's spacingSM and friends, the colour
// aliases, typography's title, cards' concentricRadius).
#pragma once

#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeMetrics.h"
#include "PeloxComponents/Theme/ThemeTables.h"

#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

namespace PeloxComponents {

// The pointer aliases below name these classes before they are defined, which std::shared_ptr
// allows for an incomplete type.
class ThemeColors;
class ThemeTypography;
class ThemeChartTypography;
class ThemeLayout;
class ThemeButtonSizes;
class ThemeCorners;
class ThemeShadows;
class ThemeAnimations;
class ThemeIconography;
class ThemeStates;
class ThemeCharts;
class ThemeCardGradient;
class ThemeCards;
class ThemeMacOSColors;
class ThemeMacOSLayout;
class ThemeMacOSWindow;
class ThemeMacOSDynamicFonts;
class ThemeMacOSExtras;

using ColorsPointer = std::shared_ptr<const ThemeColors>;
using TypographyPointer = std::shared_ptr<const ThemeTypography>;
using ChartTypographyPointer = std::shared_ptr<const ThemeChartTypography>;
using LayoutPointer = std::shared_ptr<const ThemeLayout>;
using ButtonSizesPointer = std::shared_ptr<const ThemeButtonSizes>;
using CornersPointer = std::shared_ptr<const ThemeCorners>;
using ShadowsPointer = std::shared_ptr<const ThemeShadows>;
using AnimationsPointer = std::shared_ptr<const ThemeAnimations>;
using IconographyPointer = std::shared_ptr<const ThemeIconography>;
using StatesPointer = std::shared_ptr<const ThemeStates>;
using ChartsPointer = std::shared_ptr<const ThemeCharts>;
using CardGradientPointer = std::shared_ptr<const ThemeCardGradient>;
using CardsPointer = std::shared_ptr<const ThemeCards>;
using MacOSColorsPointer = std::shared_ptr<const ThemeMacOSColors>;
using MacOSLayoutPointer = std::shared_ptr<const ThemeMacOSLayout>;
using MacOSWindowPointer = std::shared_ptr<const ThemeMacOSWindow>;
using MacOSDynamicFontsPointer = std::shared_ptr<const ThemeMacOSDynamicFonts>;
using MacOSExtrasPointer = std::shared_ptr<const ThemeMacOSExtras>;

// The ready-made default groups (DefaultThemeGroups.h), shared instances.
ChartTypographyPointer defaultChartTypography();
// These functions are declared ahead of the interfaces because inline default bodies need them in
// scope; ThemeTypography::chart(), for one, calls defaultChartTypography().
CardGradientPointer defaultCardGradient();

// A subclass that misses one of these getters stays abstract, so a new table entry without a
// default stops hand-written implementations from compiling. The Value classes of
// ThemeGroupValues.h are generated from the same tables and pick it up silently, with a
// value-initialised member (0 for a double) until someone sets it.
#define PELOX_DECLARE_VALUE(Type, name) virtual Type name() const = 0;
// The default is variadic because an expression such as `Type{1, 2}` has a comma outside
// parentheses, which the preprocessor would take for another argument. It becomes the body of a
// const member function, so it may call other getters of the same group; those calls are virtual
// and see a subclass's overrides.
#define PELOX_DECLARE_DEFAULT(Type, name, ...)                                                  \
    virtual Type name() const { return __VA_ARGS__; }
// Colour tables list only names, so the type is filled in here.
#define PELOX_DECLARE_COLOR(name) PELOX_DECLARE_VALUE(ThemeColor, name)
// Passes the default on as __VA_ARGS__ so that commas in it survive the second expansion too.
#define PELOX_DECLARE_DEFAULT_COLOR(name, ...) PELOX_DECLARE_DEFAULT(ThemeColor, name, __VA_ARGS__)
// QList<ThemeColor> has no comma, so it can travel as a single macro argument.
#define PELOX_DECLARE_COLOR_LIST(name) PELOX_DECLARE_VALUE(QList<ThemeColor>, name)
// The style and weight columns are accepted to match the table's shape but are not used: a text
// style has no default here.
#define PELOX_DECLARE_TEXT_STYLE(name, style, weight) PELOX_DECLARE_VALUE(ThemeFont, name)
// The weight column is a bare enumerator name that is completed here: size 13 with weight semibold
// expands to ThemeFont::system(13, FontWeight::semibold). The style column is dropped, so the size
// column alone sets the default size.
#define PELOX_DECLARE_ROLE_FONT(name, size, weight, style)                                      \
    PELOX_DECLARE_DEFAULT(ThemeFont, name, ThemeFont::system(size, FontWeight::weight))
// Works like a role font, but the last column is a bare FontDesign enumerator and does reach the
// font.
#define PELOX_DECLARE_COMPONENT_FONT(name, size, weight, design)                                \
    PELOX_DECLARE_DEFAULT(ThemeFont, name, ThemeFont::system(size, FontWeight::weight, FontDesign::design))

// The boilerplate every group interface shares: a virtual destructor, and
// copying only for implementations.
#define PELOX_GROUP_INTERFACE_BASICS(Name)                                                      \
public:                                                                                         \
    virtual ~Name() = default;                                                                  \
                                                                                                \
protected:                                                                                      \
    Name() = default;                                                                           \
    Name(const Name&) = default;                                                                \
    Name& operator=(const Name&) = default;                                                     \
                                                                                                \
public:

class ThemeColors {
    // The macro ends with `public:`, which is what makes the getters after it callable from
    // outside. Its protected copy operations prevent copying through a reference to the interface,
    // while a concrete group such as ValueThemeColors can still be copied whole.
    PELOX_GROUP_INTERFACE_BASICS(ThemeColors)
    PELOX_THEME_COLORS(PELOX_DECLARE_COLOR, PELOX_DECLARE_DEFAULT_COLOR, PELOX_DECLARE_COLOR_LIST)
    // An extra colour of the theme by name; none by default.
    virtual std::optional<ThemeColor> custom(const QString& name) const {
        (void)name;
        // An empty result means the theme has no such colour, so callers need their own fallback.
        // ValueThemeColors overrides this with a lookup in its hash.
        return std::nullopt;
    }

    // These aliases are not virtual but call virtual getters, so overriding primaryText() changes
    // textPrimary() as well.
    ThemeColor textPrimary() const { return primaryText(); }
    ThemeColor textSecondary() const { return secondaryText(); }
    ThemeColor textTertiary() const { return tertiaryText(); }
    ThemeColor background() const { return primaryBackground(); }
    ThemeColor surface() const { return secondaryBackground(); }
    // Reads the same getter as surface(), so the two aliases give equal colours.
    ThemeColor surfaceSecondary() const { return secondaryBackground(); }
};

// Kept apart from ThemeTypography and reached through its chart(), so one set of chart fonts can
// be shared by several typographies; ValueThemeTypography::scaledValues() passes it on unscaled.
class ThemeChartTypography {
    PELOX_GROUP_INTERFACE_BASICS(ThemeChartTypography)
    PELOX_THEME_CHART_TYPOGRAPHY(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)
};

class ThemeTypography {
    // The table takes four macros, in the order text styles, two lists of role fonts, component
    // fonts. Both role lists expand the same way here, and ThemeGroupValues.h has to pass its
    // macros in the same order.
    PELOX_GROUP_INTERFACE_BASICS(ThemeTypography)
    PELOX_THEME_TYPOGRAPHY(PELOX_DECLARE_TEXT_STYLE, PELOX_DECLARE_ROLE_FONT, PELOX_DECLARE_ROLE_FONT,
                           PELOX_DECLARE_COMPONENT_FONT)
    virtual ChartTypographyPointer chart() const { return defaultChartTypography(); }

    // Follows whatever the implementation returns for title1().
    ThemeFont title() const { return title1(); }
};

class ThemeLayout {
    PELOX_GROUP_INTERFACE_BASICS(ThemeLayout)
    PELOX_THEME_LAYOUT(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)

    double spacingSM() const { return spacingSmall(); }
    // An implementation that sets spacingMedium() to 12 also gets 12 here; there is no separate
    // value to keep in step.
    double spacingMD() const { return spacingMedium(); }
    double spacingLG() const { return spacingLarge(); }
    double spacing2XL() const { return spacingXXL(); }
};

// The table drives both this interface and the record ThemeButtonSizesValues, so an entry added
// there appears in both without an edit here.
class ThemeButtonSizes {
    PELOX_GROUP_INTERFACE_BASICS(ThemeButtonSizes)
    PELOX_THEME_BUTTON_SIZES(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)
};

class ThemeCorners {
    PELOX_GROUP_INTERFACE_BASICS(ThemeCorners)
    PELOX_THEME_CORNERS(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)
};

class ThemeShadows {
    PELOX_GROUP_INTERFACE_BASICS(ThemeShadows)
    PELOX_THEME_SHADOWS(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)
};

class ThemeAnimations {
    PELOX_GROUP_INTERFACE_BASICS(ThemeAnimations)
    PELOX_THEME_ANIMATIONS(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)
};

// A theme need not supply this group: Theme::iconography() returns the shared default unless
// overridden.
class ThemeIconography {
    PELOX_GROUP_INTERFACE_BASICS(ThemeIconography)
    PELOX_THEME_ICONOGRAPHY(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)
};

class ThemeStates {
    PELOX_GROUP_INTERFACE_BASICS(ThemeStates)
    PELOX_THEME_STATES(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)
};

class ThemeCharts {
    PELOX_GROUP_INTERFACE_BASICS(ThemeCharts)
    PELOX_THEME_CHARTS(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)
};

// A separate interface with its own pointer type, so a gradient can be held and shared
// independently of the cards group.
class ThemeCardGradient {
    PELOX_GROUP_INTERFACE_BASICS(ThemeCardGradient)
    PELOX_THEME_CARD_GRADIENT(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)
};

// concentricRadius() is not virtual but reads the virtual cornerRadius() when no outer radius is
// passed, so it adapts to each implementation's own corner.
class ThemeCards {
    PELOX_GROUP_INTERFACE_BASICS(ThemeCards)
    PELOX_THEME_CARDS(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)

    // The radius of a shape inset by `inset` inside a shape of radius `outer`
    // (the card's own radius when none), so both corners stay concentric;
    // never below 0.
    double concentricRadius(double inset, std::optional<double> outer = std::nullopt) const;
};

// Unlike ThemeColors::custom(), familyColor() has no default: even an implementation without
// colour families must define it, returning nullopt for names it does not know.
class ThemeMacOSColors {
    PELOX_GROUP_INTERFACE_BASICS(ThemeMacOSColors)
    PELOX_THEME_MACOS_COLORS(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)
    // A colour of the theme's named colour families; both names match exactly.
    virtual std::optional<ThemeColor> familyColor(const QString& family, const QString& variant) const = 0;
};

class ThemeMacOSLayout {
    PELOX_GROUP_INTERFACE_BASICS(ThemeMacOSLayout)
    PELOX_THEME_MACOS_LAYOUT(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)
};

class ThemeMacOSWindow {
    PELOX_GROUP_INTERFACE_BASICS(ThemeMacOSWindow)
    PELOX_THEME_MACOS_WINDOW(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)
};

class ThemeMacOSDynamicFonts {
    PELOX_GROUP_INTERFACE_BASICS(ThemeMacOSDynamicFonts)
    PELOX_THEME_MACOS_DYNAMIC_FONTS(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)
};

// Theme::macOSExtras() returns null by default, so a caller must test the pointer before reading
// from this group.
class ThemeMacOSExtras {
    PELOX_GROUP_INTERFACE_BASICS(ThemeMacOSExtras)
    PELOX_THEME_MACOS_EXTRAS(PELOX_DECLARE_VALUE, PELOX_DECLARE_DEFAULT)
};

#undef PELOX_GROUP_INTERFACE_BASICS
#undef PELOX_DECLARE_VALUE
#undef PELOX_DECLARE_DEFAULT
#undef PELOX_DECLARE_COLOR
#undef PELOX_DECLARE_DEFAULT_COLOR
#undef PELOX_DECLARE_COLOR_LIST
#undef PELOX_DECLARE_TEXT_STYLE
#undef PELOX_DECLARE_ROLE_FONT
#undef PELOX_DECLARE_COMPONENT_FONT

} // namespace PeloxComponents
