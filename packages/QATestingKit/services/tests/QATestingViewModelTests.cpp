// The tester view model over the real services: plan choice, offline runs,
// a restart that resumes an offline run and syncs it, plans that share item
// ids, an online run read from the back end, and progress computed once per
// change.
#include "ServicesFixture.h"

#include "QATestingKit/services/QATestableApp.h"

namespace {

using namespace QAServicesTest;

// Stands in for the host app with plans fixed at construction, which the tests load into the view
// model or start directly. The usual path is to start a plan, change its items, and compare the
// view model with the cache and the fake's rows. The view model works offline until configure()
// hands it a client, and that call also syncs when a sync is due. Where a test needs data on the
// back end, it writes it through the testing service and not through the view model.
class FixedApp : public QATestableApp {
public:
    explicit FixedApp(std::vector<QATestPlan> plans, QString identifier = QStringLiteral("com.corvak.desktop"))
        : m_plans(std::move(plans)), m_identifier(std::move(identifier)) {}
    QString appIdentifier() const override { return m_identifier; }
    QString appName() const override { return QStringLiteral("Corvak"); }
    QString appVersion() const override { return QStringLiteral("0.1.0"); }
    QString buildNumber() const override { return QStringLiteral("1"); }
    void openDeepLink(const QString&) const override {}
    std::vector<QATestPlan> testPlans() const override { return m_plans; }
    // No client comes from the app; tests that go online pass one to configure() themselves.
    Backend::BackendClient* supabaseClient() const override { return nullptr; }

private:
    std::vector<QATestPlan> m_plans;
    QString m_identifier;
};

// Puts all items into one section in the order given. With "login" and "logout" the plan has two
// checkbox items, so its progress is counted out of 2.
QATestPlan plan(const std::string& id, const std::string& app, std::vector<std::string> itemIds) {
    QATestPlan made;
    made.id = id;
    made.appIdentifier = app;
    QATestSection section{"s", "Section", std::nullopt, std::nullopt, {}};
    for (auto& item : itemIds) {
        section.items.push_back(QATestItem{item, "Check " + item, QATestItemType::checkbox, std::nullopt});
    }
    made.sections.push_back(section);
    return made;
}

class QATestingViewModelTest : public QAServicesTestBase {
protected:
    // Fetched anew on each call, so it stays right after restart() has built a new view model.
    QATestingViewModel& vm() { return services->viewModel; }
};

TEST_F(QATestingViewModelTest, PlansForTheHostComeFirstThenAllThenTheSample) {
    // The host is "com.corvak.desktop". Its own plans hide the others, foreign plans are shown
    // only when none match, and the built-in sample appears only when there are no plans.
    struct Case {
        const char* name;
        std::vector<QATestPlan> plans;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"matching plans only", {plan("a", "com.corvak.desktop", {"x"}), plan("b", "other", {"x"})}, {"a"}},
        {"none matches", {plan("b", "other", {"x"}), plan("c", "third", {"x"})}, {"b", "c"}},
        {"no plans", {}, {"sample-v1.0.0-dec-2025"}},
    };
    for (const auto& c : cases) {
        // One view model serves all cases, so each load must replace the list before it. The app
        // is a temporary that is gone after this statement, so the plans read below must not
        // depend on it.
        vm().loadTestPlans(FixedApp(c.plans));
        std::vector<std::string> ids;
        for (const auto& loaded : vm().testPlans()) {
            ids.push_back(loaded.id);
        }
        EXPECT_EQ(ids, c.ids) << c.name;
        EXPECT_FALSE(vm().isLoading());
    }
}

TEST_F(QATestingViewModelTest, AnOfflineRunIsKeptLocallyAndResumesAfterARestart) {
    const auto sample = QATestPlanParser::sampleTestPlan(clock.now());
    // Nothing has been configured, so the run and its nine pending items exist only in memory and
    // in the cache.
    finish(vm().startTest(sample, tester));
    ASSERT_EQ(vm().results().count(sample.id), 1u);
    const auto run = vm().results().at(sample.id);
    EXPECT_EQ(run.status, QATestResultStatus::inProgress);
    EXPECT_FALSE(run.deviceModel || run.osVersion || run.appVersion);
    EXPECT_EQ(vm().itemResults().size(), 9u);
    EXPECT_EQ(services->cache.fetchItemResults(run.id).size(), 9u);

    clock.advance(1s);
    // A cycle goes from pending to passed, then failed, then skipped. One step leaves
    // "welcome-screen" passed, and two leave "home-loads" failed.
    vm().cycleItemStatus("welcome-screen");
    vm().cycleItemStatus("home-loads");
    vm().cycleItemStatus("home-loads");
    vm().updateItemResult("navigation-works", QATestStatus::blocked, std::string("Tabs frozen"), std::nullopt, {});
    // An unknown item id is ignored and makes no row; the back end later receives nine items, not
    // ten.
    vm().cycleItemStatus("no-such-item");
    // Offline, the picture is written to the media folder and queued. The item gets no reference
    // yet, because screenshotUrls is filled only after the upload.
    auto attached = finish(vm().attachScreenshot(QByteArray("JPEG"), "home-loads"));
    ASSERT_TRUE(attached) << attached.error().toStdString();
    EXPECT_TRUE(attached->endsWith(QStringLiteral(".jpg")));
    EXPECT_TRUE(attached->startsWith(QString::fromStdString(services->cache.mediaDirectory().string())));
    EXPECT_TRUE(vm().itemResult("home-loads")->screenshotUrls.empty());
    EXPECT_EQ(services->cache.pendingUploadCount(), 1);
    // The queue names the file, not a path to it.
    EXPECT_EQ(services->cache.fetchPendingUploads().front().localPath,
              std::filesystem::path(attached->toStdString()).filename().string());
    EXPECT_EQ(fake.http().requestCount(), requestsTo(QStringLiteral("token")));

    // Everything held in memory is dropped. Whatever the checks below find was read back from the
    // cache folder.
    restart();
    finish(vm().startTest(sample, tester));
    // Starting the same plan again picks up the saved run instead of making a second one.
    EXPECT_EQ(vm().results().at(sample.id).id, run.id);
    EXPECT_EQ(vm().itemStatus("welcome-screen"), QATestStatus::passed);
    EXPECT_EQ(vm().itemStatus("home-loads"), QATestStatus::failed);
    EXPECT_EQ(vm().itemResult("navigation-works")->notes, "Tabs frozen");
    EXPECT_TRUE(vm().hasPendingSync());

    // Online: the run goes up before its items, the screenshot is uploaded,
    // and the item the view model holds carries its reference.
    finish(vm().configure(client.get(), tester));
    EXPECT_FALSE(vm().isSyncing());
    EXPECT_FALSE(vm().errorMessage()) << vm().errorMessage()->toStdString();
    ASSERT_EQ(rows(QATestingService::testResultsTable).size(), 1);
    EXPECT_EQ(rows(QATestingService::itemResultsTable).size(), 9);
    const auto held = vm().itemResult("home-loads");
    ASSERT_EQ(held->screenshotUrls.size(), 1u);
    // The reference held by the item is the object's path in the bucket, so the fake can look the
    // picture up with it.
    EXPECT_TRUE(fake.object(QStringLiteral("qa-testing"), QString::fromStdString(held->screenshotUrls[0])));
    EXPECT_FALSE(vm().hasPendingSync());

    // A later change is made on the copy with the screenshot.
    clock.advance(1s);
    // Third step of the cycle: failed becomes skipped. The change is sent in the background, hence
    // the wait below.
    vm().cycleItemStatus("home-loads");
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto stored = finish(services->testing.fetchItemResult(run.id, QStringLiteral("home-loads")));
        return stored && *stored && (*stored)->status == QATestStatus::skipped;
    }));
    const auto stored = *finish(services->testing.fetchItemResult(run.id, QStringLiteral("home-loads")));
    // If the view model had gone on with its copy from before the sync, this save would have wiped
    // the screenshot reference.
    EXPECT_EQ(stored->screenshotUrls, held->screenshotUrls);
}

TEST_F(QATestingViewModelTest, PlansThatShareItemIdsKeepTheirOwnResults) {
    const auto first = plan("first", "com.corvak.desktop", {"login", "logout"});
    const auto second = plan("second", "com.corvak.desktop", {"login", "export"});
    vm().loadTestPlans(FixedApp({first, second}));
    finish(vm().startTest(first, tester));
    vm().updateItemStatus("login", QATestStatus::failed);
    // Results belong to a run, not to an item id alone, so "login" starts out pending here
    // although it failed in the first plan.
    finish(vm().startTest(second, tester));
    EXPECT_EQ(vm().itemStatus("login"), QATestStatus::pending);
    vm().updateItemStatus("login", QATestStatus::passed);
    // The values are completed, total and fraction. A failed item counts as completed, so one of
    // two gives 0.5, for a plan that isn't open as well.
    EXPECT_EQ(vm().planProgress("first"), (QAPlanProgress{1, 2, 0.5}));
    EXPECT_EQ(vm().planProgress("second"), (QAPlanProgress{1, 2, 0.5}));
    finish(vm().startTest(first, tester));
    EXPECT_EQ(vm().itemStatus("login"), QATestStatus::failed);
    // An unknown plan gives empty progress, not an error.
    EXPECT_EQ(vm().planProgress("missing"), QAPlanProgress{});
}

TEST_F(QATestingViewModelTest, OnlineARunOnTheBackEndBringsItsItemResults) {
    const auto sample = QATestPlanParser::sampleTestPlan(clock.now());
    // This connects the services only. The view model stays unconfigured until configure() is
    // called below, so the run is on the back end before it looks.
    goOnline();
    auto run = newRun(sample.id);
    ASSERT_TRUE(finish(services->testing.createTestResult(run)));
    auto answered = newItem(run.id, "home-loads");
    answered.status = QATestStatus::failed;
    ASSERT_TRUE(finish(services->testing.saveItemResult(answered)));
    Testing::answerQAItemResult(fake, text(answered.id), QStringLiteral("Known issue"));

    finish(vm().configure(client.get(), tester));
    finish(vm().startTest(sample, tester));
    // The run found on the back end is taken over, so the reviewer's answer comes with it.
    EXPECT_EQ(vm().results().at(sample.id).id, run.id);
    EXPECT_EQ(vm().itemResult("home-loads")->adminResponse, "Known issue");
    // The other items get pending results the tester can change.
    EXPECT_EQ(vm().itemResults().size(), 9u);
    vm().updateItemStatus("home-loads", QATestStatus::passed);
    // Eight items were added locally and stay unsynced. The change to "home-loads" makes a ninth
    // until it is delivered, so a count of 8 means it has left the list.
    ASSERT_TRUE(Testing::waitUntil([&] { return services->cache.fetchUnsyncedItemResults().size() == 8u; }));
    // The back end keeps a reviewed item as the reviewer saw it: the tester's
    // change is delivered and skipped, not sent again on every pass.
    const auto stored = *finish(services->testing.fetchItemResult(run.id, QStringLiteral("home-loads")));
    EXPECT_EQ(stored->status, QATestStatus::failed);
    EXPECT_EQ(stored->adminResponse, "Known issue");
}

TEST_F(QATestingViewModelTest, ThePlanListCountsEarlierRunsBeforeAPlanIsOpened) {
    const auto local = plan("local", "com.corvak.desktop", {"login", "logout"});
    const auto remote = plan("remote", "com.corvak.desktop", {"home-loads", "welcome-screen", "export"});
    // A run kept on this computer: one of two items passed.
    vm().loadTestPlans(FixedApp({local}));
    finish(vm().startTest(local, tester));
    vm().updateItemStatus("login", QATestStatus::passed);
    // A run on the back end only: one item failed, one passed.
    goOnline();
    auto run = newRun(remote.id);
    ASSERT_TRUE(finish(services->testing.createTestResult(run)));
    for (const auto& [item, status] : {std::pair{"home-loads", QATestStatus::failed},
                                       std::pair{"welcome-screen", QATestStatus::passed}}) {
        auto answered = newItem(run.id, item);
        answered.status = status;
        ASSERT_TRUE(finish(services->testing.saveItemResult(answered)));
    }

    restart();
    finish(vm().configure(client.get(), tester));
    vm().loadTestPlans(FixedApp({local, remote}));
    EXPECT_EQ(vm().planProgress(local.id).completed, 0) << "nothing read yet";
    // Taken after configure(), which may push the local run, so that only rows made by
    // loadPlanResults() could change the count.
    const auto itemRows = rows(QATestingService::itemResultsTable).size();
    finish(vm().loadPlanResults(tester));
    EXPECT_EQ(vm().planProgress(local.id), (QAPlanProgress{1, 2, 0.5}));
    // Failed and passed both count as completed. "export" has no result yet, but still belongs to
    // the total of 3.
    EXPECT_EQ(vm().planProgress(remote.id).completed, 2);
    EXPECT_EQ(vm().planProgress(remote.id).total, 3);
    // Reading creates nothing on the back end.
    EXPECT_EQ(rows(QATestingService::itemResultsTable).size(), itemRows);
    // Opening the plan shows the same count.
    finish(vm().startTest(remote, tester));
    EXPECT_EQ(vm().completedCount(), 2);
}

TEST_F(QATestingViewModelTest, AnUnreadableBackEndRunIsReplacedByANewOne) {
    const auto sample = QATestPlanParser::sampleTestPlan(clock.now());
    goOnline();
    const auto run = newRun(sample.id);
    ASSERT_TRUE(finish(services->testing.createTestResult(run)));
    finish(vm().configure(client.get(), tester));
    // Set after configure(), so its sync isn't affected. Only the item table fails: the run itself
    // can still be read, but its items can't.
    fake.failTable(QStringLiteral("qa_test_item_results"), 500, QStringLiteral("XX000"), QStringLiteral("The database is down."));
    finish(vm().startTest(sample, tester));
    ASSERT_TRUE(vm().errorMessage());
    EXPECT_TRUE(vm().errorMessage()->contains(QStringLiteral("The database is down.")));
    // The tester can still work, on a new run with nine fresh items, while the error stays
    // visible.
    EXPECT_NE(vm().results().at(sample.id).id, run.id);
    EXPECT_EQ(vm().itemResults().size(), 9u);
}

TEST_F(QATestingViewModelTest, ProgressIsComputedOncePerChange) {
    const auto sample = QATestPlanParser::sampleTestPlan(clock.now());
    vm().loadTestPlans(FixedApp({sample}));
    finish(vm().startTest(sample, tester));
    EXPECT_EQ(vm().progress(), 0.0);
    // Taken as a baseline, because starting the plan and the first read may already have computed
    // something.
    const int computed = vm().progressComputations();
    for (int paint = 0; paint < 10; ++paint) {
        vm().progress();
        vm().completedCount();
        vm().planProgress(sample.id);
    }
    // Thirty reads add a single computation; the rest are answered from the stored value.
    EXPECT_EQ(vm().progressComputations(), computed + 1);
    vm().updateItemStatus("email-field", QATestStatus::passed);
    vm().updateItemStatus("signup-form", QATestStatus::skipped);
    EXPECT_EQ(vm().completedCount(), 2);
    // The sample has nine items, yet progress divides by 8: the result is 0.25, not about 0.22.
    // Skipped items count as completed.
    EXPECT_DOUBLE_EQ(vm().progress(), 2.0 / 8.0);
    EXPECT_EQ(vm().sectionProgress(sample.sections[0]), (QASectionProgress{2, 5}));
    // Two updates with no read between them cost one computation, made at the next read.
    EXPECT_EQ(vm().progressComputations(), computed + 2);
}

} // namespace

namespace {

using namespace QAServicesTest;

class QATestingViewModelSyncTest : public QAServicesTestBase {};

TEST_F(QATestingViewModelSyncTest, ConfiguringSyncsOnlyWhenASyncIsDueAndNeverTwiceAtOnce) {
    // Holding a reference is fine here because this test never calls restart().
    auto& vm = services->viewModel;
    finish(vm.configure(client.get(), tester));
    EXPECT_TRUE(vm.isConfigured());
    const auto stamped = services->cache.lastSyncDate();
    ASSERT_TRUE(stamped);
    // At 299 seconds a sync isn't due and the stamp stays. The next step makes it 301 seconds, so
    // the limit lies between the two.
    clock.advance(299s);
    finish(vm.configure(client.get(), tester));
    EXPECT_EQ(services->cache.lastSyncDate(), stamped);
    clock.advance(2s);

    // A second sync while one waits on the network returns at once; the
    // back end refuses the run the pass tries to push.
    const auto run = newRun();
    // Written straight to the cache, so the pass has an unsynced run to push.
    services->cache.saveTestResult(run);
    fake.interceptor = [&](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        // The ending matches the table of runs but not "qa_test_item_results", so only the runs
        // are refused.
        if (request.path.endsWith(QStringLiteral("qa_test_results"))) {
            return Testing::HttpResponse::json(R"({"code":"503","message":"busy"})", 503);
        }
        return std::nullopt;
    };
    // The task starts running when it is called and stops at its first network wait, so the sync
    // is already under way on the next line.
    auto first = vm.configure(client.get(), tester);
    EXPECT_TRUE(vm.isSyncing());
    // Must return without doing a pass and without clearing the flag that belongs to the first
    // one.
    finish(vm.syncOfflineData());
    EXPECT_TRUE(vm.isSyncing());
    finish(std::move(first));
    EXPECT_FALSE(vm.isSyncing());
    // The stamp moves forward even though the push was refused, and the failure is reported
    // through errorMessage().
    EXPECT_GT(*services->cache.lastSyncDate(), *stamped);
    ASSERT_TRUE(vm.errorMessage());
    EXPECT_TRUE(vm.errorMessage()->startsWith(QStringLiteral("Sync failed: ")));
}

} // namespace
