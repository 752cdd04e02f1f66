/*
 * Both calls are coroutines that build a query from the client, wait for it and fold every failure
 * they detect into the error side of the result, as text. They share no state, so neither depends
 * on the other having run.
 */
#include "PeloxAdminKit/Users/UserRoleStore.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Backend/Postgrest.h"
#include "platform/Coding/Decoder.h"

#include <QObject>

namespace PeloxAdminKit {

// The configuration is taken by value so that it lives in the coroutine across the wait. The
// client is only a reference and has to outlive the call.
QCoro::Task<tl::expected<std::vector<UserRoleItem>, QString>> fetchUserRoleItems(Backend::BackendClient& client,
                                                                                UserRoleConfiguration configuration) {
    auto query = client.from(configuration.tableName);
    query.select(configuration.selectFields);
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(response.error().description());
    }
    // A null body counts as an empty table and gives an empty list, not a decoding error.
    auto decoded = Coding::decodeJson<std::vector<UserRoleItem>>(
        response->data.is_null() ? Coding::Json::array() : response->data);
    if (!decoded) {
        co_return tl::unexpected(QString::fromStdString(decoded.error().message()));
    }
    co_return std::move(*decoded);
}

QCoro::Task<tl::expected<void, QString>> setUserRoleFlag(Backend::BackendClient& client,
                                                         UserRoleConfiguration configuration, QUuid userId,
                                                         UserRoleType role, bool value) {
    Coding::Json body = Coding::Json::object();
    // The body has this one key, so the profile's other columns are left as they are.
    body[UserRoleTypes::columnName(role).toStdString()] = value;
    auto query = client.from(configuration.tableName);
    // The returned rows are what the check below counts; without them a filtered-out write could
    // not be told from a real one. QUuid prints lower case, hence toUpper().
    query.update(body, Backend::Returning::representation)
        .eq(QStringLiteral("id"), userId.toString(QUuid::WithoutBraces).toUpper());
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(response.error().description());
    }
    // The back end answers a write it filtered out (no such row, or one this
    // user may not change) with no rows: that is not a success.
    if (!response->data.is_array() || response->data.empty()) {
        co_return tl::unexpected(QObject::tr("The profile was not changed: the back end updated no row."));
    }
    co_return tl::expected<void, QString>{};
}

} // namespace PeloxAdminKit
