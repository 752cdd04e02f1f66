// The feature state store's research and studio slots: a reset closes the
// research channels, a change of signed-in user drops the window's research
// store, and the algorithm studio's coordinator lives with the window; a
// window takes its views down before the holders they show.
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "Corvak/AutoResearch/AutoResearchAccess.h"
#include "Corvak/AutoResearch/AutoResearchStore.h"
#include "Corvak/Persistence/CorvakSchema.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "Corvak/Shell/MainShellView.h"
#include "Corvak/Shell/WindowRoot.h"
#include "platform/ObjectStore/Container.h"
#include "Corvak/AutoResearch/tests/ScriptedAutoResearchSource.h"

#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QPointer>
#include <QSignalSpy>
#include <QUuid>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

using namespace Corvak;

namespace {

TEST(FeatureStateStore, AutoResearchChannelsCloseAfterResetReturns) {
    FeatureStateStore store;
    auto source = std::make_shared<Corvak::AutoResearchTesting::ScriptedAutoResearchSource>();
    auto research = std::make_shared<AutoResearchStore>(source);
    research->loadAndSubscribe(QStringLiteral("n1"));
    research->followNight(QStringLiteral("n1"));
    ASSERT_TRUE(research->isLive());
    store.setAutoResearch(research);
    store.reset();
    EXPECT_FALSE(store.autoResearch());
    EXPECT_FALSE(research->isLive());
    ASSERT_EQ(source->channels.size(), 2u);
    ASSERT_TRUE(Testing::waitUntil([&] { return source->channels[0]->removed && source->channels[1]->removed; }));
}

TEST(FeatureStateStore, AChangeOfSignedInUserDropsTheWindowsResearchStore) {
    Testing::TemporarySettings settings;
    QWidget window;
    std::optional<QUuid> user = QUuid::createUuid();
    auto access = std::make_shared<AutoResearchAccess>([&] { return user; }, [] { return nullptr; });
    setAutoResearchAccess(&window, access);
    auto* root = new WindowRoot(nullptr, QStringLiteral("feature-state-test"), {}, &window);
    auto source = std::make_shared<Corvak::AutoResearchTesting::ScriptedAutoResearchSource>();
    auto research = std::make_shared<AutoResearchStore>(source);
    research->loadAndSubscribe(QStringLiteral("n1"));
    root->featureState().setAutoResearch(research);

    // The same user again (a refreshed token) keeps the store.
    access->refresh();
    EXPECT_EQ(root->featureState().autoResearch(), research);

    user = QUuid::createUuid();
    access->refresh();
    EXPECT_FALSE(root->featureState().autoResearch());
    ASSERT_EQ(source->channels.size(), 1u);
    EXPECT_TRUE(Testing::waitUntil([&] { return source->channels[0]->removed; }));

    // Signing out with no store changes nothing.
    QSignalSpy writes(&root->featureState(), &FeatureStateStore::slotChanged);
    user.reset();
    access->refresh();
    EXPECT_EQ(writes.count(), 0);
}

// A view still up when its holder goes would hear the holder's last signals
// (a stream dropping the holder's contracts) and call into it half destroyed,
// so a window takes its section views down before it releases the holders.
TEST(FeatureStateStore, AWindowTakesItsViewsDownBeforeTheHoldersTheyShow) {
    Testing::TemporarySettings settings;
    QWidget window;
    auto* root = new WindowRoot(nullptr, QStringLiteral("feature-state-teardown-test"), {}, &window);
    const QPointer<QWidget> shell = &root->shell();
    auto holder = std::make_shared<PriceActionViewModel>();
    root->featureState().setPriceAction(holder);
    std::optional<bool> viewsWereUp;
    QObject::connect(holder.get(), &QObject::destroyed, [&] { viewsWereUp = !shell.isNull(); });
    holder.reset();
    delete root;
    ASSERT_TRUE(viewsWereUp.has_value()) << "the window kept the holder";
    EXPECT_FALSE(*viewsWereUp);
}

TEST(FeatureStateStore, TheAlgorithmStudioCoordinatorLivesWithTheWindow) {
    auto container = ObjectStore::Container::open(SchemaV6::schema(), {.name = "CorvakData", .isStoredInMemoryOnly = true},
                                                  CorvakMigrationPlan::plan());
    ASSERT_TRUE(container);
    FeatureStateStore store;
    const auto coordinator = makeAlgorithmRunCoordinator(*container);
    coordinator->setStatusMessage(QStringLiteral("Fetching"));
    store.setAlgorithmStudio(coordinator);
    EXPECT_EQ(store.algorithmStudio()->statusMessage(), QStringLiteral("Fetching")) << "the same holder comes back";
    store.reset();
    EXPECT_FALSE(store.algorithmStudio());
}

} // namespace
