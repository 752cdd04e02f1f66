// The records the user administration exchanges with the back end (a user's
// profile row, a role-catalogue entry), the organization of a host without
// organizations, and the contracts of the host's organization, role and
// permission types that the generic user-management screens are written
// against. Plain values; any thread.
//
// Rows decode from the back end's snake_case columns; the organization id is
// stored in "district_id". Encoding writes the columns in field order and
// leaves out an absent optional (never null).
#pragma once

#include "SettingsKit/Permissions/RolePermissionModel.h"

#include <QColor>
#include <QLocale>
#include <QString>
#include <QUuid>

#include <concepts>
#include <optional>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace SettingsKit {

template <typename O>
concept OrganizationLookup = requires(const O& organization) {
    { organization.id } -> std::convertible_to<QUuid>;
    { organization.name } -> std::convertible_to<QString>;
};

// The host's permission type: its title and the section it is listed under.
template <typename P>
concept PermissionDisplayable = PermissionRepresentable<P> && requires(P permission) {
    { displayName(permission) } -> std::convertible_to<QString>;
    { section(permission) } -> std::convertible_to<QString>;
};

// The host's role type: its name, the symbol beside it in menus and its badge
// colour.
template <typename R>
concept RoleDisplayable = RoleRepresentable<R> && requires(R role) {
    { displayName(role) } -> std::convertible_to<QString>;
    { symbolName(role) } -> std::convertible_to<QString>;
    { color(role) } -> std::convertible_to<QColor>;
};

// The organization of a host that has none (it passes an empty list).
struct NoOrganization {
    QUuid id;
    QString name;
    bool operator==(const NoOrganization&) const = default;
};

struct RoleTypeLookup {
    QUuid id;
    QString code;
    QString name;
    std::optional<QString> description;
    bool isActive = true;
    std::optional<int> sortOrder;

    bool operator==(const RoleTypeLookup&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, RoleTypeLookup& out);
    friend bool codingEncode(Coding::Encoder& encoder, const RoleTypeLookup& value);
};

struct UserProfileRow {
    QUuid id;
    QString username;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> email;
    // Kept as text; never parsed as an address here.
    std::optional<QString> avatarUrl;
    // The raw value of the host's role type.
    QString systemRole;
    std::optional<QUuid> organizationId;
    bool isActive = true;
    // The back end's timestamp texts, unparsed.
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const UserProfileRow&) const = default;

    // The trimmed first and last name joined by one space, or the username
    // when both are blank.
    QString displayName() const;
    QString formattedCreatedAt() const { return formatTimestamp(createdAt); }
    QString formattedUpdatedAt() const { return formatTimestamp(updatedAt); }

    // The row shown where none is selected: nil id, username "—", no role.
    static const UserProfileRow& placeholder();

    // "—" for no text; an ISO 8601 date-time (a space in place of the "T" is
    // accepted) as a medium date and short time in the local zone and locale;
    // any other text unchanged.
    static QString formatTimestamp(const std::optional<QString>& timestamp, const QLocale& locale = QLocale());

    friend bool codingDecode(const Coding::Decoder& decoder, UserProfileRow& out);
    friend bool codingEncode(Coding::Encoder& encoder, const UserProfileRow& value);
};

// The Unicode space separators and tabs trimmed from both ends; line breaks
// stay.
QString trimmedOfHorizontalSpace(const QString& text);

// The canonical upper-case 8-4-4-4-12 form the back end is sent.
QString uuidText(const QUuid& id);

} // namespace SettingsKit
