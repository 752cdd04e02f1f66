// The metric blocks of a design-token file: "layout" (the spacing scale and
// the standard insets), "buttonSizes" and "corners". Lengths are points.
// Reading checks kinds, never ranges (the validator reports negative base
// spacings); an optional spacing left out stays absent and the theme's layout
// answers its fallback (0, 1, 2, 32, 40, 48).
#pragma once

#include "PeloxComponents/DesignTokens/TokenCoding.h"

#include <optional>

namespace PeloxComponents {

// The card padding of 12/16/12/16 reads in this member order: top 12, leading 16, bottom 12,
// trailing 16. Code that fills the struct by position relies on that order.
struct TokenEdgeInsets {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;

    static constexpr std::string_view codingTypeName = "TokenEdgeInsets";
    // Pairs a key text with the member it belongs to. The texts are written by hand, so renaming a
    // member leaves the file format alone, while changing a text changes the key that documents
    // must use.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("top", &TokenEdgeInsets::top), Coding::field("leading", &TokenEdgeInsets::leading),
        Coding::field("bottom", &TokenEdgeInsets::bottom), Coding::field("trailing", &TokenEdgeInsets::trailing));
};

// Six base spacings that hold a number in every value, six extra ones that may be absent, and
// three sets of insets.
struct TokenLayout {
    // The zeros are starting values, not the built-in scale: a default-constructed TokenLayout has
    // base spacings of 0 and empty optionals. Call builtInDefault() for 4, 8, 12 and so on.
    double spacingXS = 0;
    double spacingSmall = 0;
    double spacingMedium = 0;
    double spacingLarge = 0;
    double spacingXL = 0;
    double spacingXXL = 0;
    // Optional because 0 is a usable spacing: a plain double could not tell a spacing written as 0
    // from one left out. Check for a value before dereferencing.
    std::optional<double> spacingNone;
    std::optional<double> spacingHairline;
    std::optional<double> spacingTight;
    std::optional<double> spacing3XL;
    std::optional<double> spacingHuge;
    std::optional<double> spacingJumbo;
    // The insets have a field list of their own, so a padding is a nested block with four keys
    // rather than a single number.
    TokenEdgeInsets containerPadding;
    TokenEdgeInsets cardPadding;
    TokenEdgeInsets buttonPadding;

    // 4, 8, 12, 16, 20, 24; 0, 1, 2, 32, 40, 48; insets 16 all round, card
    // 12/16/12/16, button 12/20/12/20.
    static TokenLayout builtInDefault();

    static constexpr std::string_view codingTypeName = "TokenLayout";
    // A spacing added to the struct needs an entry here too, since this list is what connects
    // members with keys.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("spacingXS", &TokenLayout::spacingXS), Coding::field("spacingSmall", &TokenLayout::spacingSmall),
        Coding::field("spacingMedium", &TokenLayout::spacingMedium),
        Coding::field("spacingLarge", &TokenLayout::spacingLarge), Coding::field("spacingXL", &TokenLayout::spacingXL),
        Coding::field("spacingXXL", &TokenLayout::spacingXXL), Coding::field("spacingNone", &TokenLayout::spacingNone),
        Coding::field("spacingHairline", &TokenLayout::spacingHairline),
        Coding::field("spacingTight", &TokenLayout::spacingTight),
        Coding::field("spacing3XL", &TokenLayout::spacing3XL), Coding::field("spacingHuge", &TokenLayout::spacingHuge),
        Coding::field("spacingJumbo", &TokenLayout::spacingJumbo),
        Coding::field("containerPadding", &TokenLayout::containerPadding),
        Coding::field("cardPadding", &TokenLayout::cardPadding),
        Coding::field("buttonPadding", &TokenLayout::buttonPadding));
};

struct TokenSize {
    double width = 0;
    double height = 0;

    static constexpr std::string_view codingTypeName = "TokenSize";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("width", &TokenSize::width), Coding::field("height", &TokenSize::height));
};

struct TokenButtonSizes {
    TokenSize primaryButtonSize;
    TokenSize moodButtonSize;
    // A height alone: unlike the two sizes above, no width is given for a small button here.
    double smallButtonHeight = 0;
    double buttonCornerRadius = 0;

    // Primary 342 × 50, mood 163 × 48, small height 32, corner radius 12.
    static TokenButtonSizes builtInDefault();

    static constexpr std::string_view codingTypeName = "TokenButtonSizes";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("primaryButtonSize", &TokenButtonSizes::primaryButtonSize),
                       Coding::field("moodButtonSize", &TokenButtonSizes::moodButtonSize),
                       Coding::field("smallButtonHeight", &TokenButtonSizes::smallButtonHeight),
                       Coding::field("buttonCornerRadius", &TokenButtonSizes::buttonCornerRadius));
};

// builtInDefault() fills this struct by position: small 4, medium 8, large 12, extraLarge 20.
// Reordering the members would move those numbers to other corners without a compile error.
struct TokenCorners {
    double small = 0;
    double medium = 0;
    double large = 0;
    double extraLarge = 0;

    // 4, 8, 12, 20.
    static TokenCorners builtInDefault() { return {4, 8, 12, 20}; }

    static constexpr std::string_view codingTypeName = "TokenCorners";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("small", &TokenCorners::small), Coding::field("medium", &TokenCorners::medium),
                       Coding::field("large", &TokenCorners::large),
                       Coding::field("extraLarge", &TokenCorners::extraLarge));
};

} // namespace PeloxComponents
