// A token theme's fonts: the 62 role fonts from the typography tokens, the 21
// fixed-size component fonts, and the theme-wide chart fonts. Every size the
// aspect computes is multiplied by the scale (the user's font-size setting).
//
// A role font of the system family takes its explicit size, or its text
// style's size; one of a custom family takes that family at its explicit
// size, and without a size falls back to the system font of its style (the
// family and the scale then drop out). Display fonts take their family from
// "largeTitle", text fonts from "body"; a custom family drops the rounded
// design. Line heights never change a font.
#pragma once

#include "PeloxComponents/DesignTokens/TokenTypography.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

namespace PeloxComponents {

class TokenBasedTypography final : public ThemeTypography {
public:
    TokenBasedTypography(TokenTypography tokens, double scale) : m_tokens(std::move(tokens)), m_scale(scale) {}

    const TokenTypography& tokens() const { return m_tokens; }
    double scale() const { return m_scale; }

    static ThemeFont makeFont(const TokenTypographyEntry& entry, double scale);

#define PELOX_TOKEN_FONT_OVERRIDE(name, ...) ThemeFont name() const override;
    PELOX_THEME_TYPOGRAPHY(PELOX_TOKEN_FONT_OVERRIDE, PELOX_TOKEN_FONT_OVERRIDE, PELOX_TOKEN_FONT_OVERRIDE,
                           PELOX_TOKEN_FONT_OVERRIDE)
#undef PELOX_TOKEN_FONT_OVERRIDE

private:
    ThemeFont componentFont(const TokenTypographyEntry& familySource, double size, FontWeight weight,
                            FontDesign design) const;

    TokenTypography m_tokens;
    double m_scale = 1.0;
};

} // namespace PeloxComponents
