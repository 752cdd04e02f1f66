// The permission gateway's table requests against the fake back end: what
// each operation sends (method, path, filters, body, headers) and how it reads
// the answer, refusals (406, 409) included.
#include "AdminUsersFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace AdminUsersTesting;
using PeloxAdminKit::SupabasePermissionGateway;
using SettingsKit::PermissionDefinitionDTO;
using SettingsKit::PermissionOverrideMode;

// Each test runs one gateway operation to its end, then looks at two sides of it: the last request
// the fake back end recorded for the table, and the rows the table holds afterwards. Reads check
// how rows turn into values and which answers fail; writes check the filters, the body and the
// Prefer header. The fixture's seed is the starting point: three profiles, the pages reports and
// billing, and no overrides. Tests that compare times set the clock before the call, because the
// gateway takes its timestamps from it.
class PermissionGatewayTableTest : public AdminUsersTest {};

TEST_F(PermissionGatewayTableTest, FetchRoleAsksForOneObjectByUpperCaseId) {
    const auto role = run(gateway->fetchRole(annaId));
    ASSERT_TRUE(role.has_value()) << role.error().message.toStdString();
    EXPECT_EQ(*role, std::optional(QStringLiteral("admin")));
    const auto request = lastRequestTo(QStringLiteral("profiles"));
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.queryValue(QStringLiteral("select")), QStringLiteral("system_role"));
    // Ids are stored as upper-case text here, so the filter has to send them the same way to
    // match.
    EXPECT_EQ(request.queryValue(QStringLiteral("id")), QStringLiteral("eq.") + upper(annaId));
    // This media type makes PostgREST answer with a single object instead of an array, and refuse
    // when the filter does not match exactly one row.
    EXPECT_EQ(request.header("Accept"), "application/vnd.pgrst.object+json");
}

TEST_F(PermissionGatewayTableTest, FetchRoleReadsNullAsNoRoleAndAMissingRowAs406) {
    // Overwrites Boris's role with null. The row exists, so the fetch succeeds and holds an empty
    // optional, which callers must keep apart from a failure.
    fake.upsertRow(QStringLiteral("profiles"), Coding::Json{{"id", upper(borisId).toStdString()}, {"system_role", nullptr}},
                   {QStringLiteral("id")});
    const auto none = run(gateway->fetchRole(borisId));
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->has_value());

    // A fresh id matches no profile, so the request for one object is refused and the result is an
    // error, not an empty role.
    const auto missing = run(gateway->fetchRole(QUuid::createUuid()));
    ASSERT_FALSE(missing.has_value());
    EXPECT_FALSE(missing.error().message.isEmpty());
}

TEST_F(PermissionGatewayTableTest, FetchOverridesConvertsRowsAndSkipsUnknownModes) {
    // Four rows are stored and two come back: Boris's row is excluded by the filter on the user,
    // and Anna's "export" row is dropped for its mode.
    fake.upsertRow(QStringLiteral("user_permission_overrides"), overrideRow(annaId, QStringLiteral("reports"), "GRANT"),
                   {QStringLiteral("id")});
    // This time has no fraction of a second while the default one has; both forms have to be read.
    auto expiring = overrideRow(annaId, QStringLiteral("billing"), "REVOKE", QStringLiteral("2026-01-02T10:00:00Z"));
    expiring["granted_by"] = upper(adminId).toStdString();
    expiring["expires_at"] = "2026-02-01T00:00:00.250Z";
    fake.upsertRow(QStringLiteral("user_permission_overrides"), expiring, {QStringLiteral("id")});
    // Modes are compared with their case, so "grant" is unknown. Such a row is skipped and the
    // others are still returned.
    fake.upsertRow(QStringLiteral("user_permission_overrides"), overrideRow(annaId, QStringLiteral("export"), "grant"),
                   {QStringLiteral("id")});
    fake.upsertRow(QStringLiteral("user_permission_overrides"), overrideRow(borisId, QStringLiteral("reports"), "GRANT"),
                   {QStringLiteral("id")});

    const auto overrides = run(gateway->fetchOverrides(annaId));
    ASSERT_TRUE(overrides.has_value()) << overrides.error().message.toStdString();
    ASSERT_EQ(overrides->size(), 2u);
    EXPECT_EQ((*overrides)[0].permissionKey, QStringLiteral("reports"));
    EXPECT_EQ((*overrides)[0].mode, PermissionOverrideMode::grant);
    EXPECT_FALSE((*overrides)[0].grantedBy.has_value());
    EXPECT_EQ((*overrides)[1].mode, PermissionOverrideMode::revoke);
    EXPECT_EQ((*overrides)[1].grantedBy, std::optional(adminId));
    ASSERT_TRUE((*overrides)[1].expiresAt.has_value());
    // The fraction survives the conversion: midnight UTC on February 1, 2026 is 1'769'904'000'000,
    // and .250 adds 250 milliseconds.
    EXPECT_EQ(Clock::toEpochMilliseconds(*(*overrides)[1].expiresAt), 1'769'904'000'250);
    const auto request = lastRequestTo(QStringLiteral("user_permission_overrides"));
    EXPECT_EQ(request.queryValue(QStringLiteral("select")), QStringLiteral("*"));
    EXPECT_EQ(request.queryValue(QStringLiteral("user_id")), QStringLiteral("eq.") + upper(annaId));
}

TEST_F(PermissionGatewayTableTest, AnswersThatDoNotDecodeFailTheOperation) {
    auto broken = overrideRow(annaId, QStringLiteral("reports"), "GRANT");
    // A time that cannot be read fails the whole fetch, unlike an unknown mode, which costs only
    // its own row.
    broken["granted_at"] = "yesterday";
    fake.upsertRow(QStringLiteral("user_permission_overrides"), broken, {QStringLiteral("id")});
    EXPECT_FALSE(run(gateway->fetchOverrides(annaId)).has_value());

    // The row lacks display_name. The error has to name the missing column, so that a broken
    // catalogue row can be traced from the message.
    fake.upsertRow(QStringLiteral("permissions"), Coding::Json{{"key", "broken"}, {"section", "X"}, {"is_enabled", true}},
                   {QStringLiteral("key")});
    const auto definitions = run(gateway->fetchPermissionDefinitions());
    ASSERT_FALSE(definitions.has_value());
    EXPECT_TRUE(definitions.error().message.contains(QStringLiteral("display_name")));
}

TEST_F(PermissionGatewayTableTest, FetchDefinitionsSelectsEveryColumnWithoutOrder) {
    const auto definitions = run(gateway->fetchPermissionDefinitions());
    ASSERT_TRUE(definitions.has_value());
    ASSERT_EQ(definitions->size(), 2u);
    // The entries come back in the order in which the back end served them, reports before billing
    // as seeded.
    EXPECT_EQ((*definitions)[0].key, QStringLiteral("reports"));
    EXPECT_FALSE((*definitions)[1].isEnabled);
    const auto request = lastRequestTo(QStringLiteral("permissions"));
    EXPECT_EQ(request.queryValue(QStringLiteral("select")), QStringLiteral("*"));
    // No order is asked for, so callers that need one have to sort the result themselves.
    EXPECT_FALSE(request.query.hasQueryItem(QStringLiteral("order")));
}

TEST_F(PermissionGatewayTableTest, UpsertDefinitionsMergesOnKeyAndSendsNothingForNone) {
    // An empty list counts as success and must not reach the back end, hence the check that no
    // request was recorded at all.
    ASSERT_TRUE(run(gateway->upsertPermissionDefinitions({})).has_value());
    EXPECT_TRUE(requestsTo(QStringLiteral("permissions")).isEmpty());

    // One entry renames a seeded page and the other is new, so a single request has to update and
    // insert: two pages become three, not four.
    PermissionDefinitionDTO renamed{QStringLiteral("reports"), QStringLiteral("All reports"), QStringLiteral("Research"),
                                    std::nullopt, true, std::nullopt, std::nullopt};
    PermissionDefinitionDTO added{QStringLiteral("alerts"), QStringLiteral("Alerts"), QStringLiteral("Research"),
                                  QStringLiteral("Price alerts"), true, std::nullopt, std::nullopt};
    ASSERT_TRUE(run(gateway->upsertPermissionDefinitions({renamed, added})).has_value());
    const auto request = lastRequestTo(QStringLiteral("permissions"));
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.queryValue(QStringLiteral("on_conflict")), QStringLiteral("key"));
    EXPECT_TRUE(request.header("Prefer").contains("resolution=merge-duplicates"));
    const auto body = bodyOf(request);
    ASSERT_TRUE(body.is_array());
    ASSERT_EQ(body.size(), 2u);
    // A value that is not set is left out of the body instead of being sent as null, so the merge
    // has nothing to write over a stored disabled_by.
    EXPECT_FALSE(body[0].contains("disabled_by"));
    EXPECT_EQ(fake.rows(QStringLiteral("permissions")).size(), 3);
    EXPECT_EQ(storedRow(QStringLiteral("permissions"), "key", QStringLiteral("reports")).value()["display_name"],
              "All reports");
}

TEST_F(PermissionGatewayTableTest, UpsertOverrideReplacesThePairsRowWithAFreshGrant) {
    // Sets the time that granted_at is taken from; the body below carries exactly this start,
    // 2026-01-01T00:00:00.000Z.
    clock.set(BackendTesting::testStart);
    ASSERT_TRUE(run(gateway->upsertOverride(annaId, QStringLiteral("reports"), PermissionOverrideMode::grant, adminId,
                                            Clock::fromEpochMilliseconds(1'769'904'000'000)))
                    .has_value());
    auto request = lastRequestTo(QStringLiteral("user_permission_overrides"));
    EXPECT_EQ(request.method, "POST");
    // The conflict is decided on the pair of user and key, not on the row's id, so there is one
    // override for each pair.
    EXPECT_EQ(request.queryValue(QStringLiteral("on_conflict")), QStringLiteral("user_id,permission_key"));
    EXPECT_TRUE(request.header("Prefer").contains("resolution=merge-duplicates"));
    EXPECT_TRUE(request.header("Prefer").contains("return=representation"));
    const auto first = bodyOf(request);
    EXPECT_EQ(first["user_id"], upper(annaId).toStdString());
    EXPECT_EQ(first["mode"], "GRANT");
    EXPECT_EQ(first["granted_by"], upper(adminId).toStdString());
    EXPECT_EQ(first["granted_at"], "2026-01-01T00:00:00.000Z");
    // The expiry passed in, 1'769'904'000'000 milliseconds, written as UTC text with three digits
    // for the fraction.
    EXPECT_EQ(first["expires_at"], "2026-02-01T00:00:00.000Z");
    // The id is left to the back end. Sending a new one with each upsert would change the id of
    // the row that is being replaced.
    EXPECT_FALSE(first.contains("id"));
    const auto stored = fake.rows(QStringLiteral("user_permission_overrides"));
    ASSERT_EQ(stored.size(), 1);
    // Kept to show below that the second upsert changed this row and did not delete and insert
    // another.
    const auto rowId = stored[0]["id"];

    // A later revoke without granter or expiry is a new decision: it keeps
    // neither the old expiry nor the old granter, and is dated now.
    clock.advance(std::chrono::hours(2));
    ASSERT_TRUE(run(gateway->upsertOverride(annaId, QStringLiteral("reports"), PermissionOverrideMode::revoke,
                                            std::nullopt, std::nullopt))
                    .has_value());
    const auto after = fake.rows(QStringLiteral("user_permission_overrides"));
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0]["id"], rowId);
    EXPECT_EQ(after[0]["mode"], "REVOKE");
    // The missing granter and expiry have to be sent as explicit nulls: in a merge, a column that
    // is left out would keep its old value, and the revoke would expire on the grant's date.
    EXPECT_TRUE(after[0]["granted_by"].is_null());
    EXPECT_TRUE(after[0]["expires_at"].is_null());
    // Two hours after the first decision, so the time is taken anew for each upsert.
    EXPECT_EQ(after[0]["granted_at"], "2026-01-01T02:00:00.000Z");
}

TEST_F(PermissionGatewayTableTest, DeletesFilterOnTheUserAndTheKey) {
    // With Boris's row below there are three overrides, two of them Anna's. Boris has the same key
    // as one of hers, so a delete that filtered on the key alone would remove his row too.
    for (const auto* key : {"reports", "billing"}) {
        fake.upsertRow(QStringLiteral("user_permission_overrides"), overrideRow(annaId, QString::fromUtf8(key), "GRANT"),
                       {QStringLiteral("id")});
    }
    fake.upsertRow(QStringLiteral("user_permission_overrides"), overrideRow(borisId, QStringLiteral("reports"), "GRANT"),
                   {QStringLiteral("id")});
    ASSERT_TRUE(run(gateway->deleteOverride(annaId, QStringLiteral("reports"))).has_value());
    auto request = lastRequestTo(QStringLiteral("user_permission_overrides"));
    EXPECT_EQ(request.method, "DELETE");
    EXPECT_EQ(request.queryValue(QStringLiteral("user_id")), QStringLiteral("eq.") + upper(annaId));
    EXPECT_EQ(request.queryValue(QStringLiteral("permission_key")), QStringLiteral("eq.reports"));
    // Three rows less one: Anna's billing row and Boris's reports row remain.
    EXPECT_EQ(fake.rows(QStringLiteral("user_permission_overrides")).size(), 2);

    ASSERT_TRUE(run(gateway->deleteOverrides(annaId)).has_value());
    request = lastRequestTo(QStringLiteral("user_permission_overrides"));
    // Without a key filter the user filter is the only thing that limits this delete, so Boris's
    // row has to be the one that survives.
    EXPECT_FALSE(request.query.hasQueryItem(QStringLiteral("permission_key")));
    const auto left = fake.rows(QStringLiteral("user_permission_overrides"));
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0]["user_id"], upper(borisId).toStdString());
}

TEST_F(PermissionGatewayTableTest, UpdateRolePatchesOnlyTheRoleColumn) {
    ASSERT_TRUE(run(gateway->updateRole(borisId, QStringLiteral("moderator"))).has_value());
    const auto request = lastRequestTo(QStringLiteral("profiles"));
    EXPECT_EQ(request.method, "PATCH");
    EXPECT_EQ(request.queryValue(QStringLiteral("id")), QStringLiteral("eq.") + upper(borisId));
    // The whole body is compared, not just the role, because any further column in it would
    // overwrite that part of the profile.
    EXPECT_EQ(bodyOf(request), (Coding::Json{{"system_role", "moderator"}}));
    EXPECT_EQ(storedRow(QStringLiteral("profiles"), "id", upper(borisId)).value()["system_role"], "moderator");
}

TEST_F(PermissionGatewayTableTest, SwitchingAPageRecordsWhoAndWhenAndEnablingClearsBoth) {
    // disabled_at comes from the clock, so the time has to be fixed before the first case.
    clock.set(BackendTesting::testStart);
    struct Case {
        bool enabled;
        std::optional<QUuid> by;
        Coding::Json body;
    };
    // Switching off writes the time even when nobody is named. Switching on sends null for both
    // columns although an administrator is given, since who enabled a page is not recorded.
    const Case cases[] = {
        {false, adminId,
         {{"is_enabled", false}, {"disabled_by", upper(adminId).toStdString()}, {"disabled_at", "2026-01-01T00:00:00.000Z"}}},
        {false, std::nullopt, {{"is_enabled", false}, {"disabled_by", nullptr}, {"disabled_at", "2026-01-01T00:00:00.000Z"}}},
        {true, adminId, {{"is_enabled", true}, {"disabled_by", nullptr}, {"disabled_at", nullptr}}},
    };
    // The cases run in this order on the same page, off, off and on again, so the stored row ends
    // enabled and without a time.
    for (const auto& entry : cases) {
        ASSERT_TRUE(run(gateway->setPermissionEnabled(QStringLiteral("reports"), entry.enabled, entry.by)).has_value());
        const auto request = lastRequestTo(QStringLiteral("permissions"));
        EXPECT_EQ(request.method, "PATCH");
        EXPECT_EQ(request.queryValue(QStringLiteral("key")), QStringLiteral("eq.reports"));
        EXPECT_EQ(bodyOf(request), entry.body);
    }
    const auto stored = storedRow(QStringLiteral("permissions"), "key", QStringLiteral("reports")).value();
    EXPECT_TRUE(stored["is_enabled"].get<bool>());
    EXPECT_TRUE(stored["disabled_at"].is_null());
}

TEST_F(PermissionGatewayTableTest, AWriteThatChangesNoRowIsAFailure) {
    // The back end answers a write it filtered out with no rows: a row it
    // does not hold, or one a row-level policy keeps from this user.
    const auto hidden = [](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        if (request.method == "PATCH") {
            return Testing::HttpResponse::json("[]");
        }
        return std::nullopt;
    };
    // Two ways to the same empty answer: in the first case the fake finds no row by itself, in the
    // second the rows exist but the interceptor hides them.
    const struct {
        const char* name;
        bool policy;
        QUuid user;
        QString page;
    } cases[] = {
        {"no such row", false, QUuid::createUuid(), QStringLiteral("no.such.page")},
        {"a policy refuses", true, borisId, QStringLiteral("reports")},
    };
    for (const auto& c : cases) {
        // Set anew for each case, so the first one runs against the plain tables.
        fake.interceptor = c.policy ? std::function(hidden) : nullptr;
        const auto role = run(gateway->updateRole(c.user, QStringLiteral("moderator")));
        ASSERT_FALSE(role.has_value()) << c.name;
        EXPECT_TRUE(role.error().message.contains(QStringLiteral("not changed"))) << c.name;
        // The changed rows have to be asked for. Without this header a write that matched nothing
        // would look the same as one that worked.
        EXPECT_TRUE(lastRequestTo(QStringLiteral("profiles")).header("Prefer").contains("return=representation"));
        const auto page = run(gateway->setPermissionEnabled(c.page, false, adminId));
        ASSERT_FALSE(page.has_value()) << c.name;
        EXPECT_TRUE(page.error().message.contains(QStringLiteral("not changed"))) << c.name;
        EXPECT_TRUE(lastRequestTo(QStringLiteral("permissions")).header("Prefer").contains("return=representation"));
    }
    fake.interceptor = nullptr;
    // Read from the fake's tables directly: the refused writes must have left Boris's role and the
    // reports page as they were.
    EXPECT_NE(storedRow(QStringLiteral("profiles"), "id", upper(borisId)).value()["system_role"], "moderator");
    EXPECT_TRUE(storedRow(QStringLiteral("permissions"), "key", QStringLiteral("reports")).value()["is_enabled"].get<bool>());
}

TEST_F(PermissionGatewayTableTest, RefusalsArriveUnchanged) {
    // Every field sent is valid; only the back end refuses. Its message has to reach the caller,
    // so that the reason can be shown instead of a general failure.
    fake.failTable(QStringLiteral("user_permission_overrides"), 409, QStringLiteral("23505"),
                   QStringLiteral("duplicate key value violates unique constraint"));
    const auto refused = run(gateway->upsertOverride(annaId, QStringLiteral("reports"), PermissionOverrideMode::grant,
                                                     std::nullopt, std::nullopt));
    ASSERT_FALSE(refused.has_value());
    EXPECT_TRUE(refused.error().message.contains(QStringLiteral("duplicate key value")));

    fake.failTable(QStringLiteral("permissions"), 403, QStringLiteral("42501"),
                   QStringLiteral("permission denied for table permissions"));
    // The refusal here is an error status, not an empty list of rows, so the back end's own text
    // is expected and not the "not changed" message.
    const auto denied = run(gateway->setPermissionEnabled(QStringLiteral("reports"), false, adminId));
    ASSERT_FALSE(denied.has_value());
    EXPECT_TRUE(denied.error().message.contains(QStringLiteral("permission denied")));
}

} // namespace
