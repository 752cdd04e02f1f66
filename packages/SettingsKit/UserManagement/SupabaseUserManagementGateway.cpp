#include "SettingsKit/UserManagement/SupabaseUserManagementGateway.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Backend/Postgrest.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Coding/BackendDates.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Field.h"
#include "platform/Coding/Iso8601.h"

#include <QObject>
#include <QSet>

namespace SettingsKit {

namespace {

const QString profilesTable = QStringLiteral("profiles");
const QString overridesTable = QStringLiteral("user_permission_overrides");
const QString permissionsTable = QStringLiteral("permissions");

UserManagementError fromBackend(const Backend::BackendError& error) {
    return UserManagementError::make(error.description());
}

// The back end writes timestamps as ISO 8601 text, with or without a
// fraction of a second.
Coding::DecoderOptions backendDecoding() {
    Coding::DecoderOptions options;
    options.dateStrategy = Coding::iso8601WithOptionalFraction();
    return options;
}

Coding::EncoderOptions backendEncoding() {
    Coding::EncoderOptions options;
    options.dateStrategy = Coding::DateEncodingStrategy::iso8601WithFractionalSeconds();
    return options;
}

template <typename T>
tl::expected<T, UserManagementError> decodeRows(const Coding::Json& data) {
    auto decoded = Coding::decodeJson<T>(data.is_null() ? Coding::Json::array() : data, backendDecoding());
    if (!decoded) {
        return tl::unexpected(UserManagementError{QString::fromStdString(decoded.error().message()), decoded.error()});
    }
    return std::move(*decoded);
}

// One row of a user's overrides as it is read.
struct OverrideRow {
    std::string permissionKey;
    std::string mode;
    static constexpr auto codingFields = Coding::fields(Coding::field("permission_key", &OverrideRow::permissionKey),
                                                        Coding::field("mode", &OverrideRow::mode));
};

Coding::Json text(const QString& value) {
    return value.toStdString();
}

tl::expected<void, UserManagementError> done(const Backend::Result<Backend::PostgrestResponse>& response) {
    if (!response) {
        return tl::unexpected(fromBackend(response.error()));
    }
    return {};
}

// A write the back end filtered out (no such row, or a row-level policy
// that keeps this user from it) still answers 200, with no rows: the rows
// the write returns are counted, and none is a failure with `unchanged`.
tl::expected<void, UserManagementError> changedRows(const Backend::Result<Backend::PostgrestResponse>& response,
                                                    const QString& unchanged) {
    if (!response) {
        return tl::unexpected(fromBackend(response.error()));
    }
    if (!response->data.is_array() || response->data.empty()) {
        return tl::unexpected(UserManagementError::make(unchanged));
    }
    return {};
}

} // namespace

SupabaseUserManagementGateway::SupabaseUserManagementGateway(Backend::BackendClient& client,
                                                             ActorIdProvider actorIdProvider)
    : m_client(client), m_actorIdProvider(std::move(actorIdProvider)) {}

QString SupabaseUserManagementGateway::timestamp() const {
    return QString::fromStdString(Coding::formatIso8601(m_client.clock().now(), true).value_or(std::string()));
}

QString SupabaseUserManagementGateway::quotedList(const QStringList& keys) {
    QStringList quoted;
    for (QString key : keys) {
        key.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        quoted << u'"' + key + u'"';
    }
    return u'(' + quoted.join(u',') + u')';
}

SupabaseUserManagementGateway::Result<std::vector<UserProfileRow>> SupabaseUserManagementGateway::fetchUsers() {
    auto query = m_client.from(profilesTable);
    query
        .select(QStringLiteral("id, username, first_name, last_name, email, avatar_url, system_role, district_id, "
                               "is_active, created_at, updated_at"))
        .order(QStringLiteral("created_at"), false, false);
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(fromBackend(response.error()));
    }
    co_return decodeRows<std::vector<UserProfileRow>>(response->data);
}

SupabaseUserManagementGateway::Result<std::vector<RoleTypeLookup>> SupabaseUserManagementGateway::fetchRoleTypes() {
    auto query = m_client.from(QStringLiteral("role_type_lookup"));
    query.select(QStringLiteral("id, code, name, description, is_active, sort_order"))
        .eq(QStringLiteral("is_active"), QStringLiteral("true"))
        .order(QStringLiteral("sort_order"), true, false);
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(fromBackend(response.error()));
    }
    co_return decodeRows<std::vector<RoleTypeLookup>>(response->data);
}

SupabaseUserManagementGateway::Result<UserProfileRow>
SupabaseUserManagementGateway::createUser(QString username, std::optional<QString> firstName,
                                          std::optional<QString> lastName, std::optional<QString> email,
                                          QString systemRole, std::optional<QUuid> organizationId) {
    const QUuid id = QUuid::createUuid();
    const QString now = timestamp();
    Coding::Json body = Coding::Json::object();
    body["id"] = text(uuidText(id));
    body["username"] = text(username);
    if (firstName) {
        body["first_name"] = text(*firstName);
    }
    if (lastName) {
        body["last_name"] = text(*lastName);
    }
    if (email) {
        body["email"] = text(*email);
    }
    body["system_role"] = text(systemRole);
    if (organizationId) {
        body["district_id"] = text(uuidText(*organizationId));
    }
    body["is_active"] = true;
    body["created_at"] = text(now);
    body["updated_at"] = text(now);
    auto query = m_client.from(profilesTable);
    query.insert(body, Backend::Returning::minimal);
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(fromBackend(response.error()));
    }
    UserProfileRow row;
    row.id = id;
    row.username = std::move(username);
    row.firstName = std::move(firstName);
    row.lastName = std::move(lastName);
    row.email = std::move(email);
    row.systemRole = std::move(systemRole);
    row.organizationId = organizationId;
    row.isActive = true;
    co_return row;
}

// The back end keeps a deleted user among its deactivated accounts (a trigger
// on profiles), so the account ends with its row: signing in again writes no
// new profile and reads nothing.
SupabaseUserManagementGateway::Result<void> SupabaseUserManagementGateway::deleteUser(QUuid userId) {
    auto query = m_client.from(profilesTable);
    query.remove(Backend::Returning::representation).eq(QStringLiteral("id"), uuidText(userId));
    co_return changedRows(co_await query.execute(),
                          QObject::tr("The user was not deleted: the back end deleted no row."));
}

SupabaseUserManagementGateway::Result<void> SupabaseUserManagementGateway::patchProfile(QUuid userId,
                                                                                        Coding::Json body) {
    auto query = m_client.from(profilesTable);
    query.update(body, Backend::Returning::representation).eq(QStringLiteral("id"), uuidText(userId));
    co_return changedRows(co_await query.execute(),
                          QObject::tr("The profile was not changed: the back end updated no row."));
}

SupabaseUserManagementGateway::Result<void> SupabaseUserManagementGateway::setUserActive(QUuid userId, bool isActive) {
    Coding::Json body = Coding::Json::object();
    body["is_active"] = isActive;
    body["updated_at"] = text(timestamp());
    co_return co_await patchProfile(userId, std::move(body));
}

SupabaseUserManagementGateway::Result<void> SupabaseUserManagementGateway::updateUserRole(QUuid userId, QString role) {
    Coding::Json body = Coding::Json::object();
    body["system_role"] = text(role);
    body["updated_at"] = text(timestamp());
    co_return co_await patchProfile(userId, std::move(body));
}

SupabaseUserManagementGateway::Result<void>
SupabaseUserManagementGateway::updateUserOrganization(QUuid userId, std::optional<QUuid> organizationId) {
    Coding::Json body = Coding::Json::object();
    // Null on purpose: the user leaves the organization.
    body["district_id"] = organizationId ? text(uuidText(*organizationId)) : Coding::Json(nullptr);
    body["updated_at"] = text(timestamp());
    co_return co_await patchProfile(userId, std::move(body));
}

SupabaseUserManagementGateway::Result<QHash<QString, QString>>
SupabaseUserManagementGateway::fetchOverrides(QUuid userId) {
    auto query = m_client.from(overridesTable);
    query.select(QStringLiteral("permission_key, mode")).eq(QStringLiteral("user_id"), uuidText(userId));
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(fromBackend(response.error()));
    }
    auto rows = decodeRows<std::vector<OverrideRow>>(response->data);
    if (!rows) {
        co_return tl::unexpected(rows.error());
    }
    QHash<QString, QString> overrides;
    for (const auto& row : *rows) {
        overrides.insert(QString::fromStdString(row.permissionKey), QString::fromStdString(row.mode));
    }
    co_return overrides;
}

SupabaseUserManagementGateway::Result<void>
SupabaseUserManagementGateway::setOverride(QUuid userId, QString permissionKey, std::optional<QString> mode) {
    auto query = m_client.from(overridesTable);
    if (!mode) {
        query.remove()
            .eq(QStringLiteral("user_id"), uuidText(userId))
            .eq(QStringLiteral("permission_key"), permissionKey);
        co_return done(co_await query.execute());
    }
    const auto actor = m_actorIdProvider ? m_actorIdProvider() : std::nullopt;
    Coding::Json body = Coding::Json::object();
    body["user_id"] = text(uuidText(userId));
    body["permission_key"] = text(permissionKey);
    body["mode"] = text(*mode);
    body["granted_by"] = actor ? text(uuidText(*actor)) : Coding::Json(nullptr);
    body["granted_at"] = text(timestamp());
    body["expires_at"] = nullptr;
    query.upsert(body, QStringLiteral("user_id,permission_key"));
    co_return done(co_await query.execute());
}

SupabaseUserManagementGateway::Result<std::vector<PermissionDefinitionDTO>>
SupabaseUserManagementGateway::fetchPermissionDefinitions() {
    auto query = m_client.from(permissionsTable);
    query.select(QStringLiteral("*"))
        .order(QStringLiteral("section"), true, false)
        .order(QStringLiteral("display_name"), true, false);
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(fromBackend(response.error()));
    }
    co_return decodeRows<std::vector<PermissionDefinitionDTO>>(response->data);
}

SupabaseUserManagementGateway::Result<void> SupabaseUserManagementGateway::setPageEnabled(QString permissionKey,
                                                                                          bool isEnabled) {
    const QString now = timestamp();
    Coding::Json body = Coding::Json::object();
    body["is_enabled"] = isEnabled;
    if (isEnabled) {
        body["disabled_by"] = nullptr;
        body["disabled_at"] = nullptr;
    } else {
        const auto actor = m_actorIdProvider ? m_actorIdProvider() : std::nullopt;
        body["disabled_by"] = actor ? text(uuidText(*actor)) : Coding::Json(nullptr);
        body["disabled_at"] = text(now);
    }
    body["updated_at"] = text(now);
    auto query = m_client.from(permissionsTable);
    query.update(body, Backend::Returning::representation).eq(QStringLiteral("key"), permissionKey);
    co_return changedRows(co_await query.execute(),
                          QObject::tr("The page was not changed: the back end updated no row."));
}

SupabaseUserManagementGateway::Result<int>
SupabaseUserManagementGateway::createPermissionDefinition(std::vector<PermissionDefinitionDTO> definitions) {
    auto stored = co_await fetchPermissionDefinitions();
    if (!stored) {
        co_return tl::unexpected(stored.error());
    }
    QSet<QString> storedKeys;
    for (const auto& definition : *stored) {
        storedKeys.insert(definition.key);
    }
    Coding::Json rows = Coding::Json::array();
    for (const auto& definition : definitions) {
        if (storedKeys.contains(definition.key)) {
            continue;
        }
        auto row = Coding::encodeJson(definition, backendEncoding());
        if (!row) {
            co_return tl::unexpected(UserManagementError::make(QString::fromStdString(row.error().debugDescription)));
        }
        rows.push_back(std::move(*row));
    }
    if (rows.empty()) {
        co_return 0;
    }
    const int count = static_cast<int>(rows.size());
    auto query = m_client.from(permissionsTable);
    query.insert(rows, Backend::Returning::minimal);
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(fromBackend(response.error()));
    }
    co_return count;
}

SupabaseUserManagementGateway::Result<int> SupabaseUserManagementGateway::deletePermissionDefinition(QStringList keysToKeep) {
    // An empty list would empty the catalogue; it deletes nothing.
    if (keysToKeep.isEmpty()) {
        co_return 0;
    }
    auto stored = co_await fetchPermissionDefinitions();
    if (!stored) {
        co_return tl::unexpected(stored.error());
    }
    const QSet<QString> keep(keysToKeep.begin(), keysToKeep.end());
    QStringList stale;
    for (const auto& definition : *stored) {
        if (!keep.contains(definition.key)) {
            stale << definition.key;
        }
    }
    if (stale.isEmpty()) {
        co_return 0;
    }
    auto query = m_client.from(permissionsTable);
    query.remove().filter(QStringLiteral("key"), QStringLiteral("in"), quotedList(stale));
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(fromBackend(response.error()));
    }
    co_return static_cast<int>(stale.size());
}

} // namespace SettingsKit
