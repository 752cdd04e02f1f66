// The Apple platform blocks of a design-token file and their resolved form.
//
// - "materials": surface slot → material name ("ultraThin", "thin", "regular",
//   "thick", "ultraThick", "bar"; any other name reads as regular when looked
//   up).
// - "glass": control slot → glass, written as a variant text ("regular",
//   "clear", "identity") or an object {variant, tint, interactive}. An unknown
//   or missing variant reads as "regular" without failing; a tint or
//   interactive value of the wrong kind fails, and so does a slot that is
//   neither text nor object. A slot is always written back as an object.
// - "sizeClasses": control size → {height, radius, fontSize}.
// - "sheet": {iPhone: {topRadius, bottomRadius}, iPad: {radius}}.
//
// A token theme resolves them once, when it is built (ResolvedAppleTokens):
// nothing is defaulted there, tints become theme colours. Views ask a theme
// for them through the look-ups below, which answer for any theme.
#pragma once

#include "PeloxComponents/DesignTokens/FlexibleColor.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/ThemeColor.h"

#include <QMap>
#include <QString>

#include <optional>

namespace PeloxComponents {

enum class GlassVariant { regular, clear, identity };
constexpr auto codingEnumeration(GlassVariant) {
    return Coding::stringEnumeration<GlassVariant>(
        "GlassVariant",
        {{GlassVariant::regular, "regular"}, {GlassVariant::clear, "clear"}, {GlassVariant::identity, "identity"}});
}

enum class MaterialSlot { card, sheet, popover, sidebar, toolbar, hud, menu };
constexpr auto codingEnumeration(MaterialSlot) {
    return Coding::stringEnumeration<MaterialSlot>(
        "MaterialSlot", {{MaterialSlot::card, "card"},
                         {MaterialSlot::sheet, "sheet"},
                         {MaterialSlot::popover, "popover"},
                         {MaterialSlot::sidebar, "sidebar"},
                         {MaterialSlot::toolbar, "toolbar"},
                         {MaterialSlot::hud, "hud"},
                         {MaterialSlot::menu, "menu"}});
}

enum class GlassSlot { floatingAction, toolbarButton, controlStrip, badge };
constexpr auto codingEnumeration(GlassSlot) {
    return Coding::stringEnumeration<GlassSlot>("GlassSlot", {{GlassSlot::floatingAction, "floatingAction"},
                                                              {GlassSlot::toolbarButton, "toolbarButton"},
                                                              {GlassSlot::controlStrip, "controlStrip"},
                                                              {GlassSlot::badge, "badge"}});
}

// The platform's materials, from thinnest to the bar material.
enum class Material { ultraThin, thin, regular, thick, ultraThick, bar };

// The material a name selects; unknown names (and letter-case variants) give
// the regular material.
Material tokenMaterial(const QString& name);

// The control sizes a theme can give metrics for.
enum class ControlSize { mini, small, regular, large, extraLarge };

struct TokenGlassSlot {
    GlassVariant variant = GlassVariant::regular;
    std::optional<FlexibleColor> tint;
    std::optional<bool> interactive;

    bool operator==(const TokenGlassSlot&) const = default;
    friend bool codingDecode(const Coding::Decoder& decoder, TokenGlassSlot& out);
    friend bool codingEncode(Coding::Encoder& encoder, const TokenGlassSlot& value);
};

struct TokenMaterials {
    QMap<QString, QString> entries;

    bool operator==(const TokenMaterials&) const = default;
    friend bool codingDecode(const Coding::Decoder& decoder, TokenMaterials& out);
    friend bool codingEncode(Coding::Encoder& encoder, const TokenMaterials& value);
};

struct TokenGlass {
    QMap<QString, TokenGlassSlot> entries;

    bool operator==(const TokenGlass&) const = default;
    friend bool codingDecode(const Coding::Decoder& decoder, TokenGlass& out);
    friend bool codingEncode(Coding::Encoder& encoder, const TokenGlass& value);
};

struct TokenControlMetrics {
    std::optional<double> height;
    std::optional<double> radius;
    std::optional<double> fontSize;

    bool operator==(const TokenControlMetrics&) const = default;
    static constexpr std::string_view codingTypeName = "TokenControlMetrics";
    static constexpr auto codingFields = Coding::fields(Coding::field("height", &TokenControlMetrics::height),
                                                        Coding::field("radius", &TokenControlMetrics::radius),
                                                        Coding::field("fontSize", &TokenControlMetrics::fontSize));
};

struct TokenSizeClasses {
    QMap<QString, TokenControlMetrics> classes;

    bool operator==(const TokenSizeClasses&) const = default;
    friend bool codingDecode(const Coding::Decoder& decoder, TokenSizeClasses& out);
    friend bool codingEncode(Coding::Encoder& encoder, const TokenSizeClasses& value);
};

struct TokenSheet {
    struct Phone {
        std::optional<double> topRadius;
        std::optional<double> bottomRadius;
        bool operator==(const Phone&) const = default;
        static constexpr std::string_view codingTypeName = "Phone";
        static constexpr auto codingFields = Coding::fields(Coding::field("topRadius", &Phone::topRadius),
                                                            Coding::field("bottomRadius", &Phone::bottomRadius));
    };
    struct Pad {
        std::optional<double> radius;
        bool operator==(const Pad&) const = default;
        static constexpr std::string_view codingTypeName = "Pad";
        static constexpr auto codingFields = Coding::fields(Coding::field("radius", &Pad::radius));
    };

    std::optional<Phone> iPhone;
    std::optional<Pad> iPad;

    bool operator==(const TokenSheet&) const = default;
    static constexpr std::string_view codingTypeName = "TokenSheet";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("iPhone", &TokenSheet::iPhone), Coding::field("iPad", &TokenSheet::iPad));
};

struct ResolvedGlass {
    GlassVariant variant = GlassVariant::regular;
    std::optional<ThemeColor> tint;
    bool interactive = false;
    bool operator==(const ResolvedGlass&) const = default;
};

using ControlMetrics = TokenControlMetrics;

struct ResolvedSheet {
    std::optional<double> iPhoneTopRadius;
    std::optional<double> iPhoneBottomRadius;
    std::optional<double> iPadRadius;

    // The pad radius, or the phone's top radius.
    std::optional<double> cornerRadius(bool isPad) const { return isPad ? iPadRadius : iPhoneTopRadius; }
    bool operator==(const ResolvedSheet&) const = default;
};

struct DesignTokenFile;

struct ResolvedAppleTokens {
    QMap<QString, QString> materials;
    QMap<QString, ResolvedGlass> glass;
    QMap<QString, ControlMetrics> sizeClasses;
    ResolvedSheet sheet;

    // The four blocks of the file, copied; glass tints resolved to colours.
    static ResolvedAppleTokens resolve(const DesignTokenFile& file);
    static const ResolvedAppleTokens& empty();

    bool operator==(const ResolvedAppleTokens&) const = default;
};

// The look-ups views use on any theme. A theme that is not built from tokens
// answers as one whose file has none of the four blocks.
namespace AppleTokenLookups {

const ResolvedAppleTokens& appleTokens(const Theme& theme);
// The material of the entry under the key; nothing when the key has none.
std::optional<Material> material(const Theme& theme, const QString& key);
// The slot's material, or the regular material.
Material material(const Theme& theme, MaterialSlot slot);
std::optional<ResolvedGlass> glass(const Theme& theme, const QString& key);
std::optional<ResolvedGlass> glass(const Theme& theme, GlassSlot slot);
std::optional<ControlMetrics> controlMetrics(const Theme& theme, ControlSize size);
ResolvedSheet sheetMetrics(const Theme& theme);
// The glass a view of this slot draws with: only when the theme uses glass
// effects and has an entry for the slot.
std::optional<ResolvedGlass> glassEffect(const Theme& theme, GlassSlot slot);

} // namespace AppleTokenLookups

} // namespace PeloxComponents
