// The ready-made constant groups: the button sizes the application theme uses,
// and the defaults a theme gets for iconography, charts, states, cards (with
// their gradient) and chart fonts when it does not supply its own. Each is a
// value with no fields whose every requirement returns a constant; the
// functions below hand out one shared instance of each.
#pragma once

#include "PeloxComponents/Theme/ThemeGroups.h"

namespace PeloxComponents {

// BasicTheme::buttonSizes() falls back on these when a definition has none. The two full-size
// buttons share the height 48 and differ in width; the small button fixes only its height.
class DefaultButtonSizes final : public ThemeButtonSizes {
public:
    QSizeF primaryButtonSize() const override { return {342, 48}; }
    QSizeF moodButtonSize() const override { return {163, 48}; }
    double smallButtonHeight() const override { return 36; }
    // More than half of each height above (24 of 48, 18 of 36), so drawing that limits a radius to
    // half the height gives fully rounded ends.
    double buttonCornerRadius() const override { return 50; }
};

// The vivid intensity is a little over twice the subtle one, and both stay well below 1.
class DefaultThemeCardGradient final : public ThemeCardGradient {
public:
    double subtleIntensity() const override { return 0.1; }
    double vividIntensity() const override { return 0.22; }
    double period() const override { return 14; }
    bool respectsReduceMotion() const override { return true; }
    // No value means that the gradient names no colour of its own; a caller must handle the empty
    // optional here and in secondaryColor() before using it.
    std::optional<ThemeColor> primaryColor() const override { return std::nullopt; }
    std::optional<ThemeColor> secondaryColor() const override { return std::nullopt; }
};

// The spacings form steps that should keep their order: padding runs 12, 16, 20 from dense to
// roomy, and the tight stack is half the normal one. The edge doubles from 0.5 to 1 on hover.
class DefaultThemeCards final : public ThemeCards {
public:
    double contentPadding() const override { return 16; }
    double contentPaddingRoomy() const override { return 20; }
    double contentPaddingDense() const override { return 12; }
    double stack() const override { return 8; }
    double stackTight() const override { return 4; }
    double gutter() const override { return 14; }
    double gridPadding() const override { return 20; }
    double cornerRadius() const override { return 10; }
    double edgeWidth() const override { return 0.5; }
    double edgeWidthHover() const override { return 1; }
    // Derived from the system label colour, whereas the shadows below start from plain black.
    ThemeColor edgeColor() const override { return SystemColors::label().opacity(0.12); }
    // The key shadow is the stronger and tighter of the pair: opacity 0.08 with values 4 and 1,
    // against 0.05 with 8 and 2 for the ambient one.
    ThemeShadow keyShadow() const override { return {ThemeColor::black().opacity(0.08), 4, {0, 1}}; }
    ThemeShadow ambientShadow() const override { return {ThemeColor::black().opacity(0.05), 8, {0, 2}}; }
};

// The sizes fall strictly from 60 to 12, so a change to one should stay between its neighbours or
// the named steps lose their order.
class DefaultIconography final : public ThemeIconography {
public:
    double hero() const override { return 60; }
    double large() const override { return 48; }
    double medium() const override { return 36; }
    double sectionHeader() const override { return 28; }
    double body() const override { return 20; }
    double small() const override { return 16; }
    double caption() const override { return 14; }
    double micro() const override { return 12; }
    FontWeight defaultWeight() const override { return FontWeight::regular; }
    SymbolRenderingMode defaultRenderingMode() const override { return SymbolRenderingMode::monochrome; }
    ImageScale defaultScale() const override { return ImageScale::medium; }
    SymbolVariants defaultVariant() const override { return SymbolVariants::none; }
};

// Line widths rise from grid (0.5) through axis (1) and reference (1.5) to series (2), which keeps
// the data heavier than its surroundings. Minor markers are likewise smaller than normal ones, 5
// against 8.
class DefaultThemeCharts final : public ThemeCharts {
public:
    double axisLineWidth() const override { return 1; }
    double gridLineWidth() const override { return 0.5; }
    double seriesLineWidth() const override { return 2; }
    double referenceLineWidth() const override { return 1.5; }
    double markerSize() const override { return 8; }
    double minorMarkerSize() const override { return 5; }
    double markerStrokeWidth() const override { return 1; }
    double annotationPadding() const override { return 6; }
    double legendSpacing() const override { return 12; }
    double cellMinHeight() const override { return 220; }
    double compactCellMinHeight() const override { return 160; }
    double extendedPanelMaxHeight() const override { return 380; }
    double gridDashLength() const override { return 4; }
};

class DefaultThemeStates final : public ThemeStates {
public:
    double hoverOpacity() const override { return 0.08; }
    double pressedOpacity() const override { return 0.12; }
    double disabledOpacity() const override { return 0.5; }
    double tapScale() const override { return 0.96; }
    // Comes from the system accent colour, so it does not depend on the colours in a theme's
    // definition.
    ThemeColor focusRingColor() const override { return SystemColors::accent(); }
    double focusRingWidth() const override { return 2; }
};

// The title stands out by both size and weight, 15 semibold against 11 or 12 in the default
// weight. Axis and legend labels share one size.
class DefaultChartTypography final : public ThemeChartTypography {
public:
    ThemeFont title() const override { return ThemeFont::system(15, FontWeight::semibold); }
    ThemeFont axisLabel() const override { return ThemeFont::system(11); }
    ThemeFont tooltipText() const override { return ThemeFont::system(12); }
    ThemeFont legendLabel() const override { return ThemeFont::system(11); }
};

ButtonSizesPointer defaultButtonSizes();
CardsPointer defaultThemeCards();
IconographyPointer defaultIconography();
ChartsPointer defaultThemeCharts();
StatesPointer defaultThemeStates();

} // namespace PeloxComponents
