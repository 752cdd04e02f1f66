/*
 * Drives the admin panel's view model against a fake back end and checks both sides: the state the
 * model ends up with and the HTTP requests it sent to get there. Loads return tasks that finish()
 * runs to their end before results are read, while refreshTick() returns nothing to wait on and
 * has to be polled for. Tests change the fake's tables or make one fail between loads, so the
 * order of those steps matters. Throughout, a failed load or write leaves the model's earlier data
 * in place.
 */
#include "AdminConsoleFixture.h"

#include "platform/Coding/Iso8601.h"

using namespace AdminConsoleTesting;

namespace {

// Gives count errors that should be counted plus two rows that should not. The errors start 5
// minutes back and go one minute further each time, so even 40 of them reach back only 44 minutes,
// well within a day.
QList<Coding::Json> recentErrors(int count, Clock::Instant now) {
    QList<Coding::Json> rows;
    for (int n = 0; n < count; ++n) {
        rows << Testing::adminLogRow(QUuid::createUuid(), now - std::chrono::minutes(5 + n), QStringLiteral("ERROR"),
                                     QStringLiteral("API"), QStringLiteral("failed"));
    }
    // Older than a day, and of another level: neither counts.
    rows << Testing::adminLogRow(QUuid::createUuid(), now - std::chrono::hours(25), QStringLiteral("ERROR"),
                                 QStringLiteral("API"), QStringLiteral("old"));
    rows << Testing::adminLogRow(QUuid::createUuid(), now - std::chrono::minutes(1), QStringLiteral("WARNING"),
                                 QStringLiteral("API"), QStringLiteral("warn"));
    return rows;
}

} // namespace

// Every test starts signed in as a super administrator, with seeded tables and a new model that
// has loaded nothing. Signing in may itself send requests, so tests that count them compare with
// an earlier number or look at a particular table and method.
class AdminPanelViewModelTest : public AdminConsoleTest {
protected:
    void SetUp() override {
        AdminConsoleTest::SetUp();
        signInWithProfile(true);
        seed();
        model = makeViewModel();
    }
    std::unique_ptr<AdminPanelViewModel> model;
};

TEST_F(AdminPanelViewModelTest, ANewViewModelHoldsTheDefaultsAndAsksNothing) {
    const auto before = fake.http().requests().size();
    const auto fresh = makeViewModel();
    EXPECT_EQ(fresh->adminStats(), AdminStats{});
    EXPECT_EQ(fresh->adminStats().systemHealth, 100);
    EXPECT_TRUE(fresh->users().empty() && fresh->systemLogs().empty() && fresh->databaseStats().tables.empty());
    EXPECT_EQ(fake.http().requests().size(), before);
}

TEST_F(AdminPanelViewModelTest, DashboardFiguresAreExactCountsAskedWithHeadAndNoRows) {
    // Three counts are fetched, and the model fills its figures from them. The expected total of
    // 1284 is the row count of safari_tabs alone, not a sum over tables.
    finish(model->loadDashboardStats());
    const auto& stats = model->adminStats();
    EXPECT_EQ(stats.activeUsers, fake.rows(QStringLiteral("profiles")).size());
    EXPECT_EQ(stats.totalRecords, 1284);
    EXPECT_EQ(stats.apiStatus, APIStatus::connected);
    EXPECT_EQ(stats.errorCount, 2);
    // The two errors are within the allowance of five, so health stays at its full value.
    EXPECT_EQ(stats.systemHealth, 100);
    EXPECT_EQ(stats.lastSync, clock.now());
    for (const auto& table : {QStringLiteral("profiles"), QStringLiteral("safari_tabs"), QStringLiteral("system_logs")}) {
        const auto requests = requestsTo(table, "HEAD");
        ASSERT_EQ(requests.size(), 1) << table.toStdString();
        // This header asks for an exact total, and a HEAD request returns it without a body, so no
        // rows travel just to be counted.
        EXPECT_TRUE(requests.front().header("Prefer").contains("count=exact"));
        EXPECT_TRUE(requestsTo(table, "GET").isEmpty()) << table.toStdString();
    }
    const auto errors = requestsTo(QStringLiteral("system_logs"), "HEAD").front();
    EXPECT_EQ(errors.queryValue(QStringLiteral("level")), QStringLiteral("eq.ERROR"));
    // The limit is exactly 24 hours before the model's clock, and the filter is greater or equal,
    // so an error at that very moment is included.
    const auto cutOff = Coding::formatIso8601(clock.now() - std::chrono::hours(24), false).value();
    EXPECT_EQ(errors.queryValue(QStringLiteral("created_at")), QStringLiteral("gte.") + QString::fromStdString(cutOff));
}

TEST_F(AdminPanelViewModelTest, HealthFollowsTheErrorsOfTheLastDay) {
    const std::pair<int, int> cases[] = {{0, 100}, {5, 100}, {6, 95}, {10, 95}, {11, 85}, {40, 85}};
    for (const auto& [errors, health] : cases) {
        // Each pass puts a new set of rows in the table. For the third case it holds 6 errors and
        // 2 decoys, 8 rows in all, and the model must report 6 errors and a health of 95.
        fake.createTable(QStringLiteral("system_logs"), recentErrors(errors, clock.now()));
        finish(model->loadDashboardStats());
        EXPECT_EQ(model->adminStats().errorCount, errors);
        EXPECT_EQ(model->adminStats().systemHealth, health) << errors;
    }
}

TEST_F(AdminPanelViewModelTest, AFailedCountMarksTheApiAndKeepsEarlierFigures) {
    finish(model->loadDashboardStats());
    const auto users = model->adminStats().activeUsers;
    // Only one of the three counts fails, yet that is enough to mark the whole refresh as failed.
    // Health drops to a fixed 50, whatever the number of errors, and the user count from the first
    // load stays.
    fake.failTable(QStringLiteral("safari_tabs"), 500, QStringLiteral("XX000"), QStringLiteral("boom"));
    finish(model->loadDashboardStats());
    EXPECT_EQ(model->adminStats().apiStatus, APIStatus::error);
    EXPECT_EQ(model->adminStats().systemHealth, 50);
    EXPECT_EQ(model->adminStats().activeUsers, users);
    ASSERT_FALSE(console.isEmpty());
    EXPECT_TRUE(console.last().startsWith(QStringLiteral("Error loading dashboard stats: ")));
}

TEST_F(AdminPanelViewModelTest, ARefreshIsNotStartedWhileOneRuns) {
    // The running flag is already set when the call returns, which is what lets the second call
    // and the tick see that a refresh is under way. The second call still returns a task that ends
    // normally, so its caller need not treat this case apart.
    auto first = model->loadDashboardStats();
    EXPECT_TRUE(model->isRefreshingDashboard());
    auto second = model->loadDashboardStats();
    model->refreshTick();
    finish(std::move(first));
    finish(std::move(second));
    EXPECT_FALSE(model->isRefreshingDashboard());
    EXPECT_EQ(requestsTo(QStringLiteral("safari_tabs"), "HEAD").size(), 1);
    // Once it ended, the next tick refreshes again.
    model->refreshTick();
    // A tick gives back no task, so the test watches for the second log count and then for the end
    // of the refresh, which keeps it from still running when the test is torn down.
    EXPECT_TRUE(Testing::waitUntil([&] { return requestsTo(QStringLiteral("system_logs"), "HEAD").size() == 2; }));
    EXPECT_TRUE(Testing::waitUntil([&] { return !model->isRefreshingDashboard(); }));
}

TEST_F(AdminPanelViewModelTest, TableCountsCoverTheProfileTableFirstAndDropAPartialList) {
    finish(model->loadDatabaseStats());
    const auto& tables = model->databaseStats().tables;
    ASSERT_EQ(tables.size(), 4u);
    const std::pair<const char*, qint64> expected[] = {
        {"profiles", fake.rows(QStringLiteral("profiles")).size()}, {"safari_tabs", 1284}, {"tab_collections", 96}, {"embeddings", 4210}};
    // Order is part of the result: profiles comes first, then the other tables in a fixed
    // sequence.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(tables[i].name, QString::fromLatin1(expected[i].first));
        EXPECT_EQ(tables[i].rowCount, expected[i].second);
    }
    // Names and counts would look the same after a reload, so the first table's id is kept to show
    // that the earlier list is still in place.
    const auto before = model->databaseStats().tables.front().id;
    fake.failTable(QStringLiteral("tab_collections"), 500, QStringLiteral("XX000"), QStringLiteral("boom"));
    finish(model->loadDatabaseStats());
    EXPECT_EQ(model->databaseStats().tables.front().id, before);
    EXPECT_TRUE(console.last().startsWith(QStringLiteral("Error loading database stats: ")));

    // The failure has to be lifted first, or the next model's load would fail as well and leave it
    // with no tables.
    fake.clearFailure(QStringLiteral("tab_collections"));
    AdminPanelConfiguration off;
    // Switching off profile loading removes profiles from the table counts, leaving 3 of 4, and
    // also makes loading users yield nothing.
    off.profileLoadingEnabled = false;
    auto withoutProfiles = makeViewModel(off);
    finish(withoutProfiles->loadDatabaseStats());
    EXPECT_EQ(withoutProfiles->databaseStats().tables.size(), 3u);
    finish(withoutProfiles->loadUsers());
    EXPECT_TRUE(withoutProfiles->users().empty());
}

TEST_F(AdminPanelViewModelTest, UsersAreTheNewestHundredWithoutGoogleTokens) {
    finish(model->loadUsers());
    const auto reads = requestsTo(QStringLiteral("profiles"), "GET");
    ASSERT_FALSE(reads.isEmpty());
    // Signing in may have read the same table, so the last read is the one that belongs to
    // loadUsers.
    const auto& read = reads.last();
    EXPECT_FALSE(read.queryValue(QStringLiteral("select")).contains(QStringLiteral("google")));
    EXPECT_EQ(read.queryValue(QStringLiteral("order")), QStringLiteral("created_at.desc.nullslast"));
    EXPECT_EQ(read.queryValue(QStringLiteral("limit")), QStringLiteral("100"));
    const auto& users = model->users();
    ASSERT_EQ(users.size(), size_t(fake.rows(QStringLiteral("profiles")).size()));
    // The comparison is strict, so two users created at the same instant pass in either order.
    EXPECT_TRUE(std::is_sorted(users.begin(), users.end(),
                               [](const AdminUser& a, const AdminUser& b) { return a.createdAt > b.createdAt; }));
    const auto supers = std::count_if(users.begin(), users.end(), [](const AdminUser& u) { return u.role == UserRole::superAdmin; });
    EXPECT_EQ(supers, 1);
}

TEST_F(AdminPanelViewModelTest, LogsComeFromTheBackEndsLogTableNewestFirst) {
    finish(model->loadLogs());
    const auto& logs = model->systemLogs();
    ASSERT_EQ(logs.size(), 8u);
    EXPECT_EQ(logs.front().message, QStringLiteral("User signed in"));
    EXPECT_EQ(logs.front().level, LogLevel::info);
    ASSERT_TRUE(logs.front().metadata);
    EXPECT_EQ(logs.front().metadata->value(QStringLiteral("method")), QStringLiteral("password"));
    EXPECT_EQ(logs[6].level, LogLevel::critical);
    EXPECT_TRUE(model->logsLoaded());
    // Clearing empties only the model's copy; the back end must still hold its 8 rows afterwards.
    model->clearLogs();
    EXPECT_TRUE(model->systemLogs().empty());
    EXPECT_EQ(fake.rows(QStringLiteral("system_logs")).size(), 8);
}

TEST_F(AdminPanelViewModelTest, AFlagSwitchWritesTheBackEndAndShowsWhatItStored) {
    finish(model->loadFeatureFlags());
    ASSERT_EQ(model->configuration().featureFlags.size(), 4u);
    // A copy is taken, not a reference, because the toggle changes the model's flag and the checks
    // below need the old value.
    const auto flag = model->configuration().featureFlags.front();
    ASSERT_TRUE(run(model->toggleFeatureFlag(flag)));
    const auto patches = requestsTo(QStringLiteral("feature_flags"), "PATCH");
    ASSERT_EQ(patches.size(), 1);
    EXPECT_EQ(patches.front().queryValue(QStringLiteral("id")), QStringLiteral("eq.") + upperId(flag.id));
    // The body may carry the changed column and nothing else, so a switch cannot overwrite other
    // columns of the flag. Comparing parsed JSON keeps spacing out of it.
    EXPECT_EQ(Coding::Json::parse(patches.front().body.toStdString()), (Coding::Json{{"is_enabled", !flag.isEnabled}}));
    EXPECT_EQ(model->configuration().featureFlags.front().isEnabled, !flag.isEnabled);
    // Loading again shows that the new value reached the back end and was not only set in the
    // model.
    finish(model->loadFeatureFlags());
    EXPECT_EQ(model->configuration().featureFlags.front().isEnabled, !flag.isEnabled);

    fake.failTable(QStringLiteral("feature_flags"), 403, QStringLiteral("42501"), QStringLiteral("permission denied"));
    const auto stored = model->configuration().featureFlags.front();
    // On a refused write the call returns false, the flag keeps its stored value, and the error
    // text names the flag so the user knows which switch failed.
    EXPECT_FALSE(run(model->toggleFeatureFlag(stored)));
    EXPECT_EQ(model->configuration().featureFlags.front().isEnabled, stored.isEnabled);
    ASSERT_TRUE(model->actionError());
    EXPECT_TRUE(model->actionError()->contains(stored.name));
}

TEST_F(AdminPanelViewModelTest, AllDataLoadsSideBySideAndOnlyOnceAtATime) {
    auto first = model->loadAllData();
    EXPECT_TRUE(model->isLoading());
    // The second call comes while the first is loading and must not start its own round; a single
    // read of feature_flags shows that it did not.
    auto second = model->loadAllData();
    finish(std::move(first));
    finish(std::move(second));
    EXPECT_FALSE(model->isLoading());
    EXPECT_EQ(requestsTo(QStringLiteral("feature_flags"), "GET").size(), 1);
    EXPECT_EQ(model->databaseStats().tables.size(), 4u);
    EXPECT_EQ(model->systemLogs().size(), 8u);
    EXPECT_FALSE(model->users().empty());
}
