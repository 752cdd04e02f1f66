// The typography token sheet: one font description per text role, 62 roles
// in the order of the theme's first 62 typography requirements (12 text
// styles, 17 sidebar roles, 33 profile-screen roles), generated from the
// typography list of ThemeTypography (Theme/ThemeTables.h).
//
// In a token file the sheet is the "typography" object: one entry object per
// role key. The twelve text styles are required; a sidebar or profile role
// that is missing or null takes its default entry, while a role that is
// present is used as written (fields it lacks stay absent). Members that are
// not role keys are ignored. Writing gives all 62 roles.
#pragma once

#include "PeloxComponents/DesignTokens/TokenCoding.h"
#include "PeloxComponents/Theme/ThemeTables.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace PeloxComponents {

// One font description. `family` absent, "system" or ".AppleSystemUIFont"
// means the system font; `style` is the text style whose size applies when
// `size` is absent; `relativeTo` and `lineHeight` are carried for Dynamic Type
// and layout and do not choose the font.
struct TokenTypographyEntry {
    std::optional<QString> family;
    std::optional<QString> style;
    std::optional<double> size;
    QString weight;
    std::optional<QString> relativeTo;
    std::optional<double> lineHeight;

    // True for an absent family and for exactly "system" or ".AppleSystemUIFont".
    bool isSystemFont() const;
    bool usesSystemFamily() const { return isSystemFont(); }

    static constexpr std::string_view codingTypeName = "TokenTypographyEntry";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("family", &TokenTypographyEntry::family), Coding::field("style", &TokenTypographyEntry::style),
        Coding::field("size", &TokenTypographyEntry::size), Coding::field("weight", &TokenTypographyEntry::weight),
        Coding::field("relativeTo", &TokenTypographyEntry::relativeTo),
        Coding::field("lineHeight", &TokenTypographyEntry::lineHeight));
};

struct TokenTypography {
#define PELOX_TOKEN_TEXT_STYLE(name, style, weight) TokenTypographyEntry name;
#define PELOX_TOKEN_ROLE(name, size, weight, style) TokenTypographyEntry name;
#define PELOX_TOKEN_NONE(name, size, weight, design)
    PELOX_THEME_TYPOGRAPHY(PELOX_TOKEN_TEXT_STYLE, PELOX_TOKEN_ROLE, PELOX_TOKEN_ROLE, PELOX_TOKEN_NONE)
#undef PELOX_TOKEN_TEXT_STYLE
#undef PELOX_TOKEN_ROLE
#undef PELOX_TOKEN_NONE

    static constexpr std::size_t entryCount = 62;
    static constexpr std::size_t requiredEntryCount = 12;
    static constexpr std::size_t sidebarEntryCount = 17;

    // Entry number `index` (0 to 61) in sheet order.
    const TokenTypographyEntry& entry(std::size_t index) const;
    TokenTypographyEntry& entry(std::size_t index);
    // The key of entry `index`, which is its field name.
    static QString key(std::size_t index);

    // The built-in sheet: the twelve text styles with their style and weight
    // only, every other role with its default style, size and weight; no
    // family and no line height anywhere. A new value on every call.
    static TokenTypography builtInDefault();
    // The default entry of an optional role (index 12 to 61): its style (also
    // its relativeTo), size and weight, no family, no line height. Nothing for
    // the twelve required roles.
    static std::optional<TokenTypographyEntry> optionalRoleDefault(std::size_t index);

    friend bool codingDecode(const Coding::Decoder& decoder, TokenTypography& out);
    friend bool codingEncode(Coding::Encoder& encoder, const TokenTypography& value);
};

} // namespace PeloxComponents
