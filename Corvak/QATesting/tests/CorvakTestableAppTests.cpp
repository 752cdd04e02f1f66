// The plans Corvak ships: the sample plan and Corvak's own plans among the
// resources read and pass validation; the view model offers Corvak's own; a
// section's deep link becomes the app's open-section link.
#include "Corvak/QATesting/CorvakQAServices.h"
#include "Corvak/QATesting/CorvakQATestingPage.h"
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

// The result points into the caller's vector, so that vector must outlive it. Null means no plan
// has this id, which the tests assert before they dereference.
const QATestPlan* planOf(const std::vector<QATestPlan>& plans, const std::string& id) {
    for (const auto& plan : plans) {
        if (plan.id == id) {
            return &plan;
        }
    }
    return nullptr;
}

TEST(CorvakTestableApp, ShipsTheSamplePlanAndItsOwnPlansAmongItsResources) {
    const Corvak::CorvakTestableApp app;
    const auto plans = app.testPlans();
    ASSERT_EQ(plans.size(), 3u);
    const auto* sample = planOf(plans, "sample-v1.0.0-dec-2025");
    ASSERT_NE(sample, nullptr);
    // The expected sample is built with the shipped plan's own createdAt, so the creation time
    // can't make the comparison fail.
    EXPECT_EQ(*sample, QATestPlanParser::sampleTestPlan(sample->createdAt));
    EXPECT_EQ(sample->totalItemCount(), 8);
    const auto* research = planOf(plans, "corvak-0.1.0-research");
    ASSERT_NE(research, nullptr);
    EXPECT_EQ(research->appIdentifier, app.appIdentifier().toStdString());
    EXPECT_EQ(research->totalItemCount(), 15);
    EXPECT_TRUE(research->quickTest.has_value());
    ASSERT_NE(planOf(plans, "corvak-0.1.0-settings"), nullptr);
    EXPECT_FALSE(app.appIdentifier().isEmpty());
    // The default constructor gives no client, which is the state of the app without a back end.
    EXPECT_EQ(app.supabaseClient(), nullptr);
    EXPECT_EQ(QString::fromStdString(Corvak::CorvakTestableApp::cacheFolder().string()),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

TEST(CorvakTestableApp, TheViewModelOffersTheShippedPlans) {
    Testing::TemporaryFolder folder;
    // This is 2026-01-01 00:00 UTC in milliseconds. A fixed clock keeps the test independent of
    // the day it runs.
    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'767'225'600'000)};
    // These are declared in the order they depend on each other. Locals are destroyed in reverse,
    // so the view model and the sync manager go before the cache, services, clock and folder.
    QALocalCache cache(folder.path().toStdString(), clock);
    QATestingService testing(clock);
    QAMediaService media;
    QASyncManager sync(cache, testing, media);
    QATestingViewModel viewModel(cache, testing, media, sync, clock);
    QString opened;
    // The handler captures opened by reference, so opened is declared first and outlives the app.
    const Corvak::CorvakTestableApp app(nullptr, [&](const QString& link) { opened = link; });
    viewModel.loadTestPlans(app);
    // Plans for another application give way to Corvak's own.
    ASSERT_EQ(viewModel.testPlans().size(), 2u);
    const auto* research = planOf(viewModel.testPlans(), "corvak-0.1.0-research");
    ASSERT_NE(research, nullptr);
    // Tied to the order of sections in the shipped plan: its second section has to carry the
    // liveSimulation link, so moving sections there means changing this index.
    app.openDeepLink(QString::fromStdString(*research->sections[1].deepLink));
    EXPECT_EQ(opened, QStringLiteral("liveSimulation"));
}

TEST(CorvakQATestingPage, ADeepLinkOpensTheSectionItNames) {
    // An empty url column means the link is refused, since an empty QUrl prints as an empty
    // string. The rows cover a bare name, a name with outer blanks to trim, a finished corvak
    // link, and four inputs that must give nothing.
    const struct {
        const char* deepLink;
        const char* url;
    } rows[] = {
        {"liveSimulation", "corvak://open/liveSimulation"},
        {" termLibrary ", "corvak://open/termLibrary"},
        {"corvak://open/account", "corvak://open/account"},
        {"https://example.com/open", ""},
        {"../settings", ""},
        {"open section", ""},
        {"", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Corvak::deepLinkURL(QString::fromLatin1(row.deepLink)).toString(), QString::fromLatin1(row.url)) << row.deepLink;
    }
    // Every deep link of the shipped plans becomes an open-section link.
    for (const auto& plan : Corvak::CorvakTestableApp().testPlans()) {
        // Plans for other applications are skipped, because their deep links need not name
        // sections of this one.
        if (plan.appIdentifier != "com.peloxapps.Corvak") {
            continue;
        }
        for (const auto& section : plan.sections) {
            if (section.deepLink) {
                EXPECT_FALSE(Corvak::deepLinkURL(QString::fromStdString(*section.deepLink)).isEmpty()) << section.id;
            }
        }
    }
}

TEST(CorvakQAServices, ACacheThatCannotOpenIsOneConsoleLineAndTheServicesStillWork) {
    Testing::TemporaryFolder folder;
    // A plain file named "taken" makes "taken/app" impossible to create as a folder, which forces
    // the cache to fail on opening.
    ASSERT_TRUE(folder.writeFile(QStringLiteral("taken"), "a file where the folder should be"));
    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'767'225'600'000)};
    Corvak::CorvakQAServices broken(clock, folder.filePath(QStringLiteral("taken/app")).toStdString());
    // Only the start of the message is checked, because the rest depends on the error behind it.
    EXPECT_TRUE(broken.startupProblem().startsWith(QStringLiteral("Failed to create QA Testing model container: ")));
    // Plans come from the resources, so the view model still offers the same two as with a working
    // cache.
    broken.viewModel.loadTestPlans(Corvak::CorvakTestableApp());
    EXPECT_EQ(broken.viewModel.testPlans().size(), 2u);

    // The folder "app" isn't made by the test, so the store file found below shows that the
    // services can start from a missing folder.
    Corvak::CorvakQAServices working(clock, folder.filePath(QStringLiteral("app")).toStdString());
    EXPECT_TRUE(working.startupProblem().isEmpty());
    EXPECT_TRUE(working.cache.isAvailable());
    EXPECT_TRUE(std::filesystem::exists(working.cache.storeFile()));
}

} // namespace
