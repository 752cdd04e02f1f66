// One design-token file: the JSON document that defines one theme of the
// component kit. It carries an identity (id, name, optional description and
// category), three flags, the colour set and up to fifteen optional blocks.
//
// Keys are read in table order, one at a time, and the first failure ends
// reading with the coding layer's error (kind and coding path) unchanged; the
// loader words it for people. A key that is missing or null leaves its field
// absent: reading fills in nothing, and what an absent block means is decided
// where it is read (the token theme). Keys the table does not name are
// ignored and not written back. Writing gives id, name and colors always and
// every other field only when present, never as null.
#pragma once

#include "PeloxComponents/AppleDesignTokens/AppleTokens.h"
#include "PeloxComponents/DesignTokens/TokenCharts.h"
#include "PeloxComponents/DesignTokens/TokenColors.h"
#include "PeloxComponents/DesignTokens/TokenEffects.h"
#include "PeloxComponents/DesignTokens/TokenLayout.h"
#include "PeloxComponents/DesignTokens/TokenTypography.h"
#include "PeloxComponents/MacOSDesignTokens/MacOSTokenExtensions.h"

#include <optional>

namespace PeloxComponents {

// The appearance a theme is bound to. Only the validator reads it: a locked
// theme need not adapt between light and dark.
enum class AppearanceLock { light, dark };
constexpr auto codingEnumeration(AppearanceLock) {
    return Coding::stringEnumeration<AppearanceLock>("AppearanceLock",
                                                     {{AppearanceLock::light, "light"}, {AppearanceLock::dark, "dark"}});
}

struct DesignTokenFile {
    QString id;
    QString name;
    std::optional<QString> description;
    std::optional<QString> category;
    std::optional<bool> usesGlassEffect;
    std::optional<AppearanceLock> appearanceLock;
    std::optional<bool> supportsDynamicType;
    TokenColors colors;
    std::optional<TokenTypography> typography;
    std::optional<TokenLayout> layout;
    std::optional<TokenButtonSizes> buttonSizes;
    std::optional<TokenCorners> corners;
    std::optional<TokenShadows> shadows;
    std::optional<TokenAnimations> animations;
    std::optional<TokenIconography> iconography;
    std::optional<TokenStates> states;
    std::optional<TokenCharts> charts;
    std::optional<TokenCards> cards;
    std::optional<MacOSTokenExtensions> macOS;
    std::optional<TokenMaterials> materials;
    std::optional<TokenGlass> glass;
    std::optional<TokenSizeClasses> sizeClasses;
    std::optional<TokenSheet> sheet;

    // The theme of last resort, "universal-default": system colours
    // throughout and the built-in typography, layout, button sizes, corners,
    // shadows, animations and iconography. A new value on every call.
    static DesignTokenFile universalDefault();

    static constexpr std::string_view codingTypeName = "DesignTokenFile";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &DesignTokenFile::id), Coding::field("name", &DesignTokenFile::name),
        Coding::field("description", &DesignTokenFile::description),
        Coding::field("category", &DesignTokenFile::category),
        Coding::field("usesGlassEffect", &DesignTokenFile::usesGlassEffect),
        Coding::field("appearanceLock", &DesignTokenFile::appearanceLock),
        Coding::field("supportsDynamicType", &DesignTokenFile::supportsDynamicType),
        Coding::field("colors", &DesignTokenFile::colors), Coding::field("typography", &DesignTokenFile::typography),
        Coding::field("layout", &DesignTokenFile::layout), Coding::field("buttonSizes", &DesignTokenFile::buttonSizes),
        Coding::field("corners", &DesignTokenFile::corners), Coding::field("shadows", &DesignTokenFile::shadows),
        Coding::field("animations", &DesignTokenFile::animations),
        Coding::field("iconography", &DesignTokenFile::iconography), Coding::field("states", &DesignTokenFile::states),
        Coding::field("charts", &DesignTokenFile::charts), Coding::field("cards", &DesignTokenFile::cards),
        Coding::field("macOS", &DesignTokenFile::macOS), Coding::field("materials", &DesignTokenFile::materials),
        Coding::field("glass", &DesignTokenFile::glass), Coding::field("sizeClasses", &DesignTokenFile::sizeClasses),
        Coding::field("sheet", &DesignTokenFile::sheet));
};

// Reading and writing whole documents.
tl::expected<DesignTokenFile, Coding::DecodingError> decodeDesignTokenFile(std::string_view bytes);
tl::expected<DesignTokenFile, Coding::DecodingError> decodeDesignTokenFile(const Coding::Json& json);
tl::expected<Coding::Json, Coding::EncodingError> encodeDesignTokenFile(const DesignTokenFile& file);
// Pretty text with sorted keys, the form saved theme files take.
tl::expected<std::string, Coding::EncodingError> designTokenFileText(const DesignTokenFile& file);

} // namespace PeloxComponents
