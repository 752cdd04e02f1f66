/*
 * Reads and writes the materials, glass and size-class blocks of a token file, resolves all four
 * Apple blocks into one value and answers the views' look-ups from it. Material names stay plain
 * text through decoding and resolving and become a Material only at look-up, while glass tints are
 * turned into theme colours during resolving. Every look-up goes through appleTokens, which takes
 * the resolved value from a token-based theme or a shared empty one from any other. An absent
 * entry therefore comes back as nothing, except for a material slot, which falls back to regular.
 */
#include "PeloxComponents/AppleDesignTokens/AppleTokens.h"

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"
#include "PeloxComponents/DesignTokens/TokenBasedTheme.h"
#include "PeloxComponents/DesignTokens/TokenColorResolution.h"

namespace PeloxComponents {

// "regular" has no branch of its own and reaches the last line like an unknown name, so a material
// added to the enum without a branch here would silently read as regular.
Material tokenMaterial(const QString& name) {
    if (name == u"ultraThin") {
        return Material::ultraThin;
    }
    if (name == u"thin") {
        return Material::thin;
    }
    if (name == u"thick") {
        return Material::thick;
    }
    if (name == u"ultraThick") {
        return Material::ultraThick;
    }
    if (name == u"bar") {
        return Material::bar;
    }
    return Material::regular;
}

bool codingDecode(const Coding::Decoder& decoder, TokenGlassSlot& out) {
    const Coding::Json& json = decoder.json();
    if (json.is_string()) {
        // Clears the slot first, so a reused one keeps no old tint: the text "clear" gives the
        // clear variant with tint and interactive unset.
        out = TokenGlassSlot{};
        out.variant = Coding::fromString<GlassVariant>(json.get_ref<const std::string&>()).value_or(GlassVariant::regular);
        return true;
    }
    if (!json.is_object()) {
        return decoder.failTypeMismatch("Dictionary<String, Any>");
    }
    out = TokenGlassSlot{};
    // Fetched as raw JSON instead of being decoded, so a number or an unknown text leaves regular
    // in place and does not fail the slot.
    const Coding::Json* variant = decoder.find("variant");
    if (variant != nullptr && variant->is_string()) {
        out.variant = Coding::fromString<GlassVariant>(variant->get_ref<const std::string&>()).value_or(GlassVariant::regular);
    }
    // Stops at the first failure, by which time the variant has already been written to out;
    // callers must go by the result.
    return decoder.decode("tint", out.tint) && decoder.decode("interactive", out.interactive);
}

bool codingEncode(Coding::Encoder& encoder, const TokenGlassSlot& value) {
    encoder.json() = Coding::Json::object();
    return encoder.encode("variant", value.variant) && encoder.encode("tint", value.tint) &&
           encoder.encode("interactive", value.interactive);
}

// The map itself is the block: slot names sit directly under "materials", with no "entries" level
// in the JSON. Glass and size classes follow the same pattern.
bool codingDecode(const Coding::Decoder& decoder, TokenMaterials& out) {
    return decoder.decode(out.entries);
}

bool codingEncode(Coding::Encoder& encoder, const TokenMaterials& value) {
    return encoder.encode(value.entries);
}

bool codingDecode(const Coding::Decoder& decoder, TokenGlass& out) {
    return decoder.decode(out.entries);
}

bool codingEncode(Coding::Encoder& encoder, const TokenGlass& value) {
    return encoder.encode(value.entries);
}

bool codingDecode(const Coding::Decoder& decoder, TokenSizeClasses& out) {
    return decoder.decode(out.classes);
}

bool codingEncode(Coding::Encoder& encoder, const TokenSizeClasses& value) {
    return encoder.encode(value.classes);
}

// A block the file lacks leaves its member empty, so later look-ups find nothing there and need no
// separate check.
ResolvedAppleTokens ResolvedAppleTokens::resolve(const DesignTokenFile& file) {
    ResolvedAppleTokens tokens;
    if (file.materials) {
        tokens.materials = file.materials->entries;
    }
    if (file.glass) {
        for (auto it = file.glass->entries.cbegin(); it != file.glass->entries.cend(); ++it) {
            ResolvedGlass glass;
            glass.variant = it->variant;
            // The one value filled in here: an entry that does not mention interactive resolves to
            // false.
            glass.interactive = it->interactive.value_or(false);
            if (it->tint) {
                if (const auto system = it->tint->systemColor()) {
                    glass.tint = systemColor(*system);
                } else {
                    // Reached only when the tint is no system colour, and relies on it then being
                    // a custom light and dark pair.
                    glass.tint = AdaptiveColorCache::shared().color(it->tint->customColor()->light,
                                                                    it->tint->customColor()->dark);
                }
            }
            tokens.glass.insert(it.key(), glass);
        }
    }
    if (file.sizeClasses) {
        tokens.sizeClasses = file.sizeClasses->classes;
    }
    if (file.sheet) {
        // Phone and pad are independent: a file with only an iPad block leaves both phone radii
        // unset.
        if (file.sheet->iPhone) {
            tokens.sheet.iPhoneTopRadius = file.sheet->iPhone->topRadius;
            tokens.sheet.iPhoneBottomRadius = file.sheet->iPhone->bottomRadius;
        }
        if (file.sheet->iPad) {
            tokens.sheet.iPadRadius = file.sheet->iPad->radius;
        }
    }
    return tokens;
}

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for any caller.
const ResolvedAppleTokens& ResolvedAppleTokens::empty() {
    static const ResolvedAppleTokens tokens;
    return tokens;
}

namespace AppleTokenLookups {

namespace {

// These texts are the keys of the "sizeClasses" block and must match its spelling exactly. Regular
// leaves the switch for the final return, which also covers a value outside the enum.
QString controlSizeName(ControlSize size) {
    switch (size) {
    case ControlSize::mini:
        return QStringLiteral("mini");
    case ControlSize::small:
        return QStringLiteral("small");
    case ControlSize::large:
        return QStringLiteral("large");
    case ControlSize::extraLarge:
        return QStringLiteral("extraLarge");
    case ControlSize::regular:
        break;
    }
    return QStringLiteral("regular");
}

} // namespace

// The pointer form of the cast gives null for other kinds of theme, which then get the empty
// tokens.
const ResolvedAppleTokens& appleTokens(const Theme& theme) {
    if (const auto* tokenTheme = dynamic_cast<const TokenBasedTheme*>(&theme)) {
        return tokenTheme->appleTokens();
    }
    return ResolvedAppleTokens::empty();
}

// A missing key and an unknown name differ: the first gives nothing, the second gives the regular
// material.
std::optional<Material> material(const Theme& theme, const QString& key) {
    const auto& materials = appleTokens(theme).materials;
    const auto found = materials.constFind(key);
    return found == materials.constEnd() ? std::nullopt : std::optional(tokenMaterial(*found));
}

// The slot's coded text is the key, so MaterialSlot::card reads the entry "card".
Material material(const Theme& theme, MaterialSlot slot) {
    return material(theme, TokenCoding::toQString(Coding::toString(slot))).value_or(Material::regular);
}

std::optional<ResolvedGlass> glass(const Theme& theme, const QString& key) {
    const auto& glass = appleTokens(theme).glass;
    const auto found = glass.constFind(key);
    return found == glass.constEnd() ? std::nullopt : std::optional(*found);
}

std::optional<ResolvedGlass> glass(const Theme& theme, GlassSlot slot) {
    return glass(theme, TokenCoding::toQString(Coding::toString(slot)));
}

// An entry that is found may still have height, radius or fontSize unset.
std::optional<ControlMetrics> controlMetrics(const Theme& theme, ControlSize size) {
    const auto& classes = appleTokens(theme).sizeClasses;
    const auto found = classes.constFind(controlSizeName(size));
    return found == classes.constEnd() ? std::nullopt : std::optional(*found);
}

ResolvedSheet sheetMetrics(const Theme& theme) {
    return appleTokens(theme).sheet;
}

// The theme's switch is tested first, so an entry that glass() would return is withheld while
// glass effects are off.
std::optional<ResolvedGlass> glassEffect(const Theme& theme, GlassSlot slot) {
    if (!theme.usesGlassEffect()) {
        return std::nullopt;
    }
    return glass(theme, slot);
}

} // namespace AppleTokenLookups

} // namespace PeloxComponents
