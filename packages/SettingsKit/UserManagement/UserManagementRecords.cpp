/*
 * Turns role types and user profiles into and out of the coding layer's keyed fields, and prepares
 * names, ids and timestamps for display. The decoder and encoder work with std::string and
 * ObjectStore ids while the records hold Qt types, so small helpers convert on the way. Decoding
 * and encoding stop at the first field that fails and return false; a record being decoded may
 * then be partly filled and must not be used.
 */
#include "SettingsKit/UserManagement/UserManagementRecords.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include "SettingsKit/Permissions/PermissionRecords.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Iso8601.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <cstdint>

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

// Assigns out in both successful cases, so a reused record loses its old text when the decoder
// delivers none.
bool decodeOptionalText(const Coding::Decoder& decoder, std::string_view key, std::optional<QString>& out) {
    std::optional<std::string> text;
    if (!decoder.decode(key, text)) {
        return false;
    }
    out = text ? std::optional(QString::fromStdString(*text)) : std::nullopt;
    return true;
}

bool decodeUuid(const Coding::Decoder& decoder, std::string_view key, QUuid& out) {
    ObjectStore::Uuid id;
    if (!decoder.decode(key, id)) {
        return false;
    }
    out = toQUuid(id);
    return true;
}

bool decodeOptionalUuid(const Coding::Decoder& decoder, std::string_view key, std::optional<QUuid>& out) {
    std::optional<ObjectStore::Uuid> id;
    if (!decoder.decode(key, id)) {
        return false;
    }
    out = id ? std::optional(toQUuid(*id)) : std::nullopt;
    return true;
}

std::optional<std::string> optionalUtf8(const std::optional<QString>& text) {
    return text ? std::optional(text->toStdString()) : std::nullopt;
}

// A tab is a control character in Unicode, not a space separator, so it is named beside the
// category. Line feeds and U+2028 belong to other categories and don't match.
bool isHorizontalSpace(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

// Moves two indexes inwards and copies what lies between them: for a tab, a space, "Ann" and two
// spaces, start stops at 2 and end at 5, giving three characters. With nothing but blanks, start
// runs up to end, the second loop doesn't run and the result is empty.
QString trimmedOfHorizontalSpace(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isHorizontalSpace(text[start])) {
        ++start;
    }
    while (end > start && isHorizontalSpace(text[end - 1])) {
        --end;
    }
    return text.mid(start, end - start);
}

QString uuidText(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// The sort order is read into a 32-bit local, because the field is an optional int, and is copied
// over once all six fields have decoded.
bool codingDecode(const Coding::Decoder& decoder, RoleTypeLookup& out) {
    std::optional<std::int32_t> sortOrder;
    if (!decodeUuid(decoder, "id", out.id) || !decodeText(decoder, "code", out.code) ||
        !decodeText(decoder, "name", out.name) || !decodeOptionalText(decoder, "description", out.description) ||
        !decoder.decode("is_active", out.isActive) || !decoder.decode("sort_order", sortOrder)) {
        return false;
    }
    out.sortOrder = sortOrder ? std::optional<int>(*sortOrder) : std::nullopt;
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const RoleTypeLookup& value) {
    const auto sortOrder = value.sortOrder ? std::optional<std::int32_t>(*value.sortOrder) : std::nullopt;
    return encoder.encode("id", uuidText(value.id).toStdString()) && encoder.encode("code", value.code.toStdString()) &&
           encoder.encode("name", value.name.toStdString()) &&
           encoder.encode("description", optionalUtf8(value.description)) &&
           encoder.encode("is_active", value.isActive) && encoder.encode("sort_order", sortOrder);
}

// The column names must match those in the encoder below, or a row written by one can't be read by
// the other.
bool codingDecode(const Coding::Decoder& decoder, UserProfileRow& out) {
    return decodeUuid(decoder, "id", out.id) && decodeText(decoder, "username", out.username) &&
           decodeOptionalText(decoder, "first_name", out.firstName) &&
           decodeOptionalText(decoder, "last_name", out.lastName) &&
           decodeOptionalText(decoder, "email", out.email) &&
           decodeOptionalText(decoder, "avatar_url", out.avatarUrl) &&
           decodeText(decoder, "system_role", out.systemRole) &&
           decodeOptionalUuid(decoder, "district_id", out.organizationId) &&
           decoder.decode("is_active", out.isActive) && decodeOptionalText(decoder, "created_at", out.createdAt) &&
           decodeOptionalText(decoder, "updated_at", out.updatedAt);
}

bool codingEncode(Coding::Encoder& encoder, const UserProfileRow& value) {
    const auto organization =
        value.organizationId ? std::optional(uuidText(*value.organizationId).toStdString()) : std::nullopt;
    return encoder.encode("id", uuidText(value.id).toStdString()) &&
           encoder.encode("username", value.username.toStdString()) &&
           encoder.encode("first_name", optionalUtf8(value.firstName)) &&
           encoder.encode("last_name", optionalUtf8(value.lastName)) &&
           encoder.encode("email", optionalUtf8(value.email)) &&
           encoder.encode("avatar_url", optionalUtf8(value.avatarUrl)) &&
           encoder.encode("system_role", value.systemRole.toStdString()) &&
           encoder.encode("district_id", organization) && encoder.encode("is_active", value.isActive) &&
           encoder.encode("created_at", optionalUtf8(value.createdAt)) &&
           encoder.encode("updated_at", optionalUtf8(value.updatedAt));
}

// A name made of tabs and spaces counts as missing: first name " Ann " with no last name gives
// "Ann", without a stray space. The username is returned as stored, untrimmed.
QString UserProfileRow::displayName() const {
    QStringList parts;
    for (const auto& name : {firstName, lastName}) {
        const QString trimmed = trimmedOfHorizontalSpace(name.value_or(QString()));
        if (!trimmed.isEmpty()) {
            parts << trimmed;
        }
    }
    const QString joined = parts.join(u' ');
    return joined.isEmpty() ? username : joined;
}

// The lambda runs once, on the first call; later calls return the same object, so callers may keep
// the reference.
const UserProfileRow& UserProfileRow::placeholder() {
    static const UserProfileRow row = [] {
        UserProfileRow made;
        made.username = QStringLiteral("—");
        made.isActive = true;
        return made;
    }();
    return row;
}

QString UserProfileRow::formatTimestamp(const std::optional<QString>& timestamp, const QLocale& locale) {
    if (!timestamp || timestamp->isEmpty()) {
        return QStringLiteral("—");
    }
    QString text = *timestamp;
    if (const auto space = text.indexOf(u' '); space >= 0) {
        text[space] = u'T';
    }
    const std::string utf8 = text.toStdString();
    // One call accepts one form, so the text is tried with fractional seconds and then without:
    // "2026-03-04 05:06:07Z" has become "2026-03-04T05:06:07Z" above, is refused by the first
    // attempt and read by the second.
    auto instant = Coding::parseIso8601(utf8, Coding::FractionalSeconds::required);
    if (!instant) {
        instant = Coding::parseIso8601(utf8, Coding::FractionalSeconds::forbidden);
    }
    if (!instant) {
        // Returns the argument, not the local copy, which may have had a space replaced: "next
        // week" was tried as "nextTweek" but is shown as it came.
        return *timestamp;
    }
    // The medium date and short time every screen shows ("Mar 4, 2026,
    // 5:06 AM"), in the computer's zone.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(instant->time_since_epoch()).count();
    return PeloxDesignSystem::DisplayFormat::dateTime(Clock::fromEpochMilliseconds(millis),
                                                      PeloxDesignSystem::DisplayFormat::localZone(), locale);
}

} // namespace SettingsKit
