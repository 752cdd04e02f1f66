// Typography roles as Qt fonts. ThemeTypographyRole names the 29 text roles
// (the twelve text styles and the seventeen sidebar roles, in the order of the
// theme's first 29 fonts and of the first 29 token-sheet entries). The bridge
// turns a role into a QFont for one theme from the theme's typography token
// entry when the theme provides tokens (ThemeTypographyTokenProviding), else
// from the built-in sheet, without the appearance's font scale: the fonts
// follow the tokens as written.
//
// makeFont: the entry's size, or the preferred size of its text style; the
// system font for a system family; a named family at that size and weight
// when the font database has it, else the system font at the same size and
// weight. relativeTo and lineHeight never change the font. Nothing is cached.
#pragma once

#include "PeloxComponents/DesignTokens/TokenTypography.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QFont>

#include <array>
#include <optional>

namespace PeloxComponents {

enum class ThemeTypographyRole {
#define PELOX_ROLE_TEXT_STYLE(name, style, weight) name,
#define PELOX_ROLE_SIDEBAR(name, size, weight, style) name,
#define PELOX_ROLE_NONE(name, a, b, c)
    PELOX_THEME_TYPOGRAPHY(PELOX_ROLE_TEXT_STYLE, PELOX_ROLE_SIDEBAR, PELOX_ROLE_NONE, PELOX_ROLE_NONE)
#undef PELOX_ROLE_TEXT_STYLE
#undef PELOX_ROLE_SIDEBAR
#undef PELOX_ROLE_NONE
};

inline constexpr std::size_t typographyRoleCount = 29;

// All roles in declaration order.
std::array<ThemeTypographyRole, typographyRoleCount> allTypographyRoles();
QString roleName(ThemeTypographyRole role);

class ThemePlatformTypographyBridge {
public:
    explicit ThemePlatformTypographyBridge(ThemePointer theme) : m_theme(std::move(theme)) {}

    const ThemePointer& theme() const { return m_theme; }

    QFont font(ThemeTypographyRole role) const;
    // A copy of the role's entry from the theme's sheet or the built-in one.
    TokenTypographyEntry tokenEntry(ThemeTypographyRole role) const;
    static QFont makeFont(const TokenTypographyEntry& entry);

    // Weight names compared after lower-casing: ultralight, thin, light,
    // regular, medium, semibold, bold, heavy, black; anything else is regular.
    static FontWeight fontWeight(const QString& name);
    // Style names compared after lower-casing: largetitle, title or title1,
    // title2, title3, headline, body, callout, subheadline, footnote, caption
    // or caption1, caption2; anything else, or none, is body.
    static TextStyle textStyle(const std::optional<QString>& name);

#define PELOX_ROLE_ACCESSOR_TEXT_STYLE(name, style, weight)                                             \
    QFont name##Font() const { return font(ThemeTypographyRole::name); }
#define PELOX_ROLE_ACCESSOR_SIDEBAR(name, size, weight, style) PELOX_ROLE_ACCESSOR_TEXT_STYLE(name, , )
#define PELOX_ROLE_ACCESSOR_NONE(name, a, b, c)
    PELOX_THEME_TYPOGRAPHY(PELOX_ROLE_ACCESSOR_TEXT_STYLE, PELOX_ROLE_ACCESSOR_SIDEBAR, PELOX_ROLE_ACCESSOR_NONE,
                           PELOX_ROLE_ACCESSOR_NONE)
#undef PELOX_ROLE_ACCESSOR_TEXT_STYLE
#undef PELOX_ROLE_ACCESSOR_SIDEBAR
#undef PELOX_ROLE_ACCESSOR_NONE

private:
    ThemePointer m_theme;
};

// The bridge of a theme.
inline ThemePlatformTypographyBridge platformTypography(ThemePointer theme) {
    return ThemePlatformTypographyBridge(std::move(theme));
}

} // namespace PeloxComponents
