// The QA screens against the fake back end on loopback: a signed-in tester,
// the services in a fresh folder, a host application with one plan (two
// sections, a group, a quick test), settings in a temporary folder and a
// picture file picker the test answers for.
#pragma once

#include "QATestingKit/QALocalCache.h"
#include "QATestingKit/services/QAMediaService.h"
#include "QATestingKit/services/QASyncManager.h"
#include "QATestingKit/services/QATestableApp.h"
#include "QATestingKit/services/QATestingService.h"
#include "QATestingKit/services/QATestingViewModel.h"
#include "QATestingKit/Views/QATestingEnvironment.h"

#include "platform/Backend/tests/BackendFixture.h"
#include "testing/FakeBackend/QATestingFixture.h"
#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"

#include <QTest>

#include <memory>

namespace QAViewsTest {

using namespace BackendTesting;
using namespace QATestingKit;

// Builds a small plan with unlike parts: a plain item, a group with two children of different
// types, a text item in a second section, and a three-step quick test. Tests refer to these ids
// and titles, so changing one means changing the tests that use it.
inline QATestPlan viewsPlan() {
    QATestPlan plan;
    plan.id = "views-plan";
    // The identifier and the version below repeat what ViewsHost answers; change them together, or
    // the plan no longer belongs to the host's application and version.
    plan.appIdentifier = "com.corvak.tests";
    plan.version = "2.1";
    plan.title = "Views plan";
    plan.description = "Checks for the screens";
    QATestSection first;
    first.id = "first";
    first.title = "First section";
    first.deepLink = "optionsPicker";
    first.howToAccess = "Open the first place";
    first.items = {{"item-a", "Item A works", QATestItemType::checkbox, std::nullopt},
                   {"group-b",
                    "Group B holds:",
                    QATestItemType::group,
                    std::vector<QATestItem>{{"child-1", "Child one", QATestItemType::checkbox, std::nullopt},
                                            {"child-2", "Child two", QATestItemType::rating, std::nullopt}}}};
    // This section sets no deep link and no access hint, so the screens also meet a section
    // without them.
    QATestSection second;
    second.id = "second";
    second.title = "Second section";
    second.items = {{"item-c", "Item C works", QATestItemType::textInput, std::nullopt}};
    plan.sections = {first, second};
    plan.quickTest = QAQuickTest{"Smoke", "A quick pass", {{"q1", "One"}, {"q2", "Two"}, {"q3", "Three"}}};
    return plan;
}

// A host whose answers are fixed but whose plans and client are public fields, so a test can
// replace them before a screen asks.
class ViewsHost final : public QATestableApp {
public:
    QString appIdentifier() const override { return QStringLiteral("com.corvak.tests"); }
    QString appName() const override { return QStringLiteral("Corvak Tests"); }
    QString appVersion() const override { return QStringLiteral("2.1"); }
    QString buildNumber() const override { return QStringLiteral("77"); }
    void openDeepLink(const QString& deepLink) const override { opened.append(deepLink); }
    std::vector<QATestPlan> testPlans() const override { return plans; }
    Backend::BackendClient* supabaseClient() const override { return client; }

    std::vector<QATestPlan> plans{viewsPlan()};
    Backend::BackendClient* client = nullptr;
    // openDeepLink is const, so the record of opened links has to be mutable. Links are appended
    // in the order they were opened.
    mutable QStringList opened;
};

class QAViewsTestBase : public BackendTest {
protected:
    // The base set-up comes first because the fake server, clock and client are used here. The
    // services follow in order of dependency: sync takes references to the cache and both
    // services, and the view model takes references to all four.
    void SetUp() override {
        BackendTest::SetUp();
        Testing::serveQATesting(fake);
        signIn();
        // The cache gets its own "app" subfolder, apart from the pictures that pictureFile writes
        // directly into the folder.
        cache = std::make_unique<QALocalCache>(std::filesystem::path(folder.path().toStdString()) / "app", clock);
        testing = std::make_unique<QATestingService>(clock);
        media = std::make_unique<QAMediaService>();
        sync = std::make_unique<QASyncManager>(*cache, *testing, *media);
        viewModel = std::make_unique<QATestingViewModel>(*cache, *testing, *media, *sync, clock);
        host.client = client.get();
        environment.app = &host;
        environment.viewModel = viewModel.get();
        environment.testing = testing.get();
        environment.clock = &clock;
        // The lambda reads picked when it is called, so a test may fill the list after SetUp and
        // change it between two picks.
        environment.pickImageFiles = [this](QWidget*) { return picked; };
    }
    // Destroys in the reverse order of SetUp, so that no object outlives one it was given by
    // reference. The environment was handed plain addresses of the view model and testing service,
    // so screens using it should be gone by now.
    void TearDown() override {
        viewModel.reset();
        sync.reset();
        media.reset();
        testing.reset();
        cache.reset();
    }

    // A picture file of `size` bytes in the test's folder.
    QString pictureFile(const QString& name, qsizetype size) {
        // The bytes are filler and no real picture, so the file suits checks of name and size but
        // not of decoding.
        const QByteArray bytes(size, 'p');
        EXPECT_TRUE(folder.writeFile(name, bytes));
        return folder.filePath(name);
    }

    template <typename T>
    T finish(QCoro::Task<T> task) {
        return run(std::move(task));
    }
    // A failed ASSERT_TRUE returns from this function alone; the calling test carries on after it.
    void finish(QCoro::Task<> task) { ASSERT_TRUE(Concurrency::waitFor(std::move(task), 30s)); }

    // Keeps the event loop running while it polls, for up to 30 seconds. A timeout comes back as
    // false, so the caller has to check the answer.
    static bool waitUntil(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 30000); }

    // Members are destroyed in reverse order, so the settings and folder declared first outlast
    // the services below.
    Testing::TemporarySettings settings;
    Testing::TemporaryFolder folder;
    ViewsHost host;
    std::unique_ptr<QALocalCache> cache;
    std::unique_ptr<QATestingService> testing;
    std::unique_ptr<QAMediaService> media;
    std::unique_ptr<QASyncManager> sync;
    std::unique_ptr<QATestingViewModel> viewModel;
    QATestingEnvironment environment;
    // Empty until a test fills it; the picker then answers with no files.
    QStringList picked;
};

} // namespace QAViewsTest
