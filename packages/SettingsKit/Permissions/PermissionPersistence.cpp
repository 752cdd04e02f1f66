/*
 * Translates one catalogue row between the Qt types of the permission model and the plain strings
 * and store UUIDs handed to the coder. Both directions walk the same seven keys through a
 * short-circuit chain, so the first field that fails ends the work and the caller gets false. The
 * UUID conversions are shared with the local records, which use the same store type.
 */
#include "SettingsKit/Permissions/PermissionPersistence.h"

#include "SettingsKit/Permissions/PermissionRecords.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

namespace SettingsKit {

namespace {

bool decodeText(const Coding::Decoder& decoder, std::string_view key, QString& out) {
    std::string text;
    if (!decoder.decode(key, text)) {
        return false;
    }
    out = QString::fromStdString(text);
    return true;
}

// Succeeds with an empty optional when the coder yields no text, so false means a failed decode
// and not a missing description.
bool decodeOptionalText(const Coding::Decoder& decoder, std::string_view key, std::optional<QString>& out) {
    std::optional<std::string> text;
    if (!decoder.decode(key, text)) {
        return false;
    }
    out = text ? std::optional(QString::fromStdString(*text)) : std::nullopt;
    return true;
}

} // namespace

bool codingDecode(const Coding::Decoder& decoder, PermissionDefinitionDTO& out) {
    std::optional<ObjectStore::Uuid> disabledBy;
    // Fields are written into out as the chain advances, so after false it may hold some new
    // values and some old ones; callers must discard it.
    if (!decodeText(decoder, "key", out.key) || !decodeText(decoder, "display_name", out.displayName) ||
        !decodeText(decoder, "section", out.section) ||
        !decodeOptionalText(decoder, "description", out.permissionDescription) ||
        !decoder.decode("is_enabled", out.isEnabled) || !decoder.decode("disabled_by", disabledBy) ||
        !decoder.decode("disabled_at", out.disabledAt)) {
        return false;
    }
    out.disabledBy = disabledBy ? std::optional(toQUuid(*disabledBy)) : std::nullopt;
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const PermissionDefinitionDTO& value) {
    auto optionalText = [](const std::optional<QString>& text) {
        return text ? std::optional(text->toStdString()) : std::nullopt;
    };
    // Stays empty for a row nobody disabled, and is still passed to the encoder.
    std::optional<ObjectStore::Uuid> disabledBy;
    if (value.disabledBy) {
        disabledBy = toStoreUuid(*value.disabledBy);
    }
    return encoder.encode("key", value.key.toStdString()) &&
           encoder.encode("display_name", value.displayName.toStdString()) &&
           encoder.encode("section", value.section.toStdString()) &&
           encoder.encode("description", optionalText(value.permissionDescription)) &&
           encoder.encode("is_enabled", value.isEnabled) && encoder.encode("disabled_by", disabledBy) &&
           encoder.encode("disabled_at", value.disabledAt);
}

} // namespace SettingsKit
