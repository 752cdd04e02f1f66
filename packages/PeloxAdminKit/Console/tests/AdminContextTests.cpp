/*
 * Checks how AdminContext turns back-end answers into a verdict, a user id and an error message.
 * Most cases prepare a user and tables on the fake back end, run one check to its end and compare
 * those three values, often with the recorded requests as well. The distinction that runs through
 * them is between a real "no", which carries no error, and a failed read, which gives "no" with an
 * error. The last test stands apart and covers the module's registration and descriptor.
 */
#include "PeloxAdminKit/Console/AdminContext.h"
#include "PeloxAdminKit/Console/AdminModule.h"

#include "AdminConsoleFixture.h"

#include "SharedInterfaces/ModuleRegistry.h"
#include "platform/AppInfo/PropertyList.h"

#include <QJsonObject>

using namespace AdminConsoleTesting;

namespace {

// With this flag off, the check takes its answer from the user's app metadata instead of a table.
AdminPanelConfiguration withoutRoleColumns() {
    AdminPanelConfiguration configuration;
    configuration.profileSchema.hasRoleFields = false;
    return configuration;
}

} // namespace

class AdminContextTest : public AdminConsoleTest {
protected:
    // Runs the check to its end and confirms that loading is over, which the callers thereby
    // verify for failed checks too. An assertion that fails inside finish() leaves just that
    // helper, so the context is still returned and the test goes on.
    std::unique_ptr<AdminContext> checked(AdminPanelConfiguration configuration = {}) {
        auto context = std::make_unique<AdminContext>(*client, std::move(configuration));
        finish(context->checkAdminStatus());
        EXPECT_FALSE(context->isLoading());
        return context;
    }
};

TEST_F(AdminContextTest, TheProfileRowDecidesWithRoleColumns) {
    const auto id = signInWithProfile(true);
    auto context = checked();
    EXPECT_TRUE(context->isSuperAdmin());
    EXPECT_EQ(context->currentUserId(), id);
    EXPECT_EQ(context->errorMessage(), std::nullopt);
    // One single-object read of the flag for exactly this user.
    const auto reads = requestsTo(QStringLiteral("profiles"), "GET");
    // Must be an ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(reads.size(), 1);
    EXPECT_EQ(reads.front().queryValue(QStringLiteral("select")), QStringLiteral("is_super_admin"));
    EXPECT_EQ(reads.front().queryValue(QStringLiteral("id")), QStringLiteral("eq.") + upperId(id));
    // With this header PostgREST answers with one object, and with an error when no row matches,
    // where a plain read would return an empty array.
    EXPECT_EQ(reads.front().header("Accept"), "application/vnd.pgrst.object+json");
}

TEST_F(AdminContextTest, TheFlagIsReadFromTheUserRoleTable) {
    // The role table says "yes"; the profile table, which the console also reads, says "no".
    const auto id = signInWithProfile(false);
    fake.createTable(QStringLiteral("user_roles"),
                     {Coding::Json{{"id", upperId(id).toStdString()}, {"is_super_admin", true}}});
    AdminPanelConfiguration configuration;
    configuration.userRoleTableName = QStringLiteral("user_roles");
    auto context = checked(configuration);
    EXPECT_TRUE(context->isSuperAdmin());
    EXPECT_EQ(context->errorMessage(), std::nullopt);
    // The request counts show that the role table is read once and the profile table is not
    // consulted as a fallback.
    EXPECT_EQ(requestsTo(QStringLiteral("user_roles"), "GET").size(), 1);
    EXPECT_TRUE(requestsTo(QStringLiteral("profiles"), "GET").isEmpty());
    // The application's configuration names its profile table for both.
    const PeloxAuth::AppConfig members(AppInfo::PropertyList(QJsonObject{{"PROFILE_TABLE_NAME", "members"}}, {}));
    EXPECT_EQ(AdminPanelConfiguration::from(members).userRoleTableName, QStringLiteral("members"));
    EXPECT_EQ(AdminPanelConfiguration::from(members).profileTableName, QStringLiteral("members"));
}

// A stored false is a valid answer, so the error must stay empty; that is how a host can tell it
// from a failed read.
TEST_F(AdminContextTest, APlainUsersRowAnswersNoWithoutError) {
    signInWithProfile(false);
    auto context = checked();
    EXPECT_FALSE(context->isSuperAdmin());
    EXPECT_EQ(context->errorMessage(), std::nullopt);
}

// The first user has a session but no row, so the user id is known although the read fails.
TEST_F(AdminContextTest, AMissingRowOrANullFlagIsAnErrorNotANo) {
    const auto id = signIn();
    auto missing = checked();
    EXPECT_FALSE(missing->isSuperAdmin());
    EXPECT_EQ(missing->currentUserId(), id);
    ASSERT_TRUE(missing->errorMessage());
    EXPECT_TRUE(missing->errorMessage()->startsWith(QString::fromLatin1(AdminContext::errorPrefix)));

    // A second sign-in moves the client to a user whose row exists with a null flag. The new
    // context starts without the first one's error.
    signInWithProfile(std::nullopt, QStringLiteral("bo@example.com"));
    auto null = checked();
    EXPECT_FALSE(null->isSuperAdmin());
    EXPECT_TRUE(null->errorMessage().has_value());
    // The static helper returns a bare verdict, so the failure shows here as a plain false.
    EXPECT_FALSE(run(AdminContext::isSuperAdministrator(*client, {})));
}

// The stored flag is true, so the "no" can come only from the refused read.
TEST_F(AdminContextTest, ARefusedReadIsAnError) {
    signInWithProfile(true);
    fake.failTable(QStringLiteral("profiles"), 403, QStringLiteral("42501"), QStringLiteral("permission denied"));
    auto context = checked();
    EXPECT_FALSE(context->isSuperAdmin());
    EXPECT_TRUE(context->errorMessage().has_value());
    EXPECT_FALSE(run(AdminContext::isSuperAdministrator(*client, {})));
}

TEST_F(AdminContextTest, WithoutSessionTheCheckFailsWithoutAUser) {
    auto context = checked();
    EXPECT_EQ(context->currentUserId(), std::nullopt);
    EXPECT_FALSE(context->isSuperAdmin());
    ASSERT_TRUE(context->errorMessage());
    EXPECT_TRUE(context->errorMessage()->startsWith(QString::fromLatin1(AdminContext::errorPrefix)));
    // No request at all may reach the table: the check has to stop before reading when there is no
    // user.
    EXPECT_TRUE(requestsTo(QStringLiteral("profiles")).isEmpty());
}

// The string "true" and the number 1 must not be converted to a yes. Unlike a null column in the
// table, a null or absent metadata value is a plain "no" without an error.
TEST_F(AdminContextTest, WithoutRoleColumnsOnlyABooleanInTheAppMetadataCounts) {
    struct Case {
        Coding::Json metadata;
        bool expected;
    };
    const Case cases[] = {{Coding::Json{{"is_super_admin", true}}, true},
                          {Coding::Json{{"is_super_admin", false}}, false},
                          {Coding::Json{{"is_super_admin", "true"}}, false},
                          {Coding::Json{{"is_super_admin", 1}}, false},
                          {Coding::Json{{"is_super_admin", nullptr}}, false},
                          {Coding::Json::object(), false}};
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets its own user, meta0 to meta5, whose metadata is set before the sign-in so
        // that it is in place when the session starts.
        const auto email = QStringLiteral("meta%1@example.com").arg(n++);
        const auto id = fake.addUser(email, QStringLiteral("correct horse"));
        fake.setAppMetadata(id, c.metadata);
        ASSERT_TRUE(run(client->auth().signInWithPassword(email, QStringLiteral("correct horse"))).has_value());
        auto context = checked(withoutRoleColumns());
        EXPECT_EQ(context->isSuperAdmin(), c.expected) << c.metadata.dump();
        EXPECT_EQ(context->errorMessage(), std::nullopt) << c.metadata.dump();
        EXPECT_EQ(context->currentUserId(), id);
    }
    EXPECT_TRUE(requestsTo(QStringLiteral("profiles")).isEmpty());
}

// One context is checked twice, first without a row and then with one whose flag is true. The
// verdict is updated while the first message stays, so a caller must not read an error as a "no".
TEST_F(AdminContextTest, AnErrorStaysThroughALaterSuccessfulCheck) {
    const auto id = signIn();
    AdminContext context(*client, {});
    finish(context.checkAdminStatus());
    const auto first = context.errorMessage();
    ASSERT_TRUE(first);
    auto rows = fake.rows(QStringLiteral("profiles"));
    rows.append(Testing::adminProfileRow(id, QStringLiteral("ada@example.com"), QStringLiteral("ada"), QStringLiteral("Ada"),
                                         QStringLiteral("Byron"), clock.now(), true));
    fake.createTable(QStringLiteral("profiles"), rows);
    finish(context.checkAdminStatus());
    EXPECT_TRUE(context.isSuperAdmin());
    EXPECT_EQ(context.errorMessage(), first);
    // The host's verdict builds a fresh context, so the old error does not count.
    EXPECT_TRUE(run(AdminContext::isSuperAdministrator(*client, {})));
}

// Without a callback the refresh must simply complete. With one, finish() waits for the whole
// task, so the counter is read after the callback has run.
TEST_F(AdminContextTest, RefreshingTheProfileAwaitsTheHostsCallbackWhenThereIsOne) {
    AdminContext bare(*client, {});
    finish(bare.refreshUserProfile());
    int calls = 0;
    AdminPanelConfiguration configuration;
    configuration.onUserProfileRefresh = [&calls]() -> QCoro::Task<> {
        ++calls;
        co_return;
    };
    AdminContext hosted(*client, configuration);
    finish(hosted.refreshUserProfile());
    EXPECT_EQ(calls, 1);
}

TEST(AdminModule, RegistersTheAdminModuleOnceWithItsDescriptor) {
    PeloxAdminKit::AdminModule::shared();
    PeloxAdminKit::AdminModule::shared();
    const auto& modules = SharedInterfaces::ModuleRegistry::shared().modules();
    // Counts by id and not by the registry's size, since the registry is shared and may hold other
    // modules.
    const auto count = std::count_if(modules.begin(), modules.end(), [](const auto& module) { return module->id() == "admin"; });
    EXPECT_EQ(count, 1);
    const auto module = PeloxAdminKit::AdminModule::makeModule();
    EXPECT_EQ(module.name(), QStringLiteral("Admin"));
    EXPECT_EQ(module.category(), SharedInterfaces::ModuleCategory::systemTools);
    EXPECT_TRUE(module.requiresAuth());
    // The list comparison depends on order, so iOS must come before macOS. The extra parentheses
    // keep the comma within the braces from splitting the macro's arguments.
    EXPECT_EQ(module.supportedPlatforms(), (QList{SharedInterfaces::Platform::iOS, SharedInterfaces::Platform::macOS}));
}
