#include "PeloxComponents/DesignTokens/TokenTypography.h"

namespace PeloxComponents {

namespace {

using Member = TokenTypographyEntry TokenTypography::*;

constexpr std::array<Member, TokenTypography::entryCount> members = {
#define PELOX_MEMBER_TEXT_STYLE(name, style, weight) &TokenTypography::name,
#define PELOX_MEMBER_ROLE(name, size, weight, style) &TokenTypography::name,
#define PELOX_MEMBER_NONE(name, size, weight, design)
    PELOX_THEME_TYPOGRAPHY(PELOX_MEMBER_TEXT_STYLE, PELOX_MEMBER_ROLE, PELOX_MEMBER_ROLE, PELOX_MEMBER_NONE)
#undef PELOX_MEMBER_TEXT_STYLE
#undef PELOX_MEMBER_ROLE
#undef PELOX_MEMBER_NONE
};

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

const TokenTypographyEntry& TokenTypography::entry(std::size_t index) const {
    return this->*members.at(index);
}

QString TokenTypography::key(std::size_t index) {
    return index < keys.size() ? QString::fromLatin1(keys[index]) : QString();
}

TokenTypography TokenTypography::builtInDefault() {
    TokenTypography sheet;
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

} // namespace PeloxComponents
