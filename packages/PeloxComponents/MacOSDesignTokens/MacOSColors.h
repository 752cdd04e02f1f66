// Desktop colours of a design-token file's "macOS" block.
//
// MacOSColorReference names one of 46 desktop (AppKit) colours by its exact
// name. MacOSFlexibleColor is such a name or a light/dark pair of colour texts
// (kept as written, read with the kit's hex reader when drawn: an unreadable
// text draws clear). MacOSTokenColorBlock is the block's "colors" object: 24
// optional single colours, an optional list of alternating row backgrounds,
// and named colour families gathered from the members it does not know.
//
// Family members are read leniently: a colour name, a light/dark pair, a hex
// text ("#…", used for both appearances) or an rgb()/rgba() text (converted
// to hex); nested objects flatten into dotted variant names ("shades.100");
// notes ("//…", "$…") and free texts are skipped. An rgb() text that does not
// convert, or a number, boolean, null or array, fails the whole block.
#pragma once

#include "PeloxComponents/DesignTokens/TokenCoding.h"
#include "PeloxComponents/DesignTokens/TokenColorPair.h"
#include "PeloxComponents/Theme/ThemeColor.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace PeloxComponents {

#define PELOX_MACOS_COLOR_REFERENCES(X)                                                                \
    X(labelColor)                                                                                      \
    X(secondaryLabelColor)                                                                             \
    X(tertiaryLabelColor)                                                                              \
    X(quaternaryLabelColor)                                                                            \
    X(textColor)                                                                                       \
    X(textBackgroundColor)                                                                             \
    X(selectedTextColor)                                                                               \
    X(selectedTextBackgroundColor)                                                                     \
    X(unemphasizedSelectedTextColor)                                                                   \
    X(unemphasizedSelectedTextBackgroundColor)                                                         \
    X(windowBackgroundColor)                                                                           \
    X(underPageBackgroundColor)                                                                        \
    X(controlBackgroundColor)                                                                          \
    X(selectedContentBackgroundColor)                                                                  \
    X(unemphasizedSelectedContentBackgroundColor)                                                      \
    X(controlColor)                                                                                    \
    X(selectedControlColor)                                                                            \
    X(controlTextColor)                                                                                \
    X(selectedControlTextColor)                                                                        \
    X(disabledControlTextColor)                                                                        \
    X(controlAccentColor)                                                                              \
    X(alternateSelectedControlTextColor)                                                               \
    X(selectedMenuItemTextColor)                                                                       \
    X(windowFrameTextColor)                                                                            \
    X(separatorColor)                                                                                  \
    X(gridColor)                                                                                       \
    X(linkColor)                                                                                       \
    X(findHighlightColor)                                                                              \
    X(highlightColor)                                                                                  \
    X(keyboardFocusIndicatorColor)                                                                     \
    X(shadowColor)                                                                                     \
    X(headerTextColor)                                                                                 \
    X(placeholderTextColor)                                                                            \
    X(systemRed)                                                                                       \
    X(systemOrange)                                                                                    \
    X(systemYellow)                                                                                    \
    X(systemGreen)                                                                                     \
    X(systemMint)                                                                                      \
    X(systemTeal)                                                                                      \
    X(systemCyan)                                                                                      \
    X(systemBlue)                                                                                      \
    X(systemIndigo)                                                                                    \
    X(systemPurple)                                                                                    \
    X(systemPink)                                                                                      \
    X(systemBrown)                                                                                     \
    X(systemGray)

enum class MacOSColorReference {
#define PELOX_MACOS_REFERENCE_CASE(name) name,
    PELOX_MACOS_COLOR_REFERENCES(PELOX_MACOS_REFERENCE_CASE)
#undef PELOX_MACOS_REFERENCE_CASE
};

inline constexpr std::size_t macOSColorReferenceCount = 46;

// The names of the 46 references in declaration order.
const QStringList& macOSColorReferenceNames();
std::optional<MacOSColorReference> macOSColorReference(const QString& name);
QString macOSColorReferenceName(MacOSColorReference reference);
// The desktop colour the reference stands for.
ThemeColor macOSReferenceColor(MacOSColorReference reference);

class MacOSFlexibleColor {
public:
    using Custom = TokenColorPair;

    MacOSFlexibleColor() : m_value(MacOSColorReference::labelColor) {}
    explicit MacOSFlexibleColor(MacOSColorReference reference) : m_value(reference) {}
    static MacOSFlexibleColor custom(QString light, QString dark) {
        MacOSFlexibleColor color;
        color.m_value = Custom{std::move(light), std::move(dark)};
        return color;
    }

    std::optional<MacOSColorReference> reference() const;
    const Custom* customColor() const { return std::get_if<Custom>(&m_value); }

    // A name's desktop colour; a pair's texts as hex, clear when unreadable.
    ThemeColor color() const;

    bool operator==(const MacOSFlexibleColor&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, MacOSFlexibleColor& out);
    friend bool codingEncode(Coding::Encoder& encoder, const MacOSFlexibleColor& value);

private:
    std::variant<MacOSColorReference, Custom> m_value;
};

// "#…" unchanged; "rgb(r, g, b)" and "rgba(r, g, b, a)" as "#RRGGBB" or
// "#RRGGBBAA" (each channel's low 8 bits; alpha × 255 rounded half away from
// zero); nothing for any other text.
std::optional<QString> normalizeColorString(const QString& text);

// The fixed colours in table order.
#define PELOX_MACOS_BLOCK_COLORS(X)                                                                    \
    X(windowBackground)                                                                                \
    X(underPageBackground)                                                                             \
    X(controlBackground)                                                                               \
    X(textBackground)                                                                                  \
    X(selectedTextBackground)                                                                          \
    X(selectedContentBackground)                                                                       \
    X(unemphasizedSelectedContentBackground)                                                           \
    X(unemphasizedSelectedTextBackground)                                                              \
    X(unemphasizedSelectedText)                                                                        \
    X(control)                                                                                         \
    X(controlText)                                                                                     \
    X(selectedControl)                                                                                 \
    X(selectedControlText)                                                                             \
    X(disabledControlText)                                                                             \
    X(alternateSelectedControlText)                                                                    \
    X(selectedMenuItemText)                                                                            \
    X(controlAccent)                                                                                   \
    X(findHighlight)                                                                                   \
    X(highlight)                                                                                       \
    X(keyboardFocusIndicator)                                                                          \
    X(shadow)                                                                                          \
    X(grid)                                                                                            \
    X(headerText)                                                                                      \
    X(windowFrameText)

struct MacOSTokenColorBlock {
#define PELOX_MACOS_BLOCK_FIELD(name) std::optional<MacOSFlexibleColor> name;
    PELOX_MACOS_BLOCK_COLORS(PELOX_MACOS_BLOCK_FIELD)
#undef PELOX_MACOS_BLOCK_FIELD
    std::optional<std::vector<MacOSFlexibleColor>> alternatingContentBackgrounds;
    // Family name → variant name → colour; absent when no family was read.
    std::optional<QMap<QString, QMap<QString, MacOSFlexibleColor>>> families;

    // The block's 25 fixed keys in table order.
    static const QStringList& fixedKeys();

    std::optional<MacOSFlexibleColor> familyColor(const QString& family, const QString& variant) const;

    friend bool codingDecode(const Coding::Decoder& decoder, MacOSTokenColorBlock& out);
    friend bool codingEncode(Coding::Encoder& encoder, const MacOSTokenColorBlock& value);
};

} // namespace PeloxComponents
