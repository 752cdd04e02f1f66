/*
 * Reads and writes profile rows as UserRoleItem values, and maps each role to its texts, symbol,
 * colour, column and flag member. The role filters are a thin layer over those maps: a filter is
 * translated to its role, or to none for all users, and the role's answer is used. A configuration
 * joins a choice of roles with a table name and a select list whose flag columns come from the
 * same column map. The column names there, the keys in codingDecode and codingEncode and the
 * members in flag and setFlag must stay in step, or a role would be read from one place and
 * updated in another.
 */
#include "PeloxAdminKit/Users/UserRoleModel.h"

#include "PeloxAuth/AppConfig.h"
#include "SettingsKit/Permissions/PermissionRecords.h"
#include "PeloxComponents/PlatformDesign/AppleDesignSystem.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Iso8601.h"
#include "platform/ObjectStore/Uuid.h"

#include <QStringList>

namespace PeloxAdminKit {

namespace {

// Absent text and text of nothing but white space both come out empty, so callers need a single
// test for a blank name.
QString userRoleTrimmed(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text).trimmed() : QString();
}

// QUuid prints lower-case hex digits; the upper-case form is used for encoding and for the id
// shown in place of a name.
QString userRoleUuidText(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// Takes the colour's maker and resolves it against the scheme in effect at the time of the call.
// The returned QColor is a fixed value, so code that keeps one must ask again after a switch
// between light and dark.
QColor userRoleSystemColor(PeloxComponents::ThemeColor (*make)()) {
    return make().resolved(PeloxComponents::ThemeManager::shared().effectiveColorScheme());
}

} // namespace

// Everything is first decoded into locals, so a field that fails to decode leaves the caller's
// item untouched. A returned false means the item must not be used, since a bad date is found only
// after createdAt has been cleared.
bool codingDecode(const Coding::Decoder& decoder, UserRoleItem& out) {
    ObjectStore::Uuid id;
    std::optional<std::string> username, firstName, lastName, avatar, email;
    std::optional<bool> isAdmin, isAdvertiser, isModerator, isSuperAdmin;
    std::optional<std::string> createdAt;
    if (!decoder.decode("id", id) || !decoder.decode("username", username) ||
        !decoder.decode("first_name", firstName) || !decoder.decode("last_name", lastName) ||
        !decoder.decode("avatar_url", avatar) || !decoder.decode("email", email) ||
        !decoder.decode("is_admin", isAdmin) || !decoder.decode("is_advertiser", isAdvertiser) ||
        !decoder.decode("is_moderator", isModerator) || !decoder.decode("is_super_admin", isSuperAdmin) ||
        !decoder.decode("created_at", createdAt)) {
        return false;
    }
    // Clearing first keeps a reused item from carrying over an earlier row's date when this row
    // has none.
    out.createdAt.reset();
    if (createdAt) {
        // The back end's timestamp text; Postgres may put a space for the "T".
        std::string text = *createdAt;
        // Only the first space is replaced, the one between date and time; text that already has a
        // "T" there passes through as it is.
        if (const auto space = text.find(' '); space != std::string::npos) {
            text[space] = 'T';
        }
        // A missing date is accepted, but one that is present and unreadable fails the whole row
        // instead of being dropped.
        const auto instant = Coding::parseIso8601(text, Coding::FractionalSeconds::allowed);
        if (!instant) {
            return decoder.failDataCorrupted("Expected created_at to be an ISO 8601 date-time.");
        }
        out.createdAt = *instant;
    }
    out.id = SettingsKit::toQUuid(id);
    out.username = username ? QString::fromStdString(*username) : QString();
    QStringList names;
    // Blank parts are skipped before joining, so " Ann " with no last name becomes "Ann", without
    // a trailing space.
    for (const auto& name : {userRoleTrimmed(firstName), userRoleTrimmed(lastName)}) {
        if (!name.isEmpty()) {
            names << name;
        }
    }
    // None, not an empty string, is what lets shownName move on to the username.
    out.displayName = names.isEmpty() ? std::nullopt : std::optional(names.join(u' '));
    out.avatarURL = avatar ? std::optional(QString::fromStdString(*avatar)) : std::nullopt;
    out.email = email ? std::optional(QString::fromStdString(*email)) : std::nullopt;
    // A flag without a value counts as not held, so missing data never shows a role as granted.
    out.isAdmin = isAdmin.value_or(false);
    out.isAdvertiser = isAdvertiser.value_or(false);
    out.isModerator = isModerator.value_or(false);
    out.isSuperAdmin = isSuperAdmin.value_or(false);
    return true;
}

// The keys are those codingDecode reads, except that the name columns are not written: displayName
// is already the two joined. The chain stops at the first encode that fails, and fields before it
// may already be in the encoder.
bool codingEncode(Coding::Encoder& encoder, const UserRoleItem& value) {
    const auto optionalText = [](const std::optional<QString>& text) {
        return text ? std::optional(text->toStdString()) : std::nullopt;
    };
    return encoder.encode("id", userRoleUuidText(value.id).toStdString()) &&
           encoder.encode("username", value.username.toStdString()) &&
           encoder.encode("avatar_url", optionalText(value.avatarURL)) &&
           encoder.encode("email", optionalText(value.email)) && encoder.encode("is_admin", value.isAdmin) &&
           encoder.encode("is_advertiser", value.isAdvertiser) && encoder.encode("is_moderator", value.isModerator) &&
           encoder.encode("is_super_admin", value.isSuperAdmin) &&
           encoder.encode("created_at", value.createdAt ? Coding::formatIso8601(*value.createdAt, true) : std::nullopt);
}

// displayName is returned without a test for emptiness, so code that builds an item by hand must
// leave it unset when there is no name; an empty one would be shown as a blank.
QString UserRoleItem::shownName() const {
    if (displayName) {
        return *displayName;
    }
    if (!username.isEmpty()) {
        return username;
    }
    if (email && !email->isEmpty()) {
        return *email;
    }
    return userRoleUuidText(id);
}

// Passes over the display name, which need not be unique, and adds the "@" only to a real
// username.
QString UserRoleItem::handle() const {
    if (!username.isEmpty()) {
        return u'@' + username;
    }
    if (email && !email->isEmpty()) {
        return *email;
    }
    return userRoleUuidText(id);
}

namespace UserRoleTypes {

// fromRawValue and roleSelectList both loop over this list. A new role left out of it could not be
// parsed back, and its column would not be selected. The order is also that of the flag columns in
// the select list.
QList<UserRoleType> allCases() {
    return {UserRoleType::admin, UserRoleType::advertiser, UserRoleType::moderator, UserRoleType::superAdmin};
}

// The switches over roles have no default, so a compiler can warn when a new enumerator lacks a
// case. The return after the switch serves values outside the enumeration.
QString rawValue(UserRoleType role) {
    switch (role) {
    case UserRoleType::admin: return QStringLiteral("admin");
    case UserRoleType::advertiser: return QStringLiteral("advertiser");
    case UserRoleType::moderator: return QStringLiteral("moderator");
    case UserRoleType::superAdmin: return QStringLiteral("superAdmin");
    }
    return {};
}

// Searches rawValue's own results, so the two directions cannot drift apart; unknown text gives
// none.
std::optional<UserRoleType> fromRawValue(const QString& raw) {
    for (const auto role : allCases()) {
        if (rawValue(role) == raw) {
            return role;
        }
    }
    return std::nullopt;
}

// Translated, so it is for display only and must not be stored or compared; rawValue is the stable
// text. confirmationFor puts it into its sentences, partly in lower case.
QString displayName(UserRoleType role) {
    switch (role) {
    case UserRoleType::admin: return QObject::tr("Administrator");
    case UserRoleType::advertiser: return QObject::tr("Advertiser");
    case UserRoleType::moderator: return QObject::tr("Moderator");
    case UserRoleType::superAdmin: return QObject::tr("Super Admin");
    }
    return {};
}

QString roleDescription(UserRoleType role) {
    switch (role) {
    case UserRoleType::admin: return QObject::tr("Full access to admin tools and settings");
    case UserRoleType::advertiser: return QObject::tr("Access to Ad Manager and campaign creation");
    case UserRoleType::moderator: return QObject::tr("Can moderate content and users");
    case UserRoleType::superAdmin: return QObject::tr("Full system access including user management");
    }
    return {};
}

QString icon(UserRoleType role) {
    switch (role) {
    case UserRoleType::admin: return QStringLiteral("shield.fill");
    case UserRoleType::advertiser: return QStringLiteral("megaphone.fill");
    case UserRoleType::moderator: return QStringLiteral("person.badge.shield.checkmark");
    case UserRoleType::superAdmin: return QStringLiteral("crown.fill");
    }
    return {};
}

// Resolved on each call, not cached, so it follows the current colour scheme. A value outside the
// enumeration gives an invalid QColor.
QColor color(UserRoleType role) {
    namespace System = PeloxComponents::SystemColors;
    switch (role) {
    case UserRoleType::admin: return userRoleSystemColor(&System::red);
    case UserRoleType::advertiser: return userRoleSystemColor(&System::orange);
    case UserRoleType::moderator: return userRoleSystemColor(&System::purple);
    case UserRoleType::superAdmin: return userRoleSystemColor(&System::yellow);
    }
    return {};
}

// Must match the keys of codingDecode, because roleSelectList asks for these columns and the
// decoder then looks them up by its own literals.
QString columnName(UserRoleType role) {
    switch (role) {
    case UserRoleType::admin: return QStringLiteral("is_admin");
    case UserRoleType::advertiser: return QStringLiteral("is_advertiser");
    case UserRoleType::moderator: return QStringLiteral("is_moderator");
    case UserRoleType::superAdmin: return QStringLiteral("is_super_admin");
    }
    return {};
}

bool flag(const UserRoleItem& item, UserRoleType role) {
    switch (role) {
    case UserRoleType::admin: return item.isAdmin;
    case UserRoleType::advertiser: return item.isAdvertiser;
    case UserRoleType::moderator: return item.isModerator;
    case UserRoleType::superAdmin: return item.isSuperAdmin;
    }
    return false;
}

// Changes the item in memory only; nothing is written to the table here.
void setFlag(UserRoleItem& item, UserRoleType role, bool value) {
    switch (role) {
    case UserRoleType::admin: item.isAdmin = value; break;
    case UserRoleType::advertiser: item.isAdvertiser = value; break;
    case UserRoleType::moderator: item.isModerator = value; break;
    case UserRoleType::superAdmin: item.isSuperAdmin = value; break;
    }
}

} // namespace UserRoleTypes

namespace UserRoleFilters {

QList<UserRoleFilter> allCases() {
    return {UserRoleFilter::all, UserRoleFilter::admins, UserRoleFilter::advertisers, UserRoleFilter::moderators,
            UserRoleFilter::superAdmins};
}

// Serves both as the chip's title and as the text fromRawValue compares, so rewording a title also
// changes which text parses.
QString rawValue(UserRoleFilter filter) {
    switch (filter) {
    case UserRoleFilter::all: return QStringLiteral("All Users");
    case UserRoleFilter::admins: return QStringLiteral("Admins");
    case UserRoleFilter::advertisers: return QStringLiteral("Advertisers");
    case UserRoleFilter::moderators: return QStringLiteral("Moderators");
    case UserRoleFilter::superAdmins: return QStringLiteral("Super Admins");
    }
    return {};
}

std::optional<UserRoleFilter> fromRawValue(const QString& raw) {
    for (const auto filter : allCases()) {
        if (rawValue(filter) == raw) {
            return filter;
        }
    }
    return std::nullopt;
}

// None means no restriction, not an error. For the four role filters this is the inverse of
// forRole, and a new role needs a case in both.
std::optional<UserRoleType> role(UserRoleFilter filter) {
    switch (filter) {
    case UserRoleFilter::all: return std::nullopt;
    case UserRoleFilter::admins: return UserRoleType::admin;
    case UserRoleFilter::advertisers: return UserRoleType::advertiser;
    case UserRoleFilter::moderators: return UserRoleType::moderator;
    case UserRoleFilter::superAdmins: return UserRoleType::superAdmin;
    }
    return std::nullopt;
}

UserRoleFilter forRole(UserRoleType role) {
    switch (role) {
    case UserRoleType::admin: return UserRoleFilter::admins;
    case UserRoleType::advertiser: return UserRoleFilter::advertisers;
    case UserRoleType::moderator: return UserRoleFilter::moderators;
    case UserRoleType::superAdmin: return UserRoleFilter::superAdmins;
    }
    return UserRoleFilter::all;
}

// The symbol comes from the role, so a chip and the role it filters by look alike; only the
// all-users filter has its own.
QString icon(UserRoleFilter filter) {
    const auto held = role(filter);
    return held ? UserRoleTypes::icon(*held) : QStringLiteral("person.3");
}

QColor color(UserRoleFilter filter) {
    const auto held = role(filter);
    return held ? UserRoleTypes::color(*held) : userRoleSystemColor(&PeloxComponents::SystemColors::blue);
}

// The same test stands behind the chip counts, and a filter without a role lets everyone through.
bool admits(UserRoleFilter filter, const UserRoleItem& item) {
    const auto held = role(filter);
    return !held || UserRoleTypes::flag(item, *held);
}

} // namespace UserRoleFilters

// The schema alone decides the columns. With role fields but neither display nor onboarding fields
// the result is "id, email, created_at, updated_at, is_admin, is_advertiser, is_moderator,
// is_super_admin".
QString UserRoleConfiguration::roleSelectList(const PeloxAuth::ProfileSchemaConfig& schema) {
    QStringList columns{QStringLiteral("id"), QStringLiteral("email"), QStringLiteral("created_at"),
                        QStringLiteral("updated_at")};
    if (schema.hasDisplayFields) {
        columns << QStringLiteral("username") << QStringLiteral("first_name") << QStringLiteral("last_name")
                << QStringLiteral("avatar_url");
    }
    if (schema.hasRoleFields) {
        // Loops over all roles, not those a configuration offers, so a flag that cannot be changed
        // on screen is still read and can show as a badge.
        for (const auto role : UserRoleTypes::allCases()) {
            columns << UserRoleTypes::columnName(role);
        }
    }
    if (schema.hasOnboardingField) {
        columns << QStringLiteral("onboarding_completed");
    }
    return columns.join(QStringLiteral(", "));
}

// The roles decide what is offered, while the select list is the same for any choice of them.
UserRoleConfiguration UserRoleConfiguration::make(QList<UserRoleType> roles, const QString& tableName,
                                                  const PeloxAuth::ProfileSchemaConfig& schema) {
    return {std::move(roles), tableName, roleSelectList(schema)};
}

namespace {

UserRoleConfiguration userRolePreset(QList<UserRoleType> roles) {
    const auto& config = PeloxAuth::AppConfig::shared();
    return UserRoleConfiguration::make(std::move(roles), config.profileTableName, config.profileSchema);
}

} // namespace

// The static is built on the first call, which C++ makes thread-safe, and kept from then on. The
// application's configuration must therefore be in place before that call, as later changes to it
// are not picked up. The same holds for the other two presets.
UserRoleConfiguration UserRoleConfiguration::standard() {
    static const UserRoleConfiguration preset = userRolePreset({UserRoleType::admin, UserRoleType::advertiser});
    return preset;
}

// The order matters: availableFilters makes its chips in this sequence, which is also the one
// roleIconOrder uses for a row's marks.
UserRoleConfiguration UserRoleConfiguration::allRoles() {
    static const UserRoleConfiguration preset = userRolePreset(
        {UserRoleType::superAdmin, UserRoleType::admin, UserRoleType::moderator, UserRoleType::advertiser});
    return preset;
}

// With this preset availableFilters gives two chips, all users and administrators.
UserRoleConfiguration UserRoleConfiguration::adminOnly() {
    static const UserRoleConfiguration preset = userRolePreset({UserRoleType::admin});
    return preset;
}

} // namespace PeloxAdminKit
