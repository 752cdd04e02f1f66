// The component blocks of a design-token file: "charts" (13 chart metrics),
// "cards" (card spacing, edge, shadows and the moving gradient) and
// "iconography" (eight icon sizes and the default symbol settings). Every
// chart and card value may be absent, and the theme supplies its fallback
// where it reads it; of the iconography, "micro" alone is filled in while
// reading (12) and therefore always written back.
#pragma once

#include "PeloxComponents/DesignTokens/TokenCoding.h"

#include <optional>

namespace PeloxComponents {

// The members are optional so that a written 0 stays distinct from a key left out. A theme reading
// them must test for presence rather than for zero.
struct TokenCharts {
    std::optional<double> axisLineWidth;
    std::optional<double> gridLineWidth;
    std::optional<double> seriesLineWidth;
    std::optional<double> referenceLineWidth;
    std::optional<double> markerSize;
    std::optional<double> minorMarkerSize;
    std::optional<double> markerStrokeWidth;
    std::optional<double> annotationPadding;
    std::optional<double> legendSpacing;
    std::optional<double> cellMinHeight;
    std::optional<double> compactCellMinHeight;
    std::optional<double> extendedPanelMaxHeight;
    std::optional<double> gridDashLength;

    static constexpr std::string_view codingTypeName = "TokenCharts";
    // Ties the JSON keys to the members. The keys are separate texts, so renaming a member leaves
    // the file format alone, while changing a key breaks existing token files. The table has to
    // stand below the members, because an in-class static initializer can name only members
    // already declared. A new metric needs both a member and an entry here.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("axisLineWidth", &TokenCharts::axisLineWidth),
        Coding::field("gridLineWidth", &TokenCharts::gridLineWidth),
        Coding::field("seriesLineWidth", &TokenCharts::seriesLineWidth),
        Coding::field("referenceLineWidth", &TokenCharts::referenceLineWidth),
        Coding::field("markerSize", &TokenCharts::markerSize),
        Coding::field("minorMarkerSize", &TokenCharts::minorMarkerSize),
        Coding::field("markerStrokeWidth", &TokenCharts::markerStrokeWidth),
        Coding::field("annotationPadding", &TokenCharts::annotationPadding),
        Coding::field("legendSpacing", &TokenCharts::legendSpacing),
        Coding::field("cellMinHeight", &TokenCharts::cellMinHeight),
        Coding::field("compactCellMinHeight", &TokenCharts::compactCellMinHeight),
        Coding::field("extendedPanelMaxHeight", &TokenCharts::extendedPanelMaxHeight),
        Coding::field("gridDashLength", &TokenCharts::gridDashLength));
};

// The nested gradient block of the cards. Its members are optional one by one, so a file may set
// the period alone and leave the intensities and colours to the theme.
struct TokenCardGradient {
    std::optional<double> subtleIntensity;
    std::optional<double> vividIntensity;
    std::optional<double> period;
    // Has three states: absent, true and false. Testing the optional itself tells whether the file
    // has the key, not whether the answer is true, so a reader must look at the contained value.
    std::optional<bool> respectsReduceMotion;
    // Both colours stay as texts here; nothing in this record checks that they can be read as
    // colours.
    std::optional<QString> primaryColor;
    std::optional<QString> secondaryColor;

    static constexpr std::string_view codingTypeName = "TokenCardGradient";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("subtleIntensity", &TokenCardGradient::subtleIntensity),
        Coding::field("vividIntensity", &TokenCardGradient::vividIntensity),
        Coding::field("period", &TokenCardGradient::period),
        Coding::field("respectsReduceMotion", &TokenCardGradient::respectsReduceMotion),
        Coding::field("primaryColor", &TokenCardGradient::primaryColor),
        Coding::field("secondaryColor", &TokenCardGradient::secondaryColor));
};

// Flat apart from the gradient. The key shadow and the ambient shadow are spread over separate
// colour, radius and Y members, so a file can replace one part of a shadow and leave its other
// parts to their fallbacks.
struct TokenCards {
    std::optional<double> contentPadding;
    std::optional<double> contentPaddingRoomy;
    std::optional<double> contentPaddingDense;
    std::optional<double> stack;
    std::optional<double> stackTight;
    std::optional<double> gutter;
    std::optional<double> gridPadding;
    std::optional<double> cornerRadius;
    std::optional<double> edgeWidth;
    std::optional<double> edgeWidthHover;
    // Colour and opacity of the edge are independent values: a file may give edgeOpacity without
    // edgeColor, or the reverse.
    std::optional<QString> edgeColor;
    std::optional<double> edgeOpacity;
    std::optional<QString> keyShadowColor;
    std::optional<double> keyShadowRadius;
    std::optional<double> keyShadowY;
    std::optional<QString> ambientShadowColor;
    std::optional<double> ambientShadowRadius;
    std::optional<double> ambientShadowY;
    // Absence is possible on two levels: the whole block may be missing, or it may be present with
    // some members empty. A reader has to check the block first and then the member it wants.
    std::optional<TokenCardGradient> gradient;

    static constexpr std::string_view codingTypeName = "TokenCards";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("contentPadding", &TokenCards::contentPadding),
        Coding::field("contentPaddingRoomy", &TokenCards::contentPaddingRoomy),
        Coding::field("contentPaddingDense", &TokenCards::contentPaddingDense),
        Coding::field("stack", &TokenCards::stack), Coding::field("stackTight", &TokenCards::stackTight),
        Coding::field("gutter", &TokenCards::gutter), Coding::field("gridPadding", &TokenCards::gridPadding),
        Coding::field("cornerRadius", &TokenCards::cornerRadius), Coding::field("edgeWidth", &TokenCards::edgeWidth),
        Coding::field("edgeWidthHover", &TokenCards::edgeWidthHover),
        Coding::field("edgeColor", &TokenCards::edgeColor), Coding::field("edgeOpacity", &TokenCards::edgeOpacity),
        Coding::field("keyShadowColor", &TokenCards::keyShadowColor),
        Coding::field("keyShadowRadius", &TokenCards::keyShadowRadius),
        Coding::field("keyShadowY", &TokenCards::keyShadowY),
        Coding::field("ambientShadowColor", &TokenCards::ambientShadowColor),
        Coding::field("ambientShadowRadius", &TokenCards::ambientShadowRadius),
        Coding::field("ambientShadowY", &TokenCards::ambientShadowY), Coding::field("gradient", &TokenCards::gradient));
};

// The sizes are plain numbers, unlike the chart and card values, so a missing size cannot be told
// from 0 once the record exists. A default-constructed record is not the built-in one: its sizes
// are 0 apart from micro, whereas builtInDefault() gives hero 60 and caption 14.
struct TokenIconography {
    double hero = 0;
    double large = 0;
    double medium = 0;
    double sectionHeader = 0;
    double body = 0;
    double small = 0;
    double caption = 0;
    // Equal to the micro size in builtInDefault(), so a file whose iconography block omits the key
    // ends up with the same 12 as a theme without the block. Keep the two numbers together when
    // changing either.
    double micro = 12;
    // The four symbol settings are kept as unchecked texts, and an absent one stays absent even in
    // the built-in record.
    std::optional<QString> defaultWeight;
    std::optional<QString> defaultRenderingMode;
    std::optional<QString> defaultScale;
    std::optional<QString> defaultVariant;

    // 60, 48, 36, 28, 20, 16, 14, 12 and no texts.
    static TokenIconography builtInDefault() { return {60, 48, 36, 28, 20, 16, 14, 12, {}, {}, {}, {}}; }

    static constexpr std::string_view codingTypeName = "TokenIconography";
    // The entry for micro uses defaulted instead of field, which is what lets older or shorter
    // blocks leave it out; the other seven sizes have no such fallback.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("hero", &TokenIconography::hero), Coding::field("large", &TokenIconography::large),
        Coding::field("medium", &TokenIconography::medium),
        Coding::field("sectionHeader", &TokenIconography::sectionHeader),
        Coding::field("body", &TokenIconography::body), Coding::field("small", &TokenIconography::small),
        Coding::field("caption", &TokenIconography::caption), Coding::defaulted("micro", &TokenIconography::micro),
        Coding::field("defaultWeight", &TokenIconography::defaultWeight),
        Coding::field("defaultRenderingMode", &TokenIconography::defaultRenderingMode),
        Coding::field("defaultScale", &TokenIconography::defaultScale),
        Coding::field("defaultVariant", &TokenIconography::defaultVariant));
};

} // namespace PeloxComponents
