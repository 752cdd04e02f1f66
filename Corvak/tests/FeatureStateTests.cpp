// The window's feature state store: a reset writes every slot, stops the
// running work of the section holders and empties their slots, and every
// write notifies while the holders it keeps survive.
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/FeatureState/OptionsPickerViewModel.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "Corvak/Robinhood/RobinhoodHistoryExportModel.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"
#include "Corvak/LiveSimulation/tests/LiveSimulationTestSupport.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/Sleep.h"
#include "testing/WaitUntil.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>

using namespace Corvak;
using namespace std::chrono_literals;

namespace {

// A task that runs until it is cancelled.
FeatureTask runningTask(Clock::ManualClock& clock) {
    // The sleep lasts an hour of the manual clock, which no test here advances, so cancelling the
    // token is what ends it. The clock is captured by reference and must outlive the task.
    return FeatureTask::start([&clock](Concurrency::CancellationToken token) -> QCoro::Task<> {
        co_await Concurrency::sleep(clock, std::chrono::hours(1), token);
    });
}

// With no holder set beforehand, the nine notifications show that the reset writes a slot whether
// or not it holds anything.
TEST(FeatureStateStore, ResetOfAnEmptyStoreWritesEverySlot) {
    FeatureStateStore store;
    QSignalSpy writes(&store, &FeatureStateStore::slotChanged);
    store.reset();
    QStringList written;
    for (const auto& write : writes) {
        written << write.first().toString();
    }
    // The names are compared as an ordered list, so a slot that is skipped, written twice or
    // written in another order fails the test.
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
    // The gate keeps the run at its candle fetch. Without it the run could end by itself before
    // the reset, and the later checks on isRunning() would prove nothing.
    harness.candles->gate = LiveSimKit::makeSimStream<bool>();
    auto studio = std::make_shared<LiveSimulationStudioViewModel>(harness.dependencies());
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isInitializing(); }));
    studio->setMode(LiveSimKit::LiveSimMode::historical);
    studio->start();
    ASSERT_TRUE(studio->isRunning());
    // These handles are copied before the reset because it clears the straddle's task field.
    // Afterwards the copy is the way left to ask whether that task really stopped.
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
    // Equality with the earlier copy shows that the reset cancelled this very task and put no new
    // one in its place.
    EXPECT_EQ(*export_->task, exporting);
    EXPECT_FALSE(studio->isRunning());
    harness.candles->gate->push(true); // the cancelled run's fetch returns and changes nothing
    EXPECT_FALSE(studio->isRunning());
    EXPECT_FALSE(studio->status());
    // The five slots filled above are joined with "or", so a single holder left behind makes the
    // check fail.
    EXPECT_FALSE(store.straddle() || store.optionsPicker() || store.robinhoodExport() || store.liveSimulation() ||
                 store.priceAction());
}

TEST(FeatureStateStore, EveryWriteNotifiesAndHoldersSurvive) {
    FeatureStateStore store;
    QSignalSpy writes(&store, &FeatureStateStore::slotChanged);
    auto holder = std::make_shared<PriceActionViewModel>();
    store.setPriceAction(holder);
    // The second write passes the same pointer and still counts, giving two notifications: the
    // store does not compare a new holder with the one it has.
    store.setPriceAction(holder);
    EXPECT_EQ(writes.count(), 2);
    EXPECT_EQ(store.priceAction(), holder);
}

} // namespace
