/*
 * Builds the fonts of a token theme along two paths. A role font goes through makeFont, which
 * reads family, size, weight and style from that role's own token entry; a component font goes
 * through componentFont, which borrows just a family from a role entry and takes size, weight and
 * design from the font list. The macros at the end turn that list into one method per font name,
 * and each call builds its font anew from the stored tokens and scale.
 */
#include "PeloxComponents/DesignTokens/TokenBasedTypography.h"

#include "PeloxComponents/Theme/ThemePlatformTypographyBridge.h"

#include <string_view>

namespace PeloxComponents {

// The weight is applied on all three paths. A system entry of size 10 at scale 1.5 gives 15
// points. Reading the family without a check relies on usesSystemFamily() being true whenever an
// entry names none.
ThemeFont TokenBasedTypography::makeFont(const TokenTypographyEntry& entry, double scale) {
    const FontWeight weight = ThemePlatformTypographyBridge::fontWeight(entry.weight);
    const TextStyle style = ThemePlatformTypographyBridge::textStyle(entry.style);
    if (entry.usesSystemFamily()) {
        if (entry.size) {
            return ThemeFont::system(*entry.size * scale, weight);
        }
        return ThemeFont::system(preferredPointSize(style) * scale, weight);
    }
    if (entry.size) {
        return ThemeFont{*entry.family, *entry.size * scale, weight, FontDesign::standard};
    }
    return ThemeFont::preferred(style, weight);
}

// The weight comes from the caller, so the weight, size and style of familySource have no effect
// here.
ThemeFont TokenBasedTypography::componentFont(const TokenTypographyEntry& familySource, double size,
                                              FontWeight weight, FontDesign design) const {
    if (familySource.usesSystemFamily()) {
        return ThemeFont::system(size * m_scale, weight, design);
    }
    return ThemeFont{*familySource.family, size * m_scale, weight, FontDesign::standard};
}

namespace {

// The display fonts (sizes 15 and up, the statistic and title fonts) take the
// large title's family; the others are text fonts and take the body's.
constexpr bool isDisplayFont(std::string_view name) {
    // Matches the exact method name, so a display font renamed in the list but not here would
    // quietly take the body family.
    for (std::string_view display : {"statDisplayLarge", "statDisplayMedium", "statDisplaySmall", "screenTitle",
                                     "cardTitle", "sectionTitle", "pageTitle", "statValueLarge", "statValueMedium",
                                     "statValueSmall"}) {
        if (display == name) {
            return true;
        }
    }
    return false;
}

} // namespace

#define PELOX_TOKEN_ROLE_FONT(name, ...)                                                               \
    ThemeFont TokenBasedTypography::name() const {                                                     \
        return makeFont(m_tokens.name, m_scale);                                                       \
    }
// The name is turned into text and tested at compile time, so the family choice costs nothing per
// call.
#define PELOX_TOKEN_COMPONENT_FONT(name, size, weight, design)                                         \
    ThemeFont TokenBasedTypography::name() const {                                                     \
        constexpr bool display = isDisplayFont(#name);                                                 \
        return componentFont(display ? m_tokens.largeTitle : m_tokens.body, size, FontWeight::weight,  \
                             FontDesign::design);                                                      \
    }
PELOX_THEME_TYPOGRAPHY(PELOX_TOKEN_ROLE_FONT, PELOX_TOKEN_ROLE_FONT, PELOX_TOKEN_ROLE_FONT, PELOX_TOKEN_COMPONENT_FONT)
#undef PELOX_TOKEN_ROLE_FONT
#undef PELOX_TOKEN_COMPONENT_FONT

} // namespace PeloxComponents
