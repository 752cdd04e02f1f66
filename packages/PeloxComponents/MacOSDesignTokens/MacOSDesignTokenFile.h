// The stand-alone desktop token file: one complete desktop theme in AppKit's
// vocabulary, told apart from a design-token file by its top-level
// "windowSizing" member. Only the validator reads it here: the records decode
// it (every block required, colour names exact, nothing defaulted) so the
// validator can check the decoded values.
#pragma once

#include "PeloxComponents/DesignTokens/TokenCoding.h"
#include "PeloxComponents/DesignTokens/TokenLayout.h"

#include <optional>
#include <vector>

namespace PeloxComponents {

// Describes a stand-alone desktop theme as plain records that carry their own coding tables, so
// reading is driven by data and not by a hand-written parser per record. MacOSDesignTokenFile is
// the root and holds its blocks by value; the blocks hold smaller records, numbers, texts or this
// enumeration's colours. Each record pairs its JSON keys with pointers to its members, and the
// enumeration pairs its values with their names. The records keep what was read and compare
// nothing, so relations between values are left to the code that receives a decoded file.
enum class MacOSSystemColor {
    labelColor,
    secondaryLabelColor,
    tertiaryLabelColor,
    quaternaryLabelColor,
    textColor,
    textBackgroundColor,
    selectedTextColor,
    selectedTextBackgroundColor,
    unemphasizedSelectedTextColor,
    unemphasizedSelectedTextBackgroundColor,
    windowBackgroundColor,
    underPageBackgroundColor,
    controlBackgroundColor,
    selectedContentBackgroundColor,
    unemphasizedSelectedContentBackgroundColor,
    // The one name that MacOSColorReference lacks, which makes 47 values here against 46 there. It
    // shifts every later position by one: separatorColor is 25 here and 24 there, counted from 0.
    // Convert between the two enumerations by name, never by casting the number.
    alternatingContentBackgroundColors,
    controlColor,
    selectedControlColor,
    controlTextColor,
    selectedControlTextColor,
    disabledControlTextColor,
    controlAccentColor,
    alternateSelectedControlTextColor,
    selectedMenuItemTextColor,
    windowFrameTextColor,
    separatorColor,
    gridColor,
    linkColor,
    findHighlightColor,
    highlightColor,
    keyboardFocusIndicatorColor,
    shadowColor,
    headerTextColor,
    placeholderTextColor,
    systemRed,
    systemOrange,
    systemYellow,
    systemGreen,
    systemMint,
    systemTeal,
    systemCyan,
    systemBlue,
    systemIndigo,
    systemPurple,
    systemPink,
    systemBrown,
    systemGray,
};

// Gives the coder the name table for this enumeration. The parameter is unnamed because only its
// type matters: it selects this overload, and its value is never read. Being constexpr, the table
// can be built at compile time.
constexpr auto codingEnumeration(MacOSSystemColor) {
    using C = MacOSSystemColor;
    // Each pair's text is the enumerator's own spelling, so a file's "systemRed" stands for
    // C::systemRed. The compiler does not compare this list with the enumeration: a new enumerator
    // needs its pair added here by hand, and a renamed one keeps its old file spelling until the
    // text is changed too.
    return Coding::stringEnumeration<MacOSSystemColor>(
        "MacOSSystemColor", {{C::labelColor, "labelColor"},
                             {C::secondaryLabelColor, "secondaryLabelColor"},
                             {C::tertiaryLabelColor, "tertiaryLabelColor"},
                             {C::quaternaryLabelColor, "quaternaryLabelColor"},
                             {C::textColor, "textColor"},
                             {C::textBackgroundColor, "textBackgroundColor"},
                             {C::selectedTextColor, "selectedTextColor"},
                             {C::selectedTextBackgroundColor, "selectedTextBackgroundColor"},
                             {C::unemphasizedSelectedTextColor, "unemphasizedSelectedTextColor"},
                             {C::unemphasizedSelectedTextBackgroundColor, "unemphasizedSelectedTextBackgroundColor"},
                             {C::windowBackgroundColor, "windowBackgroundColor"},
                             {C::underPageBackgroundColor, "underPageBackgroundColor"},
                             {C::controlBackgroundColor, "controlBackgroundColor"},
                             {C::selectedContentBackgroundColor, "selectedContentBackgroundColor"},
                             {C::unemphasizedSelectedContentBackgroundColor, "unemphasizedSelectedContentBackgroundColor"},
                             {C::alternatingContentBackgroundColors, "alternatingContentBackgroundColors"},
                             {C::controlColor, "controlColor"},
                             {C::selectedControlColor, "selectedControlColor"},
                             {C::controlTextColor, "controlTextColor"},
                             {C::selectedControlTextColor, "selectedControlTextColor"},
                             {C::disabledControlTextColor, "disabledControlTextColor"},
                             {C::controlAccentColor, "controlAccentColor"},
                             {C::alternateSelectedControlTextColor, "alternateSelectedControlTextColor"},
                             {C::selectedMenuItemTextColor, "selectedMenuItemTextColor"},
                             {C::windowFrameTextColor, "windowFrameTextColor"},
                             {C::separatorColor, "separatorColor"},
                             {C::gridColor, "gridColor"},
                             {C::linkColor, "linkColor"},
                             {C::findHighlightColor, "findHighlightColor"},
                             {C::highlightColor, "highlightColor"},
                             {C::keyboardFocusIndicatorColor, "keyboardFocusIndicatorColor"},
                             {C::shadowColor, "shadowColor"},
                             {C::headerTextColor, "headerTextColor"},
                             {C::placeholderTextColor, "placeholderTextColor"},
                             {C::systemRed, "systemRed"},
                             {C::systemOrange, "systemOrange"},
                             {C::systemYellow, "systemYellow"},
                             {C::systemGreen, "systemGreen"},
                             {C::systemMint, "systemMint"},
                             {C::systemTeal, "systemTeal"},
                             {C::systemCyan, "systemCyan"},
                             {C::systemBlue, "systemBlue"},
                             {C::systemIndigo, "systemIndigo"},
                             {C::systemPurple, "systemPurple"},
                             {C::systemPink, "systemPink"},
                             {C::systemBrown, "systemBrown"},
                             {C::systemGray, "systemGray"}});
}

// A light and dark pair of colour texts for a brand colour that no system name covers. Both
// members are plain strings, so the texts are held as written, for example "#FFFFFF" and
// "#000000", and nothing in the record interprets them as colours.
struct MacOSBrandCustomColor {
    QString light;
    QString dark;

    // The type's name as text for the coder. It is a separate literal that does not follow a
    // rename of the struct, so the two have to be changed together.
    static constexpr std::string_view codingTypeName = "MacOSBrandCustomColor";
    // Pairs each file key with the member that holds its value; the member pointer also supplies
    // the value's type. The table has to stay below the members, since a static member's
    // initializer can only name what the class has already declared. Being static, it adds nothing
    // to the size of a record.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("light", &MacOSBrandCustomColor::light),
        Coding::field("dark", &MacOSBrandCustomColor::dark));
};

// A brand colour in two parts: an optional pair of its own and a system colour that is present
// either way. A file can give {"custom": {"light": "#FFFFFF", "dark": "#000000"}, "fallback":
// "systemBlue"}, or the fallback alone.
struct MacOSBrandColor {
    // Empty means that no pair was given, which differs from a pair holding two empty texts. Test
    // it before reading the light or dark text.
    std::optional<MacOSBrandCustomColor> custom;
    // Not optional, so a colour can be named even when custom is empty. The record does not choose
    // between the two; that is up to its reader.
    MacOSSystemColor fallback = MacOSSystemColor::labelColor;

    static constexpr std::string_view codingTypeName = "MacOSBrandColor";
    // The key "custom" leads to a nested object with its own table, while "fallback" leads to a
    // single name looked up in the enumeration's table.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("custom", &MacOSBrandColor::custom),
        Coding::field("fallback", &MacOSBrandColor::fallback));
};

// The theme's colour roles: 31 system colours, one switch, three brand colours and a chart list.
// Apart from the brand pairs, a colour here can only be one of the enumeration's names, so a hex
// text has no place in the other roles.
struct MacOSTokenColors {
    // labelColor is only a starting value that keeps a fresh record from holding an indeterminate
    // one. It is also a valid choice, so an unfilled role looks just like one that was set to
    // labelColor; rely on these members only after a successful decode.
    MacOSSystemColor windowBackground = MacOSSystemColor::labelColor;
    MacOSSystemColor underPageBackground = MacOSSystemColor::labelColor;
    MacOSSystemColor controlBackground = MacOSSystemColor::labelColor;
    MacOSSystemColor textBackground = MacOSSystemColor::labelColor;
    // A yes or no choice and not a colour: this record has no member for a list of row
    // backgrounds, unlike MacOSTokenColorBlock with its alternatingContentBackgrounds.
    bool useAlternatingRowBackgrounds = false;
    // From here some roles share their name with an enumerator. The two are independent: the
    // member labelColor may hold any system colour, and the enumerator has to be written with its
    // MacOSSystemColor:: prefix.
    MacOSSystemColor labelColor = MacOSSystemColor::labelColor;
    MacOSSystemColor secondaryLabelColor = MacOSSystemColor::labelColor;
    MacOSSystemColor tertiaryLabelColor = MacOSSystemColor::labelColor;
    MacOSSystemColor quaternaryLabelColor = MacOSSystemColor::labelColor;
    MacOSSystemColor textColor = MacOSSystemColor::labelColor;
    MacOSSystemColor selectedTextColor = MacOSSystemColor::labelColor;
    MacOSSystemColor selectedTextBackground = MacOSSystemColor::labelColor;
    MacOSSystemColor controlColor = MacOSSystemColor::labelColor;
    MacOSSystemColor controlTextColor = MacOSSystemColor::labelColor;
    MacOSSystemColor selectedControlColor = MacOSSystemColor::labelColor;
    MacOSSystemColor selectedControlTextColor = MacOSSystemColor::labelColor;
    MacOSSystemColor disabledControlTextColor = MacOSSystemColor::labelColor;
    MacOSSystemColor selectedContentBackground = MacOSSystemColor::labelColor;
    MacOSSystemColor unemphasizedSelectedContentBackground = MacOSSystemColor::labelColor;
    MacOSSystemColor alternateSelectedControlTextColor = MacOSSystemColor::labelColor;
    // The three brand roles are records and not single names, so each starts with an empty pair
    // and labelColor as its fallback.
    MacOSBrandColor brandPrimary;
    MacOSBrandColor brandSecondary;
    MacOSBrandColor brandAccent;
    // The four status roles take system colours directly. They have no light and dark pair of
    // their own, so a status colour outside the enumeration cannot be expressed here.
    MacOSSystemColor success = MacOSSystemColor::labelColor;
    MacOSSystemColor error = MacOSSystemColor::labelColor;
    MacOSSystemColor warning = MacOSSystemColor::labelColor;
    MacOSSystemColor info = MacOSSystemColor::labelColor;
    MacOSSystemColor linkColor = MacOSSystemColor::labelColor;
    MacOSSystemColor findHighlightColor = MacOSSystemColor::labelColor;
    MacOSSystemColor keyboardFocusIndicatorColor = MacOSSystemColor::labelColor;
    MacOSSystemColor separatorColor = MacOSSystemColor::labelColor;
    MacOSSystemColor gridColor = MacOSSystemColor::labelColor;
    MacOSSystemColor windowFrameTextColor = MacOSSystemColor::labelColor;
    MacOSSystemColor headerTextColor = MacOSSystemColor::labelColor;
    MacOSSystemColor placeholderTextColor = MacOSSystemColor::labelColor;
    // A vector keeps the file's order and any repeated names, so a colour's position can carry
    // meaning. It starts empty, and the type sets neither a minimum nor a maximum length; check
    // the size before indexing.
    std::vector<MacOSSystemColor> chartPalette;

    static constexpr std::string_view codingTypeName = "MacOSTokenColors";
    // Keys match the member names exactly, and their endings differ: "windowBackground" has no
    // "Color" suffix while "labelColor" does. The value keeps the enumeration's spelling, as in
    // "windowBackground": "windowBackgroundColor". Most members share one type, so a key paired
    // with the wrong member would still compile; check both halves of a line when adding a role.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("windowBackground", &MacOSTokenColors::windowBackground),
        Coding::field("underPageBackground", &MacOSTokenColors::underPageBackground),
        Coding::field("controlBackground", &MacOSTokenColors::controlBackground),
        Coding::field("textBackground", &MacOSTokenColors::textBackground),
        Coding::field("useAlternatingRowBackgrounds", &MacOSTokenColors::useAlternatingRowBackgrounds),
        Coding::field("labelColor", &MacOSTokenColors::labelColor),
        Coding::field("secondaryLabelColor", &MacOSTokenColors::secondaryLabelColor),
        Coding::field("tertiaryLabelColor", &MacOSTokenColors::tertiaryLabelColor),
        Coding::field("quaternaryLabelColor", &MacOSTokenColors::quaternaryLabelColor),
        Coding::field("textColor", &MacOSTokenColors::textColor),
        Coding::field("selectedTextColor", &MacOSTokenColors::selectedTextColor),
        Coding::field("selectedTextBackground", &MacOSTokenColors::selectedTextBackground),
        Coding::field("controlColor", &MacOSTokenColors::controlColor),
        Coding::field("controlTextColor", &MacOSTokenColors::controlTextColor),
        Coding::field("selectedControlColor", &MacOSTokenColors::selectedControlColor),
        Coding::field("selectedControlTextColor", &MacOSTokenColors::selectedControlTextColor),
        Coding::field("disabledControlTextColor", &MacOSTokenColors::disabledControlTextColor),
        Coding::field("selectedContentBackground", &MacOSTokenColors::selectedContentBackground),
        Coding::field("unemphasizedSelectedContentBackground", &MacOSTokenColors::unemphasizedSelectedContentBackground),
        Coding::field("alternateSelectedControlTextColor", &MacOSTokenColors::alternateSelectedControlTextColor),
        Coding::field("brandPrimary", &MacOSTokenColors::brandPrimary),
        Coding::field("brandSecondary", &MacOSTokenColors::brandSecondary),
        Coding::field("brandAccent", &MacOSTokenColors::brandAccent),
        Coding::field("success", &MacOSTokenColors::success),
        Coding::field("error", &MacOSTokenColors::error),
        Coding::field("warning", &MacOSTokenColors::warning),
        Coding::field("info", &MacOSTokenColors::info),
        Coding::field("linkColor", &MacOSTokenColors::linkColor),
        Coding::field("findHighlightColor", &MacOSTokenColors::findHighlightColor),
        Coding::field("keyboardFocusIndicatorColor", &MacOSTokenColors::keyboardFocusIndicatorColor),
        Coding::field("separatorColor", &MacOSTokenColors::separatorColor),
        Coding::field("gridColor", &MacOSTokenColors::gridColor),
        Coding::field("windowFrameTextColor", &MacOSTokenColors::windowFrameTextColor),
        Coding::field("headerTextColor", &MacOSTokenColors::headerTextColor),
        Coding::field("placeholderTextColor", &MacOSTokenColors::placeholderTextColor),
        Coding::field("chartPalette", &MacOSTokenColors::chartPalette));
};

// One text style, where only the weight is always present. Family, style and size can each be
// empty, and the record does not require that at least one of them is given.
struct MacOSTokenTypographyEntry {
    std::optional<QString> family;
    std::optional<QString> style;
    // Optional so that a missing size stays distinct from a size of 0. Code that needs a number
    // has to handle the empty case first.
    std::optional<double> size;
    // Held as free text and not as an enumeration, so the record itself does not limit which
    // weights can be named. An unknown weight has to be caught after decoding.
    QString weight;

    static constexpr std::string_view codingTypeName = "MacOSTokenTypographyEntry";
    // The optional members are listed in the same way as the required one; the difference lies
    // only in the member's type, which reaches the coder through the member pointer.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("family", &MacOSTokenTypographyEntry::family),
        Coding::field("style", &MacOSTokenTypographyEntry::style),
        Coding::field("size", &MacOSTokenTypographyEntry::size),
        Coding::field("weight", &MacOSTokenTypographyEntry::weight));
};

// Twelve fixed text styles, each a full entry of its own. The set is closed: a further style needs
// both a member and a line in the table, and no entry inherits values from another.
struct MacOSTokenTypography {
    MacOSTokenTypographyEntry largeTitle;
    MacOSTokenTypographyEntry title1;
    MacOSTokenTypographyEntry title2;
    MacOSTokenTypographyEntry title3;
    MacOSTokenTypographyEntry headline;
    MacOSTokenTypographyEntry body;
    // A separate entry and not a variation of body, so a change to body's size or family does not
    // carry over to it.
    MacOSTokenTypographyEntry bodyEmphasized;
    MacOSTokenTypographyEntry callout;
    MacOSTokenTypographyEntry subheadline;
    MacOSTokenTypographyEntry footnote;
    MacOSTokenTypographyEntry caption;
    MacOSTokenTypographyEntry caption2;

    static constexpr std::string_view codingTypeName = "MacOSTokenTypography";
    // Each key leads to a nested object that is read through MacOSTokenTypographyEntry's own
    // table. All twelve members have the same type, so the compiler cannot notice two swapped
    // pairs.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("largeTitle", &MacOSTokenTypography::largeTitle),
        Coding::field("title1", &MacOSTokenTypography::title1),
        Coding::field("title2", &MacOSTokenTypography::title2),
        Coding::field("title3", &MacOSTokenTypography::title3),
        Coding::field("headline", &MacOSTokenTypography::headline),
        Coding::field("body", &MacOSTokenTypography::body),
        Coding::field("bodyEmphasized", &MacOSTokenTypography::bodyEmphasized),
        Coding::field("callout", &MacOSTokenTypography::callout),
        Coding::field("subheadline", &MacOSTokenTypography::subheadline),
        Coding::field("footnote", &MacOSTokenTypography::footnote),
        Coding::field("caption", &MacOSTokenTypography::caption),
        Coding::field("caption2", &MacOSTokenTypography::caption2));
};

// Spacing, sidebar, toolbar, padding and table measures in one flat record. The numbers are plain
// doubles with no unit attached, and negative or fractional values fit the type as well as whole
// ones.
struct MacOSTokenLayout {
    // Zero is a starting value and not a marker for "missing": a file may also say 0, and the two
    // cannot be told apart afterwards. The six spacing steps are independent numbers, and the
    // record does not make them rise from XS to XXL.
    double spacingXS = 0;
    double spacingSmall = 0;
    double spacingMedium = 0;
    double spacingLarge = 0;
    double spacingXL = 0;
    double spacingXXL = 0;
    double sidebarWidth = 0;
    // The width, its minimum and its maximum are stored separately, with no clamping. With a
    // minimum of 180 and a maximum of 400, a width of 500 would be kept as 500, so the comparison
    // belongs to whoever checks the decoded file.
    double sidebarMinWidth = 0;
    double sidebarMaxWidth = 0;
    double sidebarRowHeight = 0;
    double sidebarIconSize = 0;
    double toolbarHeight = 0;
    double toolbarItemSpacing = 0;
    // The paddings are the only members here that are not plain numbers. Their parts, starting
    // values and file form come from TokenEdgeInsets, so a change to that type also changes what
    // this block accepts.
    TokenEdgeInsets contentPadding;
    TokenEdgeInsets cardPadding;
    TokenEdgeInsets tableCellPadding;
    double tableRowHeight = 0;
    double tableHeaderHeight = 0;
    double outlineIndentation = 0;

    static constexpr std::string_view codingTypeName = "MacOSTokenLayout";
    // Numbers and insets stand in one table because the coder takes each value's type from the
    // member pointer. The keys are flat: "sidebarWidth" sits directly in the layout object, not
    // inside a "sidebar" object.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("spacingXS", &MacOSTokenLayout::spacingXS),
        Coding::field("spacingSmall", &MacOSTokenLayout::spacingSmall),
        Coding::field("spacingMedium", &MacOSTokenLayout::spacingMedium),
        Coding::field("spacingLarge", &MacOSTokenLayout::spacingLarge),
        Coding::field("spacingXL", &MacOSTokenLayout::spacingXL),
        Coding::field("spacingXXL", &MacOSTokenLayout::spacingXXL),
        Coding::field("sidebarWidth", &MacOSTokenLayout::sidebarWidth),
        Coding::field("sidebarMinWidth", &MacOSTokenLayout::sidebarMinWidth),
        Coding::field("sidebarMaxWidth", &MacOSTokenLayout::sidebarMaxWidth),
        Coding::field("sidebarRowHeight", &MacOSTokenLayout::sidebarRowHeight),
        Coding::field("sidebarIconSize", &MacOSTokenLayout::sidebarIconSize),
        Coding::field("toolbarHeight", &MacOSTokenLayout::toolbarHeight),
        Coding::field("toolbarItemSpacing", &MacOSTokenLayout::toolbarItemSpacing),
        Coding::field("contentPadding", &MacOSTokenLayout::contentPadding),
        Coding::field("cardPadding", &MacOSTokenLayout::cardPadding),
        Coding::field("tableCellPadding", &MacOSTokenLayout::tableCellPadding),
        Coding::field("tableRowHeight", &MacOSTokenLayout::tableRowHeight),
        Coding::field("tableHeaderHeight", &MacOSTokenLayout::tableHeaderHeight),
        Coding::field("outlineIndentation", &MacOSTokenLayout::outlineIndentation));
};

// The window's smallest, opening and largest size. The minimum and default are required numbers,
// while either maximum can be left out on its own. The record does not enforce that minimum,
// default and maximum come in rising order.
struct MacOSWindowSizing {
    double minWidth = 0;
    double minHeight = 0;
    double defaultWidth = 0;
    double defaultHeight = 0;
    // An empty value says that no upper limit was given, which a plain double starting at 0 could
    // not express: 0 would read as a limit of zero. Compare against the limit only when there is
    // one.
    std::optional<double> maxWidth;
    std::optional<double> maxHeight;

    static constexpr std::string_view codingTypeName = "MacOSWindowSizing";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("minWidth", &MacOSWindowSizing::minWidth),
        Coding::field("minHeight", &MacOSWindowSizing::minHeight),
        Coding::field("defaultWidth", &MacOSWindowSizing::defaultWidth),
        Coding::field("defaultHeight", &MacOSWindowSizing::defaultHeight),
        Coding::field("maxWidth", &MacOSWindowSizing::maxWidth),
        Coding::field("maxHeight", &MacOSWindowSizing::maxHeight));
};

// Five corner values, the last one for the window itself. They are independent numbers, so nothing
// here keeps medium between small and large or ties the window's value to the others.
struct MacOSTokenCorners {
    double small = 0;
    double medium = 0;
    double large = 0;
    double extraLarge = 0;
    double window = 0;

    static constexpr std::string_view codingTypeName = "MacOSTokenCorners";
    // The keys are short words that other blocks also use, such as "small" and "window" among the
    // shadows. They do not clash, because each block is a JSON object of its own.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("small", &MacOSTokenCorners::small),
        Coding::field("medium", &MacOSTokenCorners::medium),
        Coding::field("large", &MacOSTokenCorners::large),
        Coding::field("extraLarge", &MacOSTokenCorners::extraLarge),
        Coding::field("window", &MacOSTokenCorners::window));
};

// One shadow: a colour text, a radius and a horizontal and vertical offset. The offsets are signed
// doubles, so a shadow can be moved either way along both axes.
struct MacOSTokenShadowEntry {
    // A plain string and not a MacOSSystemColor, so the enumeration's exact-name check does not
    // apply to it. Whether the text names a usable colour is not known once decoding ends.
    QString color;
    double radius = 0;
    double offsetX = 0;
    double offsetY = 0;

    static constexpr std::string_view codingTypeName = "MacOSTokenShadowEntry";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("color", &MacOSTokenShadowEntry::color),
        Coding::field("radius", &MacOSTokenShadowEntry::radius),
        Coding::field("offsetX", &MacOSTokenShadowEntry::offsetX),
        Coding::field("offsetY", &MacOSTokenShadowEntry::offsetY));
};

// Four shadow steps, each complete in itself. Unlike the corners there is no extraLarge step, so
// the two blocks cannot be matched up key by key.
struct MacOSTokenShadows {
    MacOSTokenShadowEntry small;
    MacOSTokenShadowEntry medium;
    MacOSTokenShadowEntry large;
    MacOSTokenShadowEntry window;

    static constexpr std::string_view codingTypeName = "MacOSTokenShadows";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("small", &MacOSTokenShadows::small),
        Coding::field("medium", &MacOSTokenShadows::medium),
        Coding::field("large", &MacOSTokenShadows::large),
        Coding::field("window", &MacOSTokenShadows::window));
};

// Three durations followed by three springs, the plain one, the bouncy one and the snappy one.
// Each spring is two neighbouring numbers, response and damping, that belong together and should
// be changed as a pair.
struct MacOSTokenAnimations {
    double fastDuration = 0;
    double mediumDuration = 0;
    double slowDuration = 0;
    // The springs are spread over flat members and not held in a nested record, so one more spring
    // means two more members and two more table lines. Zero is again just the starting value and
    // does not mark a spring as switched off.
    double springResponse = 0;
    double springDamping = 0;
    double springBouncyResponse = 0;
    double springBouncyDamping = 0;
    double springSnappyResponse = 0;
    double springSnappyDamping = 0;

    static constexpr std::string_view codingTypeName = "MacOSTokenAnimations";
    // All nine members are doubles, so a response key paired with a damping member would compile
    // without complaint. Keeping the lines in member order makes such a mix-up easier to spot.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("fastDuration", &MacOSTokenAnimations::fastDuration),
        Coding::field("mediumDuration", &MacOSTokenAnimations::mediumDuration),
        Coding::field("slowDuration", &MacOSTokenAnimations::slowDuration),
        Coding::field("springResponse", &MacOSTokenAnimations::springResponse),
        Coding::field("springDamping", &MacOSTokenAnimations::springDamping),
        Coding::field("springBouncyResponse", &MacOSTokenAnimations::springBouncyResponse),
        Coding::field("springBouncyDamping", &MacOSTokenAnimations::springBouncyDamping),
        Coding::field("springSnappyResponse", &MacOSTokenAnimations::springSnappyResponse),
        Coding::field("springSnappyDamping", &MacOSTokenAnimations::springSnappyDamping));
};

// The root record: two identifying texts, two optional texts and seven blocks. The blocks are held
// by value, so the file owns its whole tree, copying it copies every block, and no pointer has to
// be tested on the way down to a value.
struct MacOSDesignTokenFile {
    QString id;
    QString name;
    // Description and category are the only members at this level that can be missing. An empty
    // optional means that the key gave no value, whereas an empty text means that a value was
    // given with nothing in it.
    std::optional<QString> description;
    std::optional<QString> category;
    MacOSTokenColors colors;
    MacOSTokenTypography typography;
    MacOSTokenLayout layout;
    // Not optional, in keeping with its role as the member that marks this kind of file. The
    // object still exists in a fresh record, with its sizes at 0, so its presence here does not
    // prove that a file was read.
    MacOSWindowSizing windowSizing;
    MacOSTokenCorners corners;
    MacOSTokenShadows shadows;
    MacOSTokenAnimations animations;

    static constexpr std::string_view codingTypeName = "MacOSDesignTokenFile";
    // The entry point of the coding tables: each block key leads to a type with its own table, and
    // so on down to texts, numbers and names. A new block needs its struct with codingTypeName and
    // codingFields, a member above and a line here; without the line the coder has no link between
    // key and member.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &MacOSDesignTokenFile::id),
        Coding::field("name", &MacOSDesignTokenFile::name),
        Coding::field("description", &MacOSDesignTokenFile::description),
        Coding::field("category", &MacOSDesignTokenFile::category),
        Coding::field("colors", &MacOSDesignTokenFile::colors),
        Coding::field("typography", &MacOSDesignTokenFile::typography),
        Coding::field("layout", &MacOSDesignTokenFile::layout),
        Coding::field("windowSizing", &MacOSDesignTokenFile::windowSizing),
        Coding::field("corners", &MacOSDesignTokenFile::corners),
        Coding::field("shadows", &MacOSDesignTokenFile::shadows),
        Coding::field("animations", &MacOSDesignTokenFile::animations));
};

} // namespace PeloxComponents
