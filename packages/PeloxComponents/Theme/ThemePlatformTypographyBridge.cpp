/*
 * Converts a typography role into a QFont in two steps. The role's integer value indexes the
 * theme's token sheet, or the built-in one, and the entry found there is then resolved into a
 * size, a weight and a family. Role names come from the same index, so the order of the enum and
 * the order of the sheet must stay in step. Weight and style names that are not recognised fall
 * back to a default instead of failing, so a misspelt token still gives a font.
 */
#include "PeloxComponents/Theme/ThemePlatformTypographyBridge.h"

#include <QFontDatabase>

namespace PeloxComponents {

std::array<ThemeTypographyRole, typographyRoleCount> allTypographyRoles() {
    std::array<ThemeTypographyRole, typographyRoleCount> roles{};
    for (std::size_t i = 0; i < roles.size(); ++i) {
        // The enum is generated without explicit values, so it counts up from 0 and an index is a
        // role: 0 is largeTitle and 12 is sidebarBrandTitle, right after the twelve text styles.
        roles[i] = static_cast<ThemeTypographyRole>(i);
    }
    return roles;
}

QString roleName(ThemeTypographyRole role) {
    return TokenTypography::key(static_cast<std::size_t>(role));
}

TokenTypographyEntry ThemePlatformTypographyBridge::tokenEntry(ThemeTypographyRole role) const {
    const auto index = static_cast<std::size_t>(role);
    // The cast gives null for a theme without tokens and also for a null theme, so both use the
    // built-in sheet.
    if (const auto* provider = dynamic_cast<const ThemeTypographyTokenProviding*>(m_theme.get())) {
        return provider->typographyTokens().entry(index);
    }
    return TokenTypography::builtInDefault().entry(index);
}

QFont ThemePlatformTypographyBridge::font(ThemeTypographyRole role) const {
    return makeFont(tokenEntry(role));
}

QFont ThemePlatformTypographyBridge::makeFont(const TokenTypographyEntry& entry) {
    // An explicit size wins over the style: size 13 with style "title2" stays 13.
    const double size = entry.size ? *entry.size : preferredPointSize(textStyle(entry.style));
    const FontWeight weight = fontWeight(entry.weight);
    // The system test must come first, because the second test dereferences the optional family.
    // The family name is matched case-sensitively.
    if (entry.isSystemFont() || !QFontDatabase::families().contains(*entry.family)) {
        return ThemeFont::system(size, weight).toQFont();
    }
    return ThemeFont{*entry.family, size, weight, FontDesign::standard}.toQFont();
}

FontWeight ThemePlatformTypographyBridge::fontWeight(const QString& name) {
    const QString lower = name.toLower();
    if (lower == u"ultralight") {
        return FontWeight::ultraLight;
    }
    if (lower == u"thin") {
        return FontWeight::thin;
    }
    if (lower == u"light") {
        return FontWeight::light;
    }
    if (lower == u"medium") {
        return FontWeight::medium;
    }
    if (lower == u"semibold") {
        return FontWeight::semibold;
    }
    if (lower == u"bold") {
        return FontWeight::bold;
    }
    if (lower == u"heavy") {
        return FontWeight::heavy;
    }
    if (lower == u"black") {
        return FontWeight::black;
    }
    // "regular" has no branch of its own and ends here, as an empty name does.
    return FontWeight::regular;
}

TextStyle ThemePlatformTypographyBridge::textStyle(const std::optional<QString>& name) {
    if (!name) {
        return TextStyle::body;
    }
    const QString lower = name->toLower();
    if (lower == u"largetitle") {
        return TextStyle::largeTitle;
    }
    if (lower == u"title" || lower == u"title1") {
        return TextStyle::title1;
    }
    if (lower == u"title2") {
        return TextStyle::title2;
    }
    if (lower == u"title3") {
        return TextStyle::title3;
    }
    if (lower == u"headline") {
        return TextStyle::headline;
    }
    if (lower == u"callout") {
        return TextStyle::callout;
    }
    if (lower == u"subheadline") {
        return TextStyle::subheadline;
    }
    if (lower == u"footnote") {
        return TextStyle::footnote;
    }
    if (lower == u"caption" || lower == u"caption1") {
        return TextStyle::caption1;
    }
    if (lower == u"caption2") {
        return TextStyle::caption2;
    }
    return TextStyle::body;
}

} // namespace PeloxComponents
