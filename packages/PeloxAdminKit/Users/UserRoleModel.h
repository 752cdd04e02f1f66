// The values of role management over the profile table: one profile reduced
// to its name, avatar and four role flags (UserRoleItem), the grantable role
// flags with their presentation and column (UserRoleType), the list filter's
// choices (UserRoleFilter) and which flags a deployment manages, in which
// table, with which select list (UserRoleConfiguration).
//
// The select list of role management names all four flag columns, so the
// advertiser and moderator flags read and update like the other two, and
// never the Google token columns: an administrator's list has no use for
// another user's tokens. A row without a username reads with an empty one
// (its e-mail or id stands in for it on screen). Plain values; any thread.
#pragma once

#include "platform/Clock/Instant.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace PeloxAuth {
struct ProfileSchemaConfig;
}

namespace PeloxAdminKit {

struct UserRoleItem {
    QUuid id;
    QString username;
    // The trimmed first and last names joined by one space; none when both are blank.
    std::optional<QString> displayName;
    std::optional<QString> avatarURL;
    std::optional<QString> email;
    bool isAdmin = false;
    bool isAdvertiser = false;
    bool isModerator = false;
    bool isSuperAdmin = false;
    std::optional<Clock::Instant> createdAt;

    bool operator==(const UserRoleItem&) const = default;

    // The display name, else the username, else the e-mail, else the id text.
    QString shownName() const;
    // "@username", or the e-mail (or the id text) for a row without a username.
    QString handle() const;

    friend bool codingDecode(const Coding::Decoder& decoder, UserRoleItem& out);
    friend bool codingEncode(Coding::Encoder& encoder, const UserRoleItem& value);
};

enum class UserRoleType { admin, advertiser, moderator, superAdmin };

namespace UserRoleTypes {
QList<UserRoleType> allCases();
QString rawValue(UserRoleType role);
// Exact and case-sensitive.
std::optional<UserRoleType> fromRawValue(const QString& raw);
QString displayName(UserRoleType role);
QString roleDescription(UserRoleType role);
QString icon(UserRoleType role);
QColor color(UserRoleType role);
// The profile-table column that holds the flag.
QString columnName(UserRoleType role);
bool flag(const UserRoleItem& item, UserRoleType role);
void setFlag(UserRoleItem& item, UserRoleType role, bool value);
} // namespace UserRoleTypes

enum class UserRoleFilter { all, admins, advertisers, moderators, superAdmins };

namespace UserRoleFilters {
QList<UserRoleFilter> allCases();
// The chip title: "All Users", "Admins", "Advertisers", "Moderators", "Super Admins".
QString rawValue(UserRoleFilter filter);
std::optional<UserRoleFilter> fromRawValue(const QString& raw);
QString icon(UserRoleFilter filter);
QColor color(UserRoleFilter filter);
// The filter that keeps the holders of the role.
UserRoleFilter forRole(UserRoleType role);
std::optional<UserRoleType> role(UserRoleFilter filter);
bool admits(UserRoleFilter filter, const UserRoleItem& item);
} // namespace UserRoleFilters

struct UserRoleConfiguration {
    QList<UserRoleType> availableRoles;
    QString tableName;
    QString selectFields;

    bool operator==(const UserRoleConfiguration&) const = default;

    // The column list of role management for the profile schema: "id",
    // "email", "created_at", "updated_at", then the display columns, the four
    // flag columns and "onboarding_completed" as the schema has them.
    static QString roleSelectList(const PeloxAuth::ProfileSchemaConfig& schema);
    static UserRoleConfiguration make(QList<UserRoleType> roles, const QString& tableName,
                                      const PeloxAuth::ProfileSchemaConfig& schema);

    // Built once from the running application's configuration: the profile
    // table ("profiles" by default) and its schema.
    // Administrator and advertiser.
    static UserRoleConfiguration standard();
    // Super administrator, administrator, moderator and advertiser.
    static UserRoleConfiguration allRoles();
    static UserRoleConfiguration adminOnly();
};

} // namespace PeloxAdminKit
