// The plans Corvak ships: the sample plan among the resources reads, passes
// validation and is the built-in sample; the view model offers it.
#include "Corvak/QATesting/CorvakQAServices.h"
#include "Corvak/QATesting/CorvakTestableApp.h"

#include "QATestingKit/QALocalCache.h"
#include "QATestingKit/QATestPlanParser.h"
#include "QATestingKit/services/QAMediaService.h"
#include "QATestingKit/services/QASyncManager.h"
#include "QATestingKit/services/QATestingService.h"
#include "QATestingKit/services/QATestingViewModel.h"

#include "platform/Clock/ManualClock.h"
#include "testing/TemporaryFolder.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using namespace QATestingKit;

TEST(CorvakTestableApp, ShipsTheSamplePlanAmongItsResources) {
    const Corvak::CorvakTestableApp app;
    const auto plans = app.testPlans();
    ASSERT_EQ(plans.size(), 1u);
    auto sample = QATestPlanParser::sampleTestPlan(plans[0].createdAt);
    EXPECT_EQ(plans[0], sample);
    EXPECT_EQ(plans[0].totalItemCount(), 8);
    EXPECT_FALSE(app.appIdentifier().isEmpty());
    EXPECT_EQ(app.supabaseClient(), nullptr);
    EXPECT_EQ(QString::fromStdString(Corvak::CorvakTestableApp::cacheFolder().string()),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

TEST(CorvakTestableApp, TheViewModelOffersTheShippedPlans) {
    Testing::TemporaryFolder folder;
    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'767'225'600'000)};
    QALocalCache cache(folder.path().toStdString(), clock);
    QATestingService testing(clock);
    QAMediaService media;
    QASyncManager sync(cache, testing, media);
    QATestingViewModel viewModel(cache, testing, media, sync, clock);
    QString opened;
    const Corvak::CorvakTestableApp app(nullptr, [&](const QString& link) { opened = link; });
    viewModel.loadTestPlans(app);
    ASSERT_EQ(viewModel.testPlans().size(), 1u);
    EXPECT_EQ(viewModel.testPlans()[0].id, "sample-v1.0.0-dec-2025");
    app.openDeepLink(QString::fromStdString(*viewModel.testPlans()[0].sections[1].deepLink));
    EXPECT_EQ(opened, QStringLiteral("home"));
}

TEST(CorvakQAServices, ACacheThatCannotOpenIsOneConsoleLineAndTheServicesStillWork) {
    Testing::TemporaryFolder folder;
    ASSERT_TRUE(folder.writeFile(QStringLiteral("taken"), "a file where the folder should be"));
    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'767'225'600'000)};
    Corvak::CorvakQAServices broken(clock, folder.filePath(QStringLiteral("taken/app")).toStdString());
    EXPECT_TRUE(broken.startupProblem().startsWith(QStringLiteral("Failed to create QA Testing model container: ")));
    broken.viewModel.loadTestPlans(Corvak::CorvakTestableApp());
    EXPECT_EQ(broken.viewModel.testPlans().size(), 1u);

    Corvak::CorvakQAServices working(clock, folder.filePath(QStringLiteral("app")).toStdString());
    EXPECT_TRUE(working.startupProblem().isEmpty());
    EXPECT_TRUE(working.cache.isAvailable());
    EXPECT_TRUE(std::filesystem::exists(working.cache.storeFile()));
}

} // namespace
