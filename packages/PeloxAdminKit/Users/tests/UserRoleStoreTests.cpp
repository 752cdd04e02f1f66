// Role management's two back-end calls against the fake back end: the plain
// read of the profile table with the configured select list, and the one-column
// flag update, with their refusals.
#include "AdminUsersFixture.h"

#include "PeloxAdminKit/Users/UserRoleStore.h"

#include "PeloxAuth/AppConfig.h"

#include <gtest/gtest.h>

namespace {

using namespace AdminUsersTesting;
using namespace PeloxAdminKit;

class UserRoleStoreTest : public AdminUsersTest {
protected:
    // Advertiser is left out of the offered roles, yet its flag is expected to load below: reading
    // a flag does not depend on the role being offered.
    UserRoleConfiguration configuration = UserRoleConfiguration::make(
        {UserRoleType::admin, UserRoleType::moderator}, QStringLiteral("profiles"),
        PeloxAuth::ProfileSchemaConfig::allEnabled());
};

TEST_F(UserRoleStoreTest, ReadsTheWholeTableWithTheSelectListAndNothingElse) {
    const auto items = run(fetchUserRoleItems(*client, configuration));
    ASSERT_TRUE(items.has_value()) << items.error().toStdString();
    ASSERT_EQ(items->size(), 3u) << "Anna, Boris and Root, who reads them";
    EXPECT_EQ((*items)[0].displayName, std::optional(QStringLiteral("Anna Berg")));
    EXPECT_TRUE((*items)[0].isAdmin);
    const auto request = lastRequestTo(QStringLiteral("profiles"));
    EXPECT_EQ(request.method, "GET");
    // White space outside quotes is dropped from the select list on the wire.
    EXPECT_EQ(request.queryValue(QStringLiteral("select")),
              QString(configuration.selectFields).remove(u' '));
    EXPECT_FALSE(request.queryValue(QStringLiteral("select")).contains(QStringLiteral("google")));
    // Collecting the parameter names shows that the read sends select and nothing more: no row
    // filter, order or limit.
    const QStringList keys = [&] {
        QStringList all;
        for (const auto& item : request.query.queryItems()) {
            all << item.first;
        }
        return all;
    }();
    EXPECT_EQ(keys, QStringList{"select"});
    EXPECT_FALSE(request.hasHeader("Prefer"));
}

TEST_F(UserRoleStoreTest, TheAdvertiserAndModeratorFlagsReadAsStored) {
    Testing::AdminProfileSeed carla{QUuid::createUuid(), QStringLiteral("carla")};
    carla.isAdvertiser = true;
    carla.isModerator = true;
    // The fresh UUID matches no seeded row, so this adds a fourth one, and the back() calls below
    // count on it coming last.
    fake.upsertRow(QStringLiteral("profiles"), Testing::adminProfileRow(carla), {QStringLiteral("id")});
    const auto items = run(fetchUserRoleItems(*client, configuration));
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 4u);
    EXPECT_TRUE(items->back().isAdvertiser);
    EXPECT_TRUE(items->back().isModerator);
}

// One undecodable row fails the whole load instead of being skipped, and the text of a refusal
// must reach the caller's error.
TEST_F(UserRoleStoreTest, ARowThatDoesNotDecodeOrARefusalFailsTheLoad) {
    fake.upsertRow(QStringLiteral("profiles"), Coding::Json{{"id", "not-a-uuid"}, {"username", "x"}},
                   {QStringLiteral("id")});
    const auto broken = run(fetchUserRoleItems(*client, configuration));
    ASSERT_FALSE(broken.has_value());
    EXPECT_FALSE(broken.error().isEmpty());

    fake.failTable(QStringLiteral("profiles"), 401, QStringLiteral("PGRST301"), QStringLiteral("JWT expired"));
    const auto refused = run(fetchUserRoleItems(*client, configuration));
    ASSERT_FALSE(refused.has_value());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("JWT expired")));
}

// The complete body is compared, so a second column in the patch would fail the test. The row is
// addressed by its upper-case id.
TEST_F(UserRoleStoreTest, AFlagChangePatchesThatColumnAloneAndAsksForTheRow) {
    ASSERT_TRUE(run(setUserRoleFlag(*client, configuration, borisId, UserRoleType::moderator, true)).has_value());
    const auto request = lastRequestTo(QStringLiteral("profiles"));
    EXPECT_EQ(request.method, "PATCH");
    EXPECT_EQ(request.queryValue(QStringLiteral("id")), QStringLiteral("eq.") + upper(borisId));
    EXPECT_EQ(bodyOf(request), (Coding::Json{{"is_moderator", true}}));
    // return=representation asks PostgREST to send back the changed rows, which lets a caller tell
    // a real change from a filter that matched nothing. No row count is requested.
    EXPECT_TRUE(request.header("Prefer").contains("return=representation"));
    EXPECT_FALSE(request.header("Prefer").contains("count="));
    EXPECT_EQ(storedRow(QStringLiteral("profiles"), "id", upper(borisId)).value()["is_moderator"], true);

    // Revoking writes an explicit false, again to the column of the role that was passed.
    ASSERT_TRUE(run(setUserRoleFlag(*client, configuration, annaId, UserRoleType::admin, false)).has_value());
    EXPECT_EQ(bodyOf(lastRequestTo(QStringLiteral("profiles"))), (Coding::Json{{"is_admin", false}}));
}

TEST_F(UserRoleStoreTest, AnUpdateThatChangesNoRowIsAFailure) {
    // The fresh id matches no seeded row, so the request is not refused and yet nothing changes;
    // the call must turn that into an error.
    const auto none = run(setUserRoleFlag(*client, configuration, QUuid::createUuid(), UserRoleType::admin, true));
    ASSERT_FALSE(none.has_value());
    EXPECT_TRUE(none.error().contains(QStringLiteral("not changed")));

    // Here the back end does refuse, and its own message must survive, so that the two failures
    // can be told apart.
    fake.failTable(QStringLiteral("profiles"), 403, QStringLiteral("42501"), QStringLiteral("permission denied for table profiles"));
    const auto denied = run(setUserRoleFlag(*client, configuration, annaId, UserRoleType::admin, true));
    ASSERT_FALSE(denied.has_value());
    EXPECT_TRUE(denied.error().contains(QStringLiteral("permission denied")));
}

} // namespace
