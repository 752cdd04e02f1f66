/*
 * Translates permission reads, writes and change subscriptions into table queries and realtime
 * channels of the back end. Reads decode JSON rows and turn them into the kit's types; writes
 * build JSON bodies, and all failures come back as a PermissionError value. Upserts and deletes
 * succeed when the request does, while the role and page updates must also return a changed row.
 * Two channel slots hold the current user and global subscriptions, and subscribing again first
 * removes the channel in that slot. A change event carries no data to the handler, which has to
 * fetch again.
 */
#include "PeloxAdminKit/Users/SupabasePermissionGateway.h"

#include "SettingsKit/Permissions/PermissionRecords.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Backend/Postgrest.h"
#include "platform/Backend/Realtime.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Coding/BackendDates.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Field.h"
#include "platform/Coding/Iso8601.h"
#include "platform/ObjectStore/Uuid.h"

#include <QObject>

namespace PeloxAdminKit {

using SettingsKit::PermissionDefinitionDTO;
using SettingsKit::PermissionError;
using SettingsKit::PermissionOverride;
using SettingsKit::PermissionOverrideMode;

namespace {

// One spelling for row bodies, filters and channel names: without the braces and lower case that
// QUuid gives by default, so {1a2b...} becomes 1A2B...
QString permissionGatewayUuid(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

Coding::Json permissionGatewayText(const QString& value) {
    return value.toStdString();
}

// Only the description survives, so callers can show the reason but cannot tell a lost connection
// from a refusal by type.
PermissionError permissionGatewayError(const Backend::BackendError& error) {
    return PermissionError{error.description()};
}

// Timestamps are accepted with or without a fraction, because the database leaves the fraction out
// when it is zero: both 12:00:00 and 12:00:00.25 decode.
Coding::DecoderOptions permissionGatewayDecoding() {
    Coding::DecoderOptions options;
    options.dateStrategy = Coding::iso8601WithOptionalFraction();
    return options;
}

Coding::EncoderOptions permissionGatewayEncoding() {
    Coding::EncoderOptions options;
    options.dateStrategy = Coding::DateEncodingStrategy::iso8601WithFractionalSeconds();
    return options;
}

// A response that arrived but does not fit T fails with the same error type as a request that
// failed, so callers have one error path.
template <typename T>
tl::expected<T, PermissionError> permissionGatewayDecode(const Coding::Json& data) {
    auto decoded = Coding::decodeJson<T>(data, permissionGatewayDecoding());
    if (!decoded) {
        return tl::unexpected(PermissionError{QString::fromStdString(decoded.error().message())});
    }
    return std::move(*decoded);
}

// Looks only at whether the request succeeded. Deleting an override that does not exist therefore
// counts as success, as the wanted state is reached.
tl::expected<void, PermissionError> permissionGatewayDone(const Backend::Result<Backend::PostgrestResponse>& response) {
    if (!response) {
        return tl::unexpected(permissionGatewayError(response.error()));
    }
    return {};
}

// A write the back end filtered out (no such row, or a row-level policy
// that keeps this user from it) still answers 200, with no rows: the rows
// the write returns are counted, and none is a failure with `unchanged`.
tl::expected<void, PermissionError> permissionGatewayChanged(const Backend::Result<Backend::PostgrestResponse>& response,
                                                             const QString& unchanged) {
    if (!response) {
        return tl::unexpected(permissionGatewayError(response.error()));
    }
    // Works only for writes that ask for their rows back; without them even a successful write
    // would look unchanged. [] fails, a list with one row passes, and a null or non-array body
    // fails too.
    if (!response->data.is_array() || response->data.empty()) {
        return tl::unexpected(PermissionError{unchanged});
    }
    return {};
}

} // namespace

namespace PermissionGatewayRows {

// A row of the override table as it is read.
struct UserOverrideRow {
    ObjectStore::Uuid id;
    ObjectStore::Uuid userId;
    std::string permissionKey;
    // Kept as text so that an unknown mode still decodes and costs just its own row, not the whole
    // list.
    std::string mode;
    std::optional<ObjectStore::Uuid> grantedBy;
    Clock::Instant grantedAt{};
    std::optional<Clock::Instant> expiresAt;
    // The quoted names are the table's columns and must change together with it; the members may
    // be named freely.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &UserOverrideRow::id), Coding::field("user_id", &UserOverrideRow::userId),
        Coding::field("permission_key", &UserOverrideRow::permissionKey), Coding::field("mode", &UserOverrideRow::mode),
        Coding::field("granted_by", &UserOverrideRow::grantedBy),
        Coding::field("granted_at", &UserOverrideRow::grantedAt),
        Coding::field("expires_at", &UserOverrideRow::expiresAt));
};

// The profile row as it is read for the role.
struct ProfileRoleRow {
    // Optional because a profile without a role is a valid answer and must not fail to decode.
    std::optional<std::string> systemRole;
    static constexpr auto codingFields = Coding::fields(Coding::field("system_role", &ProfileRoleRow::systemRole));
};

} // namespace PermissionGatewayRows

using PermissionGatewayRows::ProfileRoleRow;
using PermissionGatewayRows::UserOverrideRow;

// Filled by position. All three are strings, so exchanging two would still compile and send
// queries to the wrong table.
SupabasePermissionGateway::TableNames SupabasePermissionGateway::TableNames::standard() {
    return {QStringLiteral("profiles"), QStringLiteral("permissions"), QStringLiteral("user_permission_overrides")};
}

SupabasePermissionGateway::SupabasePermissionGateway(Backend::BackendClient& client, TableNames tables)
    : m_client(client), m_tables(std::move(tables)) {}

SupabasePermissionGateway::~SupabasePermissionGateway() = default;

QString SupabasePermissionGateway::userChannelName(const QUuid& userId) {
    return QStringLiteral("rbac:user:") + permissionGatewayUuid(userId);
}

QString SupabasePermissionGateway::globalChannelName() {
    return QStringLiteral("rbac:global");
}

// Takes the time from the client's clock, so the stamps on overrides and disabled pages follow the
// same source as the client.
QString SupabasePermissionGateway::now() const {
    return QString::fromStdString(Coding::formatIso8601(m_client.clock().now(), true).value_or(std::string()));
}

// Has three outcomes: an error, a profile without a role (an empty optional), or the role's text
// as stored.
SupabasePermissionGateway::Result<std::optional<QString>> SupabasePermissionGateway::fetchRole(QUuid userId) {
    auto query = m_client.from(m_tables.profiles);
    // single() asks for one object instead of a list, which is why one row is decoded below. No
    // matching profile is then an error, not an empty result.
    query.select(QStringLiteral("system_role")).eq(QStringLiteral("id"), permissionGatewayUuid(userId)).single();
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(permissionGatewayError(response.error()));
    }
    auto row = permissionGatewayDecode<ProfileRoleRow>(response->data);
    if (!row) {
        co_return tl::unexpected(row.error());
    }
    co_return row->systemRole ? std::optional(QString::fromStdString(*row->systemRole)) : std::nullopt;
}

SupabasePermissionGateway::Result<std::vector<PermissionOverride>>
SupabasePermissionGateway::fetchOverrides(QUuid userId) {
    auto query = m_client.from(m_tables.userPermissionOverrides);
    query.select(QStringLiteral("*")).eq(QStringLiteral("user_id"), permissionGatewayUuid(userId));
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(permissionGatewayError(response.error()));
    }
    auto rows = permissionGatewayDecode<std::vector<UserOverrideRow>>(
        response->data.is_null() ? Coding::Json::array() : response->data);
    if (!rows) {
        co_return tl::unexpected(rows.error());
    }
    std::vector<PermissionOverride> overrides;
    for (const auto& row : *rows) {
        // Only the two modes count, spelt exactly; any other row is skipped.
        PermissionOverrideMode mode;
        if (row.mode == "GRANT") {
            mode = PermissionOverrideMode::grant;
        } else if (row.mode == "REVOKE") {
            mode = PermissionOverrideMode::revoke;
        } else {
            // A skipped row leaves its key without an override from here on. Rows with GRANT,
            // grant and REVOKE give two entries, since the lower-case one matches neither
            // spelling.
            continue;
        }
        PermissionOverride entry;
        entry.id = SettingsKit::toQUuid(row.id);
        entry.userId = SettingsKit::toQUuid(row.userId);
        entry.permissionKey = QString::fromStdString(row.permissionKey);
        entry.mode = mode;
        entry.grantedBy = row.grantedBy ? std::optional(SettingsKit::toQUuid(*row.grantedBy)) : std::nullopt;
        entry.grantedAt = row.grantedAt;
        entry.expiresAt = row.expiresAt;
        overrides.push_back(std::move(entry));
    }
    co_return overrides;
}

// Reads the entire table without a filter or an order: disabled pages are included, since the
// administrator must be able to switch them on again, and sorting is left to the caller.
SupabasePermissionGateway::Result<std::vector<PermissionDefinitionDTO>>
SupabasePermissionGateway::fetchPermissionDefinitions() {
    auto query = m_client.from(m_tables.permissions);
    query.select(QStringLiteral("*"));
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(permissionGatewayError(response.error()));
    }
    co_return permissionGatewayDecode<std::vector<PermissionDefinitionDTO>>(
        response->data.is_null() ? Coding::Json::array() : response->data);
}

SupabasePermissionGateway::Result<void>
SupabasePermissionGateway::upsertPermissionDefinitions(std::vector<PermissionDefinitionDTO> definitions) {
    // Nothing to write is a success and sends no request.
    if (definitions.empty()) {
        co_return tl::expected<void, PermissionError>{};
    }
    auto rows = Coding::encodeJson(definitions, permissionGatewayEncoding());
    if (!rows) {
        co_return tl::unexpected(PermissionError{QString::fromStdString(rows.error().debugDescription)});
    }
    auto query = m_client.from(m_tables.permissions);
    // The conflict column is the key: a definition whose key exists updates that row, and a new
    // key adds one.
    query.upsert(*rows, QStringLiteral("key"));
    co_return permissionGatewayDone(co_await query.execute());
}

SupabasePermissionGateway::Result<void>
SupabasePermissionGateway::upsertOverride(QUuid userId, QString permissionKey, PermissionOverrideMode mode,
                                          std::optional<QUuid> grantedBy, std::optional<Clock::Instant> expiresAt) {
    Coding::Json body = Coding::Json::object();
    body["user_id"] = permissionGatewayText(permissionGatewayUuid(userId));
    body["permission_key"] = permissionGatewayText(permissionKey);
    // These spellings must match the ones fetchOverrides() accepts, or a saved override would be
    // skipped when read back.
    body["mode"] = mode == PermissionOverrideMode::grant ? "GRANT" : "REVOKE";
    body["granted_by"] = grantedBy ? permissionGatewayText(permissionGatewayUuid(*grantedBy)) : Coding::Json(nullptr);
    // Stamped on each write, so changing an existing override also renews the time shown as its
    // granting time.
    body["granted_at"] = permissionGatewayText(now());
    if (expiresAt) {
        body["expires_at"] = Coding::formatIso8601(*expiresAt, true).value_or(std::string());
    } else {
        // The null is sent explicitly because an upsert leaves columns that are absent from the
        // body as they were. Saving an override again without an end would otherwise keep its old
        // expiry.
        body["expires_at"] = nullptr;
    }
    auto query = m_client.from(m_tables.userPermissionOverrides);
    // User and key together identify the row, so turning a grant into a revocation replaces it and
    // does not add a second one. The database needs a unique constraint over both columns for
    // this.
    query.upsert(body, QStringLiteral("user_id,permission_key"));
    co_return permissionGatewayDone(co_await query.execute());
}

SupabasePermissionGateway::Result<void> SupabasePermissionGateway::deleteOverride(QUuid userId, QString permissionKey) {
    auto query = m_client.from(m_tables.userPermissionOverrides);
    // Both filters are needed: the user alone would delete all their overrides, the key alone
    // would delete it for every user.
    query.remove()
        .eq(QStringLiteral("user_id"), permissionGatewayUuid(userId))
        .eq(QStringLiteral("permission_key"), permissionKey);
    co_return permissionGatewayDone(co_await query.execute());
}

SupabasePermissionGateway::Result<void> SupabasePermissionGateway::deleteOverrides(QUuid userId) {
    auto query = m_client.from(m_tables.userPermissionOverrides);
    // The user filter is the only limit on this delete; without it the request would address the
    // overrides of all users.
    query.remove().eq(QStringLiteral("user_id"), permissionGatewayUuid(userId));
    co_return permissionGatewayDone(co_await query.execute());
}

SupabasePermissionGateway::Result<void> SupabasePermissionGateway::updateRole(QUuid userId, QString role) {
    Coding::Json body = Coding::Json::object();
    body["system_role"] = permissionGatewayText(role);
    auto query = m_client.from(m_tables.profiles);
    // Asking for the representation makes the answer list the updated rows, which
    // permissionGatewayChanged() counts.
    query.update(body, Backend::Returning::representation).eq(QStringLiteral("id"), permissionGatewayUuid(userId));
    co_return permissionGatewayChanged(co_await query.execute(),
                                       QObject::tr("The role was not changed: the back end updated no row."));
}

SupabasePermissionGateway::Result<void> SupabasePermissionGateway::setPermissionEnabled(QString key, bool isEnabled,
                                                                                        std::optional<QUuid> by) {
    Coding::Json body = Coding::Json::object();
    body["is_enabled"] = isEnabled;
    // The two disabled columns follow the flag. Enabling clears both, so no stale name or time
    // remains; disabling without a known administrator stores a null disabled_by but still the
    // time.
    if (isEnabled) {
        body["disabled_by"] = nullptr;
        body["disabled_at"] = nullptr;
    } else {
        body["disabled_by"] = by ? permissionGatewayText(permissionGatewayUuid(*by)) : Coding::Json(nullptr);
        body["disabled_at"] = permissionGatewayText(now());
    }
    auto query = m_client.from(m_tables.permissions);
    query.update(body, Backend::Returning::representation).eq(QStringLiteral("key"), key);
    co_return permissionGatewayChanged(co_await query.execute(),
                                       QObject::tr("The page was not changed: the back end updated no row."));
}

QCoro::Task<> SupabasePermissionGateway::dropChannel(QPointer<Backend::RealtimeChannel>& slot) {
    if (Backend::RealtimeChannel* channel = slot.data()) {
        // Emptied before the wait, so that another call running while the removal is pending finds
        // no channel here and does not remove the same one twice.
        slot.clear();
        co_await m_client.realtime().removeChannel(channel);
    }
    slot.clear();
}

SupabasePermissionGateway::Result<void> SupabasePermissionGateway::subscribeToUser(QUuid userId,
                                                                                   ChangeHandler onChange) {
    // The old channel goes first, which keeps one user subscription at a time; moving to another
    // user needs no separate unsubscribe().
    co_await dropChannel(m_userChannel);
    auto* channel = m_client.realtime().channel(userChannelName(userId));
    // The channel belongs to the client's realtime connection and may still deliver events after
    // this gateway is gone. The weak pointer then no longer locks, and the handler is not called.
    const std::weak_ptr<int> alive = m_alive;
    const std::function<void(const Backend::PostgresChange&)> relay = [alive, onChange](const Backend::PostgresChange&) {
        if (alive.lock() && onChange) {
            onChange();
        }
    };
    const QString id = permissionGatewayUuid(userId);
    // The first listener covers the user's profile row, where the role is, and the second their
    // overrides. The asterisk takes inserts, updates and deletes, and the filter reads like
    // id=eq.1A2B..., limiting events to this user.
    channel->onPostgresChanges({QStringLiteral("*"), QStringLiteral("public"), m_tables.profiles,
                                QStringLiteral("id=eq.") + id},
                               relay);
    channel->onPostgresChanges({QStringLiteral("*"), QStringLiteral("public"), m_tables.userPermissionOverrides,
                                QStringLiteral("user_id=eq.") + id},
                               relay);
    // Stored before the join is awaited, so an unsubscribe() during the join can find and remove
    // the channel. The listeners are added before it as well, because the join request tells the
    // server which changes to send.
    m_userChannel = channel;
    // A failed join is not reported: the channel stays and rejoins with the
    // connection.
    co_await channel->subscribe();
    co_return tl::expected<void, PermissionError>{};
}

SupabasePermissionGateway::Result<void> SupabasePermissionGateway::subscribeToGlobal(ChangeHandler onChange) {
    co_await dropChannel(m_globalChannel);
    auto* channel = m_client.realtime().channel(globalChannelName());
    const std::weak_ptr<int> alive = m_alive;
    // The empty filter covers all rows of the permissions table, since a page switch concerns
    // every user.
    channel->onPostgresChanges({QStringLiteral("*"), QStringLiteral("public"), m_tables.permissions, QString()},
                               [alive, onChange](const Backend::PostgresChange&) {
                                   if (alive.lock() && onChange) {
                                       onChange();
                                   }
                               });
    m_globalChannel = channel;
    co_await channel->subscribe();
    co_return tl::expected<void, PermissionError>{};
}

// Can be called without an active subscription, as an empty slot sends nothing. The user channel
// is fully removed before the global one is started on.
QCoro::Task<> SupabasePermissionGateway::unsubscribe() {
    co_await dropChannel(m_userChannel);
    co_await dropChannel(m_globalChannel);
}

} // namespace PeloxAdminKit
