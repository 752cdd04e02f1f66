// The "macOS" block of a design-token file: desktop-only settings in eight
// optional sub-blocks. Four describe the desktop and reach views through the
// theme's desktop extras (ResolvedMacOSExtras.h): colours, sidebar/toolbar/
// table metrics, window sizing and the fonts of the twelve system font roles.
// Four override values of the general tokens when the token theme is built:
// corners, shadows (small, medium, large; never subtle), animations and
// button sizes, each value replacing the general one only when present.
//
// Every field is optional and stays absent when missing or null; nothing is
// defaulted or range-checked while reading, and only present fields are
// written back (a present block with nothing in it is an empty object).
#pragma once

#include "PeloxComponents/DesignTokens/TokenLayout.h"
#include "PeloxComponents/DesignTokens/TokenTypography.h"
#include "PeloxComponents/MacOSDesignTokens/MacOSColors.h"

#include <optional>

namespace PeloxComponents {

// Sidebar metrics. The three widths are read independently, so a file may give maxWidth alone, and
// code using them cannot rely on minWidth <= width <= maxWidth.
struct MacOSTokenSidebar {
    std::optional<double> width;
    std::optional<double> minWidth;
    std::optional<double> maxWidth;
    std::optional<double> rowHeight;
    std::optional<double> iconSize;

    // The type's name as text, spelled by hand: renaming the struct does not change it.
    static constexpr std::string_view codingTypeName = "MacOSTokenSidebar";
    // Pairs each key of the file with the member it fills. A new member needs an entry here as
    // well as its declaration, or it takes no part in reading and writing. The key is separate
    // text, so renaming only the member leaves the file format as it was.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("width", &MacOSTokenSidebar::width), Coding::field("minWidth", &MacOSTokenSidebar::minWidth),
        Coding::field("maxWidth", &MacOSTokenSidebar::maxWidth),
        Coding::field("rowHeight", &MacOSTokenSidebar::rowHeight),
        Coding::field("iconSize", &MacOSTokenSidebar::iconSize));
};

// Toolbar metrics, each optional on its own: {"height": 38} sets height to 38 and leaves
// itemSpacing absent.
struct MacOSTokenToolbar {
    std::optional<double> height;
    std::optional<double> itemSpacing;

    static constexpr std::string_view codingTypeName = "MacOSTokenToolbar";
    static constexpr auto codingFields = Coding::fields(Coding::field("height", &MacOSTokenToolbar::height),
                                                        Coding::field("itemSpacing", &MacOSTokenToolbar::itemSpacing));
};

// Metrics for tables and outlines. Three are plain numbers, while cellPadding is a nested object.
struct MacOSTokenTable {
    std::optional<double> rowHeight;
    std::optional<double> headerHeight;
    std::optional<double> outlineIndentation;
    // The optional wraps the insets as a whole, so one check covers all the sides.
    std::optional<TokenEdgeInsets> cellPadding;

    static constexpr std::string_view codingTypeName = "MacOSTokenTable";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("rowHeight", &MacOSTokenTable::rowHeight),
                       Coding::field("headerHeight", &MacOSTokenTable::headerHeight),
                       Coding::field("outlineIndentation", &MacOSTokenTable::outlineIndentation),
                       Coding::field("cellPadding", &MacOSTokenTable::cellPadding));
};

// Groups the desktop metrics with two levels of absence: the sub-block may be missing, or present
// with its own fields missing. {"sidebar": {}} gives a present sidebar whose five fields are all
// absent, so both levels have to be checked before a width is used.
struct MacOSTokenLayoutBlock {
    std::optional<MacOSTokenSidebar> sidebar;
    std::optional<MacOSTokenToolbar> toolbar;
    std::optional<MacOSTokenTable> table;
    // Stands beside the three sub-blocks, so it can be given without any of them, and it is
    // separate from the table's cellPadding.
    std::optional<TokenEdgeInsets> contentPadding;

    static constexpr std::string_view codingTypeName = "MacOSTokenLayoutBlock";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("sidebar", &MacOSTokenLayoutBlock::sidebar),
                       Coding::field("toolbar", &MacOSTokenLayoutBlock::toolbar),
                       Coding::field("table", &MacOSTokenLayoutBlock::table),
                       Coding::field("contentPadding", &MacOSTokenLayoutBlock::contentPadding));
};

// Window sizes and a corner radius. Widths and heights are separate optionals, so half a pair,
// such as minWidth without minHeight, is a valid result of reading. No order between minimum,
// default and maximum is established here.
struct MacOSTokenWindowBlock {
    std::optional<double> minWidth;
    std::optional<double> minHeight;
    std::optional<double> defaultWidth;
    std::optional<double> defaultHeight;
    std::optional<double> maxWidth;
    std::optional<double> maxHeight;
    // A value of its own, apart from the four radii in MacOSTokenCornersOverride.
    std::optional<double> cornerRadius;

    static constexpr std::string_view codingTypeName = "MacOSTokenWindowBlock";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("minWidth", &MacOSTokenWindowBlock::minWidth),
        Coding::field("minHeight", &MacOSTokenWindowBlock::minHeight),
        Coding::field("defaultWidth", &MacOSTokenWindowBlock::defaultWidth),
        Coding::field("defaultHeight", &MacOSTokenWindowBlock::defaultHeight),
        Coding::field("maxWidth", &MacOSTokenWindowBlock::maxWidth),
        Coding::field("maxHeight", &MacOSTokenWindowBlock::maxHeight),
        Coding::field("cornerRadius", &MacOSTokenWindowBlock::cornerRadius));
};

// The one list of font roles. It declares the members of the struct below and drives both its
// decoder and its encoder, so a role added here reaches all three. Each name is a C++ member and a
// key of the file at once, so renaming one changes the file format. Every line but the last needs
// its trailing backslash.
#define PELOX_MACOS_DYNAMIC_FONT_KEYS(X)                                                               \
    X(controlContent)                                                                                  \
    X(label)                                                                                           \
    X(menu)                                                                                            \
    X(menuBar)                                                                                         \
    X(message)                                                                                         \
    X(palette)                                                                                         \
    X(titleBar)                                                                                        \
    X(toolTips)                                                                                        \
    X(userDocument)                                                                                    \
    X(userFixedPitchDocument)                                                                          \
    X(boldSystem)                                                                                      \
    X(system)

// One optional font entry for each role in the list. Unlike the other structs here it has no
// codingFields table: the two friend functions read and write it, using the same list.
struct MacOSTokenDynamicFontVariants {
// Turns X(menu) into std::optional<TokenTypographyEntry> menu. It is undefined right after use so
// that it does not leak into including files, while the key list stays defined because the coding
// functions expand it too.
#define PELOX_DYNAMIC_FONT_FIELD(name) std::optional<TokenTypographyEntry> name;
    PELOX_MACOS_DYNAMIC_FONT_KEYS(PELOX_DYNAMIC_FONT_FIELD)
#undef PELOX_DYNAMIC_FONT_FIELD

    friend bool codingDecode(const Coding::Decoder& decoder, MacOSTokenDynamicFontVariants& out);
    // Both functions return false at the first field that fails. Being friends declared inside the
    // struct, they are found through the type of the argument, so the signatures must keep naming
    // this struct.
    friend bool codingEncode(Coding::Encoder& encoder, const MacOSTokenDynamicFontVariants& value);
};

// Corner radii to replace. Presence decides, not the value: {"medium": 0} is a present radius of 0
// and replaces the general one, while the other three stay absent and replace nothing.
struct MacOSTokenCornersOverride {
    std::optional<double> small;
    std::optional<double> medium;
    std::optional<double> large;
    std::optional<double> extraLarge;

    static constexpr std::string_view codingTypeName = "MacOSTokenCornersOverride";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("small", &MacOSTokenCornersOverride::small),
        Coding::field("medium", &MacOSTokenCornersOverride::medium),
        Coding::field("large", &MacOSTokenCornersOverride::large),
        Coding::field("extraLarge", &MacOSTokenCornersOverride::extraLarge));
};

// Changes to one shadow, field by field. {"radius": 8} sets only the radius, so the general
// shadow's colour and offsets stay in force.
struct MacOSTokenShadowEntryOverride {
    // Kept as the text of the file; it is not parsed into a colour at this point, so an unreadable
    // one is not noticed by this struct.
    std::optional<QString> color;
    std::optional<double> radius;
    std::optional<double> offsetX;
    std::optional<double> offsetY;

    static constexpr std::string_view codingTypeName = "MacOSTokenShadowEntryOverride";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("color", &MacOSTokenShadowEntryOverride::color),
        Coding::field("radius", &MacOSTokenShadowEntryOverride::radius),
        Coding::field("offsetX", &MacOSTokenShadowEntryOverride::offsetX),
        Coding::field("offsetY", &MacOSTokenShadowEntryOverride::offsetY));
};

// A level that is present need not be complete: {"small": {"color": "#000000"}} leaves small's
// radius and offsets absent, and medium and large absent altogether.
struct MacOSTokenShadowsOverride {
    std::optional<MacOSTokenShadowEntryOverride> small;
    std::optional<MacOSTokenShadowEntryOverride> medium;
    std::optional<MacOSTokenShadowEntryOverride> large;

    static constexpr std::string_view codingTypeName = "MacOSTokenShadowsOverride";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("small", &MacOSTokenShadowsOverride::small),
        Coding::field("medium", &MacOSTokenShadowsOverride::medium),
        Coding::field("large", &MacOSTokenShadowsOverride::large));
};

// Three plain durations and three springs, each spring made of a response and a damping. The two
// halves are separate optionals, so giving only springResponse combines it with the general
// damping; a file that wants a particular feel should give both.
struct MacOSTokenAnimationsOverride {
    std::optional<double> fastDuration;
    std::optional<double> mediumDuration;
    std::optional<double> slowDuration;
    std::optional<double> springResponse;
    std::optional<double> springDamping;
    std::optional<double> springBouncyResponse;
    std::optional<double> springBouncyDamping;
    std::optional<double> springSnappyResponse;
    std::optional<double> springSnappyDamping;

    static constexpr std::string_view codingTypeName = "MacOSTokenAnimationsOverride";
    // The keys of the three springs differ only in the middle word, so a new entry copied from its
    // neighbour must have both its key and its member pointer changed.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("fastDuration", &MacOSTokenAnimationsOverride::fastDuration),
        Coding::field("mediumDuration", &MacOSTokenAnimationsOverride::mediumDuration),
        Coding::field("slowDuration", &MacOSTokenAnimationsOverride::slowDuration),
        Coding::field("springResponse", &MacOSTokenAnimationsOverride::springResponse),
        Coding::field("springDamping", &MacOSTokenAnimationsOverride::springDamping),
        Coding::field("springBouncyResponse", &MacOSTokenAnimationsOverride::springBouncyResponse),
        Coding::field("springBouncyDamping", &MacOSTokenAnimationsOverride::springBouncyDamping),
        Coding::field("springSnappyResponse", &MacOSTokenAnimationsOverride::springSnappyResponse),
        Coding::field("springSnappyDamping", &MacOSTokenAnimationsOverride::springSnappyDamping));
};

// A size whose sides are replaced separately: {"width": 200} leaves the height absent. Both button
// sizes below use it.
struct MacOSTokenSizeOverride {
    std::optional<double> width;
    std::optional<double> height;

    static constexpr std::string_view codingTypeName = "MacOSTokenSizeOverride";
    static constexpr auto codingFields = Coding::fields(Coding::field("width", &MacOSTokenSizeOverride::width),
                                                        Coding::field("height", &MacOSTokenSizeOverride::height));
};

// Button measures. The two sizes are nested blocks that may be partly filled, while the small
// button has a height only, with no width to override.
struct MacOSTokenButtonSizesOverride {
    std::optional<MacOSTokenSizeOverride> primaryButtonSize;
    std::optional<MacOSTokenSizeOverride> moodButtonSize;
    std::optional<double> smallButtonHeight;
    std::optional<double> buttonCornerRadius;

    static constexpr std::string_view codingTypeName = "MacOSTokenButtonSizesOverride";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("primaryButtonSize", &MacOSTokenButtonSizesOverride::primaryButtonSize),
        Coding::field("moodButtonSize", &MacOSTokenButtonSizesOverride::moodButtonSize),
        Coding::field("smallButtonHeight", &MacOSTokenButtonSizesOverride::smallButtonHeight),
        Coding::field("buttonCornerRadius", &MacOSTokenButtonSizesOverride::buttonCornerRadius));
};

// The root of the block. Each sub-block is tested on its own, since any combination may be
// present, and a sub-block that is present may still have all its fields absent.
struct MacOSTokenExtensions {
    std::optional<MacOSTokenColorBlock> colors;
    std::optional<MacOSTokenLayoutBlock> layout;
    std::optional<MacOSTokenWindowBlock> window;
    // Its contents are read and written by the codingDecode and codingEncode friends of its type,
    // not through a field table.
    std::optional<MacOSTokenDynamicFontVariants> dynamicFontVariants;
    std::optional<MacOSTokenCornersOverride> corners;
    std::optional<MacOSTokenShadowsOverride> shadows;
    std::optional<MacOSTokenAnimationsOverride> animations;
    std::optional<MacOSTokenButtonSizesOverride> buttonSizes;

    static constexpr std::string_view codingTypeName = "MacOSTokenExtensions";
    // The keys are the short member names, not the type names: "layout" holds a
    // MacOSTokenLayoutBlock. A further sub-block needs a member above and an entry here.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("colors", &MacOSTokenExtensions::colors), Coding::field("layout", &MacOSTokenExtensions::layout),
        Coding::field("window", &MacOSTokenExtensions::window),
        Coding::field("dynamicFontVariants", &MacOSTokenExtensions::dynamicFontVariants),
        Coding::field("corners", &MacOSTokenExtensions::corners),
        Coding::field("shadows", &MacOSTokenExtensions::shadows),
        Coding::field("animations", &MacOSTokenExtensions::animations),
        Coding::field("buttonSizes", &MacOSTokenExtensions::buttonSizes));
};

} // namespace PeloxComponents
