// The kit's theme made from a design-token file, built in one step and never
// changed. Each block the file leaves out takes its built-in record (layout,
// button sizes, corners 4/8/12/20, shadows, animations, iconography, the
// built-in typography); states merge key by key over their defaults; charts
// and cards fall back value by value. The "macOS" block's overrides then
// replace corners, shadows (small, medium, large; subtle is derived from the
// overridden small when the file has none), animations and button sizes value
// by value, and the block itself becomes the theme's desktop extras, which a
// token theme always has.
//
// applyingAppearance() returns the theme itself for the appearance it already
// carries; otherwise a copy whose fonts follow the new scale and whose
// secondary text follows the contrast boost. Spacings, radii and icon sizes
// never scale.
#pragma once

#include "PeloxComponents/AppleDesignTokens/AppleTokens.h"
#include "PeloxComponents/DesignTokens/DesignTokenFile.h"
#include "PeloxComponents/Theme/Theme.h"

#include <memory>

namespace PeloxComponents {

class TokenBasedTheme final : public Theme, public ThemeTypographyTokenProviding {
    struct Private {};

public:
    static std::shared_ptr<const TokenBasedTheme> make(const DesignTokenFile& file);

    TokenBasedTheme(Private, const DesignTokenFile& file);

    QString name() const override { return m_name; }
    QString id() const override { return m_id; }
    ThemePointer applyingAppearance(const ThemeAppearance& appearance) const override;
    bool usesGlassEffect() const override { return m_usesGlassEffect; }
    bool supportsDynamicType() const override { return m_supportsDynamicType; }
    ColorsPointer colors() const override { return m_colors; }
    TypographyPointer typography() const override { return m_typography; }
    LayoutPointer layout() const override { return m_layout; }
    ButtonSizesPointer buttonSizes() const override { return m_buttonSizes; }
    CornersPointer corners() const override { return m_corners; }
    ShadowsPointer shadows() const override { return m_shadows; }
    AnimationsPointer animations() const override { return m_animations; }
    IconographyPointer iconography() const override { return m_iconography; }
    ChartsPointer charts() const override { return m_charts; }
    CardsPointer cards() const override { return m_cards; }
    StatesPointer states() const override { return m_states; }
    MacOSExtrasPointer macOSExtras() const override { return m_macOSExtras; }

    TokenTypography typographyTokens() const override { return m_typographyTokens; }
    const TokenColors& colorTokens() const { return m_colorTokens; }
    const std::optional<TokenIconography>& iconographyTokens() const { return m_iconographyTokens; }
    const ThemeAppearance& appearance() const { return m_appearance; }
    const ResolvedAppleTokens& appleTokens() const { return m_appleTokens; }

private:
    QString m_name;
    QString m_id;
    bool m_usesGlassEffect = false;
    bool m_supportsDynamicType = false;
    ColorsPointer m_colors;
    TypographyPointer m_typography;
    TokenTypography m_typographyTokens;
    TokenColors m_colorTokens;
    ThemeAppearance m_appearance;
    LayoutPointer m_layout;
    ButtonSizesPointer m_buttonSizes;
    CornersPointer m_corners;
    ShadowsPointer m_shadows;
    AnimationsPointer m_animations;
    IconographyPointer m_iconography;
    std::optional<TokenIconography> m_iconographyTokens;
    StatesPointer m_states;
    ChartsPointer m_charts;
    CardsPointer m_cards;
    MacOSExtrasPointer m_macOSExtras;
    ResolvedAppleTokens m_appleTokens;
};

// A shadow colour text as hex; black at 10 % when it does not read.
ThemeColor tokenShadowColor(const QString& text);

} // namespace PeloxComponents
