/*
 * Links the sheet's named fields to a numeric index, so that roles can be read, written and
 * defaulted in loops. Two parallel tables, one of member pointers and one of key texts, are
 * generated from the theme's typography list, and decoding and encoding walk them with the same
 * index. Decoding stops at the first failure and fills an absent optional role from a built-in
 * sheet that is constructed once.
 */
#include "PeloxComponents/DesignTokens/TokenTypography.h"

namespace PeloxComponents {

namespace {

using Member = TokenTypographyEntry TokenTypography::*;

// The last macro expands to nothing, which drops the list's entries that have no field in the
// sheet. The array size is fixed: a list with more than 62 roles fails to compile, but a shorter
// one would leave null member pointers at the end, so entryCount must change together with the
// list.
constexpr std::array<Member, TokenTypography::entryCount> members = {
#define PELOX_MEMBER_TEXT_STYLE(name, style, weight) &TokenTypography::name,
#define PELOX_MEMBER_ROLE(name, size, weight, style) &TokenTypography::name,
#define PELOX_MEMBER_NONE(name, size, weight, design)
    PELOX_THEME_TYPOGRAPHY(PELOX_MEMBER_TEXT_STYLE, PELOX_MEMBER_ROLE, PELOX_MEMBER_ROLE, PELOX_MEMBER_NONE)
#undef PELOX_MEMBER_TEXT_STYLE
#undef PELOX_MEMBER_ROLE
#undef PELOX_MEMBER_NONE
};

// Has to pick the same list entries as the table above, because one index is used for both. The
// key is the field name turned into text, so renaming a role in the list also renames its key in
// token files.
constexpr std::array<const char*, TokenTypography::entryCount> keys = {
#define PELOX_KEY_TEXT_STYLE(name, style, weight) #name,
#define PELOX_KEY_ROLE(name, size, weight, style) #name,
#define PELOX_KEY_NONE(name, size, weight, design)
    PELOX_THEME_TYPOGRAPHY(PELOX_KEY_TEXT_STYLE, PELOX_KEY_ROLE, PELOX_KEY_ROLE, PELOX_KEY_NONE)
#undef PELOX_KEY_TEXT_STYLE
#undef PELOX_KEY_ROLE
#undef PELOX_KEY_NONE
};

} // namespace

bool TokenTypographyEntry::isSystemFont() const {
    return !family || *family == u"system" || *family == u".AppleSystemUIFont";
}

// at() throws std::out_of_range for an index of 62 or more, whereas key() answers such an index
// with a null string.
const TokenTypographyEntry& TokenTypography::entry(std::size_t index) const {
    return this->*members.at(index);
}

TokenTypographyEntry& TokenTypography::entry(std::size_t index) {
    return this->*members.at(index);
}

QString TokenTypography::key(std::size_t index) {
    return index < keys.size() ? QString::fromLatin1(keys[index]) : QString();
}

TokenTypography TokenTypography::builtInDefault() {
    TokenTypography sheet;
// A text style gets no size, which leaves its size to the style; the roles below carry an explicit
// one. The braces fill TokenTypographyEntry by position: family, style, size, weight, relativeTo,
// lineHeight.
#define PELOX_DEFAULT_TEXT_STYLE(name, style, weight)                                                  \
    sheet.name = {std::nullopt, QStringLiteral(style), std::nullopt, QStringLiteral(#weight), std::nullopt, std::nullopt};
#define PELOX_DEFAULT_ROLE(name, size, weight, style)                                                  \
    sheet.name = {std::nullopt, QStringLiteral(style), double(size), QStringLiteral(#weight), QStringLiteral(style), \
                  std::nullopt};
#define PELOX_DEFAULT_NONE(name, size, weight, design)
    PELOX_THEME_TYPOGRAPHY(PELOX_DEFAULT_TEXT_STYLE, PELOX_DEFAULT_ROLE, PELOX_DEFAULT_ROLE, PELOX_DEFAULT_NONE)
#undef PELOX_DEFAULT_TEXT_STYLE
#undef PELOX_DEFAULT_ROLE
#undef PELOX_DEFAULT_NONE
    return sheet;
}

std::optional<TokenTypographyEntry> TokenTypography::optionalRoleDefault(std::size_t index) {
    if (index < requiredEntryCount || index >= entryCount) {
        return std::nullopt;
    }
    // Built on the first call and kept, so filling up to 50 absent roles does not build 50 sheets.
    // Callers receive a copy of the entry.
    static const TokenTypography defaults = builtInDefault();
    return defaults.entry(index);
}

// Writes straight into `out`, so after a failure the entries before the failing one have already
// been replaced.
bool codingDecode(const Coding::Decoder& decoder, TokenTypography& out) {
    for (std::size_t index = 0; index < TokenTypography::entryCount; ++index) {
        const std::string_view key = keys[index];
        TokenTypographyEntry& entry = out.entry(index);
        if (index < TokenTypography::requiredEntryCount) {
            if (!decoder.decode(key, entry)) {
                return false;
            }
            continue;
        }
        // Decoding into an optional lets a missing role through without failing, which decoding
        // into the entry itself would not do for the required styles above.
        std::optional<TokenTypographyEntry> given;
        if (!decoder.decode(key, given)) {
            return false;
        }
        // Here the index is between 12 and 61, the range for which optionalRoleDefault() has a
        // value, so the dereference finds one.
        entry = given ? std::move(*given) : *TokenTypography::optionalRoleDefault(index);
    }
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const TokenTypography& value) {
    encoder.json() = Coding::Json::object();
    for (std::size_t index = 0; index < TokenTypography::entryCount; ++index) {
        if (!encoder.encode(keys[index], value.entry(index))) {
            return false;
        }
    }
    return true;
}

} // namespace PeloxComponents
