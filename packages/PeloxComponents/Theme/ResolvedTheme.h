// The effective theme a widget paints with: a theme, already adapted to the
// user's appearance, resolved for one colour scheme into flat tables of
// QColor and QFont, with the palette that makes standard Qt widgets follow it. It is built once per (theme, appearance, scheme) and
// shared; paint code reads it by role, never building colours or fonts itself.
//
// The roles are the contract's colour and font requirements in contract order
// (generated from ThemeTables.h); the chart palette and the non-colour groups
// are reached through palette lists and the theme's groups.
#pragma once

#include "PeloxComponents/Theme/ColorScheme.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/ThemeTables.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace PeloxComponents {

enum class ColorRole {
#define PELOX_ROLE(name) name,
#define PELOX_DEFAULT_ROLE(name, ...) name,
#define PELOX_NO_ROLE(name)
    PELOX_THEME_COLORS(PELOX_ROLE, PELOX_DEFAULT_ROLE, PELOX_NO_ROLE)
#undef PELOX_ROLE
#undef PELOX_DEFAULT_ROLE
#undef PELOX_NO_ROLE
        count
};

enum class FontRole {
#define PELOX_TEXT_STYLE_ROLE(name, style, weight) name,
#define PELOX_FONT_ROLE(name, a, b, c) name,
    PELOX_THEME_TYPOGRAPHY(PELOX_TEXT_STYLE_ROLE, PELOX_FONT_ROLE, PELOX_FONT_ROLE, PELOX_FONT_ROLE)
#undef PELOX_TEXT_STYLE_ROLE
#undef PELOX_FONT_ROLE
        count
};

inline constexpr std::size_t colorRoleCount = static_cast<std::size_t>(ColorRole::count);
inline constexpr std::size_t fontRoleCount = static_cast<std::size_t>(FontRole::count);

// The requirement's name ("primaryBackground", "bodyEmphasized").
QString colorRoleName(ColorRole role);
QString fontRoleName(FontRole role);

class ResolvedTheme {
public:
    // `theme` is the theme as drawn: already adapted to the appearance.
    ResolvedTheme(ThemePointer theme, ColorScheme scheme);

    const Theme& theme() const { return *m_theme; }
    const ThemePointer& themePointer() const { return m_theme; }
    ColorScheme colorScheme() const { return m_scheme; }
    // A number no other resolution in this process has; caches key on it.
    std::uint64_t serial() const { return m_serial; }

    const QColor& color(ColorRole role) const { return m_colors[static_cast<std::size_t>(role)]; }
    const QFont& font(FontRole role) const { return m_fonts[static_cast<std::size_t>(role)]; }
    const ThemeFont& themeFont(FontRole role) const { return m_themeFonts[static_cast<std::size_t>(role)]; }
    const QList<QColor>& chartPalette() const { return m_chartPalette; }
    // Any other colour of the theme (a custom colour, a desktop colour).
    QColor resolve(const ThemeColor& color) const { return color.resolved(m_scheme); }

    const ThemeLayout& layout() const { return *m_layout; }
    const ThemeCorners& corners() const { return *m_corners; }
    const ThemeShadows& shadows() const { return *m_shadows; }
    const ThemeAnimations& animations() const { return *m_animations; }
    const ThemeStates& states() const { return *m_states; }
    const ThemeCards& cards() const { return *m_cards; }

    // The palette standard widgets draw with.
    const QPalette& palette() const { return m_palette; }

private:
    ThemePointer m_theme;
    ColorScheme m_scheme;
    std::uint64_t m_serial;
    std::array<QColor, colorRoleCount> m_colors;
    std::array<ThemeFont, fontRoleCount> m_themeFonts;
    std::array<QFont, fontRoleCount> m_fonts;
    QList<QColor> m_chartPalette;
    LayoutPointer m_layout;
    CornersPointer m_corners;
    ShadowsPointer m_shadows;
    AnimationsPointer m_animations;
    StatesPointer m_states;
    CardsPointer m_cards;
    QPalette m_palette;
};

using ResolvedThemePointer = std::shared_ptr<const ResolvedTheme>;

} // namespace PeloxComponents
