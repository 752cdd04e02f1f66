/*
 * Converts the tokens of a desktop token file into drawable colours, fonts, shadows and insets.
 * The free functions each take one token and keep no state; the class copies the file's sections
 * at construction and passes its colours, fonts and shadows through those functions. A colour that
 * cannot be resolved is replaced by a substitute here and is not reported as an error.
 */
#include "PeloxComponents/MacOSDesignTokens/MacOSTokenBasedTheme.h"

#include "PeloxComponents/ComponentRegistry/HexColor.h"
#include "PeloxComponents/MacOSDesignTokens/MacOSColors.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemePlatformTypographyBridge.h"

#include "platform/Coding/Enumeration.h"

namespace PeloxComponents {

namespace {

EdgeInsets macOSThemeInsets(const TokenEdgeInsets& value) {
    return {value.top, value.leading, value.bottom, value.trailing};
}

} // namespace

ThemeColor macOSSystemColor(MacOSSystemColor color) {
    // This name covers a list of row colours, so it is answered before the lookup; the result
    // equals the first entry of alternatingContentBackgrounds().
    if (color == MacOSSystemColor::alternatingContentBackgroundColors) {
        return SystemColors::controlBackground();
    }
    // The enumerator's coded text is the lookup key, and a name the lookup does not know ends as
    // the label colour.
    const std::string_view text = Coding::toString(color);
    const QString name = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const auto reference = macOSColorReference(name);
    return reference ? macOSReferenceColor(*reference) : SystemColors::label();
}

ThemeColor macOSBrandColor(const MacOSBrandColor& brand) {
    if (brand.custom) {
        // Each half is parsed on its own, so one unreadable text clears only that half of the
        // pair.
        const QColor light = colorFromHex(brand.custom->light).value_or(QColor(Qt::transparent));
        const QColor dark = colorFromHex(brand.custom->dark).value_or(QColor(Qt::transparent));
        return ThemeColor::adaptive(light, dark);
    }
    return macOSSystemColor(brand.fallback);
}

ThemeFont macOSTokenFont(const MacOSTokenTypographyEntry& entry) {
    const FontWeight weight = ThemePlatformTypographyBridge::fontWeight(entry.weight);
    const bool systemFamily = !entry.family || *entry.family == u"system" || *entry.family == u".AppleSystemUIFont";
    if (!entry.size) {
        return ThemeFont::preferred(ThemePlatformTypographyBridge::textStyle(entry.style), weight);
    }
    // A given size wins over the text style: entry.style is not read on this path.
    ThemeFont font = ThemeFont::system(*entry.size, weight);
    if (!systemFamily) {
        font.family = *entry.family;
    }
    return font;
}

ThemeShadow macOSTokenShadow(const MacOSTokenShadowEntry& entry) {
    const auto color = colorFromHex(entry.color);
    // The radius and offsets are kept even when the colour had to be replaced.
    return {color ? ThemeColor(*color) : SystemColors::shadow(), entry.radius, QPointF(entry.offsetX, entry.offsetY)};
}

MacOSTokenBasedTheme::MacOSTokenBasedTheme(const MacOSDesignTokenFile& file)
    : m_name(file.name), m_id(file.id), m_colors(file.colors), m_typography(file.typography), m_layout(file.layout),
      m_windowSizing(file.windowSizing), m_corners(file.corners), m_shadows(file.shadows),
      m_animations(file.animations) {}

QList<ThemeColor> MacOSTokenBasedTheme::alternatingContentBackgrounds() const {
    return {SystemColors::controlBackground(), SystemColors::alternatingContentBackground()};
}

QList<ThemeColor> MacOSTokenBasedTheme::chartPalette() const {
    QList<ThemeColor> colors;
    // The file's order and any duplicates are kept; an empty palette gives an empty list.
    for (const auto color : m_colors.chartPalette) {
        colors.append(macOSSystemColor(color));
    }
    return colors;
}

EdgeInsets MacOSTokenBasedTheme::contentPadding() const {
    return macOSThemeInsets(m_layout.contentPadding);
}

EdgeInsets MacOSTokenBasedTheme::cardPadding() const {
    return macOSThemeInsets(m_layout.cardPadding);
}

EdgeInsets MacOSTokenBasedTheme::tableCellPadding() const {
    return macOSThemeInsets(m_layout.tableCellPadding);
}

} // namespace PeloxComponents
