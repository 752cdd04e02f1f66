#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "Corvak/AutoResearch/AutoResearchStore.h"
#include "Corvak/FeatureState/MeanReversionFeatureViewModel.h"
#include "Corvak/FeatureState/OpenInterestViewModel.h"
#include "Corvak/FeatureState/OptionsPickerViewModel.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "Corvak/Robinhood/RobinhoodHistoryExportModel.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"
#include "Corvak/AutoResearch/AutoResearchAccess.h"
#include "Corvak/Shell/WindowRoot.h"
#include "Corvak/Persistence/CorvakSchema.h"
#include "platform/ObjectStore/Container.h"
#include "Corvak/AutoResearch/tests/ScriptedAutoResearchSource.h"
#include "Corvak/LiveSimulation/tests/LiveSimulationTestSupport.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/Sleep.h"
#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>

using namespace Corvak;
using namespace std::chrono_literals;

namespace {

// A task that runs until it is cancelled.
FeatureTask runningTask(Clock::ManualClock& clock) {
    return FeatureTask::start([&clock](Concurrency::CancellationToken token) -> QCoro::Task<> {
        co_await Concurrency::sleep(clock, std::chrono::hours(1), token);
    });
}

TEST(FeatureStateStore, ResetOfAnEmptyStoreWritesEverySlot) {
    FeatureStateStore store;
    QSignalSpy writes(&store, &FeatureStateStore::slotChanged);
    store.reset();
    QStringList written;
    for (const auto& write : writes) {
        written << write.first().toString();
    }
    EXPECT_EQ(written, (QStringList{"robinhoodExport", "autoResearch", "optionsPicker", "openInterest", "priceAction",
                                  "straddle", "meanReversion", "liveSimulation", "algorithmStudio"}));
}

TEST(FeatureStateStore, ResetStopsRunningWorkAndEmptiesTheSlots) {
    Clock::ManualClock clock;
    FeatureStateStore store;
    auto straddle = std::make_shared<StraddleViewModel>();
    straddle->streamingTask = runningTask(clock);
    auto picker = std::make_shared<OptionsPickerViewModel>();
    picker->scoringTask = runningTask(clock);
    auto export_ = std::make_shared<RobinhoodHistoryExportModel>();
    export_->task = runningTask(clock);
    // A historical run that waits for its candles.
    LiveSimulationTesting::StudioHarness harness;
    harness.candles->gate = LiveSimKit::makeSimStream<bool>();
    auto studio = std::make_shared<LiveSimulationStudioViewModel>(harness.dependencies());
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isInitializing(); }));
    studio->setMode(LiveSimKit::LiveSimMode::historical);
    studio->start();
    ASSERT_TRUE(studio->isRunning());
    const auto streaming = *straddle->streamingTask;
    const auto exporting = *export_->task;
    store.setStraddle(straddle);
    store.setOptionsPicker(picker);
    store.setRobinhoodExport(export_);
    store.setLiveSimulation(studio);
    store.setPriceAction(std::make_shared<PriceActionViewModel>());

    store.reset();
    EXPECT_FALSE(streaming.isRunning());
    EXPECT_FALSE(straddle->streamingTask);
    EXPECT_FALSE(picker->scoringTask);
    EXPECT_FALSE(exporting.isRunning());
    ASSERT_TRUE(export_->task); // the export holder keeps its task field
    EXPECT_EQ(*export_->task, exporting);
    EXPECT_FALSE(studio->isRunning());
    harness.candles->gate->push(true); // the cancelled run's fetch returns and changes nothing
    EXPECT_FALSE(studio->isRunning());
    EXPECT_FALSE(studio->status());
    EXPECT_FALSE(store.straddle() || store.optionsPicker() || store.robinhoodExport() || store.liveSimulation() ||
                 store.priceAction());
}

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

TEST(FeatureStateStore, EveryWriteNotifiesAndHoldersSurvive) {
    FeatureStateStore store;
    QSignalSpy writes(&store, &FeatureStateStore::slotChanged);
    auto holder = std::make_shared<PriceActionViewModel>();
    store.setPriceAction(holder);
    store.setPriceAction(holder);
    EXPECT_EQ(writes.count(), 2);
    EXPECT_EQ(store.priceAction(), holder);
}

TEST(FeatureStateStore, TheAlgorithmStudioCoordinatorLivesWithTheWindow) {
    auto container = ObjectStore::Container::open(SchemaV5::schema(), {.name = "CorvakData", .isStoredInMemoryOnly = true},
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
