// A theme put together from values: colour and typography records and shared
// groups. Hand-written themes (the application's own, tests) are built this
// way; any group left null takes the contract's default (the ready-made
// iconography, charts, cards and states; DefaultButtonSizes for button sizes).
//
// Unlike the contract's default, a basic theme follows the user's appearance:
// applyingAppearance() multiplies every font size (the defaulted fonts'
// included; the chart fonts excepted) by the font scale, and with the contrast
// boost on moves secondaryText 35 % of the way toward primaryText in the Oklab
// perceptual space. It always adjusts the values it was defined with, so
// applying appearances one after another never compounds.
#pragma once

#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/ThemeGroupValues.h"

namespace PeloxComponents {

struct ThemeDefinition {
    QString name;
    QString id;
    bool usesGlassEffect = false;
    bool supportsDynamicType = false;
    ThemeColorValues colors;
    ThemeTypographyValues typography;
    LayoutPointer layout;
    ButtonSizesPointer buttonSizes;
    CornersPointer corners;
    ShadowsPointer shadows;
    AnimationsPointer animations;
    IconographyPointer iconography;
    ChartsPointer charts;
    CardsPointer cards;
    StatesPointer states;
    MacOSExtrasPointer macOSExtras;
};

class BasicTheme final : public Theme {
    struct Private {};

public:
    static std::shared_ptr<const BasicTheme> make(ThemeDefinition definition,
                                                  ThemeAppearance appearance = ThemeAppearance::unchanged());

    BasicTheme(Private, ThemeDefinition definition, ThemeAppearance appearance);

    const ThemeDefinition& definition() const { return m_definition; }
    const ThemeAppearance& appearance() const { return m_appearance; }

    QString name() const override { return m_definition.name; }
    QString id() const override { return m_definition.id; }
    ThemePointer applyingAppearance(const ThemeAppearance& appearance) const override;
    bool usesGlassEffect() const override { return m_definition.usesGlassEffect; }
    bool supportsDynamicType() const override { return m_definition.supportsDynamicType; }
    ColorsPointer colors() const override { return m_colors; }
    TypographyPointer typography() const override { return m_typography; }
    LayoutPointer layout() const override { return m_definition.layout; }
    ButtonSizesPointer buttonSizes() const override;
    CornersPointer corners() const override { return m_definition.corners; }
    ShadowsPointer shadows() const override { return m_definition.shadows; }
    AnimationsPointer animations() const override { return m_definition.animations; }
    IconographyPointer iconography() const override;
    ChartsPointer charts() const override;
    CardsPointer cards() const override;
    StatesPointer states() const override;
    MacOSExtrasPointer macOSExtras() const override { return m_definition.macOSExtras; }

private:
    ThemeDefinition m_definition;
    ThemeAppearance m_appearance;
    ColorsPointer m_colors;
    TypographyPointer m_typography;
};

// The six curves of a theme's animations from its durations and springs, the
// way every implementation derives them: ease-in-out over each duration, and
// springs with blend duration 0.
AnimationsPointer makeAnimations(double fast, double medium, double slow, double springResponse,
                                 double springDamping, double bouncyResponse, double bouncyDamping,
                                 double snappyResponse, double snappyDamping);

} // namespace PeloxComponents
